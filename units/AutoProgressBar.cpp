// The multi-unit load window and its rows. A row ends once, when its worker
// reports its close or when the worker's thread ends, whichever comes first.

#include "AutoProgressBar.h"

#include "TabWidget.h"
#include "VXButton.h"
#include "importfileThread.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The order must match m_strips and the headings in the constructor; addUnit compares the
// interface text exactly against these names.
const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};

// Creates a label owned by parent, using Arial at the given point size and weight.
QLabel *textLabel(QWidget *parent, const QString &text, int pointSize, bool bold)
{
    auto *l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// Shows a resource image as a label owned by parent.
QLabel *imageLabel(QWidget *parent, const QString &resource)
{
    auto *l = new QLabel(parent);
    l->setPixmap(QPixmap(resource));
    return l;
}

} // namespace

// The row is a raised frame holding an inner widget with the progress bar and a flat cancel
// button; the bar shows just the caption until the first setVal.
ProgWidget::ProgWidget(const QString &caption, QWidget *parent)
    : QFrame(parent)
    , m_caption(caption)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(1);
    outer->setContentsMargins(1, 1, 1, 1);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget);
    auto *inner = new QHBoxLayout(widget);
    inner->setSpacing(1);
    inner->setContentsMargins(1, 1, 1, 1);

    m_bar = new QProgressBar(widget);
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setStyleSheet(QStringLiteral("border:none"));
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_bar->setFormat(m_caption);
    inner->addWidget(m_bar);

    m_cancel = new QPushButton(widget);
    m_cancel->setFlat(true);
    m_cancel->setStyleSheet(QStringLiteral("background: transparent"));
    m_cancel->setIcon(QIcon(QStringLiteral(":/cancel.png")));
    inner->addWidget(m_cancel);
    // The row's own cancel button is re-emitted as cancelClicked, which addUnit connects to that
    // row's worker only.
    connect(m_cancel, &QPushButton::clicked, this, &ProgWidget::cancelClicked);
}

// Integer percentage with truncation; an empty or inverted span returns 0 instead of dividing by
// zero: value 50, low 0, high 200 gives 25.
int ProgWidget::percentOf(qint64 value, qint64 low, qint64 high)
{
    const qint64 span = high - low;
    if (span <= 0)
        return 0;
    return int(value * 100 / span);
}

// The bar keeps the range exactly as given, while the bounds stored for percentOf replace an upper
// bound of 0 with 1.
void ProgWidget::setBarRange(int low, int high)
{
    qDebug() << "setBarRange" << low << high;
    m_low = low;
    m_high = high;
    m_bar->setRange(low, high);
    if (high == 0)
        m_high = 1;
}

// The bar text becomes the caption, two spaces, a colon and the percentage, for example "Unit 1  :
// 25%".
void ProgWidget::setVal(int value)
{
    qDebug() << "setVal" << value;
    m_bar->setValue(value);
    const int percent = percentOf(value, m_low, m_high);
    m_bar->setFormat(m_caption + QStringLiteral("  : ") + QString::number(percent) + QLatin1Char('%'));
}

// Builds a modal, fixed-size window with a header holding the counters, one scrolling strip per
// interface and a Cancel button that addUnit connects to every worker.
AutoProgressBar::AutoProgressBar(TabWidget *owner, QWidget *parent)
    : QDialog(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("AutoProgressBar"));
    setModal(true);
    setFixedSize(470, 475);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(1);
    column->setContentsMargins(1, 1, 1, 1);

    auto *header = new QWidget(this);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerColumn = new QVBoxLayout(header);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(1);
    titleRow->addSpacing(10);
    titleRow->addWidget(imageLabel(header, QStringLiteral(":/Import.png")));
    titleRow->addSpacing(15);
    label_4 = textLabel(header, QString(), 10, true);
    titleRow->addWidget(label_4);
    titleRow->addStretch();
    headerColumn->addLayout(titleRow);
    headerColumn->addSpacing(5);
    auto *countRow = new QHBoxLayout;
    countRow->addSpacing(52);
    auto *counts = new QVBoxLayout;
    label_nod = textLabel(header, tr("No. of Devices Found: "), 9, false);
    label_nod->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    counts->addWidget(label_nod);
    counts->addSpacing(5);
    label_6 = textLabel(header, QString(), 9, true);
    counts->addWidget(label_6);
    label_ip = textLabel(header, tr("In progress: "), 9, false);
    counts->addWidget(label_ip);
    label_done = textLabel(header, tr("Done: "), 9, false);
    counts->addWidget(label_done);
    countRow->addLayout(counts);
    countRow->addStretch();
    headerColumn->addLayout(countRow);
    headerColumn->addWidget(imageLabel(header, QStringLiteral(":/bg_line.png")));
    headerColumn->addSpacing(5);
    column->addWidget(header);

    auto *body = new QWidget(this);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setSpacing(1);
    bodyColumn->setContentsMargins(1, 1, 1, 1);
    // The heading order matches kInterfaces, so strip i holds the rows whose interface is
    // kInterfaces[i].
    const QString headings[3] = {QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCP / IP")};
    for (int i = 0; i < 3; ++i) {
        bodyColumn->addWidget(textLabel(body, headings[i], 9, true));
        bodyColumn->addWidget(makeStrip(m_strips[i]));
    }
    column->addWidget(body);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    cancelButton = new VXButton(QStringLiteral("Cancel"), this);
    buttonRow->addWidget(cancelButton);
    buttonRow->addSpacing(10);
    column->addLayout(buttonRow);
    column->addSpacing(1);

    retranslate();
}

AutoProgressBar::~AutoProgressBar() = default;

// Sets up a strip as a scroll area whose contents widget resizes with it. Rows stack from the top,
// and a vertical scroll bar is always shown so the width does not change when rows are added.
QWidget *AutoProgressBar::makeStrip(Strip &strip)
{
    auto *host = new QWidget(this);
    host->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *hostLayout = new QHBoxLayout(host);
    hostLayout->setContentsMargins(1, 1, 1, 1);
    strip.scroll = new QScrollArea(host);
    strip.scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    strip.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.scroll->setWidgetResizable(true);
    strip.scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    strip.contents = new QWidget;
    strip.contents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    strip.rows = new QVBoxLayout(strip.contents);
    strip.rows->setContentsMargins(1, 1, 1, 1);
    strip.rows->setSpacing(2);
    strip.rows->setAlignment(Qt::AlignTop);
    strip.scroll->setWidget(strip.contents);
    hostLayout->addWidget(strip.scroll);
    return host;
}

// Returns the row widgets found in one strip's layout; an index outside 0 to 2 gives an empty
// list. Ended rows are hidden, not removed, so they are still listed.
QList<ProgWidget *> AutoProgressBar::rows(int interface) const
{
    QList<ProgWidget *> out;
    if (interface < 0 || interface >= 3)
        return out;
    const QVBoxLayout *l = m_strips[interface].rows;
    for (int i = 0; i < l->count(); ++i)
        if (auto *row = qobject_cast<ProgWidget *>(l->itemAt(i)->widget()))
            out << row;
    return out;
}

// Finds the strip index by exact name. An unknown interface or a null worker adds nothing, though
// the texts are still refreshed.
void AutoProgressBar::addUnit(const QString &interface, importfileThread *worker, const QString &caption)
{
    int which = -1;
    for (int i = 0; i < 3; ++i)
        if (interface == QLatin1String(kInterfaces[i]))
            which = i;
    if (which >= 0 && worker) {
        qDebug() << "addUnit" << interface;
        // The row is created without a parent; adding it to the strip's layout places it inside
        // that strip's contents widget.
        auto *row = new ProgWidget(caption);
        ++m_inProgress;
        m_running << row;
        // The device count shown is the number in progress plus the number done, so it grows with
        // each row added to the pass.
        showCounters(true);
        m_strips[which].rows->addWidget(row);

        connect(worker, &importfileThread::ImportThreadSigProgressBarSetRange, row, &ProgWidget::setBarRange);
        connect(worker, &importfileThread::ImportThreadSigProgressBarSetProgress, row, &ProgWidget::setVal);
        // A worker that ends without its close (its unit removed, or found
        // disconnected) still ends its row, through its thread's end.
        connect(worker, &importfileThread::ImportThreadSigProgressBarClose, this, [this, row] { rowEnded(row); });
        connect(worker, &QThread::finished, this, [this, row] { rowEnded(row); });
        connect(row, &ProgWidget::cancelClicked, worker, &importfileThread::CancelbtnSlotClicked);
        // The window's Cancel is connected to every worker added, so one click cancels every row
        // of the pass.
        connect(cancelButton, &QPushButton::clicked, worker, &importfileThread::CancelbtnSlotClicked);
        // The worker is started only after all connections are made, so none of its progress or
        // close signals are missed.
        worker->start(QThread::InheritPriority);
    }
    retranslate();
}

// Both the worker's close signal and its thread's end lead here. removeOne succeeds only the first
// time, so the second signal for the same row does nothing.
void AutoProgressBar::rowEnded(ProgWidget *row)
{
    if (!m_running.removeOne(row))
        return;
    row->hide();
    checkEmpty();
}

// Extra calls once nothing is in progress are ignored. Each call moves one row from in-progress to
// done. When the last row ends, the counters and the running list are reset for the next pass. The
// owner is then asked to rename the units, unless it has already been destroyed, and the window is
// accepted.
void AutoProgressBar::checkEmpty()
{
    if (m_inProgress <= 0)
        return;
    --m_inProgress;
    ++m_done;
    showCounters(false);
    if (m_inProgress > 0)
        return;
    m_inProgress = 0;
    m_done = 0;
    m_running.clear();
    if (m_owner)
        m_owner->vxUISlotAutoScanChangeUnitName();
    QDialog::accept();
}

// The device total is refreshed only when a row is added; ending a row updates just the two
// counts.
void AutoProgressBar::showCounters(bool withDeviceCount)
{
    if (withDeviceCount)
        label_nod->setText(tr("No. of devices: ") + QString::number(m_inProgress + m_done));
    label_ip->setText(tr("In progress: ") + QString::number(m_inProgress));
    label_done->setText(tr("Done: ") + QString::number(m_done));
}

// While a pass runs, Escape presses Cancel instead of closing, and the window then waits for
// checkEmpty to accept it after the last worker ends.
void AutoProgressBar::reject()
{
    if (passRunning()) {
        cancelButton->click();
        return;
    }
    QDialog::reject();
}

void AutoProgressBar::closeEvent(QCloseEvent *event)
{
    // The title-bar close is refused in the same way while workers are still running, and cancels
    // them instead.
    if (passRunning()) {
        event->ignore();
        cancelButton->click();
        return;
    }
    QDialog::closeEvent(event);
}

// Sets the translatable texts; called after construction and after every addUnit.
void AutoProgressBar::retranslate()
{
    setWindowTitle(tr("Load from drive"));
    cancelButton->setText(tr("Cancel"));
    label_4->setText(tr("Please Wait..."));
    label_6->setText(tr("Load from Drive"));
}
