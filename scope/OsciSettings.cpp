// The oscilloscope display settings dialog: layout, the signal per choice,
// the start-up restore and its texts.

#include "OsciSettings.h"

#include "OscDialogPlacement.h"
#include "VXButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// A fresh 10-pixel vertical gap per call, because each layout takes ownership of the item it is
// given.
QSpacerItem *gap10() { return new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Minimum); }

QLabel *label(QWidget *parent, const QString &style, const QFont &font)
{
    auto *l = new QLabel(parent);
    l->setStyleSheet(style);
    l->setFont(font);
    return l;
}

// A 15-pixel square swatch whose colour comes from the given style sheet.
QPushButton *colourButton(QWidget *parent, const char *style)
{
    auto *b = new QPushButton(parent);
    b->setFixedSize(15, 15);
    b->setStyleSheet(QString::fromLatin1(style));
    return b;
}

QRadioButton *radio(QWidget *parent, const QFont &font)
{
    auto *r = new QRadioButton(parent);
    r->setStyleSheet(QStringLiteral("QToolTip{background-color:white;};border-width:0px"));
    r->setFont(font);
    return r;
}

// Puts two radio buttons in one borderless row widget and hands them back through first and
// second. Sharing that parent makes them an exclusive pair, while each pair stays independent of
// the other.
QWidget *pairFrame(QWidget *parent, QRadioButton *&first, QRadioButton *&second, const QFont &font)
{
    auto *frame = new QWidget(parent);
    frame->setStyleSheet(QStringLiteral("background-color:transparent;border-width:0px"));
    first = radio(frame, font);
    second = radio(frame, font);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first);
    row->addWidget(second);
    return frame;
}

// Wraps one widget in a horizontal row with no margins.
QHBoxLayout *row(QWidget *only)
{
    auto *r = new QHBoxLayout;
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(only);
    return r;
}

} // namespace

OsciSettings::OsciSettings(QWidget *parent)
    : VxDialog(parent)
{
    const QFont bold8(QStringLiteral("Arial"), 8, 75);
    const QString black = QStringLiteral("color:black;border-width:0px");
    contentWidget = new QWidget(this);
    // The dialog takes this size as its own fixed size below.
    contentWidget->setFixedSize(200, 285);
    contentWidget->setStyleSheet(QStringLiteral(
        "background-color:rgb(223, 223, 223);border-style: solid;border-width:2px;border-color:#b9baba"));

    heading = label(contentWidget, QStringLiteral("color:#367bb9;border-width:0px"), QFont(QStringLiteral("Arial"), 9, 75));
    backgroundLabel = label(contentWidget, black, bold8);
    lineWidthLabel = label(contentWidget, black, bold8);
    gridLabel = label(contentWidget, black, bold8);
    blackButton = colourButton(contentWidget, "background-color:black;color:white");
    whiteButton = colourButton(contentWidget, "background-color:white;color:black");
    okButton = new VXButton(QStringLiteral("Small OK"), contentWidget);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    lineWidthFrame = pairFrame(contentWidget, thinButton, fatButton, bold8);
    gridFrame = pairFrame(contentWidget, yesButton, noButton, bold8);
    // The starting choices are thin lines and no grid.
    thinButton->setChecked(true);
    noButton->setChecked(true);
    colorBar = new QSlider(Qt::Horizontal, contentWidget);
    // The slider is the grey level of the plot background: 0 matches the black swatch and 255 the
    // white one, and it starts at black.
    colorBar->setRange(0, 255);
    colorBar->setValue(0);
    colorBar->setStyleSheet(QStringLiteral("border-width:0px"));

    auto *column = new QVBoxLayout(contentWidget);
    column->setContentsMargins(10, 10, 10, 10);
    column->addLayout(row(heading));
    column->addItem(gap10());
    column->addLayout(row(backgroundLabel));
    auto *colours = new QHBoxLayout;
    colours->setContentsMargins(0, 0, 0, 0);
    colours->addWidget(blackButton);
    // The 140-pixel gap pushes the white swatch to the right end, above the slider's white end.
    colours->addItem(new QSpacerItem(140, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    colours->addWidget(whiteButton);
    column->addLayout(colours);
    column->addWidget(colorBar);
    column->addWidget(lineWidthLabel);
    column->addWidget(lineWidthFrame);
    column->addItem(gap10());
    column->addWidget(gridLabel);
    column->addWidget(gridFrame);
    column->addItem(gap10());
    auto *okRow = new QHBoxLayout;
    // The 90-pixel gap moves OK to the right.
    okRow->addItem(new QSpacerItem(90, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    okRow->addWidget(okButton);
    column->addLayout(okRow);

    setFixedSize(contentWidget->size());
    onLangTranslation(0);
    vxOscCentreOnDesktop(parent);

    connect(whiteButton, &QPushButton::clicked, this, &OsciSettings::vxUISlotWhiteClrClicked);
    connect(blackButton, &QPushButton::clicked, this, &OsciSettings::vxUISlotBlackClrClicked);
    connect(thinButton, &QRadioButton::clicked, this, &OsciSettings::vxUISlotThinBtnClicked);
    connect(fatButton, &QRadioButton::clicked, this, &OsciSettings::vxUISlotFatBtnClicked);
    connect(yesButton, &QRadioButton::clicked, this, &OsciSettings::vxUISlotYesGridClicked);
    connect(noButton, &QRadioButton::clicked, this, &OsciSettings::vxUISlotNoGridClicked);
    // valueChanged fires for setValue as well as for dragging, so the swatches and
    // applySavedSettings also emit vxUISigColorBarMoved; setting the value the slider already has
    // emits nothing.
    connect(colorBar, &QSlider::valueChanged, this, &OsciSettings::vxUISlotColorBarMoved);
    connect(okButton, &QPushButton::clicked, this, &OsciSettings::vxUISlotOkClciked);
}

OsciSettings::~OsciSettings() = default;

// Restores stored choices through the same paths a user takes: click() emits clicked, so the slots
// run and their signals go out. grey is clamped to 0..255, e.g. 300 becomes 255; lineWidth 0 means
// thin and any other value means fat. A grey of 0 at start moves nothing and so emits no colour
// signal.
void OsciSettings::applySavedSettings(int grey, int lineWidth, bool grid)
{
    colorBar->setValue(qBound(0, grey, 255));
    // The width is applied to the plots too, so the width stored at exit is
    // the one shown.
    (lineWidth == 0 ? thinButton : fatButton)->click();
    (grid ? yesButton : noButton)->click();
}

int OsciSettings::greyLevel() const { return colorBar->value(); }
// 0 for thin and 1 for fat, the same code applySavedSettings reads back.
int OsciSettings::lineWidthCode() const { return thinButton->isChecked() ? 0 : 1; }
bool OsciSettings::gridShown() const { return yesButton->isChecked(); }

void OsciSettings::vxUISlotWhiteClrClicked()
{
    // The move to 255 emits vxUISigColorBarMoved(255) first, unless the slider was already there;
    // the white signal follows.
    colorBar->setValue(255);
    emit vxUISigWhiteClrClicked();
}

void OsciSettings::vxUISlotBlackClrClicked()
{
    colorBar->setValue(0);
    emit vxUISigBlackClrClicked();
}

void OsciSettings::vxUISlotThinBtnClicked() { emit vxUISigThinBtnClicked(); }
void OsciSettings::vxUISlotFatBtnClicked() { emit vxUISigFatBtnClicked(); }
void OsciSettings::vxUISlotColorBarMoved(int value) { emit vxUISigColorBarMoved(value); }

void OsciSettings::vxUISlotYesGridClicked()
{
    qDebug() << "OsciSettings::vxUISlotYesGridClicked";
    // The grid signal carries the current grey level.
    emit vxUISigYesGridClicked(colorBar->value());
}

void OsciSettings::vxUISlotNoGridClicked()
{
    qDebug() << "OsciSettings::vxUISlotNoGridClicked";
    emit vxUISigNoGridClicked();
}

// Each choice was already sent when it was made; OK only closes the dialog.
void OsciSettings::vxUISlotOkClciked() { close(); }

void OsciSettings::onLangTranslation(int)
{
    // Replaces every text and tooltip from tr(); the int argument is not read.
    heading->setText(tr("Settings"));
    backgroundLabel->setText(tr("Background Color"));
    setWindowTitle(tr("Settings"));
    lineWidthLabel->setText(tr("Line Width"));
    thinButton->setText(tr("Thin"));
    fatButton->setText(tr("Fat"));
    gridLabel->setText(tr("Grid"));
    yesButton->setText(tr("Yes"));
    noButton->setText(tr("No"));
    blackButton->setToolTip(tr("Changes plot area color to black "));
    whiteButton->setToolTip(tr("Changes plot area color to white "));
    colorBar->setToolTip(tr("Colorbar for setting plot color to \ndifferent shades between black and white"));
    thinButton->setToolTip(tr("Changes the width of graph to thin"));
    fatButton->setToolTip(tr("Changes the width of graph to fat"));
    yesButton->setToolTip(tr("keeps the grid for plot areas"));
    noButton->setToolTip(tr("removes the grid for plot areas"));
    okButton->setText(tr("OK"));
}
