// The oscilloscope page's catalogue reaches the texts at run time: the trigger
// dialogs' shared form and the recording loader's messages look their texts up
// under the names the catalogue files them by.

#include "ConditionalTrigger.h"
#include "LevelTrigger.h"
#include "LoadparametersCore.h"
#include "VXButton.h"

#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Checks that the level and conditional trigger dialogs and the recording loader take their texts
// from the German catalogue loaded once in initTestCase. Each trigger row builds a fresh dialog
// and reads one widget's text through shown. It then installs the translator and calls
// onLangTranslation(0), removes it and calls again, expecting English, German, then English. Each
// loader row feeds a byte buffer to LoadparametersCore with the translator installed and compares
// the failure's text and title. cleanup removes the translator after every row, so a row that
// fails between install and removal leaves no German behind for the next.
class TstScopeCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void triggerTexts_data();
    void triggerTexts();
    void loaderMessages_data();
    void loaderMessages();

private:
    QTranslator m_german;
};

namespace {

// Maps a row's widget name to the text the dialog shows. An unknown name returns a marker text
// that matches no expected value, so a mistyped row fails instead of passing. "signal" and "edge"
// read the first entry of groups().
QString shown(TriggerDialog *d, const QString &what)
{
    if (what == QLatin1String("title"))
        return d->titleLabel->text();
    if (what == QLatin1String("mode"))
        return d->modeLabel->text();
    if (what == QLatin1String("unit"))
        return d->unitLabel->text();
    if (what == QLatin1String("confirm"))
        return d->confirmButton->text();
    if (what == QLatin1String("capture time"))
        return d->captureTimeGroup->title();
    if (what == QLatin1String("signal"))
        return d->groups().value(0).signalLabel->text();
    if (what == QLatin1String("edge"))
        return d->groups().value(0).type->itemText(0);
    return QStringLiteral("no such widget: ") + what;
}

} // namespace

void TstScopeCatalogue::initTestCase()
{
    // SCOPE_CATALOGUE is a path fixed at build time. If this fails, QtTest skips every following
    // test function.
    QVERIFY(m_german.load(QStringLiteral(SCOPE_CATALOGUE)));
}

void TstScopeCatalogue::cleanup()
{
    QCoreApplication::removeTranslator(&m_german);
}

void TstScopeCatalogue::triggerTexts_data()
{
    // "conditional" picks ConditionalTrigger over LevelTrigger; "widget" is a name that shown
    // understands.
    QTest::addColumn<bool>("conditional");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("level title") << false << "title" << "Level Trigger" << "Pegeltrigger";
    QTest::newRow("level mode") << false << "mode" << "Mode" << "Modus";
    QTest::newRow("conditional title") << true << "title" << "Conditional Trigger" << "Bedingter Trigger";
    // The shared form of the conditional dialog.
    QTest::newRow("conditional mode") << true << "mode" << "Mode" << "Modus";
    QTest::newRow("conditional unit") << true << "unit" << "Unit Name" << "Gerätename";
    QTest::newRow("conditional confirm") << true << "confirm" << "Confirm" << "Bestätigen";
    QTest::newRow("conditional capture time") << true << "capture time" << "Capture Time" << "Aufnahmezeit";
    QTest::newRow("conditional signal") << true << "signal" << "Signal Name" << "Signalname";
    QTest::newRow("conditional edge") << true << "edge" << "Falling" << "Fallend";
}

void TstScopeCatalogue::triggerTexts()
{
    QFETCH(bool, conditional);
    QFETCH(QString, widget);
    QFETCH(QString, english);
    QFETCH(QString, german);
    std::unique_ptr<TriggerDialog> dialog;
    if (conditional)
        dialog.reset(new ConditionalTrigger);
    else
        dialog.reset(new LevelTrigger);
    QCOMPARE(shown(dialog.get(), widget), english);

    // Installing alone changes nothing on screen: the dialog re-reads its texts in
    // onLangTranslation. The same call after removal must bring English back, so the texts are
    // looked up anew each time.
    QCoreApplication::installTranslator(&m_german);
    dialog->onLangTranslation(0);
    QCOMPARE(shown(dialog.get(), widget), german);

    QCoreApplication::removeTranslator(&m_german);
    dialog->onLangTranslation(0);
    QCOMPARE(shown(dialog.get(), widget), english);
}

void TstScopeCatalogue::loaderMessages_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("description");   // the unit's description file, if any
    QTest::addColumn<qint64>("memory");             // memory left for the load, -1 as the machine has
    QTest::addColumn<QString>("text");
    // A date line, then a unit line that names S22.csv as its description file; rows differ in the
    // description written and the memory reported.
    const QByteArray unit = "5/21/2018\n1;S22;S22;2.05;S22.csv;\n";
    // Only the date line and no unit line, so the file is refused as a REC file.
    QTest::newRow("date line only") << QByteArray("5/21/2018\n") << QByteArray() << qint64(-1)
                                    << "Ungültige REC-Datei";
    // The unit line's S22.csv resolves to a written file with no sections in it.
    QTest::newRow("description without sections") << unit << QByteArray("no sections here\n") << qint64(-1)
                                                   << "Ungültige CSV-Datei";
    // The probe reports 0 bytes and no description file is written.
    QTest::newRow("no memory") << unit << QByteArray() << qint64(0)
                               << "Nicht genügend Speicher zum Laden dieser Datei";
}

void TstScopeCatalogue::loaderMessages()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, description);
    QFETCH(qint64, memory);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString descPath = dir.filePath(QStringLiteral("S22.csv"));
    if (!description.isEmpty()) {
        QFile desc(descPath);
        QVERIFY(desc.open(QIODevice::WriteOnly));
        desc.write(description);
    }
    if (memory >= 0)
        LoadparametersCore::setMemoryProbe([memory] { return memory; });
    QCoreApplication::installTranslator(&m_german);
    LoadparametersCore core;
    // The resolver ignores the name it is asked for. It returns the temporary file's path only
    // when the row wrote one, and an empty QString otherwise.
    core.setResolver([&](const QString &) { return description.isEmpty() ? QString() : descPath; });
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The date passed matches the date line written in every row.
    const bool loaded = core.load(&buffer, file.size(), false, QDate(2018, 5, 21));
    LoadparametersCore::setMemoryProbe({});
    QVERIFY(!loaded);
    QCOMPARE(core.failure().text, text);
    // All three rows share the same title.
    QCOMPARE(core.failure().title, QStringLiteral("Fehler"));
}

QTEST_MAIN(TstScopeCatalogue)
#include "tst_scopecatalogue.moc"
