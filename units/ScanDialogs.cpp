// The scan prompt and the scan progress dialog: forms, keys and the stop
// request of a running scan.

#include "ScanDialogs.h"

#include "VXButton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const char *const kOutsetNoBorder =
    "border-style: outset; border-width: 0px; border-color:transparent;border-radius:0px";
const char *const kHeading = "background-color:transparent;color:#367bb9;font-weight:530;border-width:0px";
const char *const kGreyText = "color:#7d7f81;border-width:0px";

QLabel *imageLabel(QWidget *parent, const QString &image)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(image));
    label->setStyleSheet(QLatin1String(kOutsetNoBorder));
    return label;
}

QLabel *textLabel(QWidget *parent, int pointSize, const char *style)
{
    auto *label = new QLabel(parent);
    label->setFont(QFont(QStringLiteral("Arial"), pointSize));
    label->setStyleSheet(QLatin1String(style));
    return label;
}

// A frame that fills the dialog without margin.
QFrame *fillingFrame(QDialog *dialog, const char *style)
{
    // The layout is installed on the dialog with no margin, so the one frame added to it fills the
    // dialog.
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(dialog);
    frame->setStyleSheet(QLatin1String(style));
    outer->addWidget(frame);
    return frame;
}

} // namespace

scanDialog::scanDialog(QWidget *parent)
    : VxDialog(parent)
{
    setFixedSize(280, 180);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setStyleSheet(QStringLiteral("background-color: gray"));

    QFrame *frame = fillingFrame(
        this, "background-color: #efefef;border-style: solid; border-width:1px;border-color:gray;");
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 10, 10, 10);

    auto *header = new QHBoxLayout;
    header->addWidget(imageLabel(frame, QStringLiteral(":/Scan_54.png")));
    header->addSpacing(1);
    m_title = textLabel(frame, 11, kHeading);
    header->addWidget(m_title, 1);
    column->addLayout(header);

    m_question = textLabel(frame, 9, kOutsetNoBorder);
    // Replaces the style textLabel just set, putting the grey colour in front of the same outset
    // rule.
    m_question->setStyleSheet(QStringLiteral("color:#7d7f81;") + QLatin1String(kOutsetNoBorder));
    column->addWidget(m_question, 0, Qt::AlignTop);

    QLabel *line = imageLabel(frame, QStringLiteral(":/bg_line.png"));
    line->setFixedWidth(260);
    // Scaled contents stretch the line image to the fixed 260-pixel width.
    line->setScaledContents(true);
    column->addWidget(line, 0, Qt::AlignHCenter);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_continueButton = new VXButton(QStringLiteral("Continue"), frame);
    m_continueButton->setObjectName(QStringLiteral("continueButton"));
    m_continueButton->setDefault(true);
    buttons->addWidget(m_continueButton);
    buttons->addSpacing(2);
    m_cancelButton = new VXButton(QStringLiteral("Cancel"), frame);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(2);
    column->addLayout(buttons);

    retranslate();
    connect(m_continueButton, &QPushButton::clicked, this, &scanDialog::onContinueClicked);
    // Cancel only closes; no signal is sent, so only Continue reports back.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// The prompt is closed before continueScanClicked goes out, so receivers run with it already
// hidden.
void scanDialog::onContinueClicked()
{
    close();
    emit continueScanClicked();
}

void scanDialog::onLangTranslation(int) { retranslate(); }

void scanDialog::retranslate()
{
    m_title->setText(tr("Scan for devices"));
    m_question->setText(tr("Automatically scan for devices ?"));
    setWindowTitle(tr("Scan Devices"));
    m_continueButton->setText(tr("Continue"));
    m_cancelButton->setText(tr("Cancel"));
}

scanning::scanning(QWidget *parent)
    : VxDialog(parent)
{
    setFixedSize(420, 200);
    setFont(QFont(QStringLiteral("Arial"), 9));

    QFrame *frame = fillingFrame(
        this, "background-color:#efefef;border-style: solid;border-width:1px;border-color:darkgray");
    frame->setFixedSize(420, 200);
    auto *column = new QVBoxLayout(frame);

    auto *header = new QHBoxLayout;
    header->addWidget(imageLabel(frame, QStringLiteral(":/Scan_54.png")));
    m_title = textLabel(frame, 11, kHeading);
    header->addWidget(m_title, 1);
    column->addLayout(header);

    devicesFoundLabel = textLabel(frame, 9, kGreyText);
    devicesFoundLabel->setObjectName(QStringLiteral("devicesFoundLabel"));
    column->addWidget(devicesFoundLabel);

    scanProgressBar = new QProgressBar(frame);
    scanProgressBar->setObjectName(QStringLiteral("scanProgressBar"));
    scanProgressBar->setOrientation(Qt::Horizontal);
    // The range of 0 to 100 holds only until startScan sets the real range.
    scanProgressBar->setRange(0, 100);
    scanProgressBar->setValue(0);
    scanProgressBar->setTextVisible(true);
    scanProgressBar->setStyleSheet(QStringLiteral(
        "border-width:0px;border-radius:0px; border-color:transparent; text-align:center;background-color:white"));
    column->addWidget(scanProgressBar);

    auto *bottom = new QWidget(frame);
    bottom->setStyleSheet(QStringLiteral("border-width:0px"));
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    m_note = textLabel(bottom, 9, kGreyText);
    bottomRow->addWidget(m_note, 1);
    cancelButton = new VXButton(QStringLiteral("Cancel"), bottom);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setDefault(true);
    bottomRow->addWidget(cancelButton);
    column->addWidget(bottom);

    retranslate();
    connect(cancelButton, &QPushButton::clicked, this, &scanning::vxUISlotCancelReleased);
}

// Starts a scan with the stop flag cleared and Cancel enabled. With total > 0 the bar runs over
// the number of probes, so total 8 and showProgress(3, 1) shows 3 of 8. With total 0 or less, the
// bar is shown full and the label says no units are connected, while the scan still counts as
// running until endScan.
void scanning::startScan(int total)
{
    m_running = true;
    m_stopRequested = false;
    cancelButton->setEnabled(true);
    if (total > 0) {
        devicesFoundLabel->setText(tr("No of devices found:"));
        scanProgressBar->setRange(0, total);
        scanProgressBar->setValue(0);
    } else {
        devicesFoundLabel->setText(tr("No units connected"));
        scanProgressBar->setRange(0, 100);
        scanProgressBar->setValue(100);
    }
}

// probed is read against the range startScan set, and QProgressBar ignores values outside it.
// found is appended to the label after a run of leading spaces.
void scanning::showProgress(int probed, int found)
{
    scanProgressBar->setValue(probed);
    devicesFoundLabel->setText(QStringLiteral("       ") + tr("No of devices found:") + QString::number(found));
}

// m_ending is raised only around close, so closeEvent and reject treat this close as the scan's
// own end and send no stop request; m_running is already false by then.
void scanning::endScan()
{
    m_running = false;
    cancelButton->setEnabled(false);
    m_ending = true;
    close();
    m_ending = false;
}

void scanning::vxUISlotCancelReleased()
{
    requestStop();
}

// Cancel is disabled on each request. Example: Cancel clicked and then a title-bar close during
// one scan give a single vxUISigCancelAutoScanClicked, because the later calls find
// m_stopRequested set.
void scanning::requestStop()
{
    cancelButton->setEnabled(false);
    // One stop per scan; outside a scan every request is passed on.
    if (m_running && m_stopRequested)
        return;
    m_stopRequested = true;
    emit vxUISigCancelAutoScanClicked();
}

void scanning::reject()
{
    // While a scan runs, any reject not coming from endScan becomes a stop request and the dialog
    // stays open; otherwise the base reject closes it.
    if (m_running && !m_ending) {
        requestStop();
        return;
    }
    VxDialog::reject();
}

void scanning::closeEvent(QCloseEvent *event)
{
    // A user close while scanning calls requestStop here and again through reject; the second call
    // returns early, so one stop goes out and the dialog stays. Outside a scan the request is
    // still sent once, and reject then closes normally.
    if (!m_ending)
        requestStop();
    // Goes through reject(), which keeps the dialog while a scan runs.
    VxDialog::closeEvent(event);
}

void scanning::onLangTranslation(int) { retranslate(); }

// Retranslating during a scan puts the plain caption back on devicesFoundLabel until the next
// showProgress writes the count again. The note is two translated pieces joined by a line break.
void scanning::retranslate()
{
    m_title->setText(tr("Auto Scan"));
    m_note->setText(tr("Note: User cannot perform any operation while ") + QLatin1Char('\n')
                    + tr("scanning for units. To stop scanning click cancel."));
    devicesFoundLabel->setText(tr("No.of devices found:"));
    setWindowTitle(tr("Scan Progress"));
    cancelButton->setText(tr("Cancel"));
}
