// The page's trigger side: the trigger dialogs' wiring, the fill of their
// unit and signal lists, the status label, the lamp, and arming the
// confirmed trigger in its unit for a recording.
#include "OscilloscopeWidget.h"

#include "ConditionalTrigger.h"
#include "LevelTrigger.h"
#include "OscUnitDev.h"
#include "OscilloscopeForm.h"
#include "TriggerSettings.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>

#include <vector>

namespace {

// Rows 15, 27 and 28 of a fixed range are never offered.
bool skippedRow(int row)
{
    return row == 15 || row == 27 || row == 28;
}

// Maps a mode-combo position to an interface: 0 is RS232, 1 is RS485, and every other value, -1
// included, is TCP/IP.
int interfaceOfMode(int mode)
{
    return mode == 0 ? 0 : mode == 1 ? 1 : 2;
}

// The list signals of a dialog stay quiet while the page rebuilds its lists;
// the field enabling is applied once to the final positions.
std::vector<QSignalBlocker> quietLists(TriggerDialog *d)
{
    // Each blocker restores its widget's signals when destroyed, so the returned vector keeps them
    // blocked while it lives. Callers hold it in an inner block that ends before
    // refreshFieldStates.
    std::vector<QSignalBlocker> blockers;
    blockers.emplace_back(d->unitCombo);
    for (const TriggerDialog::Group &g : d->groups()) {
        blockers.emplace_back(g.signal);
        blockers.emplace_back(g.type);
    }
    return blockers;
}

QVector<int> signalPositions(const TriggerDialog *d, bool noneAsFirst)
{
    // With noneAsFirst, a group showing no item (-1) is recorded as position 0.
    QVector<int> positions;
    for (const TriggerDialog::Group &g : d->groups())
        positions << (noneAsFirst ? qMax(0, g.signal->currentIndex()) : g.signal->currentIndex());
    return positions;
}

void selectSignals(TriggerDialog *d, const QVector<int> &positions)
{
    // value(i) gives 0 for a group beyond the saved positions.
    for (int i = 0; i < d->groups().size(); ++i)
        d->groups().at(i).signal->setCurrentIndex(positions.value(i));
}

} // namespace

// Creates the trigger dialog owner that every other method here dereferences, so this must run
// first. mpLedTimer must already exist for the last connection.
void OscilloscopeWidget::vxOscConnectTrigger()
{
    triggerSettings = new TriggerSettings(this);
    using W = OscilloscopeWidget;
    connect(ui->pushButton_o_view, &QPushButton::clicked, this, &W::vxUISlotTriggerClicked);
    connect(ui->pushButton_o_view, &QPushButton::pressed, this, &W::vxUISlotTriggerClickedPressed);
    connect(ui->pushButton_o_view, &QPushButton::released, this, &W::vxUISlotTriggerClickedReleased);
    connect(triggerSettings, &TriggerSettings::vxUISigFillSignalInfo, this, &W::vxUISlotFillSignalInfo);
    LevelTrigger *level = triggerSettings->levelTrigger;
    ConditionalTrigger *conditional = triggerSettings->conditionalTrigger;
    // Each dialog's mode and unit signals go to their own slot pair, and both pairs end in the
    // shared updateTriggerMode and updateTriggerUnit.
    connect(level, &TriggerDialog::vxUISigModeChanged, this, &W::UpdateModeInfo);
    connect(level, &TriggerDialog::vxUISigUnitChanged, this, &W::UpdateUnitInfo);
    connect(conditional, &TriggerDialog::vxUISigModeChanged, this, &W::UpdateModeInfo1);
    connect(conditional, &TriggerDialog::vxUISigUnitChanged, this, &W::UpdateUnitInfo1);
    connect(level, &TriggerDialog::vxUISigChangeTriggerstatus, this, &W::vxUISlotChangeTriggerstatus);
    connect(conditional, &TriggerDialog::vxUISigChangeTriggerstatus, this, &W::vxUISlotChangeTriggerstatus);
    connect(triggerSettings, &TriggerSettings::vxUISigNoTrigger, this, &W::vxUISlotChangeTriggerstatus);
    connect(triggerSettings, &VxDialog::bringAppToForeGround, this, &W::bringAppToForeGround);
    connect(this, &W::langTranslation, triggerSettings, &TriggerSettings::onLangTranslation);
    connect(mpLedTimer, &QTimer::timeout, this, &W::startflash);
}

// -------------------------------------------------------- status and lamp

void OscilloscopeWidget::vxUISlotChangeTriggerstatus(int status)
{
    triggerStatus = status;
    ui->Triggerstatuslabel->setText(triggerStatusText(status));
}

void OscilloscopeWidget::vxUISlotAlertTriggerstart()
{
    // A call whose sender() is a unit device is ignored here.
    if (qobject_cast<OscUnitDev *>(sender()))
        return;
    // ledOn starts true, so the first timer tick shows the red lamp. Status 3 is set.
    ledOn = true;
    triggerRunning = true;
    mpLedTimer->start();
    vxUISlotChangeTriggerstatus(3);
}

void OscilloscopeWidget::vxUISlotAlertTriggerstop()
{
    if (qobject_cast<OscUnitDev *>(sender()))
        return;
    mpLedTimer->stop();
    if (mpLedLabel)
        mpLedLabel->setPixmap(QPixmap(QStringLiteral(":/led_grey.png")));
    // Status 4 follows a run that had started, otherwise 0. Disarming before any start therefore
    // gives 0.
    vxUISlotChangeTriggerstatus(triggerRunning ? 4 : 0);
    triggerRunning = false;
}

void OscilloscopeWidget::startflash()
{
    if (mpLedLabel)
        mpLedLabel->setPixmap(QPixmap(ledOn ? QStringLiteral(":/led_red.png") : QStringLiteral(":/led_grey.png")));
    ledOn = !ledOn;
}

void OscilloscopeWidget::vxUISlotTriggerClicked()
{
    // Opens the dialog modally and blocks until it closes.
    triggerSettings->exec();
}

void OscilloscopeWidget::vxUISlotTriggerClickedPressed() {}
void OscilloscopeWidget::vxUISlotTriggerClickedReleased() {}

// ------------------------------------------------------- list filling

const QList<OscUnitDev *> &OscilloscopeWidget::triggerUnits(int iface) const
{
    // Any value other than 0 or 1 selects the TCP/IP list, so the file side has no trigger units.
    return iface == 0 ? rs232OscUnitDevList : iface == 1 ? rs485OscUnitDevList : tcpIpOscUnitDevList;
}

QStandardItemModel *OscilloscopeWidget::triggerTree(int iface) const
{
    return iface == 0 ? mpRs232LegendModel : iface == 1 ? mpRs485LegendModel : mpTcpIpLegendModel;
}

// The combo items, offeredSignals and triggerSignalRows are cleared together so none of them keeps
// entries from an earlier unit.
void OscilloscopeWidget::clearTriggerSignals(TriggerDialog *d)
{
    for (const TriggerDialog::Group &g : d->groups())
        g.signal->clear();
    d->offeredSignals.clear();
    triggerSignalRows.clear();
}

// Each combo item shows entry 1 of the device's record, and offeredUnits keeps the whole record at
// the same position.
void OscilloscopeWidget::fillTriggerUnits(TriggerDialog *d, int iface)
{
    d->unitCombo->clear();
    d->offeredUnits.clear();
    for (OscUnitDev *dev : triggerUnits(iface)) {
        d->unitCombo->addItem(dev->unitInfo.value(1));
        d->offeredUnits << dev->unitInfo;
    }
}

// Walks the unit's child rows in the interface tree. A row without a fixed range offers its name
// once, as {row, 0, 0}. A fixed-range row offers sixteen bits: row 3 named X gives "X:D0" to
// "X:D15" as {3, 1, 0} to {3, 1, 15}. Every group's combo gets the same items, in step with
// offeredSignals. The result is false only when checkRows finds an invalid row, after everything
// is cleared.
bool OscilloscopeWidget::fillTriggerSignals(TriggerDialog *d, int iface, int unit, bool checkRows)
{
    const QList<OscUnitDev *> &units = triggerUnits(iface);
    QStandardItemModel *tree = triggerTree(iface);
    if (!tree || unit < 0 || unit >= units.size())
        return true;
    const QModelIndex unitRow = tree->index(unit, 0);
    OscUnitDev *dev = units.at(unit);
    const int rowCount = dev->recordRowCount();
    auto offer = [d](const QString &text, const TriggerSignalEntry &entry) {
        for (const TriggerDialog::Group &g : d->groups())
            g.signal->addItem(text);
        d->offeredSignals << entry;
    };
    // The walk stops at the first row without a column-2 index or at the device's record row
    // count, whichever comes first.
    for (int n = 0; unitRow.isValid(); ++n) {
        const QModelIndex name = tree->index(n, 2, unitRow);
        if (!name.isValid())
            break;
        if (checkRows && !dev->isValidSignalRow(n)) {
            clearTriggerSignals(d);
            return false;
        }
        // Never past the device's rows, whatever the tree shows.
        if (n >= rowCount)
            break;
        int kind = 0;
        if (!dev->hasFixedRange(n)) {
            offer(name.data().toString(), {n, 0, 0});
        } else if (skippedRow(n)) {
            // Skipped rows are recorded neither in triggerSignalRows nor in triggerSignalKinds.
            continue;
        } else {
            kind = 1;
            for (int b = 0; b < 16; ++b)
                offer(name.data().toString() + QStringLiteral(":D") + QString::number(b), {n, 1, b});
        }
        triggerSignalRows << QString::number(n);
        triggerSignalKinds[n] = kind;
    }
    return true;
}

// Picks the dialog whose radio is checked and refills its unit and signal lists for the current
// mode. It keeps the earlier unit, signal and type positions, with -1 read as 0.
void OscilloscopeWidget::vxUISlotFillSignalInfo()
{
    TriggerDialog *d = nullptr;
    if (triggerSettings->levelTriggerRadio->isChecked())
        d = triggerSettings->levelTrigger;
    else if (triggerSettings->conditionalTriggerRadio->isChecked())
        d = triggerSettings->conditionalTrigger;
    if (!d)
        return;
    const bool level = d == triggerSettings->levelTrigger;
    {
        const auto quiet = quietLists(d);
        const int iface = interfaceOfMode(qMax(0, d->modeCombo->currentIndex()));
        int unit = qMax(0, d->unitCombo->currentIndex());
        const QVector<int> signalAt = signalPositions(d, true);
        QVector<int> typeAt;
        for (const TriggerDialog::Group &g : d->groups())
            typeAt << qMax(0, g.type->currentIndex());

        d->unitCombo->clear();
        d->offeredUnits.clear();
        clearTriggerSignals(d);
        if (!triggerUnits(iface).isEmpty()) {
            fillTriggerUnits(d, iface);
            // Only the level dialog on RS232 pulls an out-of-range unit back to 0.
            if (level && iface == 0 && unit >= d->unitCombo->count())
                unit = 0;
            d->unitCombo->setCurrentIndex(unit);
            // Signals come from the unit actually selected, and rows are not validated on this
            // path.
            fillTriggerSignals(d, iface, d->unitCombo->currentIndex(), false);
            selectSignals(d, signalAt);
            for (int i = 0; i < d->groups().size(); ++i)
                d->groups().at(i).type->setCurrentIndex(typeAt.at(i));
            if (!level && iface == 0)
                qDebug() << "signalcount after" << d->groups().at(0).signal->count();
        }
    }
    d->refreshFieldStates();
}

// Keeps the unit position across a mode change. The lists are refilled only if that position
// exists on the new interface, otherwise they stay empty. If a row fails validation, the signals
// stay empty and the old positions are not restored.
void OscilloscopeWidget::updateTriggerMode(TriggerDialog *d, int mode)
{
    {
        const auto quiet = quietLists(d);
        const int unit = qMax(0, d->unitCombo->currentIndex());
        const QVector<int> signalAt = signalPositions(d, true);
        d->unitCombo->clear();
        d->offeredUnits.clear();
        clearTriggerSignals(d);
        const int iface = interfaceOfMode(mode);
        if (unit < triggerUnits(iface).size()) {
            fillTriggerUnits(d, iface);
            d->unitCombo->setCurrentIndex(unit);
            if (fillTriggerSignals(d, iface, unit, true))
                selectSignals(d, signalAt);
        }
    }
    d->refreshFieldStates();
}

// Refills only the signals for the chosen unit. The unit combo is left alone, and a negative or
// out-of-range unit leaves the signal lists empty.
void OscilloscopeWidget::updateTriggerUnit(TriggerDialog *d, int unit)
{
    {
        const auto quiet = quietLists(d);
        const int iface = interfaceOfMode(d->modeCombo->currentIndex());
        const QVector<int> signalAt = signalPositions(d, true);
        clearTriggerSignals(d);
        if (unit >= 0 && unit < triggerUnits(iface).size() && fillTriggerSignals(d, iface, unit, true))
            selectSignals(d, signalAt);
    }
    d->refreshFieldStates();
}

void OscilloscopeWidget::UpdateModeInfo(int mode) { updateTriggerMode(triggerSettings->levelTrigger, mode); }
void OscilloscopeWidget::UpdateUnitInfo(int unit) { updateTriggerUnit(triggerSettings->levelTrigger, unit); }
void OscilloscopeWidget::UpdateModeInfo1(int mode) { updateTriggerMode(triggerSettings->conditionalTrigger, mode); }
void OscilloscopeWidget::UpdateUnitInfo1(int unit) { updateTriggerUnit(triggerSettings->conditionalTrigger, unit); }

// ------------------------------------------------------------- arming

void OscilloscopeWidget::dropArmedTrigger()
{
    // The unit's trigger is stopped first. Deleting the report object then disconnects the two
    // lambdas that used it as their context.
    if (armedTriggerUnit)
        armedTriggerUnit->stopTrigger();
    armedTriggerUnit = nullptr;
    delete armedTriggerReports;
    armedTriggerReports = nullptr;
}

// Returns whether a unit was armed. whyNot receives the reason, which stays empty when no trigger
// is confirmed or the mode is none. For example, mode 0 returns false with an empty reason.
bool OscilloscopeWidget::armConfirmedTrigger(QString *whyNot)
{
    dropArmedTrigger();
    QString reason;
    const int mode = triggerSettings ? triggerSettings->triggerMode : 0;
    const TriggerDialog *d = mode == 1   ? static_cast<TriggerDialog *>(triggerSettings->levelTrigger)
                             : mode == 2 ? triggerSettings->conditionalTrigger
                                         : nullptr;
    OscUnitDev *dev = nullptr;
    if (d && d->hasConfirmed()) {
        const TriggerValue &v = d->confirmed();
        if (v.unit.isEmpty()) {
            reason = tr("No unit is chosen for the trigger.");
        } else if (!v.complete()) {
            reason = tr("No signal is chosen for the trigger.");
        } else {
            // When several units match, the last one in the list is used.
            for (OscUnitDev *candidate : triggerUnits(v.interface)) {
                if (TriggerValues::sameUnit(candidate->unitInfo, v.unit))
                    dev = candidate;
            }
            if (!dev) {
                reason = tr("The trigger unit %1 is no longer connected.").arg(v.unitText);
            } else {
                dev->setTriggerComments(v.comments);
                // The comments are set before the config, so they stay on the unit even when the
                // config is rejected.
                if (!dev->setTriggerConfig(v.config())) {
                    reason = tr("The trigger signal does not fit the unit %1.").arg(v.unitText);
                    dev = nullptr;
                }
            }
        }
    }
    if (whyNot)
        *whyNot = reason;
    if (!dev)
        return false;

    armedTriggerUnit = dev;
    // Acts as the context for the unit's start and stop reports, so dropArmedTrigger can cut both
    // connections at once.
    armedTriggerReports = new QObject(this);
    connect(dev, &OscUnitDev::vxOscTriggerStart, armedTriggerReports, [this] { vxUISlotAlertTriggerstart(); });
    connect(dev, &OscUnitDev::vxOscTriggerStop, armedTriggerReports, [this] { vxUISlotAlertTriggerstop(); });
    // Status 2 marks an armed trigger that has not started yet.
    vxUISlotChangeTriggerstatus(2);
    return true;
}

void OscilloscopeWidget::disarmTrigger()
{
    // Without an armed trigger, nothing is stopped and the status is left unchanged.
    if (!armedTriggerReports)
        return;
    dropArmedTrigger();
    // Sets the status through the stop path: 4 if a run had started, else 0.
    vxUISlotAlertTriggerstop();
}
