#pragma once

#include <QDoubleValidator>
#include <QFont>
#include <QIntValidator>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class CustomerData;
class LineEditsWidget;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;
class QTextStream;
class QTabWidget;
class QTableWidget;
class QTreeView;
class QVBoxLayout;
class TreeModel;
class VXButton;
class specialwidgets;

// What the parameter page needs of the unit controller that owns it: the
// controller's tabs (tab 1 is the parameters tab), the three containers of
// that tab into which the page installs its widgets, and the language in
// which new parameter models are built.
struct ParametersHost
{
    QTabWidget *tabs = nullptr;
    QWidget *buttonWid = nullptr;   // tool strip; disabling it disables every page button
    QWidget *treeWid = nullptr;     // parameter tree and New's selection tables
    QWidget *helpWid = nullptr;     // help panel with Min and Max
    std::function<uint()> languageIndex;
};

// The parameter page of the unit view. It never shows a window of its own:
// its widgets live in the host's containers. It shows the TreeModel of one
// unit (not owned) and emits requests that the unit controller turns into
// drive jobs; New builds a file unit from a description file.
class Parameters : public QWidget
{
    Q_OBJECT
public:
    explicit Parameters(const ParametersHost &host, QWidget *parent = nullptr);
    ~Parameters() override;

    // --- accessors for the unit controller ---
    TreeModel *treeModel() const { return pageTreeModel; }
    void clearTreeModel();
    int unitNumber() const;
    QString unitInterface() const;
    bool isParameterPanelEnabled() const;
    bool isNewEnabled() const;
    bool isOpenEnabled() const;
    bool isSaveEnabled() const;
    bool isPrintEnabled() const;
    bool isCompareEnabled() const;
    bool isExportEnabled() const;
    bool isImportEnabled() const;
    void setSendChangesDirectly(bool on);
    void setSaveEnabled(bool on);
    void setPrintEnabled(bool on);
    void setImportEnabled(bool on);
    void setExportEnabled(bool on);
    void applyTreeModel();
    void setCsvFileLabel(const QString &text);
    QStringList &unitInfo() { return pageUnitInfo; }
    void setUnitInfo(const QStringList &info);
    // False (a unit was removed): an editor still open is dropped unsent.
    void setEditCellKnown(bool known);
    void setUserLevel(int level);
    int currentUserLevel() const { return userLevel; }
    // Enabled state of New, Open, Save, Print, Compare, Load from Drive and Load to Drive (0..6).
    bool buttonEnabled(int button) const;
    void setCustomerData(CustomerData *data) { sharedCustomerData = data; }
    void applyUserLevel();
    void resetExpandAllButton();

    // A whole-set transfer runs from its start until the job's close signal,
    // also after the wait dialog was cancelled: meanwhile the drive buttons,
    // Save, New and Open stay disabled and their slots refuse.
    void setTransferRunning(bool running);
    bool isTransferRunning() const { return transferRunning; }

    // Dialogs the page works but the controller parents (the print dialog
    // and the description download); the page deletes them when it goes,
    // unless their parent took them first.
    void setPrintDialog(QDialog *dialog);

    // Commits an open in-place editor at once, to the model and unit it
    // was opened for.
    void commitOpenEditor();

    // Header of a ".dat" file (everything before the parameter rows).
    void writeDatHeader(const QStringList &unitInfo, QTextStream &stream) const;
    // Writes header and rows in one go; the old file stays intact on failure.
    bool saveDatFile(const QString &path) const;
    // The unit record of a ".dat" file with its description file found in
    // the csv_file folder, or an empty list when the file cannot be used.
    QStringList readDatHeader(const QString &path);

    // Pnom of a "[SIZES]" row in watts ("1,5KW" -> "1500"; see the source).
    static QString pnomInWatts(QString text);
    // Version text of a description file name ("VKCV4.01.csv" -> "V4.01").
    static QString versionOfFileName(const QString &fileName);

signals:
    void vxUISigImportBtnClicked(TreeModel *model, QStringList unitInfo);
    void vxUISigExportBtnClicked(TreeModel *model, QStringList unitInfo);
    void vxUISigSendFileName(QString sizeText, QString csvPath, QString inom, QString pnom, QString version,
                             QString caption, TreeModel *model);
    void sendTreeModel(QStringList unitInfo, TreeModel *model);
    void sendDataToControl(QModelIndex index, QString value, QString text, TreeModel *model, bool sendDirectly,
                           QStringList unitInfo);
    void vxUISigEnableParamSettings();
    void vxUISigEnableCtrlSettings(bool enable);
    void vxUISigComparePrmScreenShow();
    void bringAppToForeGround();
    void alertNotification(QString text);

public slots:
    // Shows an existing model of a unit selected in a unit tree.
    void vxUISlotSetTreeView(QStringList unitInfo, TreeModel *model);
    // Builds the model of a unit from its description file and shows it;
    // returns it, or null (with the invalid-file message) when the
    // description file cannot be used, the previous model staying shown.
    TreeModel *vxUIGetCSVFile(QStringList unitInfo);
    void restoreTreeExapandCollapseSet();
    void parameterHelpDwnBtnPressed();
    void vxUISlotImportBtnPressed();
    void vxUISlotImportBtnClicked();
    void vxUISlotExportBtnPressed();
    void vxUISlotExportBtnClicked();
    void vxUISlotNewBtnPressed();
    void vxUISlotNewBtnClicked();
    void vxUISlottableWidClicked();
    void vxUISlottableWidClicked1();
    void vxUISlottableWidClicked1(const QModelIndex &index);
    void vxUICreatSizesTable();
    void vxUIcancelClicked();
    void vxUIcancel1Clicked();
    void vxUISlottableWidSingleClicked();
    void vxUISlotOpenBtnPressed();
    void vxUISlotSaveBtnPressed();
    void vxUISlotPrintBtnPressed();
    // Fills the print dialog for the shown unit and shows it.
    void vxUISlotPrintBtnClicked();
    void vxUISlotHideOprStatusTriplog(bool hide);
    void vxUISlotDestroyPrevWid();
    void vxUISlotDisableImpExpWid(bool recording);
    void vxUISlottableWid1SingleClicked();
    void vxUISlotComparePrmBtnPressed();
    void vxUISlotComparePrmBtnReleased();
    void vxUIExpandAllClicked();
    void vxUISlotTmClicked(const QModelIndex &index);
    void onLangTranslation(int language);
    void onLinkActivated(const QString &link);
    void vxUISlotTmDoubleClicked(const QModelIndex &index);
    void updateTreeValue(const QString &text);
    void updateTreeValue();
    void update3LETreeValue();
    void updateLineEditTreeValue();
    void updateLineEditTreeValue1();
    void vxUISlotOpenBtnClicked();
    void vxUISlotSaveBtnClicked();
    void UpdateExpandedTreeState(const QModelIndex &index);
    void UpdateCollapsedTreeState(const QModelIndex &index);

private:
    enum class Panel { Tree, CsvFiles, Sizes };
    enum class Editor { None, Number, Text, Choice, ChoiceNumber, Composite };

    void buildSelectionTables();
    void buildToolStrip();
    void buildHelpPanel();
    void connectWidgets();
    void retranslateToolTips();
    QPushButton *iconButton(const QString &name, const QString &icon);
    QLabel *captionLabel(const QString &name);
    void adoptDialog(QPointer<QDialog> &slot, QDialog *dialog);

    void showParametersTab();
    void showPanel(Panel panel);
    void wholeTree(bool expand);
    void setCaptionStyle(QLabel *label, bool active);
    void greyFileActions();
    void restoreFileActions();
    void setExpandAllOffered(bool collapseOffered);
    void applyDriveButtons();
    void applyFileButtons();
    void leaveSelection();
    void showInvalidCsvFile();
    void refreshMinMax(const QModelIndex &index);
    bool isFileUnit() const;
    TreeModel *buildTreeModel(const QStringList &unitInfo);
    void installTreeModel(const QStringList &unitInfo, TreeModel *model);
    void hideRowsForUnit();
    void loadCustomerDataForPrint();

    QWidget *numberEditor(const QModelIndex &index, const QStringList &limits, const QString &cell);
    QWidget *textEditor(const QModelIndex &index, const QString &cell);
    void closeEditor();
    void emitCommit(const QString &value, const QString &text);
    QString checkedNumber(const QLineEdit *edit) const;

    ParametersHost host;
    QFont labelFont;
    QFont captionFont;
    QTreeView *treeView = nullptr;
    QWidget *driveTransferGroup = nullptr;
    QWidget *helpHeader = nullptr;
    QWidget *helpBody = nullptr;
    QTableWidget *sizeTable = nullptr;
    QTableWidget *csvFileTable = nullptr;
    QStringList csvFileList;
    QStringList pageUnitInfo;
    QLabel *csvFileLabel = nullptr;
    QLabel *importLabel = nullptr;
    QLabel *exportLabel = nullptr;
    QLabel *printLabel = nullptr;
    QLabel *newLabel = nullptr;
    QLabel *openLabel = nullptr;
    QLabel *saveLabel = nullptr;
    QLabel *compareLabel = nullptr;
    QLabel *helpTitleLabel = nullptr;
    QLabel *minLabel = nullptr;
    QLabel *maxLabel = nullptr;
    QLabel *helpTextLabel = nullptr;
    QLabel *upgradeCsvLink = nullptr;
    QLabel *unitCaption = nullptr;
    VXButton *csvOkButton = nullptr;
    VXButton *csvCancelButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *newButton = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *helpToggleButton = nullptr;
    VXButton *sizeOkButton = nullptr;
    VXButton *sizeCancelButton = nullptr;
    QPushButton *compareButton = nullptr;
    QPushButton *expandAllButton = nullptr;
    QCheckBox *sendDirectlyBox = nullptr;
    QString csvFilePath;
    QVBoxLayout *csvFileTableBox = nullptr;
    QVBoxLayout *sizeTableBox = nullptr;
    TreeModel *pageTreeModel = nullptr;
    QPointer<QDialog> printDialog;
    CustomerData *sharedCustomerData = nullptr;
    // Customer data of the shown ".dat" file, read-only, for its report.
    QPointer<CustomerData> fileCustomerData;
    QPointer<QDialog> ftpWindow;
    int userLevel = 1;
    int helpCollapsed = 0;
    bool expandAllState = false;
    bool commitArmed = false;
    // Set while the page itself expands or collapses the whole tree; the
    // view's signals then change neither the kept state nor the editor.
    bool viewUpdating = false;

    // Wanted states of the drive buttons; what shows also depends on the
    // unit, a recording and a running transfer.
    bool importWanted = false;
    bool exportWanted = false;
    bool recording = false;
    bool transferRunning = false;
    // Wanted states of Save and the file actions before a transfer greyed them.
    bool saveWanted = false;

    // The open in-place editor and what it edits, taken when it opened.
    Editor openEditor = Editor::None;
    QPointer<QWidget> editorWidget;
    QPointer<QLineEdit> lineEdit;
    QPointer<QComboBox> comboBox;
    QPointer<specialwidgets> specialEditor;
    QPointer<LineEditsWidget> tripleEditor;
    QPointer<TreeModel> editModel;
    QPersistentModelIndex editedIndex;
    QStringList editUnitInfo;
    QStringList choiceTexts;
    QString compositeValue;
    QDoubleValidator decimalValidator;
    QIntValidator integerValidator;
    std::unique_ptr<QStyle> comboStyle;
};
