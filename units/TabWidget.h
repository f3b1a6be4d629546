#pragma once
// The unit controller: the tab widget of the application view. It owns every
// page, dialog and per-unit object, keeps the per-interface unit lists, the
// alert list and the workers it starts.

#include "AutoScanInfo.h"
#include "SettingsRecord.h"
#include "TabFontSet.h"
#include "UnitInfo.h"

#include <QList>
#include <QModelIndex>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>

class AutoProgressBar;
class AutoScanSettings;
class CommSettings;
class CompareParameters;
class Connect;
class ControlBox;
class ControlModule;
class CtrlPanelFrame;
class CustomerData;
class FaultLogger;
class FileExport;
class OscUnitDev;
class OscilloscopeWidget;
class OscUnitTreeFrame;
class Parameters;
class Preferences;
class ParameterTransfer;
class ProgressBar;
class QHBoxLayout;
class TreeItem;
class Status;
class TreeModel;
class Ui_TabWidget;
class UnitTreeFrame;
class VXButton;
class VxCommModbusMaster;
class alarms;
class importfileThread;
class scanDialog;
class scanning;
class vxCommDeviceStatus;

// Whether the "Option" source of a unit has been checked and is available.
struct OptionCheckEntry
{
    bool checkDone = false;
    bool optionAvailable = false;
    int result = 0;
};

class TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    // Interfaces of the connected units, in the order of every per-interface walk.
    enum UnitInterface { RS232 = 0, RS485 = 1, TCPIP = 2, InterfaceCount = 3 };
    // Tabs, by index.
    enum Tab { ConnectTab = 0, ParametersTab, OscilloscopeTab, StatusTab, FaultLoggerTab, LogsTab, TabCount };

    // The objects of one connected unit, handed to addUnit and back by takeUnit.
    struct UnitObjects
    {
        UnitInfo info;
        ControlModule *controlModule = nullptr;
        VxCommModbusMaster *master = nullptr;
        importfileThread *sampler = nullptr;
        TreeModel *treeModel = nullptr;
        OscUnitDev *oscDevice = nullptr;
    };

    // Where a unit stands in the lists, found by its identity.
    struct UnitRef
    {
        int iface = -1;
        int index = -1;
        bool isValid() const { return iface >= 0 && index >= 0; }
    };

    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;

    Ui_TabWidget *form() const { return m_form; }

    // ---- the per-interface lists ----------------------------------------
    // The one way in: appends the unit to every list of its interface, its
    // model to the unit tree's list, its row to the unit tree and its device
    // to the oscilloscope page; connects its master's health reports once.
    // Returns the unit's index, or -1 when its interface is none of the three.
    int addUnit(const UnitObjects &unit);
    // The one way out: removes the unit at index from every list, its row and
    // its device, forgets it as the current unit, and hands its objects back
    // for the caller to stop and delete (disposeUnit). Empty when out of range.
    UnitObjects takeUnit(int iface, int index);
    // Stops the unit's sampler, then deletes its device, control module, model
    // and master (a master still listed for another unit stays).
    void disposeUnit(UnitObjects &unit);
    // True when every list of every interface has one entry per unit, in
    // the controller, the unit tree and the oscilloscope page, and every
    // current index is -1 or names a unit. why receives the first mismatch.
    bool unitListsAligned(QString *why = nullptr) const;
    int unitCount(int iface) const;

    // Interface of a record's entry 3 ("RS232", "RS485", "TCPIP"), -1 otherwise.
    static int interfaceOf(const UnitInfo &info);
    // A serial unit is its interface, unit id and port; a TCP/IP unit its address.
    static bool sameUnit(const UnitInfo &a, const UnitInfo &b);
    UnitRef findUnit(const UnitInfo &info) const;
    // The selected unit's place, or an invalid ref when it is gone.
    UnitRef selectedUnit() const { return findUnit(selectedUnitInfo); }
    VxCommModbusMaster *masterAt(const UnitRef &ref) const;
    ControlModule *controlModuleAt(const UnitRef &ref) const;
    TreeModel *treeModelAt(const UnitRef &ref) const;
    OscUnitDev *oscDeviceAt(const UnitRef &ref) const;

    // ---- workers ----------------------------------------------------------
    // Keeps the worker for reaping, starts it and reaps.
    void startWorker(importfileThread *worker);
    void reapFinishedThreads();
    int pendingWorkerCount() const { return garbageThreadList.size(); }

    // ---- adding a unit by hand ----------------------------------------------
    // The add that runs: its worker and the serial master it uses, kept out of
    // the lists until the result arrives.
    struct PendingAdd
    {
        importfileThread *worker = nullptr;
        VxCommModbusMaster *master = nullptr;
        bool newPort = false;
        int tcpUnitId = 0;
        UnitInfo request;
    };
    bool addInFlight() const { return pendingAdd.worker != nullptr; }
    // Waits (bounded) for a running add to end and handles its result.
    bool waitForPendingAdd(int timeoutMs = 60000);
    // Modbus TCP port of the add-unit job (502 unless set).
    void setAddUnitTcpPort(quint16 port) { addTcpPort = port; }

    // ---- settings ---------------------------------------------------------
    void applySavedSettings();
    // The record to write at exit: the dialogs' values, and what the program
    // cannot edit yet carried over from the record read at start-up.
    SettingsRecord settingsRecordForExit() const;

    // ---- frame ------------------------------------------------------------
    void setUserRole(int roleIndex);
    bool isOscRecording() const;
    uint languageIndex() const { return langIndex; }
    void placeOscilloscopePane();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The alert label of a unit: size ":" software version, or "NO_UNIT_NAME".
    QString unitDisplayName(int unitId, int channel, const QString &portOrAddress) const;

    // ---- members ------------------------------------------------------------
    QMap<int, OptionCheckEntry> optionCheckCache;
    QHBoxLayout *connectUnitLayout = nullptr;
    QHBoxLayout *paramUnitLayout = nullptr;
    QHBoxLayout *oscUnitLayout = nullptr;
    QHBoxLayout *statusUnitLayout = nullptr;
    QHBoxLayout *faultUnitLayout = nullptr;
    QHBoxLayout *logsUnitLayout = nullptr;
    QHBoxLayout *paramCtrlLayout = nullptr;
    QHBoxLayout *oscCtrlLayout = nullptr;
    QHBoxLayout *statusCtrlLayout = nullptr;
    UnitInfo selectedUnitInfo;

private:
    struct InterfaceUnits
    {
        QList<UnitInfo> unitInfoList;
        QList<ControlModule *> controlModList;
        QList<VxCommModbusMaster *> commModList;
        QList<importfileThread *> threadList;
        int currentIndex = -1;
    };
    InterfaceUnits units[InterfaceCount];

public:
    QList<UnitInfo> &rs232UnitInfoList = units[RS232].unitInfoList;
    QList<UnitInfo> &rs485UnitInfoList = units[RS485].unitInfoList;
    QList<UnitInfo> &tcpIpUnitInfoList = units[TCPIP].unitInfoList;
    QList<ControlModule *> &rs232controlModList = units[RS232].controlModList;
    QList<ControlModule *> &rs485controlModList = units[RS485].controlModList;
    QList<ControlModule *> &tcpIpcontrolModList = units[TCPIP].controlModList;
    QList<VxCommModbusMaster *> &rs232commModList = units[RS232].commModList;
    QList<VxCommModbusMaster *> &rs485commModList = units[RS485].commModList;
    QList<VxCommModbusMaster *> &tcpIpcommModList = units[TCPIP].commModList;
    QList<importfileThread *> &rs232threadList = units[RS232].threadList;
    QList<importfileThread *> &rs485threadList = units[RS485].threadList;
    QList<importfileThread *> &tcpIpthreadList = units[TCPIP].threadList;
    int &rs232CurrentIndex = units[RS232].currentIndex;
    int &rs485CurrentIndex = units[RS485].currentIndex;
    int &tcpIpCurrentIndex = units[TCPIP].currentIndex;
    const QList<UnitInfo> &unitInfoList(int iface) const { return units[iface].unitInfoList; }

    QList<importfileThread *> garbageThreadList;
    QPointer<VxCommModbusMaster> currentCommObj;
    ControlModule *currentCtrlModule = nullptr;   // cleared when its unit goes
    QPointer<TreeModel> currentTreeModel;
    int tabState = 0;
    UnitInfo loadingUnitInfo;
    CtrlPanelFrame *moCtrlPanel = nullptr;
    VXButton *collapseButton = nullptr;
    VXButton *expandButton = nullptr;
    OscilloscopeWidget *moOscilloscope = nullptr;
    UnitTreeFrame *moUnitTreeFrame = nullptr;
    FileExport *moFileExport = nullptr;
    scanDialog *moScanDialog = nullptr;
    AutoScanSettings *moAutoScanSettings = nullptr;
    VxCommModbusMaster *moSpareCommObj = nullptr;
    CommSettings *moCommSettings = nullptr;
    alarms *moAlarms = nullptr;
    Preferences *moPreferences = nullptr;
    CustomerData *moCustomerData = nullptr;
    CustomerData *moDatFileCustomerData = nullptr;
    SettingsRecord readObjLogData;
    scanning *moScanning = nullptr;
    vxCommDeviceStatus *moDeviceStatus = nullptr;
    ControlBox *moControlBox = nullptr;
    QPointer<importfileThread> importThread;
    QPointer<importfileThread> mpStatusThread;
    QPointer<importfileThread> mpFaultThread;
    QPointer<importfileThread> mpCtrlThread;
    Connect *moConnect = nullptr;
    uint langIndex = 0;
    bool firstEntryDone = false;
    bool connectVar = false;
    int oscUnitNumber = 0;
    bool oscCsvValid = false;
    TabFontSet fonts;
    Parameters *moParameters = nullptr;
    UnitInfo currentUnitInfo;
    int oscDeviceCounter = 0;
    bool oscDeviceCsvValid = false;

signals:
    void newFileActionTriggered();
    void openFileActionTriggered();
    void saveFileActionTriggered();
    void printFileActionTriggered();
    void LFDriveActionTriggered();
    void LTDriveActionTriggered();
    void datFileInfoActionTriggered();
    void bringAppToForeGround();
    void newAction(bool);
    void openAction(bool);
    void saveAction(bool);
    void printAction(bool);
    void compareAction(bool);
    void LFDAction(bool);
    void LTDAction(bool);
    void LangAction(bool);
    void vxUISetLangCombo(uint);
    void alertNotifcation(QString);
    void langTranslation(int);
    void raiseWidget();
    void datFileInfoAction(bool);

public slots:
    void onRaiseWidget();
    void onColButClick();
    void onExpButClick();
    void vxUISlotEnableParamSettings();
    void vxUISlotEnableCtrlSettings(bool enable);
    void vxUISlotFileExportModeComboChanged(int);
    void vxUISlotCommOkClicked();
    void vxUISlotCustomerDataSelected();
    void vxUISlotCommSettingsSelected();
    void vxUISlotPreferencesSelected();
    void vxUILanIndexChanged(int index);
    void onLangTranslation(int);
    void vxUISlotCatchCommErr(int kind, int unitId, int channel, QString port, QString text,
                              QStringList requestBytes, QStringList replyBytes);
    void onOptionCheckResult(QString title, QString text);
    // Makes the unit at its interface's current index current (a file unit:
    // the current file); false when any list of the interface is out of step.
    bool vxUIGetCurrObj(const QStringList &unitInfo);
    void vxUISlotUnitTreeClicked(QModelIndex index, QString interface, QStringList unitInfo);
    void vxUISlotOsciTreeViewClicked(QModelIndex index, QStringList unitInfo);
    // Drops the link of a linked unit, takes up that of an unlinked one.
    void vxUISlotUnitDisconnectClicked(QString buttonText, QStringList unitInfo);
    void onAddUnitBtnClicked();
    void vxUISlotAddPorts();
    void onAddUnitClicked(int serialUnitId, QString port, int baudRate, QString parity, int tcpUnitId,
                          QString ipAddress, QString interface, int dataFileMode, QString dataFile);
    void vxUnitAddedManuallyInfo(const QStringList &unitInfo, const QString &csvPath, const QString &version,
                                 const QString &size, double refValue, const QString &refSource,
                                 const QString &runSource, const QString &direction, bool newPort, int result);

private:
    void createConnectPanel();
    void createParameterPage();
    bool checkPortInUse(const QList<UnitInfo> &list, bool &reuseFound, int &reuseIndex, int unitId,
                        const QString &port, int interfaceCode);
    // Builds the unit's model, device and sampler and lists it; false (nothing
    // listed, nothing left over but the caller's master) when no model was built.
    bool setupConnectedUnit(ControlModule *module, VxCommModbusMaster *master);
    void finishAddRequest();
    void addFailureRecord(const QString &unitNumber, const QString &name, const QString &where,
                          const QString &event, bool literalFailure = false);
    void infoBox(const QString &title, const QString &text);
    void linkRecord(const UnitInfo &info, bool ok, const QString &event);
    void setLinkStatus(const UnitRef &ref, const QString &status);
    void connectPages();
    void startOptionCheck(const UnitRef &ref, int unitId);
    void recordOptionCheck(int unitId, const QString &title);
    void setOptionItemsEnabled(bool enabled);
    // Quiet clean-up of what a missed close left: workers, units, the prober
    // and the spare master.
    void releaseEverything();
    void forgetCurrentObjects(const UnitObjects &unit);

    // The parameter and comparison pages, as far as the controller calls them.
    TreeModel *pageTreeModel() const;
    QStringList pageUnitInfo() const;
    void pageSetSendChangesDirectly(bool on);
    void pageSetUserLevel(int level);
    bool pageButtonEnabled(int button) const;
    void raiseComparison();
    static void markPanelUsed(ControlModule *module);
    static void deleteControlModule(ControlModule *module);

    Ui_TabWidget *m_form = nullptr;
    PendingAdd pendingAdd;
    quint16 addTcpPort = 502;

    // Parameter comparison.
public:
    CompareParameters *moCompareParameters = nullptr;

public slots:
    void vxUISlotShowComparePrmScreen();
    void vxUISlotParamCompareMode1ComboChanged();
    void vxUISlotParamCompareMode2ComboChanged();
    void vxUISlotParamCompareClicked();
    // Differing pairs of the two models' editable parameters, flat (first,
    // partner, ...); the lists come back with the unpaired items.
    QList<TreeItem *> CompareDriveParam(TreeModel *first, TreeModel *second, QList<TreeItem *> &firstOnly,
                                        QList<TreeItem *> &secondOnly);

private:
    // A Unit combo entry: the unit it names, kept by identity (a linked unit
    // by its record, a file unit by its model) so that a unit added or
    // removed while the dialog is open never puts another unit under the
    // caption.
    struct CompareChoice
    {
        UnitInfo unit;
        QPointer<TreeModel> model;
    };
    struct CompareSide
    {
        TreeModel *model = nullptr;
        QString version;
        QString caption;
    };
    void createComparison();
    // side 0 the first Unit combo, 1 the second.
    void fillCompareUnitCombo(int side);
    bool resolveCompareSide(int side, CompareSide &out) const;
    void compareFallback();
    QList<CompareChoice> compareChoices[2];

    // Removing units, the auto scan and the loading of the units it found.
public:
    // Outcome of the running-motors question of the current removal, exit or scan.
    enum class MotorQuestion { NotAsked, Confirmed, Cancelled };
    void autoScanOnFirstEntry();
    // True when a scan may start; asks for and removes the connected units.
    bool vxUIAutoScanValidation();
    void cleanallData(bool keepFileUnits);
    MotorQuestion confirmRunningMotors();
    MotorQuestion motorQuestionOutcome() const { return motorQuestion; }
    void WaitForAllThreadClose();
    void closeAllPorts();
    void vxUIWaitForOsciThreadStop();
    void loadAllScannedUnits();
    bool scanInProgress() const { return !scanWorker.isNull(); }
    AutoProgressBar *moAutoProgressBar = nullptr;

public slots:
    void vxUISlotUnitRemoveClicked(QStringList unitInfo, bool quiet);
    void onScanUnitsBtnClicked();
    void onContinueScanClicked();
    void vxUISlotStartScanClicked(rs232InfoForAutoScan rs232, rs485InfoForAutoScan rs485,
                                  ethernetInfoForAutoScan ethernet);
    void vxAllConnectedUnitsInfo();
    void vxUISlotSetSignalValue(int probed, int found);
    void vxUISlotCancelAutoScan();
    void vxUISlotForScanningWindow();
    void vxUISlotAutoScanChangeUnitName();

private:
    void connectRemoveAndScan();
    // Removes one connected unit: flags and waits for its workers, then its
    // objects go in the fixed order. False when the question was cancelled.
    bool removeConnectedUnit(const UnitRef &ref, bool quiet);
    bool removeFileUnit(const UnitInfo &info);
    void selectAfterRemoval();
    void showNoUnit();
    // The pages let go of a model about to be deleted.
    void forgetShownModel(TreeModel *model);
    // Shows the control-source dialog as a question; true on OK.
    bool askControlSources();
    void finishScan(importfileThread *worker);
    void adoptScannedUnits();
    // Every listed master once, in the order of the interfaces.
    QList<VxCommModbusMaster *> listedMasters() const;

    MotorQuestion motorQuestion = MotorQuestion::NotAsked;
    QPointer<importfileThread> scanWorker;
    // Masters a scan handed over that later found units still need.
    QList<VxCommModbusMaster *> scanMastersPending;
    // Working on units: transfers, single writes, the control strip, the
    // pollers of the visible page, unit names, the status pages and shutdown.
public:
    // Closes the controller's part of the program; false when refused.
    bool closeFunction();
    Status *moStatus = nullptr;
    FaultLogger *moFaultLogger = nullptr;
    ProgressBar *moProgressBar = nullptr;
    ParameterTransfer *moTransfer = nullptr;
    // A transfer's job runs (also after its dialog was cancelled).
    bool transferRunning() const;
    // The PEBB count of the unit at index of interface (0 RS232, 1 RS485,
    // 2 TCP/IP), read from the drive; -1 when it cannot be read.
    int vxUISlotSetNumPebb(int interface, int index);
    // Reference value typed in the strip: a number 0..100 with "." or ","
    // as the decimal point; false for anything else.
    static bool parseReferenceValue(const QString &text, double *value);

public slots:
    void onTabChange(int index);
    void enterParametersTab();
    void enterOscilloscopeTab();
    void enterStatusTab();
    void enterFaultLoggerTab();
    void vxUIStatusFaultStart();
    void GetTreeModelslotImport(TreeModel *model, QStringList unitInfo);
    void GetTreeModelslotExport(TreeModel *model, QStringList unitInfo);
    void VxUISlotErrorMsg(QString title, QString text);
    void SendParamDataToControl(QModelIndex index, QString text, QString secondText, TreeModel *model,
                                bool sendDirectly, QStringList unitInfo);
    void vxUISlotChangeUnitName(QString name);
    void vxUISlotCtrlRefValEntered();
    void vxUISlotCtrlRefSrcChanged(int index);
    void vxUISlotCtrlRunStopSrcChanged(int index);
    void vxUIslotCtrlFwdBtnClicked();
    void vxUIslotCtrlBwdBtnClicked();
    void vxUIslotCtrlStpBtnClicked();
    void vxUISlotCatchCtrlPanelSignal(QStringList unitInfo, int job, double value, bool finalSetting = false);
    void vxUISlotCtrlSetChanged(QStringList unitInfo, bool keepConnections = false);
    void vxUICtrlUpdate();

private:
    void connectWork();
    // A unit just added by hand: strip, pages and pollers, then its
    // parameters when the preferences ask for a load.
    void afterManualAdd();
    void connectStripSources(bool on);
    // The page pollers; waitMs bounds the wait for their threads (0: none).
    void stopPagePollers(unsigned long waitMs = 0);
    void stopControlPoller(unsigned long waitMs = 0);
    void startControlPoller();
    // Status (16) or trip-log (9) poller of the selected unit.
    void startPagePoller(int job);
    void placeSharedPanes(int tab);
    void setDriveButtons(bool importOn, bool exportOn);
    bool anyConnectedUnit() const;
    // Transfers.
    bool askQuestion(const QString &title, const QString &text);
    void runTransfer(int job, const UnitRef &target, TreeModel *model);
    void transferEnded(bool completed);
    int failedReadCells(TreeModel *model) const;
    // Option check outcome for the unit it was started for.
    void finishOptionCheck(const UnitInfo &tested, const QString &status, const QString &text);
    // Jobs 6 and 7 as final-setting workers: to every connected unit whose
    // panel was used, or to one unit.
    void sendFinalControlCommands(int refSourceMode, int runSourceMode);
    void sendFinalControlCommands(const UnitRef &ref, int refSourceMode, int runSourceMode);
    // Waits, bounded, for every worker, also those of no unit.
    void waitForWorkers(unsigned long waitMs);
    void renameUnit(const UnitInfo &unit, const QString &name);

    int transferJob = -1;
    QPointer<TreeModel> transferModel;
    // The oscilloscope page's unit-list frame, shown in the oscilloscope tab's side panel.
public:
    OscUnitTreeFrame *moOscUnitTreeFrame = nullptr;

    // Favourite sets: filled from the settings file at start-up, read back at exit.
public:
    void applySavedFavourites(const QList<FavouriteGroup> &groups);
    QList<FavouriteGroup> favouritesForExit() const;

    // The oscilloscope page's unit lists following the controller.
public:
    // Applies the signal settings saved for the unit of currentUnitInfo to
    // its legend rows on the oscilloscope page.
    void restoreOscSignalSettings();

private:
    // Clicks a row of an interface's list on the oscilloscope page.
    void clickOscList(int iface, const QModelIndex &index, bool noEmit);
    // Makes the unit's row current on the page without a click sent back;
    // the row's index, invalid when the page has none.
    QModelIndex selectOnOscList(const UnitRef &ref);
    void showLinkOnOscList(const UnitRef &ref);
    void showNameOnOscList(const UnitRef &ref, const QString &display);

    // The job of the transfer started last; a removal of its unit waits for it.
    QPointer<importfileThread> transferWorker;
};
