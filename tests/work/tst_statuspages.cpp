// The status and fault-logger pages on a unit's parameter model: the rows
// and columns they show, read-only views, the trip log's remembered expanded
// nodes per unit, and a model that goes while it is shown.
#include "ScriptedPrompt.h"
#include "StatusPages.h"
#include "TabWidget.h"
#include "TreeModel.h"
#include "UnitInfo.h"
#include "VxDataPaths.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Each call builds a fresh TreeModel from the parameter CSV in the data folder, with eight header
// columns and the same other arguments every time. Tests that need two units get two models whose
// expansion state is kept apart.
std::unique_ptr<TreeModel> sampleModel()
{
    return std::make_unique<TreeModel>(QStringList{"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"},
                                       QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv"), 0,
                                       QStringLiteral("9,5"), QStringLiteral("4000"), false);
}

// Builds a unit record with every one of the UnitInfoEntryCount entries present, so the indexed
// writes below stay in range. Only the unit id, size, interface and display name are set. The size
// string alone decides which rows the pages show (see rowsShown_data).
UnitInfo record(const QString &size, const QString &name)
{
    UnitInfo info;
    for (int i = 0; i < UnitInfoEntryCount; ++i)
        info << QString();
    info[UnitInfoUnitId] = QStringLiteral("1");
    info[UnitInfoSize] = size;
    info[UnitInfoInterface] = QStringLiteral("RS232");
    info[UnitInfoDisplayName] = name;
    return info;
}

// Top-level rows the view shows.
QList<int> shownRows(const QTreeView *view, const TreeModel &model)
{
    QList<int> rows;
    for (int r = 0; r < model.rowCount(model.RootIndex()); ++r)
        if (!view->isRowHidden(r, model.RootIndex()))
            rows << r;
    return rows;
}

} // namespace

// Every test shares one TabWidget built in initTestCase and passes its own models to the status
// and fault-logger pages. So a page can still hold state, such as remembered expansions, from an
// earlier test.
class TstStatusPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowsShown_data();
    void rowsShown();
    void pagesAreReadOnly();
    void tripLogRemembersExpandedNodesPerUnit();
    void goneModelOrShortRecordClearsThePage();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<TabWidget> m_tab;
};

void TstStatusPages::initTestCase()
{
    // The data paths point at a temporary folder with a configData subfolder before the TabWidget
    // exists, so any files the widget reads or writes land there.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("configData")));
    VxDataPaths::setBaseDir(m_dir.path());
    m_prompt = std::make_unique<ScriptedPrompt>();
    m_tab = std::make_unique<TabWidget>();
    // Every test below uses both pages, so a missing one fails here once rather than crashing
    // later.
    QVERIFY(m_tab->moStatus && m_tab->moFaultLogger);
}

void TstStatusPages::cleanupTestCase()
{
    // Teardown runs in the reverse order of setup: the tab goes first, then the prompt, and the
    // base folder is reset last.
    m_tab.reset();
    m_prompt.reset();
    VxDataPaths::setBaseDir(QString());
}

// Both rows use the same model and vary only the unit's size string. "VKC 3" shows status rows 2
// and 6 and the trip log at row 7. The TQX size keeps status row 2 and hides every top-level row
// on the fault page.
void TstStatusPages::rowsShown_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("statusRows");
    QTest::addColumn<QList<int>>("faultRows");
    QTest::newRow("drive") << "VKC 3" << QList<int>{2, 6} << QList<int>{7};
    QTest::newRow("TQX drive: status row 2 only, no trip log") << "VK TQX 3" << QList<int>{2} << QList<int>{};
}

void TstStatusPages::rowsShown()
{
    QFETCH(QString, size);
    QFETCH(QList<int>, statusRows);
    QFETCH(QList<int>, faultRows);
    auto model = sampleModel();
    const QModelIndex root = model->RootIndex();
    // Row 7, the trip log, is indexed below, so the model needs at least eight top-level rows.
    QVERIFY(model->rowCount(root) > 7);
    const QModelIndex statusRow = model->index(2, 0, root);
    QVERIFY2(model->rowCount(statusRow) > 1, "row 2 needs several children to show that only one is shown");

    // Within status row 2 the page leaves only the first child visible; the loop at 322 checks
    // that each of the others is hidden.
    m_tab->moStatus->vxUIGetTreeModel(record(size, "unit A"), model.get());
    QTreeView *status = m_tab->moStatus->view();
    QCOMPARE(shownRows(status, *model), statusRows);
    QVERIFY(!status->isRowHidden(0, statusRow));
    for (int c = 1; c < model->rowCount(statusRow); ++c)
        QVERIFY(status->isRowHidden(c, statusRow));
    QCOMPARE(m_tab->moStatus->title()->text(), QString("unit A"));

    // The fault page is handed the same model. Row hiding is a QTreeView setting, so each page's
    // choice of rows lives in its own view and the two do not disturb each other.
    m_tab->moFaultLogger->vxUIGetTreeModel(record(size, "unit A"), model.get());
    QTreeView *fault = m_tab->moFaultLogger->view();
    QCOMPARE(shownRows(fault, *model), faultRows);

    // Menu, text, unit and set A; never the default, sets B-D or raw values.
    for (QTreeView *view : {status, fault}) {
        // With sampleModel's eight headers, column 3 is Default and columns 5 to 7 are sets B to
        // D. So only Menu, Parameter Text, Unit and A (0, 1, 2, 4) stay visible, and any extra
        // column the model reports must be hidden as well.
        for (int c = 0; c < model->columnCount(QModelIndex()); ++c)
            QCOMPARE(view->isColumnHidden(c), c == 3 || c >= 5);
    }
}

void TstStatusPages::pagesAreReadOnly()
{
    auto model = sampleModel();
    m_tab->moStatus->vxUIGetTreeModel(record("VKC 3", "unit A"), model.get());
    m_tab->moFaultLogger->vxUIGetTreeModel(record("VKC 3", "unit A"), model.get());
    m_tab->setCurrentIndex(TabWidget::FaultLoggerTab);
    m_tab->resize(1000, 700);
    // The widget is shown and exposed because the double-click and F2 below need a real visual
    // rectangle on screen.
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));

    QTreeView *fault = m_tab->moFaultLogger->view();
    const QModelIndex tripLog = model->index(7, 0, model->RootIndex());
    fault->expand(tripLog);
    QVERIFY(model->rowCount(tripLog) > 0);
    // Column 4 is set A, one of the visible columns, so an editor could open on it if the view
    // allowed edits.
    const QModelIndex cell = model->index(0, 4, tripLog);
    const QVariant before = model->data(cell, Qt::EditRole);
    fault->scrollTo(cell);
    const QRect rect = fault->visualRect(cell);
    QVERIFY(rect.isValid());
    QTest::mouseDClick(fault->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::keyClick(fault->viewport(), Qt::Key_F2);
    // Both edit gestures are tried. No QLineEdit child means no editor opened, and the unchanged
    // EditRole value at 361 confirms nothing was written.
    QVERIFY(!fault->findChild<QLineEdit *>());
    QCOMPARE(fault->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(m_tab->moStatus->view()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(model->data(cell, Qt::EditRole), before);
    // Hiding the tab again leaves later tests with the widget off screen, as they expect.
    m_tab->hide();
}

void TstStatusPages::tripLogRemembersExpandedNodesPerUnit()
{
    auto a = sampleModel();
    auto b = sampleModel();
    FaultLogger *page = m_tab->moFaultLogger;
    QTreeView *view = page->view();
    const QModelIndex tripA = a->index(7, 0, a->RootIndex());
    QVERIFY(a->rowCount(tripA) >= 2);

    page->vxUIGetTreeModel(record("VKC 3", "A"), a.get());
    // The page has never shown model a, so it opens the trip log node and nothing else.
    QVERIFY(view->isExpanded(tripA));   // never shown before: the trip log only
    const QModelIndex first = a->index(0, 0, tripA);
    const QModelIndex second = a->index(1, 0, tripA);
    view->expand(first);
    view->expand(second);

    // A fresh model for unit B gets the default again: its trip log is open and none of A's
    // expanded children carry over.
    page->vxUIGetTreeModel(record("VKC 3", "B"), b.get());
    const QModelIndex tripB = b->index(7, 0, b->RootIndex());
    QVERIFY(view->isExpanded(tripB));
    QVERIFY(!view->isExpanded(b->index(0, 0, tripB)));

    // Showing A again restores its trip log and both children, so the page keeps its expansions
    // per unit record.
    page->vxUIGetTreeModel(record("VKC 3", "A"), a.get());
    QVERIFY(view->isExpanded(tripA));
    QVERIFY(view->isExpanded(first));
    QVERIFY(view->isExpanded(second));

    // Collapsed nodes are forgotten: with none left, the trip log opens again.
    view->collapse(first);
    view->collapse(second);
    view->collapse(tripA);
    // After all three collapses the model's remembered list for argument 1 is empty, which is why
    // the next show falls back to opening the trip log.
    QVERIFY(a->ExpandedCollapsedList(1).isEmpty());
    page->vxUIGetTreeModel(record("VKC 3", "A"), a.get());
    QVERIFY(view->isExpanded(tripA));
    QVERIFY(!view->isExpanded(first));
}

void TstStatusPages::goneModelOrShortRecordClearsThePage()
{
    auto model = sampleModel();
    FaultLogger *page = m_tab->moFaultLogger;
    page->vxUIGetTreeModel(record("VKC 3", "A"), model.get());
    const QModelIndex trip = model->index(7, 0, model->RootIndex());
    // The model is destroyed while the page still shows it. The page has to notice this itself,
    // because shownModel is expected to be null straight after.
    model.reset();
    QVERIFY(!page->shownModel());
    // Expansion reports for the gone model land nowhere.
    page->UpdateExpandedTreeState(trip);
    page->UpdateCollapsedTreeState(trip);
    page->RestoreExpandedState();

    auto other = sampleModel();
    page->vxUIGetTreeModel(record("VKC 3", "B"), other.get());
    QCOMPARE(page->view()->model(), other.get());
    // A two-entry record is shorter than UnitInfoEntryCount. Even with a live model it clears the
    // view's model, the shown model and the title.
    page->vxUIGetTreeModel(QStringList{"1", "VKC 3"}, other.get());
    QVERIFY(!page->view()->model());
    QVERIFY(!page->shownModel());
    QVERIFY(page->title()->text().isEmpty());
    // A null model on the status page likewise leaves its view with no model.
    m_tab->moStatus->vxUIGetTreeModel(record("VKC 3", "B"), nullptr);
    QVERIFY(!m_tab->moStatus->view()->model());
}

QTEST_MAIN(TstStatusPages)
#include "tst_statuspages.moc"
