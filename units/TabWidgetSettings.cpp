// "settings.set" at start-up: handing each part of the record to the dialog
// or page that owns it; and the record the program writes at exit.

#include "TabWidget.h"

#include "AutoScanSettings.h"
#include "CommSettings.h"
#include "Connect.h"
#include "CustomerData.h"
#include "OscilloscopeWidget.h"
#include "OsciSettings.h"
#include "Preferences.h"
#include "SettingsFile.h"
#include "VXButton.h"

#include <QDebug>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// Splits the '#'-joined text written by tickedPortText; a trailing '#' leaves an empty last name,
// which the loops below skip, and empty text gives an empty list, not one empty name.
QStringList savedPorts(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('#'));
}

// Every row whose column-0 item is checked or partly checked and has text adds its name and a '#':
// ticked A and C of A, B, C give "A#C#"; no ticked row gives an empty string.
QString tickedPortText(const QStandardItemModel *model)
{
    QString text;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem *item = model->item(r, 0);
        if (item && item->checkState() != Qt::Unchecked && !item->text().isEmpty())
            text += item->text() + QLatin1Char('#');
    }
    return text;
}

} // namespace

void TabWidget::applySavedSettings()
{
    // When the file can't be read nothing is applied and every dialog keeps its current state.
    if (!readSettingsFile(readObjLogData))
        return;
    // r aliases the member, so the raised message delay below is also kept in readObjLogData.
    SettingsRecord &r = readObjLogData;

    emit vxUISetLangCombo(r.language);

    // A delay below the smallest one the dialog accepts would go to every
    // master unchecked: raise it.
    if (r.delayBetweenMsgs < SettingsDefaults::minimumDelayMs) {
        qWarning() << "settings.set: message delay" << r.delayBetweenMsgs << "ms raised to"
                   << SettingsDefaults::minimumDelayMs << "ms";
        r.delayBetweenMsgs = SettingsDefaults::minimumDelayMs;
    }
    // Each dialog first gets all its stored values through the Set calls, then the Update calls
    // follow.
    moCommSettings->SetContinueOnFault(r.continueDespiteComFault);
    moCommSettings->SetMessageDelayText(QString::number(r.delayBetweenMsgs));
    moCommSettings->SetRetryCount(int(r.numOfRetries));
    moCommSettings->SetRetryEnabled(r.isRetriesChecked);
    moCommSettings->UpdateContinueOnFault();
    moCommSettings->UpdateRetryEnabled();
    moCommSettings->UpdateRetryCount();
    moCommSettings->UpdateMessageDelay();

    moPreferences->SetLoadOnAutoScan(r.autoImportActive);
    moPreferences->SetAutoSaveOnExit(r.autoSave);
    moPreferences->SetAutoScanOnStartup(r.autoScanActive);
    moPreferences->SetLoadOnlyChanged(r.exportOnlyChanged);
    moPreferences->SetLoadOnManualAdd(r.importActive);
    moPreferences->UpdateLoadOnAutoScan();
    moPreferences->UpdateLoadOnManualAdd();
    moPreferences->UpdateAutoScanOnStartup();
    moPreferences->UpdateAutoSaveOnExit();
    moPreferences->UpdateLoadOnlyChanged();

    // An empty saved value leaves the dialog's field as it is.
    const QStringList saved = r.customerInfo.toList();
    // Only the length of the shorter list is merged: saved {"", "X"} over dialog values {"A", "B"}
    // gives {"A", "X"}.
    QStringList customer = moCustomerData->customerInfo().toList();
    for (int i = 0; i < saved.size() && i < customer.size(); ++i) {
        if (!saved.at(i).isEmpty())
            customer[i] = saved.at(i);
    }
    moCustomerData->setCustomerInfo(CustomerInfoRecord::fromList(customer));

    const AutoConfigRecord &scan = r.scannedUnitsInfo;
    // Baud rates and parities are stored as combo-box indexes.
    moAutoScanSettings->setRs232BaudIndex(int(scan.rs232Baud));
    moAutoScanSettings->setRs232ParityIndex(int(scan.rs232Parity));
    // Empty unit lists and IP bounds keep the dialog's own values.
    if (!scan.rs232Units.isEmpty())
        moAutoScanSettings->setRs232Units(scan.rs232Units);
    moAutoScanSettings->setRs485BaudIndex(int(scan.rs485Baud));
    moAutoScanSettings->setRs485ParityIndex(int(scan.rs485Parity));
    if (!scan.rs485Units.isEmpty())
        moAutoScanSettings->setRs485Units(scan.rs485Units);
    if (!scan.startIp.isEmpty())
        moAutoScanSettings->setStartIp(scan.startIp);
    if (!scan.endIp.isEmpty())
        moAutoScanSettings->setEndIp(scan.endIp);

    const QStringList rs232ports = savedPorts(scan.rs232ports);
    const QStringList rs485ports = savedPorts(scan.rs485ports);
    qDebug() << "readObjLogData.scannedUnitsInfo.rs232ports" << scan.rs232ports;
    qDebug() << "readObjLogData.scannedUnitsInfo.rs485ports" << scan.rs485ports;
    qDebug() << "rs232ports" << rs232ports << rs232ports.size();
    qDebug() << "rs485ports" << rs485ports << rs485ports.size();
    // The port lists are filled before the saved names are ticked in them.
    moAutoScanSettings->vxUIAppendPorts();
    for (const QString &p : rs232ports) {
        if (!p.isEmpty())
            moAutoScanSettings->rs232CheckPorts(p);
    }
    for (const QString &p : rs485ports) {
        if (!p.isEmpty())
            moAutoScanSettings->rs485CheckPorts(p);
    }
    QStandardItemModel *rs232Model = moAutoScanSettings->rs232PortModel();
    // With no saved port on either line, the first RS232 port is ticked; an empty RS232 list
    // leaves nothing ticked.
    if (rs232ports.isEmpty() && rs485ports.isEmpty() && rs232Model->rowCount() > 0)
        rs232Model->item(0, 0)->setCheckState(Qt::Checked);

    // The plot background, line width and grid go to the plots through the
    // oscilloscope's settings dialog.
    moOscilloscope->osciSettingsDialog->applySavedSettings(int(qMin<quint32>(r.bgGround, 255)), int(r.lineWidth),
                                                           r.grid);
    // graphView 0 picks the analog view, 1 the digital one and any other value the combined one;
    // clicking the button switches the view as a user's click would.
    VXButton *view = r.graphView == 0   ? moOscilloscope->mpAnalogViewBtn
                     : r.graphView == 1 ? moOscilloscope->mpDigitalViewBtn
                                        : moOscilloscope->mpAnalogDigitalViewBtn;
    view->click();
    applySavedFavourites(r.favourites);
    // The sampling interval goes both to the page and to its edit, so the two agree.
    moOscilloscope->samplingInterval = r.samplingTime;
    moOscilloscope->mpSamplingTimeEdit->setText(QString::number(r.samplingTime));

    // Every lastConfig key containing "IP" sets the add-unit address, so with several the last one
    // wins; nothing is set when moConnect is null.
    for (const LastConfigEntry &e : qAsConst(r.lastConfig)) {
        if (e.key.contains(QLatin1String("IP")) && moConnect)
            moConnect->setAddUnitIpAddress(e.value);
    }
}

SettingsRecord TabWidget::settingsRecordForExit() const
{
    // The fields mirror those applySavedSettings hands out, read back from the same dialogs.
    SettingsRecord r;
    r.language = langIndex;
    r.numOfRetries = moCommSettings->RetryCount();
    r.delayBetweenMsgs = moCommSettings->MessageDelay();
    r.continueDespiteComFault = moCommSettings->IsContinueOnFault();
    r.isRetriesChecked = moCommSettings->IsRetryEnabled();
    r.autoImportActive = moPreferences->IsLoadOnAutoScan();
    r.importActive = moPreferences->IsLoadOnManualAdd();
    r.autoScanActive = moPreferences->IsAutoScanOnStartup();
    r.autoSave = moPreferences->IsAutoSaveOnExit();
    r.exportOnlyChanged = moPreferences->IsLoadOnlyChanged();
    r.customerInfo = moCustomerData->customerInfo();

    AutoConfigRecord &scan = r.scannedUnitsInfo;
    scan.rs232Baud = quint32(moAutoScanSettings->rs232BaudIndex());
    scan.rs232Parity = quint32(moAutoScanSettings->rs232ParityIndex());
    scan.rs232Units = moAutoScanSettings->rs232Units();
    scan.rs485Baud = quint32(moAutoScanSettings->rs485BaudIndex());
    scan.rs485Parity = quint32(moAutoScanSettings->rs485ParityIndex());
    scan.rs485Units = moAutoScanSettings->rs485Units();
    scan.startIp = moAutoScanSettings->startIp();
    scan.endIp = moAutoScanSettings->endIp();
    scan.rs232ports = tickedPortText(moAutoScanSettings->rs232PortModel());
    scan.rs485ports = tickedPortText(moAutoScanSettings->rs485PortModel());

    // The grey level is written unclamped; applySavedSettings caps it at 255 on reading.
    r.bgGround = quint32(moOscilloscope->osciSettingsDialog->greyLevel());
    r.lineWidth = quint32(moOscilloscope->osciSettingsDialog->lineWidthCode());
    r.grid = moOscilloscope->osciSettingsDialog->gridShown();
    r.graphView = quint32(moOscilloscope->viewMode);
    // An edit that isn't a number gives 0 through toUInt.
    r.samplingTime = moOscilloscope->mpSamplingTimeEdit->text().toUInt();
    r.favourites = favouritesForExit();
    // The oscilloscope units aren't rebuilt: the list read at start-up is written back as it is.
    r.oscUnits = readObjLogData.oscUnits;
    // One "IP" entry only, which the "IP" key test in applySavedSettings finds on the next start.
    r.lastConfig = {LastConfigEntry{QStringLiteral("IP"), moConnect->addUnitIpAddress()}};
    return r;
}
