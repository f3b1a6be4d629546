// The oscilloscope page's save, print and settings dialogs: their creation
// and wiring, the save request and the Load and Save button images.

#include "OscilloscopeWidget.h"

#include "OscPrintGui.h"
#include "OscUnitDev.h"
#include "OsciSettings.h"
#include "SaveData.h"
#include "VXButton.h"

#include <QDebug>
#include <QTimer>

namespace {

// File name part of a description-file path: after the last "/" when there
// is one (a backslash after it stays), else after the last backslash.
QString dataFileName(const QString &path)
{
    // E.g. "a\b/c\d.dat" gives "c\d.dat"; a path with neither separator, or an empty path, comes
    // back unchanged.
    if (path.contains(QLatin1Char('/')))
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (path.contains(QLatin1Char('\\')))
        return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    return path;
}

} // namespace

void OscilloscopeWidget::vxOscCreateSaveAndPrint()
{
    using W = OscilloscopeWidget;
    // The save and print dialogs hang off dialogParent and the settings dialog off the widget
    // itself; mpOsciSettings is a second pointer to the same settings dialog.
    saveDataDialog = new SaveData(&dialogParent);
    connect(saveDataDialog, &SaveData::bringAppToForeGround, this, &W::bringAppToForeGround);
    connect(this, &W::langTranslation, saveDataDialog, &SaveData::onLangTranslation);

    printOptionsDialog = new OscPrintGui(&dialogParent);
    connect(printOptionsDialog, &OscPrintGui::bringAppToForeGround, this, &W::bringAppToForeGround);
    connect(this, &W::langTranslation, printOptionsDialog, &OscPrintGui::onLangTranslation);
    // A print request from the dialog runs vxUIOscilloscopePrint on this widget.
    connect(printOptionsDialog, &OscPrintGui::vxUIOscilloscopePrinting, this, &W::vxUIOscilloscopePrint);

    osciSettingsDialog = new OsciSettings(this);
    mpOsciSettings = osciSettingsDialog;
    connect(this, &W::langTranslation, osciSettingsDialog, &OsciSettings::onLangTranslation);
    connect(osciSettingsDialog, &OsciSettings::bringAppToForeGround, this, &W::bringAppToForeGround);
    connect(osciSettingsDialog, &OsciSettings::vxUISigWhiteClrClicked, this, &W::vxUISlotWhiteClrClicked);
    connect(osciSettingsDialog, &OsciSettings::vxUISigBlackClrClicked, this, &W::vxUISlotBlackClrClicked);
    connect(osciSettingsDialog, &OsciSettings::vxUISigThinBtnClicked, this, &W::vxUISlotThinBtnClicked);
    connect(osciSettingsDialog, &OsciSettings::vxUISigFatBtnClicked, this, &W::vxUISlotFatBtnClicked);
    connect(osciSettingsDialog, &OsciSettings::vxUISigYesGridClicked, this, &W::vxUISlotYesGridClicked);
    connect(osciSettingsDialog, &OsciSettings::vxUISigNoGridClicked, this, &W::vxUISlotNoGridClicked);
    connect(osciSettingsDialog, &OsciSettings::vxUISigColorBarMoved, this, &W::vxUISlotColorBarMoved);

    // Pressed and released only swap the button images; Save's clicked signal is what opens the
    // save dialog.
    connect(mpLoadBtn, &QPushButton::pressed, this, &W::vxUISlotLoadBtnPressed);
    connect(mpLoadBtn, &QPushButton::released, this, &W::vxUISlotLoadBtnReleased);
    connect(mpSaveBtn, &QPushButton::clicked, this, &W::vxUISlotSaveBtnClicked);
    connect(mpSaveBtn, &QPushButton::pressed, this, &W::vxUISlotSaveBtnPressed);
    connect(mpSaveBtn, &QPushButton::released, this, &W::vxUISlotSaveBtnReleased);
    connect(mpPrintBtn, &QPushButton::clicked, this, &W::vxUISlotPrtBtnClicked);
}

void OscilloscopeWidget::vxUISlotSaveBtnClicked()
{
    // While a recording runs (its 30 s save still ticking) the stop time on
    // record is the previous recording's: show none.
    const bool running = !oscIdle && mpAutoSaveTimer->isActive();
    // The dialog gets a callback rather than returning a result: it calls saveRecording with the
    // path and comment it collects.
    saveDataDialog->vxUIPrepareSaveMode(recordDateText, recordStartText, running ? QString() : recordStopText,
                                        [this](const QString &path, const QString &comment) {
                                            return saveRecording(path, comment);
                                        });
    // There is one row per unit, in RS232, RS485, TCP/IP order. Null entries are skipped, and the
    // data-file column shows only the file name part of unitInfo entry 8.
    const QList<OscUnitDev *> *lists[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
    for (int l = 0; l < 3; ++l) {
        for (OscUnitDev *device : *lists[l]) {
            if (!device)
                continue;
            const QStringList &info = device->unitInfo;
            const QString dataFile = dataFileName(info.value(8));
            if (l == 0)
                qDebug() << "vxUISlotSaveBtnClicked" << dataFile;
            saveDataDialog->vxUIAddConnectionRow(info.value(18), info.value(11), dataFile);
        }
    }
    // exec is modal, so this returns only once the dialog closes, and stopRecording's save
    // question waits for it too.
    saveDataDialog->exec();
}

// Each button shows its pressed image while held and its default image once released.
void OscilloscopeWidget::vxUISlotLoadBtnPressed() { mpLoadBtn->setIcon(QIcon(QStringLiteral(":/load_pressed.png"))); }
void OscilloscopeWidget::vxUISlotLoadBtnReleased() { mpLoadBtn->setIcon(QIcon(QStringLiteral(":/load_default.png"))); }
void OscilloscopeWidget::vxUISlotSaveBtnPressed() { mpSaveBtn->setIcon(QIcon(QStringLiteral(":/save_pressed.png"))); }
void OscilloscopeWidget::vxUISlotSaveBtnReleased() { mpSaveBtn->setIcon(QIcon(QStringLiteral(":/save_default.png"))); }
