// The oscilloscope page's pause and resume: the display freezes while the
// recording goes on, and comes back from the newest samples.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "PlotAdapter.h"
#include "VXButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

// The pause button toggles the page between a frozen display and the live one, with isPaused
// deciding which of the two methods runs. pauseDisplay sets isPaused, swaps the icon, caption and
// tooltips, hides the live graph labels, and enables the load button and the four navigation
// buttons. resumeDisplay drops any recording loaded meanwhile and redraws every analog graph from
// its stored series. It then rebuilds the lanes, resets the per-unit and window indices and
// disables loading and navigation again.
void OscilloscopeWidget::vxUISlotPauseBtnClicked()
{
    if (isPaused)
        resumeDisplay();
    else
        pauseDisplay();
}

void OscilloscopeWidget::pauseDisplay()
{
    const QString tip = tr("Resumes the displaying of selected graphs");
    mpPauseCaptionLabel->setToolTip(tip);
    mpRecordPauseBtn->setToolTip(tip);
    isPaused = true;
    mpRecordPauseBtn->setIcon(QIcon(QStringLiteral(":/recResume.png")));
    mpPauseCaptionLabel->setText(tr("Resume"));
    mpLoadBtn->setEnabled(true);
    mpLoadCaptionLabel->setStyleSheet(QStringLiteral("color:#636363"));
    for (QCPItemText *label : analogLabelItems + digitalLabelItems)
        label->setVisible(false);
    for (VXButton *b : {mpBackBtn, mpBack2Btn, mpForwardBtn, mpForward2Btn})
        b->setEnabled(true);
    // Asks listeners for the last value of the secondary x axis, the point the paused view starts
    // from.
    emit vxUISigGetLastxaxis2value();
}

void OscilloscopeWidget::resumeDisplay()
{
    const QString tip = tr("Pauses the displaying of selected graphs \nwhile recording continues in background");
    mpPauseCaptionLabel->setToolTip(tip);
    mpRecordPauseBtn->setToolTip(tip);

    // A recording loaded during the pause leaves the page.
    mpFileLegendModel->clear();
    mpFileNameEdit->clear();
    mpFileDetailsBtn->setEnabled(false);
    fileAnalogGraphList.clear();
    fileDigitalGraphList.clear();
    fileLoaded = false;
    // Runs after the file graph lists are emptied, so only the live graphs remain.
    vxOscRemoveSurplusGraphs();
    fileSelectedSignals.resize(0);
    emit vxOscSigFileViewCleared();
    if (mpPebbViewFile && mpPebbViewFile->isEnabled())
        mpPebbViewFile->close();
    liveGraphsShown = true;
    mpSaveBtn->setEnabled(true);

    // Analog graphs from their newest raw values, the overview from its
    // decimated copy; both kept up during the pause.
    for (int g = 0; g < analogGraphList.size() && g < analogRangeList.size() && g < analogSeries.size(); ++g)
        redrawAnalogGraph(g, analogRangeList.at(g).section(QLatin1Char(':'), 0, 0).toDouble(),
                          analogRangeList.at(g).section(QLatin1Char(':'), 1, 1).toDouble());
    isPaused = false;
    zoomSelected = false;
    // The lanes from the newest samples of each unit.
    vxOscDefineDataStructure(false);
    vxOscSetGraphsVisible(liveGraphsShown);

    mpRecordPauseBtn->setIcon(QIcon(QStringLiteral(":/recPause.png")));
    mpPauseCaptionLabel->setText(tr("Pause"));
    mpLoadBtn->setEnabled(false);
    mpLoadCaptionLabel->setStyleSheet(QStringLiteral("color:gray"));
    // One entry per connected unit over all three interfaces, e.g. 2 RS232 + 1 RS485 + 0 TCP/IP
    // units give three zeroed start and end indices.
    const int units = rs232OscUnitDevList.size() + rs485OscUnitDevList.size() + tcpIpOscUnitDevList.size();
    unitStartIndexVec.fill(0, units);
    unitEndIndexVec.fill(0, units);
    windowStartIndex = 0;
    windowEndIndex = 0;
    // -1 here means no unit and no interface is tied to the viewing window.
    windowUnitIndex = -1;
    windowInterface = -1;
    mpOverviewStartLine->setVisible(false);
    mpOverviewEndLine->setVisible(false);
    VxPlot::setDateTimeLabels(mpAnalogPlot->xAxis, QStringLiteral("hh:mm:ss"));
    VxPlot::setDateTimeLabels(mpDigitalPlot->xAxis, QStringLiteral("hh:mm:ss"));
    VxPlot::replot(mpOverviewPlot);
    for (VXButton *b : {mpBackBtn, mpBack2Btn, mpForwardBtn, mpForward2Btn})
        b->setEnabled(false);
}
