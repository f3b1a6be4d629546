// The unit tree panel: list building, status dots, toggling and row clicks,
// written once over the four lists.

#include "UnitTreeFrame.h"

#include "UnitTreeFrameForm.h"
#include "VelkorResources.h"

#include <QCoreApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Indexed by UnitList for the three interface lists; the file list has no interface text.
const char *const kInterfaceTexts[] = {"RS232", "RS485", "TCPIP"};

// value() gives an empty string for a missing entry, so short records read as empty fields.
QString entry(const QStringList &record, int i) { return record.value(i); }

} // namespace

// Sets up each list with a hidden view and a list model, with one column for files and two for
// interface units. It then wires each list's title link and arrow to its toggle slot and each
// view's clicks to its click slot.
UnitTreeFrame::UnitTreeFrame(QWidget *parent)
    : QFrame(parent)
    , m_form(new Ui_UnitTreeFrame)
    , m_headerFont(QStringLiteral("Arial"), 9)
{
    velkorInitResources();
    m_form->setupUi(this);
    for (int i = 0; i < UnitListCount; ++i)
        m_form->groups[i].body->hide();

    for (int i = 0; i < UnitListCount; ++i) {
        List &l = m_lists[i];
        l.view = new QTreeView;
        l.view->setVisible(false);
        // In two-column lists, column 0 holds the status dot and column 1 the unit name.
        l.model = new QStandardItemModel(0, i == FileList ? 1 : 2, this);
        auto *bodyLayout = new QVBoxLayout(m_form->groups[i].body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        bodyLayout->setSpacing(0);
        bodyLayout->addWidget(l.view);
    }
    setTitleLinks();

    for (int i = 0; i < UnitListCount; ++i) {
        const auto list = UnitList(i);
        const Ui_UnitTreeFrame::Group &g = m_form->groups[i];
        void (UnitTreeFrame::*toggle)() = nullptr;
        // FileList reaches its slots through the default branch.
        switch (list) {
        case RS232List: toggle = &UnitTreeFrame::rs232ListVisibility; break;
        case RS485List: toggle = &UnitTreeFrame::rs485ListVisibility; break;
        case TcpIpList: toggle = &UnitTreeFrame::tcpIpListVisibility; break;
        default: toggle = &UnitTreeFrame::fileListVisibility; break;
        }
        connect(g.title, &QLabel::linkActivated, this, toggle);
        connect(g.arrow, &QPushButton::clicked, this, toggle);
        void (UnitTreeFrame::*clicked)(QModelIndex) = nullptr;
        switch (list) {
        case RS232List: clicked = &UnitTreeFrame::rs232viewClicked; break;
        case RS485List: clicked = &UnitTreeFrame::rs485viewClicked; break;
        case TcpIpList: clicked = &UnitTreeFrame::tcpIpviewClicked; break;
        default: clicked = &UnitTreeFrame::fileviewClicked; break;
        }
        connect(m_lists[i].view, &QTreeView::clicked, this, clicked);
    }
}

UnitTreeFrame::~UnitTreeFrame()
{
    // Only the form is deleted here; the views sit in layouts and the list models have this frame
    // as parent.
    delete m_form;
}

int UnitTreeFrame::unitCount(UnitList list) const
{
    return m_lists[list].model->rowCount();
}

void UnitTreeFrame::setCurrentFileIndex(int index)
{
    // An index outside the file records becomes -1.
    m_currentFileIndex = (index >= 0 && index < m_fileUnitInfoList.size()) ? index : -1;
}

TreeModel *UnitTreeFrame::currentFileModel() const
{
    // value() with -1 or any other absent index gives null.
    return m_lists[FileList].treeModels.value(m_currentFileIndex, nullptr);
}

QStringList UnitTreeFrame::currentFileUnitInfo() const
{
    return m_fileUnitInfoList.value(m_currentFileIndex);
}

TreeModel *UnitTreeFrame::takeUnit(UnitList list, int row)
{
    List &l = m_lists[list];
    if (row < 0 || row >= l.treeModels.size() || (list == FileList && row >= m_fileUnitInfoList.size()))
        return nullptr;
    TreeModel *model = l.treeModels.takeAt(row);
    if (row < l.model->rowCount())
        l.model->removeRow(row);
    // Keeps the current file index on its unit. With current 3, removing row 1 gives 2. Removing
    // the last of three rows while current is 2 gives 1, and removing the only row gives -1.
    if (list == FileList) {
        m_fileUnitInfoList.removeAt(row);
        if (m_currentFileIndex > row || m_currentFileIndex >= m_fileUnitInfoList.size())
            --m_currentFileIndex;
        setCurrentFileIndex(m_currentFileIndex);
    }
    return model;
}

int UnitTreeFrame::listOfInterface(const QString &interface)
{
    // Only the three interface lists are searched, so no text maps to FileList.
    for (int i = 0; i < 3; ++i) {
        if (interface == QLatin1String(kInterfaceTexts[i]))
            return i;
    }
    return -1;
}

QString UnitTreeFrame::statusDotStyle(const QString &colour)
{
    return QStringLiteral("background-color:") + colour
        + QStringLiteral(";border-style: outset; border-width: 2px; border-color:transparent;border-radius:5px");
}

// A hidden body is expanded; a shown one is hidden and its view turned invisible, with the arrow
// reset to point down.
void UnitTreeFrame::toggleList(UnitList list)
{
    const Ui_UnitTreeFrame::Group &g = m_form->groups[list];
    if (g.body->isHidden()) {
        expandList(list);
    } else {
        g.body->hide();
        g.arrow->setIcon(QIcon(QStringLiteral(":/Panel_DownArrow.png")));
        m_lists[list].view->setVisible(false);
    }
}

void UnitTreeFrame::expandList(UnitList list)
{
    const Ui_UnitTreeFrame::Group &g = m_form->groups[list];
    m_lists[list].view->setVisible(true);
    g.body->show();
    g.arrow->setIcon(QIcon(QStringLiteral(":/Panel_UpArrow.png")));
}

void UnitTreeFrame::clearOtherSelections(UnitList except)
{
    for (int i = 0; i < UnitListCount; ++i) {
        if (i != except && m_lists[i].view->selectionModel())
            m_lists[i].view->selectionModel()->clearSelection();
    }
}

// setModel gives the view a new selection model. The old model and old selection model are deleted
// later, after the old model is cleared.
QStandardItemModel *UnitTreeFrame::replaceModel(UnitList list, int rows, int columns)
{
    List &l = m_lists[list];
    QStandardItemModel *old = l.model;
    QItemSelectionModel *oldSelection = l.view->selectionModel();
    old->clear();
    l.model = new QStandardItemModel(rows, columns, this);
    l.view->setModel(l.model);
    // The view keeps neither; callers fetch the model anew after a rebuild.
    old->deleteLater();
    if (oldSelection)
        oldSelection->deleteLater();
    l.view->setHeaderHidden(true);
    l.view->setSelectionMode(QAbstractItemView::SingleSelection);
    l.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return l.model;
}

// Rebuilds an interface list from records, reading the status from entry 2 and the name from entry
// 18. "connect" is green and "disconnect" is red; any other status is red on RS232 and yellow
// elsewhere, so an empty status shows yellow on RS485 but red on RS232.
void UnitTreeFrame::rebuildUnitList(UnitList list, const QList<QStringList> &unitInfos)
{
    expandList(list);
    clearOtherSelections(list);
    QStandardItemModel *model = replaceModel(list, unitInfos.size(), 2);
    // Column 0 is narrowed to fit the 10-pixel dot.
    m_lists[list].view->setColumnWidth(0, 32);
    for (int i = 0; i < unitInfos.size(); ++i) {
        const QString state = entry(unitInfos[i], 2);
        QString colour;
        if (state == QLatin1String("connect"))
            colour = QStringLiteral("green");
        else if (state == QLatin1String("disconnect") || list == RS232List)
            colour = QStringLiteral("red");
        else
            colour = QStringLiteral("yellow");
        setStatusDot(list, i, colour);
        model->setData(model->index(i, 1), entry(unitInfos[i], 18), Qt::EditRole);
    }
}

// Each call makes a new label; Qt deletes any widget it replaces at that index.
void UnitTreeFrame::setStatusDot(UnitList list, int row, const QString &colour)
{
    const List &l = m_lists[list];
    auto *dot = new QLabel;
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(statusDotStyle(colour));
    l.view->setIndexWidget(l.model->index(row, 0), dot);
}

// Updates one row's dot from entry 2 (green only for "connect", red for anything else). The list
// is chosen by the interface text in entry 3.
void UnitTreeFrame::vxUISlotUnitStatusChanged(QStringList unitInfo, int row)
{
    // A short record carries no interface to place it by.
    if (unitInfo.size() < 4)
        return;
    const int list = listOfInterface(entry(unitInfo, 3));
    if (list < 0 || row < 0 || row >= m_lists[list].model->rowCount())
        return;
    setStatusDot(UnitList(list), row,
                 entry(unitInfo, 2) == QLatin1String("connect") ? QStringLiteral("green") : QStringLiteral("red"));
}

// Adds a file unit as a 19-entry record with its values in fixed slots, plus its model. The whole
// file list model is then rebuilt from every record, and the newly added unit becomes current.
void UnitTreeFrame::constructFileTree(QString size, QString descriptionFile, QString inom, QString pnom,
                                      QString swVersion, QString caption, TreeModel *model)
{
    expandList(FileList);
    clearOtherSelections(FileList);

    QStringList record;
    for (int i = 0; i < 19; ++i)
        record << QString();
    record[1] = size;
    record[8] = descriptionFile;
    record[9] = inom;
    record[10] = pnom;
    record[11] = swVersion;
    record[18] = caption;
    m_fileUnitInfoList.append(record);
    m_lists[FileList].treeModels.append(model);

    QStandardItemModel *files = replaceModel(FileList, m_fileUnitInfoList.size(), 1);
    for (int i = 0; i < m_fileUnitInfoList.size(); ++i)
        files->setData(files->index(i, 0), entry(m_fileUnitInfoList[i], 18), Qt::EditRole);
    m_currentFileIndex = files->rowCount() - 1;
}

void UnitTreeFrame::unitRowClicked(UnitList list, const QModelIndex &index)
{
    clearOtherSelections(list);
    // Clicks on the dot column or outside the rows emit nothing, but other lists' selections are
    // still cleared. Interface lists emit an empty record.
    if (index.column() != 1 || index.row() < 0 || index.row() >= m_lists[list].model->rowCount())
        return;
    emit vxUISigUnitClicked(index, QLatin1String(kInterfaceTexts[list]), QStringList());
}

void UnitTreeFrame::fileviewClicked(QModelIndex index)
{
    clearOtherSelections(FileList);
    const int row = index.row();
    if (row < 0 || row >= m_fileUnitInfoList.size())
        return;
    // The file list emits the clicked unit's record with an empty interface text.
    emit vxUISigUnitClicked(index, QString(), m_fileUnitInfoList[row]);
}

void UnitTreeFrame::onLangTranslation(int)
{
    setTitleLinks();
}

// Titles are links so that linkActivated can trigger the toggles connected in the constructor.
// They are translated again on each language change.
void UnitTreeFrame::setTitleLinks()
{
    for (int i = 0; i < UnitListCount; ++i) {
        QLabel *title = m_form->groups[i].title;
        title->setText(QStringLiteral("<a style=\"color: black; text-decoration: none;\" href=\"Lang\">")
                       + QCoreApplication::translate("UnitTreeFrame", Ui_UnitTreeFrame::titleSource(i))
                       + QStringLiteral("</a>"));
        title->setFont(m_headerFont);
    }
}
