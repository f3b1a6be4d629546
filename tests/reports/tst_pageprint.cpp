// The parameter page's Print: the dialog gets the shown unit's model, name,
// drive version, user level and the right customer data, and prints nothing
// without a unit.

#include "../parampage/PageFixture.h"
#include "ReportTestUtil.h"

#include "CustomerData.h"
#include "PrintGui.h"
#include "VXButton.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

using namespace PageTest;

class TestPagePrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TreeModel *>(); }
    void printShownUnit_data();
    void printShownUnit();
    void noUnitNoDialog();
};

void TestPagePrint::printShownUnit_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("company");
    QTest::newRow("linked unit: the controller's customer data") << false << "Shared <Co> & Sons";
    QTest::newRow("unit of a .dat file: the file's customer data") << true << QString::fromUtf8("Sjöbacka Vattenverk AB");
}

void TestPagePrint::printShownUnit()
{
    QFETCH(bool, fromFile);
    QFETCH(QString, company);
    // Pins the clock so the report header's date reads 05/03/2018 whichever unit is shown.
    ReportTest::FixedClock clock;

    Fixture f;
    QVERIFY(f.exposed);
    CustomerData shared;
    shared.setCompanyName(QStringLiteral("Shared <Co> & Sons"));
    // Both branches give the page this same shared object; only the linked unit's report is
    // expected to print its company name.
    f.page->setCustomerData(&shared);
    f.page->setUserLevel(2);
    if (fromFile) {
        const QString in = f.dir.filePath(QStringLiteral("VKC-0095_Pump3.dat"));
        QVERIFY(QFile::copy(dataFile(QStringLiteral("ParameterFiles/VKC-0095_Pump3.dat")), in));
        // Queues the .dat path as the answer to the file prompt that the open button raises.
        f.prompt.enqueue(in);
        f.click(QStringLiteral("openButton"));
    } else {
        QVERIFY(f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("RS232"),
                                      QStringLiteral("Drive 1"))));
    }
    QVERIFY(f.page->treeModel());
    // Empties the prompt record, so any prompt call seen after Print belongs to showing the
    // dialog; the check after the click expects none.
    f.prompt.clear();
    f.tabs->setCurrentIndex(0);

    f.click(QStringLiteral("printButton"));
    auto *dialog = f.tabs->findChild<PrintGui *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.tabs->currentIndex(), 1);
    QVERIFY(f.prompt.calls().isEmpty());

    const QString pdf = f.dir.filePath(QStringLiteral("set.pdf"));
    // Queued for the save prompt that OK raises once the PDF box is ticked.
    f.prompt.enqueue(pdf);
    dialog->findChild<QCheckBox *>(QStringLiteral("pdfBox"))->setChecked(true);
    // Only the header matters here: no changed value keeps the report to one page.
    dialog->findChild<QRadioButton *>(QStringLiteral("changedButton"))->click();
    dialog->findChild<VXButton *>(QStringLiteral("okButton"))->click();

    const QString text = ReportTest::pdfText(pdf);
    // pdfText strips all white space, so the expectation is squeezed the same way: "Company Name:
    // Shared <Co> & Sons" becomes "CompanyName:Shared<Co>&Sons".
    QVERIFY2(text.contains(ReportTest::squeezed(QStringLiteral("Company Name: ") + company)), qPrintable(text));
    // "Shared" may appear only for the linked unit; a file's own customer data must not mix in the
    // controller's.
    QCOMPARE(text.contains(QLatin1String("Shared")), !fromFile);
    QVERIFY(text.contains(QLatin1String("DriveVersion:V4.01")));
    QVERIFY(text.contains(QLatin1String("Date:05/03/2018")));
    // The controller's customer data is left as it was.
    QCOMPARE(shared.getCompanyName(), QStringLiteral("Shared <Co> & Sons"));
}

void TestPagePrint::noUnitNoDialog()
{
    Fixture f;
    // Calls the print slot by name through the meta-object system, as the button's click would,
    // with no unit shown.
    QVERIFY(QMetaObject::invokeMethod(f.page.get(), "vxUISlotPrintBtnClicked"));
    auto *dialog = f.tabs->findChild<PrintGui *>();
    // A PrintGui child may already exist, so the check allows a hidden one and rejects only a
    // visible one.
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(f.prompt.calls().isEmpty());
}

QTEST_MAIN(TestPagePrint)
#include "tst_pageprint.moc"
