#pragma once

// The oscilloscope page: its form, tool box, header row, the analog, digital
// and overview plots, the legends, view mode, appearance and texts.

#include <QDateTime>
#include <QFont>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "OscLiveSeries.h"

class CtrlPanelFrame;
class CustomerData;
class OscUnitDev;
class OscUnitTreeFrame;
class QCPAxis;
class QCPItemLine;
class QCPItemText;
class QCheckBox;
class QCustomPlot;
class QGroupBox;
class QLabel;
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
    // Digital curve of a signal of the loaded recording (unit, signal, time
    // keys, relative keys, level texts); set by the recording reader.
    std::function<void(int, int, QVector<double> &, QVector<double> &, QVector<QString> &)> fileDigitalCurve;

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
};
