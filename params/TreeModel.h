#pragma once

#include "CustomerInfoRecord.h"
#include "ParamTypes.h"
#include "TreeItem.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>
#include <QVariant>

#include <functional>

class CustomerData;
class QTextStream;

// Report builder of the parameter report, installed by the library that
// owns it (the model itself does not depend on it).
struct ParameterReportHooks
{
    std::function<bool(const QString &fileName, int mode, TreeItem *root, CustomerData *customer,
                       const QString &unitName, uint userLevel, const QString &driveVersion)>
        savePdf;
    std::function<bool(int mode, TreeItem *root, CustomerData *customer, const QString &unitName,
                       uint userLevel, const QString &driveVersion)>
        print;
};

// The parameter tree of one unit or one opened ".dat" file, built from the
// unit's drive description file. Lives in the user-interface thread; drive
// jobs hand it the bytes they read through queued signals.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column {
        MenuColumn = 0,
        TextColumn = 1,
        UnitColumn = 2,
        DefaultColumn = 3,
        SetAColumn = 4,
        SetDColumn = 7,
        FormatAColumn = 8,
        ColumnCount = 12
    };

    TreeModel(const QStringList &headerTitles, const QString &csvPath, uint languageIndex, const QString &inom,
              const QString &pnom, bool fileMode, QObject *parent = nullptr);

    // While one lives in a thread, models loaded there show none of the
    // loader's boxes (a caller that only tests a file and reports it itself).
    class SilentLoad
    {
    public:
        SilentLoad();
        ~SilentLoad();
        SilentLoad(const SilentLoad &) = delete;
        SilentLoad &operator=(const SilentLoad &) = delete;
        static bool active();

    private:
        bool m_previous;
    };
    ~TreeModel() override;

    // --- item model ---
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // --- header ---
    void SetupHeader();
    void RetranslateHeader();

    // --- lookup ---
    TreeItem *getItem(const QModelIndex &index) const;
    TreeItem *root() const { return rootItem; }
    // Item of a menu code (one base-62 character per level), or null.
    TreeItem *FindItemByMenu(const QString &menuCode) const;
    QModelIndex RootIndex() const;
    QModelIndex FlaggedItems(QList<int> &rows) const;
    QModelIndex indexOfItem(TreeItem *item, int column = 0) const;

    // --- accessors ---
    int ItemKind(const QModelIndex &index) const;
    bool ItemChoiceTexts(const QModelIndex &index, QStringList &out) const;
    QVariant CsvFieldOf(const QModelIndex &index, int n) const;
    QVariant FormatValueOf(const QModelIndex &index) const;
    bool IsUnitNameItem(const QModelIndex &index) const;
    bool UnitNameValue(QString &out) const;
    int PebbNrAddress() const;
    uint LanguageIndex() const { return languageIndex; }
    QString CsvFilePath() const;
    QString DatFilePath() const { return datPath; }
    CustomerInfoRecord DatCustomerInfo() const;
    bool IsCsvValid() const { return csvValid; }
    void SetRangeRulesFlag(bool flag) { rangeRulesFlag = flag; }
    bool RangeRulesFlag() const { return rangeRulesFlag; }
    bool ExpandCollapseFlag() const { return ExpanCollapsFlag; }
    void NoOp() {}
    TreeItem *GenPolesFreqItem() const { return genPolesFreqItem; }
    TreeItem *GenPolesSpeedItem() const { return genPolesSpeedItem; }
    TreeItem *PolesItem() const { return polesItem; }

    // --- view state (view 0 parameter page, view 1 fault log) ---
    void UpdateExpandedState(const QModelIndex &index, int view);
    void UpdateCollapsedState(const QModelIndex &index, int view);
    QList<QModelIndex> ExpandedCollapsedList(int view) const;
    void setExpandcollapseFlag(bool flag);

    // --- reports (through the installed report builder) ---
    // False when no report builder is installed or the builder failed.
    bool SaveParametersPdf(const QString &fileName, int mode, CustomerData *customer, const QString &unitName,
                           uint userLevel, const QString &driveVersion);
    bool PrintParameters(int mode, CustomerData *customer, const QString &unitName, uint userLevel,
                         const QString &driveVersion);
    static void setReportHooks(const ParameterReportHooks &hooks);

    // --- dependent parameters ---
    // Items of the 59 dependent menu codes, null where the file lacks one.
    QList<TreeItem *> DepPrmItemList;
    void BuildDepPrmItemList();
    QVariant GetReprentationVal(int position, QVariant value, int column);
    static const QStringList &dependentMenuCodes();
    // Minimum and maximum text of a value cell, appended to pair.
    void GetMinMax(QModelIndex index, QStringList &pair);
    // True when the entered value lies within the cell's limits.
    bool CheckDependentValue(QModelIndex index, QVariant &value);
    // Motor-pole items (frequency, speed, pole count) and their partners.
    bool checkdependingfields(QModelIndex index);
    void UpdateDependancyOffline(QModelIndex index, bool confirmed);
    QList<ModbusRequestList> PolesDependencyAddresses(QModelIndex index);

    // --- loader ---
    void LoadCsv(const QString &csvPath, QString language, const QString &inom, const QString &pnom,
                 TreeItem *root, bool fileMode);
    QVector<QString> ReadTripMessages(const QString &csvPath, const QString &language);
    void ReadTripMessagesDefault(const QString &csvPath, QString &language);
    // Both of the above in one reading of the file: the trip messages of
    // language, or of English (language then becomes "English") when the
    // file has no row for it.
    QVector<QString> tripMessagesFor(const QString &csvPath, QString &language) const;

    // --- requests and transfer lists ---
    bool DepItemWriteRequest(int n, ModbusRequestList &list, int column) const;
    bool ModbusWriteRequestOf(const QModelIndex &index, ModbusRequestList &list) const;
    bool ReadRequestList(QList<TreeItem *> &anchors, QList<int> &childIndexes, QList<int> &registerCounts) const;
    bool ReadRequestList(ReadBlockLists &lists) const;
    bool ChangedParameterList(QList<quint16> &registers, QList<QVariant> &values, QList<quint16> &counts,
                              bool onlyChanged) const;
    bool ChangedParameterList(DriveWriteLists &lists, bool onlyChanged) const;
    // Appends the set B, C and D writes of a block whose set-A write ends the
    // lists; the values come from exactly the block's items.
    void AppendWriteRequest(const QList<TreeItem *> &blockItems, QList<quint16> &registers, QList<QVariant> &values,
                            QList<quint16> &counts) const;
    void GetEditableParameters(QList<TreeItem *> &items) const;

    // --- storing reads (user-interface thread) ---
    // data holds length bytes (a failed read passes the block's register count).
    bool StoreReadValues(TreeItem *anchor, int childIndex, const uchar *data, int length, int column, bool failed);
    void UpdateItemFromRead(uint registerNumber, const uchar *data, int length, int column);
    // Status of menu "39N" from six registers; data holds registerCount
    // registers, high byte first.
    void set39Nval(const uchar *data, int registerCount);

    // --- ".dat" rows ---
    // Writes "[PARAMETER SETS]" and one row per item (UTF-8).
    void WriteDatRows(QTextStream &stream) const;
    // Appends the rows to an existing file (its header), replacing the file
    // only when every write succeeded. False on failure.
    bool WriteDatRows(const QString &fileName) const;
    // Writes a whole ".dat" file, header text and rows, in one atomic write
    // (UTF-8). On failure the old file stays as it was and the result is false.
    bool WriteDatFile(const QString &fileName, const QString &header) const;
    // Reads customer data and rows; each row goes to the item of its menu code.
    // False when the file cannot be read or is no parameter file of this tree.
    bool ParameterOpen(const QString &fileName);

public slots:
    void changelang(const QString &csvPath, uint languageIndex);

signals:
    void CnfWritedata(TreeItem *item, int column);

private:
    TreeItem *ruleItem(const QModelIndex &index) const;
    int rulePosition(TreeItem *item, int column) const;
    QList<TreeItem *> polePartners(TreeItem *item) const;
    void failLoad(bool discardTree);
    // Drops the remembered pointers into a subtree that is about to go.
    void forgetSubtree(TreeItem *item);
    void emitItemsChanged(TreeItem *first, TreeItem *last);
    bool writeDatFile(const QString &fileName, const QByteArray &header) const;
    // dataChanged for every row of the tree.
    void emitTreeChanged();
    template <typename Visit>
    void walk(Visit visit, bool revisitOnReturn) const;

    TreeItem *rootItem = nullptr;
    TreeItem *genPolesFreqItem = nullptr;
    TreeItem *genPolesSpeedItem = nullptr;
    TreeItem *polesItem = nullptr;
    TreeItem *unitNameItem = nullptr;
    int pebbNrAddress = 0;
    uint languageIndex = 0;
    QVariant inom;
    QVariant pnom;
    QList<QModelIndex> paramTreeState;
    QList<QModelIndex> faultTreeState;
    QStringList customerInfo;
    bool ExpanCollapsFlag = false;
    bool rangeRulesFlag = false;
    bool csvValid = false;
    QString csvPath;
    QString datPath;
};

// Depth-first pre-order walk below the root. visit(item, arriving) is called
// when the walk arrives at an item and, with revisitOnReturn, again every time
// it returns to the item from one of its children.
template <typename Visit>
void TreeModel::walk(Visit visit, bool revisitOnReturn) const
{
    QVector<TreeItem *> items{rootItem};
    QVector<int> next{0};
    while (!items.isEmpty()) {
        TreeItem *current = items.last();
        const int n = next.last();
        if (n < current->childCount()) {
            next.last() = n + 1;
            TreeItem *child = current->child(n);
            items.append(child);
            next.append(0);
            visit(child, true);
        } else {
            items.removeLast();
            next.removeLast();
            if (revisitOnReturn && !items.isEmpty() && items.last() != rootItem)
                visit(items.last(), false);
        }
    }
}
