#pragma once

// The oscilloscope page: its form, tool box, header row, the analog, digital
// and overview plots, the legends, view mode, appearance and texts.

#include <QAbstractItemModel>
#include <QDateTime>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "OscLiveSeries.h"
#include "OscSampleMessage.h"

#include <QHash>

class CtrlPanelFrame;
class CustomerData;
class OscUnitDev;
class OscUnitTreeFrame;
class OscPrintGui;
class OsciSettings;
class PrintObject;
class SaveData;
class QCPAxis;
class QCPItemLine;
class QCPItemText;
class QCheckBox;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QCPGraph;
class QLineEdit;
class QPushButton;
class QSlider;
class QStandardItemModel;
class QTimer;
class QTreeView;
class Ui_OscilloscopeWidget;
class Loadparameters;
class QTextStream;
class VXButton;

class OscilloscopeWidget : public QWidget
{
    Q_OBJECT
public:
    // The creator then runs the build steps in this order: tool box, header,
    // analog plot, digital plot, expand button, overview plot, legends.
    OscilloscopeWidget(CtrlPanelFrame *ctrlPanelFrame, OscUnitTreeFrame *oscUnitTreeFrame,
                       QWidget *parent = nullptr);
    ~OscilloscopeWidget() override;

    void vxOscCreateGraphToolBox();
    void vxOscCreateHeader();
    void vxOscSetupAnalogPlot();
    void vxOscSetupDigitalPlot();
    void vxOscCreateExpandButton();
    void vxOscSetupOverviewPlot();
    void vxOscCreateLegendsAndConnect();

    // Tick-label colour of the analog value axis.
    void vxOscSetTickLabelColor(const QColor &colour);

    // Value text shortened with K, M, G or T for the units A, W, Nm, V, Hz
    // and Wh; decimals are cut to three, never rounded.
    static QString vxOscFormatValueWithPrefix(QString unit, QString value);
    // Text of a trigger status (0..4); any other value reads "Not Active".
    static QString triggerStatusText(int status);

    std::unique_ptr<Ui_OscilloscopeWidget> ui;
    QFont font9;
    QFont font8Bold;
    QFont font7;
    QFont font11;
    QFont font9Bold;

    // Tool box and header.
    VXButton *mpAnalogViewBtn = nullptr;
    VXButton *mpDigitalViewBtn = nullptr;
    VXButton *mpAnalogDigitalViewBtn = nullptr;
    VXButton *mpSettingsBtn = nullptr;
    VXButton *mpExpandBtn = nullptr;
    VXButton *mpRecordStartBtn = nullptr;
    VXButton *mpRecordPauseBtn = nullptr;
    VXButton *mpLoadBtn = nullptr;
    VXButton *mpSaveBtn = nullptr;
    VXButton *mpPrintBtn = nullptr;
    VXButton *mpZoomInBtn = nullptr;
    VXButton *mpZoomOutBtn = nullptr;
    VXButton *mpBackBtn = nullptr;
    VXButton *mpBack2Btn = nullptr;
    VXButton *mpForwardBtn = nullptr;
    VXButton *mpForward2Btn = nullptr;
    VXButton *mpFileDetailsBtn = nullptr;
    QPushButton *mpFavoritesBtn = nullptr;
    QPushButton *mpPebbBtn = nullptr;
    QCPItemText *mpAnalogCursorText = nullptr;
    QCPItemText *mpDigitalCursorText = nullptr;
    QGroupBox *mpGraphGroupBox = nullptr;
    QGroupBox *mpZoomGroupBox = nullptr;
    QGroupBox *mpSamplingTimeGroupBox = nullptr;
    QGroupBox *mpSlowestDeviceGroupBox = nullptr;
    QGroupBox *mpFileGroupBox = nullptr;
    QGroupBox *mpRecordGroupBox = nullptr;
    QLabel *mpSlowestUnitValueLabel = nullptr;
    QLabel *mpResponseTimeValueLabel = nullptr;
    QLabel *mpAnalogCaptionLabel = nullptr;
    QLabel *mpDigitalCaptionLabel = nullptr;
    QLabel *mpAnalogDigitalCaptionLabel = nullptr;
    QCheckBox *mpPebbViewCheckBox = nullptr;
    QLabel *mpSamplingMsecLabel = nullptr;
    QLineEdit *mpSamplingTimeEdit = nullptr;
    QSlider *mpZoomSlider = nullptr;
    QLabel *mpSettingsLinkLabel = nullptr;
    QLabel *mpResponseTimeLabel = nullptr;
    QLabel *mpResponseMsecLabel = nullptr;
    QLabel *mpUnitsLabel = nullptr;
    QLabel *mpModeLabel = nullptr;
    QLabel *mpSlowestModeValueLabel = nullptr;
    QLabel *mpLoadCaptionLabel = nullptr;
    QLabel *mpSaveCaptionLabel = nullptr;
    QLabel *mpPrintCaptionLabel = nullptr;
    QLabel *mpStartCaptionLabel = nullptr;
    QLabel *mpPauseCaptionLabel = nullptr;
    QLabel *mpLedLabel = nullptr;
    QLineEdit *mpFileNameEdit = nullptr;

    // Time axes: keys of the date-time axes are seconds since the epoch,
    // the relative axes count seconds since the start of the record.
    double analogXMax = 0, analogXMin = 0, analogYMax = 0, analogYMin = 0;
    double overviewXMin = 0, overviewXMax = 0, overviewYMin = 0, overviewYMax = 0;
    double digitalXMax = 0, digitalXMin = 0, digitalYMax = 0, digitalYMin = 0;
    double analogX2Min = 0, analogX2Max = 0;
    double overviewX2Min = 0, overviewX2Max = 0;
    double digitalX2Min = 0, digitalX2Max = 0;
    double timeSpan = 120.0;
    double windowSpan = 1.0;
    double zoomTickStep = 1.0;
    double zoomFactor = 1.0;
    double dragStartKey = 0, dragEndKey = 0;
    double windowStartKey2 = 0, windowEndKey2 = 0;

    // Neighbours and windows. The settings dialog and the two PEBB views
    // are set by the parts of the page that build them; until then the
    // slots that show them have nothing to show.
    CtrlPanelFrame *mpCtrlPanelFrame = nullptr;
    OscUnitTreeFrame *mpOscUnitTreeFrame = nullptr;
    QPointer<QWidget> mpOsciSettings;
    QPointer<QWidget> mpPebbView;
    QPointer<QWidget> mpPebbViewFile;
    QCustomPlot *mpAnalogPlot = nullptr;
    QCustomPlot *mpDigitalPlot = nullptr;
    QCustomPlot *mpOverviewPlot = nullptr;

    // Units, legends and graph bookkeeping.
    QString lastTreeInterface;
    QList<OscUnitDev *> rs232OscUnitDevList;
    QList<OscUnitDev *> rs485OscUnitDevList;
    QList<OscUnitDev *> tcpIpOscUnitDevList;
    QStandardItemModel *mpRs232LegendModel = nullptr;
    QStandardItemModel *mpRs485LegendModel = nullptr;
    QStandardItemModel *mpTcpIpLegendModel = nullptr;
    QStandardItemModel *mpFileLegendModel = nullptr;
    QTreeView *mpRs232LegendView = nullptr;
    QTreeView *mpRs485LegendView = nullptr;
    QTreeView *mpTcpIpLegendView = nullptr;
    QTreeView *mpFileLegendView = nullptr;
    QTreeView *mpOpenParamView = nullptr;
    QModelIndex fileClickedIndex;
    QCPItemLine *mpOverviewStartLine = nullptr;
    QCPItemLine *mpOverviewEndLine = nullptr;
    QStringList fileAnalogGraphList;
    QStringList analogGraphList;
    QStringList yAxisSignalList;
    QModelIndex unitTreeIndex;
    QCPItemLine *mpAnalogZeroLine = nullptr;

    // Record, display and trigger state.
    bool isPaused = false;
    bool liveGraphsShown = false;
    bool fileLoaded = false;
    bool zoomSelected = false;
    ulong samplingInterval = 0;
    int yAxisComboIndex = -1;
    int penWidth = 0;
    int liveAnalogGraphCount = 0;
    int viewMode = 2;
    bool gridShown = false;
    CustomerData *mpCustomerData = nullptr;
    // Parent of the save, print and favourites dialogs: never shown.
    QWidget dialogParent;
    bool ledOn = false;
    bool triggerRunning = false;
    QTimer *mpLedTimer = nullptr;
    bool oscIdle = true;
    bool recordAvailable = false;
    QTimer *mpAutoSaveTimer = nullptr;
    bool headerPending = true;
    int triggerStatus = 1;

signals:
    void vxUISigCtrlPnlUnitName(QString name);
    void vxUISigRcrdStarted(bool started);
    void vxUISigStartOscClicked();
    void vxUISigTimerstopped();
    void vxUISigSetThreadInterval(ulong ms);
    void vxOscUISaveFinished();
    void vxUISigOsciTreeViewClicked(QModelIndex index, QStringList unitInfo);
    void vxUISigGetLastxaxis2value();
    void vxUISigWidgetStatus(bool enabled);
    void langTranslation(int language);
    int vxUIGetPebbNum(int interface, int unitIndex);
    void bringAppToForeGround();

public slots:
    void onLinkActivated(const QString &link);
    void onExpand();
    void onLangTranslation(int language);
    void vxUISlotDisplayAnalogBtnPressed();
    void vxUISlotDisplayDigitalBtnPressed();
    void vxUISlotDisplayDigitalAnalogBtnPressed();
    void vxUISlotDisplayAnalogClicked();
    void vxUISlotDisplayDigitalClicked();
    void vxUISlotDisplayDigitalAnalogClicked();
    void vxUISlotCtrlPnlUnitNameSent(const QString &name);
    void vxUISlotSpeedComboChanged(int index);
    void vxUISlotDisplayYscaleCombo();
    void vxUISlotOsciSettingsClicked();
    void vxUISlotWhiteClrClicked();
    void vxUISlotBlackClrClicked();
    void vxUISlotThinBtnClicked();
    void vxUISlotFatBtnClicked();
    void vxUISlotYesGridClicked(int grey);
    void vxUISlotNoGridClicked();
    void vxUISlotColorBarMoved(int grey);
    void vxUISlotOpenParamClicked();
    void vxUISetCustomerData(CustomerData *customerData);
    void vxUISLotOpenParameterLabelReleased();
    void onRaiseWidget();

    // Entry points that the recording, trigger and save parts of the page
    // offer each other.
    // Working file of a running recording ("TEMP.peb" in the data folder).
    static QString workingFilePath();
    // Appends the samples not yet written to the working file (its header first).
    void SaveRecinTempFile();
    // Final save: the working file under path with the comment; true when written.
    bool saveRecording(const QString &path, const QString &comment);
    // Arms the last confirmed trigger in its unit for a recording start and
    // shows "Waiting..."; false with the reason when nothing could be armed
    // (an empty reason when no trigger is chosen), the status then unchanged.
    bool armConfirmedTrigger(QString *whyNot);
    // Ends the armed trigger at a recording stop: the unit stops, the lamp
    // turns grey, "Completed" or "Configured". Nothing when none was armed.
    void disarmTrigger();
    // Opens the save dialog for the recording just stopped.
    void vxUISlotSaveBtnClicked();

private:
    QList<QCustomPlot *> plots() const;
    void applyPenWidth(int width);
    void applyGrid(const QPen &pen);
    void showView(int mode);
    void setViewIcons(int mode);
    QStandardItemModel *newLegendModel();
    QTreeView *newLegendView(QStandardItemModel *model);
    void setLegendHeaders(QStandardItemModel *model, int firstSection);
    QString settingsLinkText() const;

    // Graph bookkeeping: which graph shows which signal, the value labels,
    // the digital lane geometry and the raw data behind each live analog graph.
public:
    QVector<QVector<int>> fileSelectedSignals;
    QStringList fileDigitalGraphList;
    QStringList fileAnalogRangeList;
    QStringList digitalGraphList;
    QList<QStringList> digitalLaneNameList;
    QStringList analogRangeList;
    QList<QCPItemText *> analogLabelItems;
    QList<QCPItemText *> digitalLabelItems;
    int liveDigitalGraphCount = 0;
    int pebbInterface = -1;
    int pebbUnitIndex = -1;
    int graphStartIndex = 0;
    int graphEndIndex = 0;
    double digitalLaneHalf = 0.0;
    double digitalLaneHeight = 0.0;
    // Parallel to analogGraphList: newest raw values and the overview's
    // decimated copy of each live analog graph.
    QVector<OscLiveSeries> analogSeries;

    // Rebuilds the digital lanes of the shown view from the devices' (or the
    // loaded recording's) samples. The argument is kept for the callers.
    void vxOscDefineDataStructure(bool signalRemoved);
    // Removes every graph beyond the live ones (those of a loaded recording).
    void vxOscRemoveSurplusGraphs();
    // Shows or hides the live graphs and their value labels.
    void vxOscSetGraphsVisible(bool visible);
    // Index of the entry equal to key or starting with key + ":", -1 when
    // none; sets graphStartIndex/graphEndIndex to the entry's digital graphs.
    int vxOscGetGraphStartIndex(const QStringList &list, const QString &key);

    // Pen colour of a unit's signal by its index.
    static QColor vxOscSignalColour(int signalIndex);
    // Lane levels of lane number lane (1-based) among lanes lanes.
    static double vxOscLaneHigh(int lane, int lanes);
    static double vxOscLaneLow(int lane, int lanes);
    // Lane j high for a level text: "-" removed, reversed, character j "H".
    static bool vxOscLaneIsHigh(const QString &levelText, int lane);

    // Selection helpers. An analog (or PEBB) signal: one analog graph, its
    // overview twin and a label, appended to the live graphs; the graph
    // index, or -1 when the key is listed already.
    int vxOscAddAnalogGraph(const QString &key, const QString &range, const QColor &colour);
    bool vxOscRemoveAnalogGraph(const QString &key);
    // A digital signal ("interface:unit:signal"): one graph and label per
    // lane, its entry gets the lane count appended; returns the entry, or an
    // empty text when the signal is listed already or has no lanes. Rebuilds
    // the lanes.
    QString vxOscAddDigitalGraphs(const QString &signalKey, const QStringList &laneNames, const QColor &colour);
    bool vxOscRemoveDigitalGraphs(const QString &signalKey);
    // A unit leaves its interface's device list: its graphs go, and the keys
    // of the later units of that interface (page lists and their devices'
    // selection lists) move down by one.
    void vxOscDropUnitGraphs(const QString &interfaceText, int unitIndex);
    // Device of an interface text and list index; null when there is none.
    OscUnitDev *vxOscDeviceAt(const QString &interfaceText, int unitIndex) const;

private:
    QCPItemText *newValueLabel(QCustomPlot *plot, const QColor &colour);
    void setLaneData(int graph, const QVector<double> &keys, const QVector<QString> &levels, int laneOfEntry,
                     int laneNumber, int lanes);
    // Samples first..end-1 of a device that the live lanes show.
    void liveWindow(const OscUnitDev *device, int *first, int *end) const;
    void recountLiveGraphs();

    // Trigger dialogs, signal lists, status and lamp.
public:
    class TriggerSettings *triggerSettings = nullptr;
    // Row of each signal offered in the last filled trigger signal list, and
    // each offered row's kind (0 analog, 1 digital).
    QStringList triggerSignalRows;
    QMap<int, int> triggerSignalKinds;
    // The unit armed for the running recording; null when none is.
    QPointer<OscUnitDev> armedTriggerUnit;

public slots:
    void vxUISlotChangeTriggerstatus(int status);
    // Capture start and end of the armed unit (also called directly). The
    // page connects the armed unit itself when it arms it, so reports that
    // reach these slots straight from a unit device are not counted.
    void vxUISlotAlertTriggerstart();
    void vxUISlotAlertTriggerstop();
    void startflash();
    void vxUISlotTriggerClicked();
    void vxUISlotTriggerClickedPressed();
    void vxUISlotTriggerClickedReleased();
    void vxUISlotFillSignalInfo();
    void UpdateModeInfo(int mode);
    void UpdateUnitInfo(int unit);
    void UpdateModeInfo1(int mode);
    void UpdateUnitInfo1(int unit);

private:
    void vxOscConnectTrigger();
    const QList<OscUnitDev *> &triggerUnits(int iface) const;
    QStandardItemModel *triggerTree(int iface) const;
    void clearTriggerSignals(class TriggerDialog *dialog);
    void fillTriggerUnits(class TriggerDialog *dialog, int iface);
    // False when a row failed the validity test: the lists are then empty.
    bool fillTriggerSignals(class TriggerDialog *dialog, int iface, int unit, bool checkRows);
    void updateTriggerMode(class TriggerDialog *dialog, int mode);
    void updateTriggerUnit(class TriggerDialog *dialog, int unit);
    void dropArmedTrigger();
    // Receiver of the armed unit's reports; deleting it drops reports still queued.
    QObject *armedTriggerReports = nullptr;

    // Recording files: the working file, its saves, the final save and the loader.
public:
    // The page's one recording loader, made on first use.
    Loadparameters *loadparameters();
    // Date, unit, PEBB and column lines of the working file; decides the
    // PEBB unit of the recording.
    void vxOscWriteHeader(QTextStream *stream);
    bool recordHasPebb = false;
    QPointer<OscUnitDev> recordPebbUnit;

public slots:
    // The save: appends what is new to the working file; a final save then
    // copies it to path (without a comment).
    void vxUIOpenSaveDialog(QString path, bool isFinal);

private:
    QList<OscUnitDev *> recordUnits() const;
    bool appendToWorkingFile();
    Loadparameters *mpLoadparameters = nullptr;
    // Recording whose working-file failure has been shown (its units'
    // recording generations): one box per recording, every failure logged.
    QVector<quint64> workingFileFailureShownFor;
    bool workingFileFailureShown = false;

    // Unit trees, signal selection, and units joining and leaving the page.
public:
    // The members of one tree: 0 RS232, 1 RS485, 2 TCP/IP, 3 the loaded
    // recording (no devices, no interface word).
    struct TreeSide
    {
        int iface = -1;
        QString word;
        QList<OscUnitDev *> *devices = nullptr;
        QStandardItemModel *model = nullptr;
        QTreeView *view = nullptr;
        QVector<QVector<int>> *flags = nullptr;
        QPushButton *arrow = nullptr;
        QCheckBox *showBox = nullptr;
        QWidget *area = nullptr;
    };
    TreeSide treeSide(int iface);
    // 0, 1, 2 for "RS232", "RS485", "TCPIP"; -1 for any other text.
    static int interfaceIndex(const QString &word);

    QStringList currentUnitInfo;
    QVector<QVector<int>> rs232SelectionFlags;
    QVector<QVector<int>> rs485SelectionFlags;
    QVector<QVector<int>> tcpIpSelectionFlags;
    // With lastTreeInterface, the unit whose analog signals the Y-Axis combo
    // lists: its row, -1 for none. unitTreeIndex follows it.
    int yAxisUnitRow = -1;
    // Position of the signal selected last in yAxisSignalList, -1 if none.
    int yAxisSignalPos = -1;
    // Live analog graphs before the loaded recording's first one.
    int fileGraphOffset = 0;

    // Puts a connected unit's device into its interface's list and tree;
    // false, and nothing changed, for a record or device record too short.
    bool vxOscAddUnit(const QStringList &unitInfo, OscUnitDev *device);
    // Takes the unit at position out of the page (the caller deletes its
    // device once its sampling worker has ended) and moves later units up.
    void vxOscRemoveUnit(const QStringList &unitInfo, int position);
    // True when the devices, tree rows, selection flags, graph keys, ranges,
    // labels, graphs, lanes, the devices' key lists and the Y-axis state
    // agree; why receives the first mismatch.
    bool vxOscTreesAligned(QString *why = nullptr);
    // Puts the legend views into the unit-list frame and wires the trees.
    void vxOscConnectUnitTrees();

public slots:
    void vxUISlotConstructRS232Tree(const QString &unitName, const QList<QStringList> &rows);
    void vxUISlotConstructRS485Tree(const QString &unitName, const QList<QStringList> &rows);
    void vxUISlotConstructTCPIPTree(const QString &unitName, const QList<QStringList> &rows);
    void vxUISlotRS232ViewClicked(const QModelIndex &index);
    void vxUISlotRS232ViewClicked(const QModelIndex &index, bool noEmit);
    void vxUISlotRS485ViewClicked(const QModelIndex &index);
    void vxUISlotRS485ViewClicked(const QModelIndex &index, bool noEmit);
    void vxUISlotTCPIPViewClicked(const QModelIndex &index);
    void vxUISlotTCPIPViewClicked(const QModelIndex &index, bool noEmit);
    void vxUISlotRS232BtnClicked();
    void vxUISlotRS485BtnClicked();
    void vxUISlotTcpIpBtnClicked();
    void vxUISlotFileBtnClicked();
    void vxUISlotRS232ShowBtnClicked();
    void vxUISlotRS485ShowBtnClicked();
    void vxUISlotTcpIpShowBtnClicked();
    void vxUISlotFileShowBtnClicked();
    void vxUISlotUpdateBtnClicked();
    void vxUISlotUnitStatusChanged(const QStringList &unitInfo, int index);
    void vxOscRenameUnit(const QString &interfaceWord, int index, const QString &name);
    void vxOscUpdateOsciTreeview(OscUnitDev *device);

private:
    void constructTree(int iface, const QString &unitName, const QList<QStringList> &rows);
    void toggleTreeArea(int iface);
    void filterTree(int iface);
    void setYAxisUnit(int iface, int row);
    void viewClicked(int iface, const QModelIndex &index, bool noEmit);
    void selectSignal(int iface, const QModelIndex &index, OscUnitDev *device);
    void deselectSignal(int iface, const QModelIndex &index, OscUnitDev *device);
    void changeSignalColour(int iface, const QModelIndex &index, OscUnitDev *device);
    // Graph names of one unit's selected signals from its tree texts.
    void renameUnitGraphs(int iface, int unit, const QString &unitText);
    void removeUnitGraphs(const QString &interfaceWord, int position);
    // Graph graphIndex and its overview twin from the samples recorded so far.
    void fillRecordedCurve(int graphIndex, OscUnitDev *device, int row, double min, double max);
    // Selection flags of the loaded recording's tree.
    QVector<QVector<int>> *fileSelectionFlags();
    // Sets the trigger to none when its confirmed unit is device.
    void releaseTriggerOf(int iface, const OscUnitDev *device);
    // Save, print and display settings: the three dialogs, the save request,
    // the button images, the print table and the print.
public:
    // One PEBB view as the print reads it; the PEBB views keep it current.
    struct PebbPrintSource
    {
        QString modeText;   // current text of the view's Mode list
        QString unitText;   // current text of the view's Unit list
        QPointer<QAbstractItemModel> names;   // column 0: parameter name, row = parameter row
        QList<QPointer<QAbstractItemModel>> trees;   // per PEBB: SC, Value, Unit, Min, Max
        QList<const QAbstractItemModel *> treeModels() const;
    };

    // Creates the three dialogs and connects them and the Load, Save and
    // Print buttons; the last build step runs it.
    void vxOscCreateSaveAndPrint();
    // Rows of the print table of graph 1 (analog) or 2 (digital), sorted.
    QStringList vxOscBuildPrintTable(int graphType);

    SaveData *saveDataDialog = nullptr;
    OscPrintGui *printOptionsDialog = nullptr;
    OsciSettings *osciSettingsDialog = nullptr;
    PebbPrintSource livePebbPrint;
    PebbPrintSource filePebbPrint;

public slots:
    void vxUIOscilloscopePrint(int target, int content);
    void vxUISlotPrtBtnClicked();
    void vxUISlotLoadBtnPressed();
    void vxUISlotLoadBtnReleased();
    void vxUISlotSaveBtnPressed();
    void vxUISlotSaveBtnReleased();

private:
    QString operationalReportHtml(PrintObject &report);
    // Drive version of unit u of the loaded recording.
    QString fileUnitVersion(int u) const;
    // Recording start and stop, the live display, pause and resume.
public:
    static constexpr int DisplayTickMs = 40;   // the display timer: 25 replots a second at most
    QTimer *mpDisplayTimer = nullptr;
    bool analogDirty = false;
    bool digitalDirty = false;
    bool overviewDirty = false;
    int slowestResponseTime = 0;
    QString slowestInterface;
    QString slowestUnitName;
    QDateTime slowestRefreshTime;
    QDateTime overviewReplotTime;
    QDateTime lastSampleTime;
    QDateTime prevSampleTime;
    bool longRecord = false;
    bool veryLongRecord = false;
    // Date "MM/dd/yyyy" and start and stop time "hh:mm:ss:zzz" of the last recording.
    QString recordDateText;
    QString recordStartText;
    QString recordStopText;
    QVector<int> unitStartIndexVec;
    QVector<int> unitEndIndexVec;
    int windowStartIndex = 0;
    int windowEndIndex = 0;
    int windowInterface = -1;
    int windowUnitIndex = -1;
    // The save dialog offers ".peb" for this recording.
    bool savePebbFile = false;
    // A trigger was armed at the start of this recording.
    bool triggerArmed = false;
    // Sampling workers that reported they had not ended in time.
    int samplingBusyCount = 0;
    qint64 recordStartMs = 0;
    qint64 lastOverviewReplotMs = 0;
    quint64 messagesHandled = 0;
    // Per device serial: for each signal row the number of non-analog rows
    // before it, -1 for an analog row.
    QHash<quint64, QVector<int>> nonAnalogRows;

    // Connects the record controls and makes the display timer (the last
    // build step calls it).
    void vxOscConnectRecording();
    // Delivers a device's sample messages to the page, queued.
    void vxOscConnectDevice(OscUnitDev *device);
    // Word (position in the trigger signal list) and bit of a trigger
    // dialog's signal number, as decimal texts; word -1 for no signal.
    static QStringList vxOscSignalIndexToWordBit(int n);
    // A value in the display band 0..5 of the range min..max; the middle
    // of the band for a range without width.
    static double VxOscScaling1(double min, double max, double value);
    static QVector<double> VxOscScaling(double min, double max, QVector<double> values);
    // Widens an automatic range toward a value outside it; true when it moved.
    static bool vxOscGrowRange(double value, double *min, double *max);
    void vxOscUpdateSlowestDevice();

signals:
    // Every unit's sampling worker ends its run (bounded wait).
    void vxUISigWaitSamplingEnd();
    void vxOscSigLivePebbValues(QStringList types, QStringList builds, QList<QStringList> values);
    // Resume removed a recording loaded during the pause.
    void vxOscSigFileViewCleared();

public slots:
    void vxUISlotRcrdBtnClicked();
    void vxUISlotPauseBtnClicked();
    void vxUISlotTimeEntered();
    void vxOscSendSelectedlistForDisplay(const OscSampleMessage &message);
    // A unit's previous sampling run did not end in time.
    void vxOscSlotSamplingBusy();
    void vxOscDisplayTick();

private:
    QList<OscUnitDev *> allDevices() const;
    void clearLivePlots();
    void setRecordControls(bool recording);
    void startRecording();
    void stopRecording();
    void pauseDisplay();
    void resumeDisplay();
    bool findDevice(quint64 serial, QString *interfaceText, int *index, OscUnitDev **device) const;
    QStandardItemModel *legendModelOf(const QString &interfaceText) const;
    const QVector<int> &nonAnalogRowsBefore(OscUnitDev *device);
    bool analogValue(const QString &key, const OscSampleMessage &message, const QString &iface, int unitIndex,
                     OscUnitDev *device, double *value) const;
    void showLegendValues(const OscSampleMessage &message, const QString &iface, int unitIndex, OscUnitDev *device);
    void redrawAnalogGraph(int g, double min, double max);
    void appendOverviewPoint(int g, OscOverviewDecimator::Change change, double min, double max);
    bool isYAxisSignal(const QString &iface, int unitIndex, int row) const;
    void drawAnalog(const OscSampleMessage &message, const QString &iface, int unitIndex, OscUnitDev *device);
    void drawDigital(const OscSampleMessage &message, const QString &iface, int unitIndex, OscUnitDev *device);
    void setWindow(QCustomPlot *plot, double xMin, double xMax, double x2Min, double x2Max);
    void sampleTiming();
    bool overviewDue(qint64 nowMs);

    // Time window, zoom, navigation, overview markers and cursor read-outs.
public:
    bool zoomBarChanging = false;
    bool selectionStarted = false;
    bool selectionMoved = false;
    // What a read-out shows, so that a move changing nothing draws nothing.
    struct CursorShown
    {
        bool visible = false;
        QString text;
        QPoint pointer;
        QColor colour;
    };
    CursorShown analogCursorShown;
    CursorShown digitalCursorShown;
    quint64 cursorReplots = 0;

    // Connects zoom, navigation, the overview's mouse and the read-outs.
    void vxOscConnectWindow();
    // Shows the window ending at sample endIndex of the window unit.
    void vxOscUpdateTimeWindow(int endIndex);
    // Legend values of every unit's sample at the window's end.
    void vxOscGetKeyValues();
    // Position alignment of a read-out: on the side of the pointer facing
    // the centre of the axis rectangle.
    static Qt::Alignment vxOscCursorAlignment(const QPoint &pointer, const QRect &axisRect);
    // Index of a device's sample nearest to a relative key (the earlier of
    // two equally near); 0 without samples.
    int nearestSampleIndex(const OscUnitDev *device, double key, double *foundKey) const;

public slots:
    void vxUISlotZoomInBtnClicked();
    void vxUISlotZoomOutBtnClicked();
    void vxUISlotZoomBarMoved(int value);
    void vxUISlotZoomInBtnPressed();
    void vxUISlotZoomInBtnReleased();
    void vxUISlotZoomOutBtnPressed();
    void vxUISlotZoomOutBtnReleased();
    void vxUISlotNavigateOneLeftSamples();
    void vxUISlotNavigateFourLeftSamples();
    void vxUISlotNavigateOneRightSamples();
    void vxUISlotNavigateFourRightSamples();
    void vxUISlotSelectareaforZoom(QMouseEvent *event);
    void Drag(QMouseEvent *event);
    void Drag1(QMouseEvent *event);
    void vxUISlotDisplayGraphValue(QMouseEvent *event);
    void vxUISlotDisplayDigitalGraphValue(QMouseEvent *event);

private:
    void zoomStep(bool in);
    void navigate(double steps);
    bool markersAllowed() const;
    void placeMarker(QCPItemLine *line, double key);
    void setWindowAxes(QCustomPlot *plot, double xMin, double xMax, double x2Min, double x2Max, bool fineLabels);
    void windowSeries(const QString &entry, double x2Min, double x2Max, QVector<double> *times, QVector<double> *keys,
                      QVector<double> *values) const;
    void showCursorText(QCustomPlot *plot, QCPItemText *item, QCPGraph *graph, const QPoint &pointer,
                        const QString &text);
    int nearestIndexOfDevice(const OscUnitDev *device, double key) const;
    // Legend ranges, their editors and the favourites dialog.
public:
    class SpinBoxDelegate *mpRs232MinMaxDelegate = nullptr;
    SpinBoxDelegate *mpRs485MinMaxDelegate = nullptr;
    SpinBoxDelegate *mpTcpIpMinMaxDelegate = nullptr;
    SpinBoxDelegate *mpFileMinMaxDelegate = nullptr;
    class EditFavorites *mpEditFavorites = nullptr;
    // Creates the editors of the legends and the favourites dialog and wires
    // them; called once when the legends are built.
    void vxOscCreateRangeEditors();
    // "lower:upper", each with six significant digits.
    static QString rangeText(double lower, double upper);

public slots:
    void vxUISlotcatchRS232MinMaxChange(const QString &text);
    void vxUISlotcatchRS485MinMaxChange(const QString &text);
    void vxUISlotcatchTCPIPMinMaxChange(const QString &text);
    void vxUISlotcatchFileMinMaxChange(const QString &text);
    void vxUISlotFavBtnClicked();
    void vxUISlotModeComboChanged(int mode);
    void vxUISlotGetAddFavParamList();
    void vxUISlotAddFavOkClicked();
    void vxUISlotFavOkClicked();

public:
    // A unit left interface iface at position: its entry leaves the
    // favourites' unit list when that interface is shown there.
    void vxOscFavouritesUnitRemoved(int iface, int position);

private:
    // The edited cell of a legend: the delegate's last commit when it lies
    // in model, else the view's current index.
    QModelIndex editedRangeCell(const SpinBoxDelegate *delegate, const QTreeView *view,
                                const QStandardItemModel *model) const;
    // Reads the edited range; false when the cell is no Min or Max cell or
    // the range is empty or inverted.
    static bool editedRange(const QModelIndex &cell, const QString &text, double *min, double *max);
    void catchLiveMinMaxChange(int iface, const QString &text);
    QStandardItemModel *favouriteSourceModel() const;
    // PEBB views, the PEBB switch and configuration, PEBB signals, page resets.
public:
    struct PebbViewDeleter
    {
        void operator()(class PebbView *view) const;
    };
    // The live view (connected units) and the file view (a loaded recording):
    // windows of their own, made by vxOscCreatePebbViews and deleted with the page.
    std::unique_ptr<PebbView, PebbViewDeleter> livePebbView;
    std::unique_ptr<PebbView, PebbViewDeleter> filePebbView;
    // PEBB count answered at the last confirm; 0 when it found none.
    int pebbNum = 0;
    // The switch was turned off in live mode: the next confirm rebuilds.
    bool pebbCleared = false;

    // Makes both PEBB views and wires them (a build step of the page).
    void vxOscCreatePebbViews();
    // Empties the live trees, legends, selections, graphs and the live PEBB view.
    void vxOscResetLegends();
    // Closes both PEBB views, removes the PEBB graphs, forgets the PEBB unit.
    void vxOscResetPebb(int userLevel);
    // Empties the live PEBB view and removes every PEBB graph and key.
    void vxOscClearPebbGraphs();
    // The PEBB unit's device; null when there is none.
    OscUnitDev *vxOscPebbDevice() const;
    // The PEBB decision of a recording start; false when the engineer cancels it.
    bool vxOscPebbRecordStart();
    // A unit joined or left: the PEBB view's unit choice follows, and the
    // PEBB unit, when it went, leaves the live view empty.
    void vxOscPebbUnitsChanged(bool pebbUnitWent);
    // The loaded PEBB recording's unit, count, type and build texts in the
    // file view, whose trees the read has built; after a successful load.
    void vxOscShowFilePebbs();
    // Empties the file view (a loaded recording leaves the page).
    void vxOscClearFilePebbs();

public slots:
    void vxSlotPebbConfirm();
    void ClearPebb();
    void vxUISlotPEBBChkClicked();
    void vxUISlotUpdatePebbInfo(int modeIndex);
    void PebbResize();
    void vxUISlotPEBBSignalSelected(int pebb, int row, QString name, QColor colour, double min, double max);
    void vxUISlotPEBBSignalColorChanged(int pebb, int row, QColor colour);
    void vxUISlotPEBBSignalRemoved(int pebb, int row);
    void vxUISlotPebbMinMaxChange(int pebb, int row, int min, int max);

private:
    void refillPebbUnits(int modeIndex);
    void updatePebbPrint();
    // Graph number of the loaded recording's first analog graph.
    int fileGraphBase();
    // True when the view that sent a PEBB signal is not the one of the side shown.
    bool pebbSignalFromOtherSide() const;
    // Curve of a PEBB signal from the side shown (a copy).
    void pebbCurve(int pebb, int row, QVector<double> *timeKeys, QVector<double> *keys,
                   QVector<double> *values) const;
    void setPebbGraphData(int graph, QVector<double> keys, const QVector<double> &values, double min, double max);

    // Loaded recordings: loading, clearing, details, the file legend and its selection.
public:
    // Takes a loaded recording off the page; the live view returns.
    void vxOscClearFileView();
    // The save of a loaded recording: its comment rewritten; true when written.
    bool vxOscSaveLoadedComment(const QString &comment);
    // Bit of each lane of the loaded recording's digital entries, in lane order.
    QVector<int> fileLaneBits;

public slots:
    void vxUISlotLoadBtnClicked();
    void vxUISlotFiledetailsUpdation();
    void vxUISlotConstructFileTree(QList<QString> unitnames, QList<QList<QStringList>> treelist);
    void vxUISlotFileViewClicked(const QModelIndex &index);
    void vxOscUpdateOsciTreeviewOnFile();

private:
    void connectLoader(Loadparameters *loader);
    void takeDownFile();
    void setFileSwatch(int u, int s, const QColor &colour);
    void fillFileYAxisList(int u, int s);
    void selectFileSignal(int u, int s);
    void deselectFileSignal(int u, int s);
    void changeFileSignalColour(int u, int s);
    // Lanes of one digital entry ("unit:signal:lanes") from graph firstGraph on.
    void fillFileLanes(const QStringList &entry, int firstGraph, int lanesBefore, int lanesInView);
    // The file's analog graph i redrawn on range min..max.
    void redrawFileAnalogGraph(int i, double min, double max);
    bool fileCursorText(bool digital, QCPGraph *graph, double x, QString *text);
};

// True when row a sorts before row b: field 0 and field 1 as texts (UTF-16
// code units), then field 2 as a decimal integer (not a number: 0).
bool lessThanFieldTriple(const QString &a, const QString &b);
