#pragma once
// The unit tree panel: the units on RS232, RS485, TCP/IP and from parameter
// files in four collapsible lists with status dots, and their parameter models.

#include <QFont>
#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <array>

class QLabel;
class QStandardItemModel;
class QTreeView;
class TreeModel;
class Ui_UnitTreeFrame;

class UnitTreeFrame : public QFrame
{
    Q_OBJECT
public:
    enum UnitList { RS232List, RS485List, TcpIpList, FileList, UnitListCount };

    explicit UnitTreeFrame(QWidget *parent = nullptr);
    ~UnitTreeFrame() override;

    int rs232UnitCount() const { return unitCount(RS232List); }
    int rs485UnitCount() const { return unitCount(RS485List); }
    int tcpIpUnitCount() const { return unitCount(TcpIpList); }
    int fileUnitCount() const { return unitCount(FileList); }
    int unitCount(UnitList list) const;

    QList<TreeModel *> &rs232TreeModels() { return m_lists[RS232List].treeModels; }
    QList<TreeModel *> &rs485TreeModels() { return m_lists[RS485List].treeModels; }
    QList<TreeModel *> &tcpIpTreeModels() { return m_lists[TcpIpList].treeModels; }
    QList<TreeModel *> &fileTreeModels() { return m_lists[FileList].treeModels; }
    QList<TreeModel *> &treeModels(UnitList list) { return m_lists[list].treeModels; }
    QList<QStringList> &fileUnitInfoList() { return m_fileUnitInfoList; }

    QStandardItemModel *rs232Model() const { return m_lists[RS232List].model; }
    QStandardItemModel *rs485Model() const { return m_lists[RS485List].model; }
    QStandardItemModel *tcpIpModel() const { return m_lists[TcpIpList].model; }
    QStandardItemModel *fileModel() const { return m_lists[FileList].model; }
    QStandardItemModel *listModel(UnitList list) const { return m_lists[list].model; }

    QTreeView *rs232View() const { return m_lists[RS232List].view; }
    QTreeView *rs485View() const { return m_lists[RS485List].view; }
    QTreeView *tcpIpView() const { return m_lists[TcpIpList].view; }
    QTreeView *fileView() const { return m_lists[FileList].view; }
    QTreeView *listView(UnitList list) const { return m_lists[list].view; }

    // -1 when no file unit is current.
    int currentFileIndex() const { return m_currentFileIndex; }
    // Values outside the file list become -1.
    void setCurrentFileIndex(int index);
    // The current file unit's model and record, or null / empty when the
    // current index does not name a file unit.
    TreeModel *currentFileModel() const;
    QStringList currentFileUnitInfo() const;

    // Removes one unit of a list (its model entry, its row and, for a file
    // unit, its record) and returns its model for the caller to delete; null
    // when the row names no unit. The current file index keeps naming the same
    // file unit, or the one now in its row, or -1 when none is left.
    TreeModel *takeUnit(UnitList list, int row);

    // The list of an interface text ("RS232", "RS485", "TCPIP"); -1 for others.
    static int listOfInterface(const QString &interface);
    static QString statusDotStyle(const QString &colour);

signals:
    void vxUISigUnitClicked(QModelIndex index, QString interface, QStringList unitInfo);

public slots:
    void rs232ListVisibility() { toggleList(RS232List); }
    void rs485ListVisibility() { toggleList(RS485List); }
    void tcpIpListVisibility() { toggleList(TcpIpList); }
    void fileListVisibility() { toggleList(FileList); }
    void rs232viewClicked(QModelIndex index) { unitRowClicked(RS232List, index); }
    void rs485viewClicked(QModelIndex index) { unitRowClicked(RS485List, index); }
    void tcpIpviewClicked(QModelIndex index) { unitRowClicked(TcpIpList, index); }
    void vxUISlotUnitStatusChanged(QStringList unitInfo, int row);
    void constructRS232Tree(QList<QStringList> unitInfos) { rebuildUnitList(RS232List, unitInfos); }
    void constructRS485Tree(QList<QStringList> unitInfos) { rebuildUnitList(RS485List, unitInfos); }
    void constructTcpIpTree(QList<QStringList> unitInfos) { rebuildUnitList(TcpIpList, unitInfos); }
    void constructFileTree(QString size, QString descriptionFile, QString inom, QString pnom, QString swVersion,
                           QString caption, TreeModel *model);
    void fileviewClicked(QModelIndex index);
    void onLangTranslation(int language);

private:
    struct List {
        QTreeView *view = nullptr;
        QStandardItemModel *model = nullptr;
        QList<TreeModel *> treeModels;
    };

    void toggleList(UnitList list);
    void expandList(UnitList list);
    void clearOtherSelections(UnitList except);
    // A new list model with the given shape replaces the one shown.
    QStandardItemModel *replaceModel(UnitList list, int rows, int columns);
    void rebuildUnitList(UnitList list, const QList<QStringList> &unitInfos);
    void unitRowClicked(UnitList list, const QModelIndex &index);
    void setStatusDot(UnitList list, int row, const QString &colour);
    void setTitleLinks();

    Ui_UnitTreeFrame *m_form = nullptr;
    QList<QStringList> m_fileUnitInfoList;
    std::array<List, UnitListCount> m_lists;
    int m_currentFileIndex = 0;
    QFont m_headerFont;
};
