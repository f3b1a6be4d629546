// The oscilloscope page's recording start and stop, the sampling interval,
// the slowest device, and the table of trigger signal numbers.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "OscilloscopeForm.h"
#include "PlotAdapter.h"
#include "VXButton.h"
#include "VxClock.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

// Style sheets for the caption labels and zoom buttons: setRecordControls gives kActive to a
// usable caption and kInactive to a disabled one. The zoom buttons stay enabled in both states and
// take kZoomActive only while recording.
const QString kActive = QStringLiteral("color:#636363");
const QString kInactive = QStringLiteral("color:gray");
const QString kZoomActive = QStringLiteral("color:rgb(100, 100, 100)");

} // namespace

// -------------------------------------------------------------- wiring

void OscilloscopeWidget::vxOscConnectRecording()
{
    // Registration lets queued connections carry an OscSampleMessage argument; it runs before
    // vxOscConnectDevice makes its queued connections.
    qRegisterMetaType<OscSampleMessage>();
    connect(mpRecordStartBtn, &QPushButton::clicked, this, &OscilloscopeWidget::vxUISlotRcrdBtnClicked);
    connect(mpRecordPauseBtn, &QPushButton::clicked, this, &OscilloscopeWidget::vxUISlotPauseBtnClicked);
    connect(mpSamplingTimeEdit, &QLineEdit::editingFinished, this, &OscilloscopeWidget::vxUISlotTimeEntered);
    // UniqueConnection keeps a second call from connecting the autosave timeout twice, which would
    // write the working file twice per tick.
    connect(mpAutoSaveTimer, &QTimer::timeout, this, &OscilloscopeWidget::SaveRecinTempFile, Qt::UniqueConnection);
    // The display timer exists only once this has run: startRecording and stopRecording start and
    // stop it with no null check, so this wiring must come first.
    mpDisplayTimer = new QTimer(this);
    mpDisplayTimer->setInterval(DisplayTickMs);
    connect(mpDisplayTimer, &QTimer::timeout, this, &OscilloscopeWidget::vxOscDisplayTick);
    vxOscConnectWindow();
}

void OscilloscopeWidget::vxOscConnectDevice(OscUnitDev *device)
{
    // A null device is skipped. startRecording calls this for every unit on each start, so
    // UniqueConnection keeps a repeat from delivering each sample twice. QueuedConnection hands
    // every sample to the widget's event loop instead of running the slot inside the emitting
    // call.
    if (device)
        connect(device, &OscUnitDev::vxOscSigSample, this, &OscilloscopeWidget::vxOscSendSelectedlistForDisplay,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void OscilloscopeWidget::vxOscSlotSamplingBusy()
{
    // Callers zero the count, emit a signal and read the count right after, so only busy reports
    // that arrive during that emit are counted.
    ++samplingBusyCount;
}

QList<OscUnitDev *> OscilloscopeWidget::allDevices() const
{
    // Units are concatenated in RS232, RS485, TCP/IP order; startRecording sizes unitStartIndexVec
    // and unitEndIndexVec by this list.
    return rs232OscUnitDevList + rs485OscUnitDevList + tcpIpOscUnitDevList;
}

// ------------------------------------------------------ record button

void OscilloscopeWidget::vxUISlotRcrdBtnClicked()
{
    // Live recordings show clock times on both x axes.
    VxPlot::setDateTimeLabels(mpAnalogPlot->xAxis, QStringLiteral("hh:mm:ss"));
    VxPlot::setDateTimeLabels(mpDigitalPlot->xAxis, QStringLiteral("hh:mm:ss"));
    // The loaded recording leaves the plots before a new one starts.
    if (fileLoaded)
        vxOscClearFileView();
    // The Y-axis choice is read before vxOscDefineDataStructure and put back after it. If the
    // combo now holds fewer items, e.g. index 3 with 2 items, the first item is used and
    // remembered instead. An index of -1 leaves the combo untouched.
    yAxisComboIndex = ui->speedComboBox->currentIndex();
    vxOscDefineDataStructure(false);
    if (yAxisComboIndex != -1) {
        if (yAxisComboIndex < ui->speedComboBox->count()) {
            ui->speedComboBox->setCurrentIndex(yAxisComboIndex);
        } else {
            ui->speedComboBox->setCurrentIndex(0);
            yAxisComboIndex = 0;
        }
        vxUISlotSpeedComboChanged(yAxisComboIndex);
    }
    // The one button toggles: when idle it starts a recording, otherwise it stops the running one.
    if (oscIdle)
        startRecording();
    else
        stopRecording();
}

void OscilloscopeWidget::clearLivePlots()
{
    // Graph i pairs with analog label i and overview graph i. Both are checked because either may
    // be shorter than the analog plot's graph count.
    for (int i = 0; i < mpAnalogPlot->graphCount(); ++i) {
        mpAnalogPlot->graph(i)->data()->clear();
        if (i < analogLabelItems.size())
            analogLabelItems.at(i)->setVisible(false);
        if (QCPGraph *twin = VxPlot::graphAt(mpOverviewPlot, i))
            twin->data()->clear();
    }
    for (int i = 0; i < mpDigitalPlot->graphCount(); ++i)
        mpDigitalPlot->graph(i)->data()->clear();
    // The live series restart empty too, so the next recording's tail and overview hold none of
    // the last one's points.
    for (OscLiveSeries &s : analogSeries)
        s.clear();
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
    VxPlot::replot(mpDigitalPlot);
}

void OscilloscopeWidget::setRecordControls(bool recording)
{
    mpRecordStartBtn->setToolTip(recording ? tr("Stops the recording and displaying the graphs")
                                           : tr("Starts the recording and displaying the selected graphs"));
    mpStartCaptionLabel->setToolTip(mpRecordStartBtn->toolTip());
    mpStartCaptionLabel->setText(recording ? tr("Stop") : tr("Start"));
    mpRecordStartBtn->setIcon(QIcon(recording ? QStringLiteral(":/recStop.png") : QStringLiteral(":/recStart.png")));
    mpRecordPauseBtn->setIcon(QIcon(QStringLiteral(":/recPause.png")));
    mpPauseCaptionLabel->setText(tr("Pause"));
    // Pause works only while recording; view, the PEBB checkbox, load and the navigation buttons
    // work only while idle.
    mpRecordPauseBtn->setEnabled(recording);
    mpPauseCaptionLabel->setStyleSheet(recording ? kActive : kInactive);
    ui->pushButton_o_view->setEnabled(!recording);
    mpPebbViewCheckBox->setEnabled(!recording);
    mpLoadBtn->setEnabled(!recording);
    mpLoadCaptionLabel->setStyleSheet(recording ? kInactive : kActive);
    for (VXButton *b : {mpZoomInBtn, mpZoomOutBtn}) {
        b->setEnabled(true);
        b->setStyleSheet(recording ? kZoomActive : kInactive);
    }
    mpZoomSlider->setEnabled(true);
    for (VXButton *b : {mpBackBtn, mpBack2Btn, mpForwardBtn, mpForward2Btn})
        b->setEnabled(!recording);
    // Every start and stop leaves pause and zoom off and hides the overview's start and end lines.
    isPaused = false;
    zoomSelected = false;
    mpOverviewStartLine->setVisible(false);
    mpOverviewEndLine->setVisible(false);
}

void OscilloscopeWidget::startRecording()
{
    savePebbFile = false;
    vxOscSetGraphsVisible(liveGraphsShown);
    // Every unit's previous run must have ended before its store is cleared.
    samplingBusyCount = 0;
    emit vxOscUISaveFinished();
    // Receivers of vxOscUISaveFinished that are still running report through
    // vxOscSlotSamplingBusy. Any report aborts here, before the plots or the trigger are touched.
    if (samplingBusyCount > 0) {
        VxPrompt::instance().message(nullptr, QMessageBox::Warning, tr("Information"),
                                     tr("The previous recording of a unit has not ended yet. "
                                        "Please try again in a moment."));
        return;
    }
    // From here on the plots stay empty even if vxOscPebbRecordStart refuses and the start is
    // abandoned.
    clearLivePlots();

    if (!vxOscPebbRecordStart())
        return;

    emit vxUISigWidgetStatus(false);
    setRecordControls(true);
    mpSaveBtn->setEnabled(true);
    mpSaveCaptionLabel->setStyleSheet(kActive);
    liveGraphsShown = true;
    oscIdle = false;
    recordAvailable = true;
    emit vxUISigRcrdStarted(true);

    // "Waiting..." only when a unit was armed; otherwise what is missing.
    QString whyNot;
    triggerArmed = armConfirmedTrigger(&whyNot);
    if (!triggerArmed && !whyNot.isEmpty())
        ui->Triggerstatuslabel->setText(whyNot);

    // recordStartMs and lastOverviewReplotMs share one monotonic reading; slowestRefreshTime and
    // overviewReplotTime share one date-time reading.
    slowestResponseTime = 0;
    slowestInterface.clear();
    slowestUnitName.clear();
    slowestRefreshTime = VxClock::now();
    overviewReplotTime = slowestRefreshTime;
    recordStartMs = VxClock::monotonicMs();
    lastOverviewReplotMs = recordStartMs;
    longRecord = false;
    veryLongRecord = false;
    nonAnalogRows.clear();

    // Each start reconnects every unit; the unique flag makes this harmless for units that are
    // already connected.
    for (OscUnitDev *device : allDevices())
        vxOscConnectDevice(device);
    emit vxUISigStartOscClicked();
    // A busy report during vxUISigStartOscClicked undoes every state change made since the plots
    // were cleared, including the trigger arm.
    if (samplingBusyCount > 0) {
        // A unit could not start: nothing records.
        emit vxUISigTimerstopped();
        setRecordControls(false);
        oscIdle = true;
        liveGraphsShown = false;
        emit vxUISigRcrdStarted(false);
        emit vxUISigWidgetStatus(true);
        disarmTrigger();
        triggerArmed = false;
        VxPrompt::instance().message(nullptr, QMessageBox::Warning, tr("Information"),
                                     tr("The previous recording of a unit has not ended yet. "
                                        "Please try again in a moment."));
        return;
    }

    const QDateTime now = VxClock::now();
    recordDateText = now.toString(QStringLiteral("MM/dd/yyyy"));
    recordStartText = now.toString(QStringLiteral("hh:mm:ss:zzz"));
    vxOscSetGraphsVisible(liveGraphsShown);
    // There is one start and one end index per unit, in allDevices order, all zeroed along with
    // the window indexes.
    const int units = allDevices().size();
    unitStartIndexVec.fill(0, units);
    unitEndIndexVec.fill(0, units);
    windowStartIndex = 0;
    windowEndIndex = 0;
    headerPending = true;
    QFile::remove(workingFilePath());
    mpAutoSaveTimer->start();
    mpDisplayTimer->start();
}

void OscilloscopeWidget::stopRecording()
{
    qDebug() << "stoped recording";
    // Any answer but Yes leaves the recording running, because nothing has been stopped yet.
    if (triggerRunning) {
        const auto answer = VxPrompt::instance().message(
            nullptr, QMessageBox::Question, tr("Information"),
            tr("Trigger in Progress- Do you want to Stop?") + QStringLiteral("\n\n")
                + tr("Note:Trigger file shall not be saved, if Continue"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    mpRecordStartBtn->setToolTip(tr("Starts the recording and displaying the selected graphs"));
    mpStartCaptionLabel->setToolTip(mpRecordStartBtn->toolTip());
    mpAutoSaveTimer->stop();
    emit vxUISigTimerstopped();
    // The workers end before the working file takes their last samples, and
    // the file is complete before the engineer is asked: a cancelled save
    // dialog loses nothing.
    samplingBusyCount = 0;
    emit vxUISigWaitSamplingEnd();
    // A unit that is still busy is only logged; the stop goes ahead and the working file is
    // written regardless.
    if (samplingBusyCount > 0)
        qDebug() << "A unit's sampling had not ended when the recording was written";
    recordStopText = VxClock::now().toString(QStringLiteral("hh:mm:ss:zzz"));
    SaveRecinTempFile();

    setRecordControls(false);
    oscIdle = true;
    liveGraphsShown = false;
    emit vxUISigRcrdStarted(false);
    emit vxUISigWidgetStatus(true);
    // A last display tick draws the samples that arrived since the previous tick, and then the
    // display timer stops.
    vxOscDisplayTick();
    mpDisplayTimer->stop();

    if (mpPebbViewCheckBox->isChecked()) {
        // pebbInterface 0, 1 and 2 name the RS232, RS485 and TCPIP lists. Any other value, or no
        // unit at pebbUnitIndex, skips the disable.
        const char *names[3] = {"RS232", "RS485", "TCPIP"};
        if (pebbInterface >= 0 && pebbInterface < 3)
            if (OscUnitDev *d = vxOscDeviceAt(QLatin1String(names[pebbInterface]), pebbUnitIndex))
                d->setPebbEnabled(false);
    }
    disarmTrigger();
    triggerArmed = false;

    // With oscIdle now true, the save dialog opened on Yes shows this recording's stop time.
    const auto answer = VxPrompt::instance().message(nullptr, QMessageBox::Question, tr("Information"),
                                                     tr("Do you want to save rec file?"),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        qDebug() << "YES Clicked";
        vxUISlotSaveBtnClicked();
    }
}

// ------------------------------------------------- sampling interval

void OscilloscopeWidget::vxUISlotTimeEntered()
{
    // toInt gives 0 for text that is not a number, so empty text, non-numeric text and values up
    // to 9 all fall back to the current interval; e.g. "5" with an interval of 100 becomes "100".
    if (mpSamplingTimeEdit->text().toInt() <= 9)
        mpSamplingTimeEdit->setText(QString::number(samplingInterval));
    // qMax keeps a negative result from wrapping when cast to ulong; the new interval then goes to
    // the receivers of vxUISigSetThreadInterval.
    samplingInterval = ulong(qMax(0, mpSamplingTimeEdit->text().toInt()));
    emit vxUISigSetThreadInterval(samplingInterval);
}

void OscilloscopeWidget::vxOscUpdateSlowestDevice()
{
    // Only a strictly greater responseTime replaces the leader, so ties keep the earlier unit in
    // RS232, RS485, TCP/IP order. The names change only when a unit beats the running maximum.
    slowestResponseTime = 0;
    for (OscUnitDev *device : allDevices()) {
        if (!device || device->responseTime() <= slowestResponseTime)
            continue;
        slowestResponseTime = device->responseTime();
        // QStringList::value gives an empty string when unitInfo is shorter than the entry asked
        // for.
        slowestInterface = device->unitInfo.value(3);
        slowestUnitName = device->unitInfo.value(18);
    }
    mpResponseTimeValueLabel->setText(QString::number(slowestResponseTime));
    mpSlowestUnitValueLabel->setText(slowestUnitName);
    mpSlowestModeValueLabel->setText(slowestInterface);
}

// ------------------------------------------------ trigger signal table

QStringList OscilloscopeWidget::vxOscSignalIndexToWordBit(int n)
{
    // The trigger dialogs list 15 analog signals, 2 digital words of 16 bits,
    // 6 analog signals and 4 digital words.
    struct Span
    {
        int first, last, word, step;   // step 0: one word per entry
    };
    static const Span spans[] = {{0, 14, 0, 0},    {15, 30, 15, 1},  {31, 46, 16, 1},   {47, 52, 17, 0},
                                 {53, 68, 23, 1},  {69, 84, 24, 1},  {85, 100, 25, 1},  {101, 116, 26, 1}};
    // A number outside every span, e.g. -1 or 117, returns word -1 and bit 0.
    int word = -1, bit = 0;
    for (const Span &s : spans) {
        if (n < s.first || n > s.last)
            continue;
        // In a bit span every entry shares one word and the offset is the bit, e.g. 20 falls in
        // 15..30 and gives word 15, bit 5. In a word span the offset adds to the word, e.g. 50
        // gives word 17+3 = 20, bit 0.
        word = s.step ? s.word : s.word + (n - s.first);
        bit = s.step ? n - s.first : 0;
        break;
    }
    return {QString::number(word, 10), QString::number(bit, 10)};
}
