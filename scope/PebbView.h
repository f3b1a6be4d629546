#pragma once

// The PEBB view: a window beside the oscilloscope page listing, for one unit,
// every PEBB as a table of its signals, with the unit choice and Confirm.

#include <QColor>
#include <QFont>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;
class TreeView;
class delegatePEBB;

class PebbView : public QWidget
{
    Q_OBJECT
public:
    // A top-level window whatever parent is given.
    explicit PebbView(QWidget *parent = nullptr);
    ~PebbView() override;

    QTableView *parameterView = nullptr;
    QStandardItemModel *parameterModel = nullptr;
    QList<TreeView *> treeList;
    QComboBox *modeCombo = nullptr;
    QComboBox *unitCombo = nullptr;
    delegatePEBB *minMaxDelegate = nullptr;
    QLabel *pebbCountLabel = nullptr;
    QPushButton *confirmButton = nullptr;
    bool isConfirmed = false;
    QVector<QVector<int>> selectionState;
    int currentPebb = 0;
    bool isConfigured = false;

    // Colour of signal row j, the same in every PEBB.
    static QColor rowColour(int row);
    // The file side: one "File" entry, lists disabled, no Confirm.
    void setFileMode();
    // Mode, Unit and Confirm follow the page: false while a recording runs.
    bool isLocked() const { return locked; }
    // Empties the view: selections, trees, names, count; the header stays.
    void vxUIClearTrees();
    // Puts a row back as it was before a click the page refused.
    void restoreRow(int pebb, int row, bool selected);
    // Selection state of a row; 0 for a row that does not exist.
    int selectionOf(int pebb, int row) const;

signals:
    void vxUISigPEBBSignalSelected(int pebb, int row, QString name, QColor colour, double min, double max);
    void vxUISigPEBBSignalRemoved(int pebb, int row);
    void vxUISigPEBBSignalColorChanged(int pebb, int row, QColor colour);
    void vxUISigPebbMinMaxChange(int pebb, int row, int min, int max);
    void vxSigConfirmClicked();
    void langTranslation(int language);
    void bringAppToForeGround();
    // Trees were built or removed, or the Mode or Unit choice changed.
    void vxUISigViewChanged();

public slots:
    void vxUISlotConstructPEBBTree(const QList<QString> &pebbs, const QStringList &names,
                                   const QList<QList<QStringList>> &rows);
    void vxUISlotPEBBViewClicked(const QModelIndex &index, int pebbNo);
    void vxUISlotMinMaxchange(const QString &text);
    void vxUISlotWidgetStatus(bool enabled);
    void vxUIslotIndexchanged();
    void onLangTranslation(int language);
    void vxOscUIUpdateVSD(const QList<QString> &types, const QList<QString> &builds);
    void vxUIUpdatePebbValues(const QList<QStringList> &values);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void setDot(int pebb, int row, const QColor &colour);
    void chooseColour(int pebb, int row);
    int treeOfModel(const QAbstractItemModel *model) const;

    QFont font9;
    QFont font8Bold;
    QLabel *modeLabel = nullptr;
    QLabel *unitLabel = nullptr;
    QLabel *countTitleLabel = nullptr;
    QWidget *topBar = nullptr;
    QHBoxLayout *topLayout = nullptr;
    QWidget *lowerArea = nullptr;
    QHBoxLayout *lowerLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QGridLayout *treeGrid = nullptr;
    bool locked = false;
    bool fileMode = false;
};
