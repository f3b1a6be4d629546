// The oscilloscope page's construction, build steps, header and teardown,
// and its small slots: view mode, y-axis range, appearance, links, texts.

#include "OscilloscopeWidget.h"

#include "OscOverviewCache.h"
#include "OscilloscopeForm.h"
#include "PlotAdapter.h"
#include "TriggerStatus.h"
#include "VXButton.h"
#include "VelkorResources.h"
#include "VxClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Indexed as [mode][button], with modes 0 analog, 1 digital and 2 combined as in showView. In each
// row the mode's own button gets a different image from the other two.
const char *const kViewIcons[3][3] = {
    // analog button, digital button, combined button
    {":/analogwtp.png", ":/digitalwtd.png", ":/analogdigitalwtd.png"},
    {":/analogwtd.png", ":/digitalwtp.png", ":/analogdigitalwtd.png"},
    {":/analogwtd.png", ":/digitalwtd.png", ":/analogdigitalwtp.png"},
};

// Header texts and widths of the seven legend columns.
struct LegendColumn
{
    // Untranslated source text; setLegendHeaders translates it each time it is applied.
    const char *header;
    // Column width in pixels, applied by newLegendView when the view has a model.
    int width;
};
// QT_TRANSLATE_NOOP only marks these texts for extraction. Translation happens later through tr(),
// which is why onLangTranslation can re-apply the headers in a new language.
const LegendColumn kLegendColumns[7] = {
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", "Auto\nScale"), 35},
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", "SC"), 25},
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", "Param Name"), 80},
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", "Curr\nValue"), 40},
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", " Unit"), 30},
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", "Min"), 30},
    {QT_TRANSLATE_NOOP("OscilloscopeWidget", "Max"), 30},
};

// The thin white pen shared by ticks, sub-ticks, axis base lines and the grids set at creation.
QPen axisPen()
{
    return QPen(QBrush(Qt::white), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Whole seconds since the epoch, fraction dropped.
double nowSeconds()
{
    // The integer division happens before the conversion, so sub-second parts are dropped; for
    // example 12345678 ms gives 12345.0.
    return double(VxClock::now().toMSecsSinceEpoch() / 1000);
}

// An icon button of the tool box: flat (unless told), fixed square size.
VXButton *iconButton(const QString &kind, QWidget *parent, const char *icon, int side, bool flat = true)
{
    // The caller's kind string goes straight to VXButton. Flatness, icon and a square size are the
    // only settings made here.
    auto *b = new VXButton(kind, parent);
    b->setFlat(flat);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    // The fixed size and the icon size are both "side", so the icon fills the whole square button.
    b->setFixedSize(side, side);
    b->setIconSize(QSize(side, side));
    return b;
}

// Created without a parent; it is reparented when the layout holding it is installed on its group
// box.
QLabel *caption(const QString &text, const QFont &font, const QString &style)
{
    auto *l = new QLabel(text);
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

QGroupBox *group(const QString &title, const QFont &font)
{
    auto *g = new QGroupBox(title);
    g->setFont(font);
    // Expanding in both directions lets the group boxes share the control column's height.
    g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return g;
}

// A button above its caption, both centred, in a column of the given margin.
QVBoxLayout *buttonColumn(QWidget *button, QLabel *label, int margin)
{
    // A stretch of 1 on the button and 0 on the caption gives any extra height to the button's
    // cell, so the caption stays tight under it.
    auto *col = new QVBoxLayout;
    col->setContentsMargins(margin, margin, margin, margin);
    col->addWidget(button, 1, Qt::AlignHCenter);
    col->addWidget(label, 0);
    return col;
}

// Tick, sub-tick and base pens get the same pen so one call recolours an axis completely.
void setAxisPens(QCPAxis *axis, const QPen &pen)
{
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setBasePen(pen);
}

// Turns off both the main and the sub grid of each axis in the list.
void gridOff(const QList<QCPAxis *> &axes)
{
    for (QCPAxis *a : axes) {
        VxPlot::setGrid(a, false);
        VxPlot::setSubGrid(a, false);
    }
}

// Date-time labels on the bottom axis, a fixed step of a tenth of the
// window on both time axes.
void setTimeAxes(QCustomPlot *plot, double xMin, double xMax, double x2Min, double x2Max, bool fixedClockStep)
{
    // The bottom axis shows clock time, while the top axis (xAxis2) counts seconds relative to the
    // window.
    VxPlot::setDateTimeLabels(plot->xAxis, QStringLiteral("hh:mm:ss"));
    // Only when fixedClockStep is set does the bottom axis get a fixed step. The overview passes
    // false and keeps automatic ticks on its clock axis.
    if (fixedClockStep) {
        VxPlot::setAutoTickStep(plot->xAxis, false);
        // The step is a tenth of the window, giving ten intervals; for example a 60 s window gives
        // a 6 s step.
        VxPlot::setTickStep(plot->xAxis, (xMax - xMin) / 10);
    }
    VxPlot::setRange(plot->xAxis, xMin, xMax);
    // The top axis always gets a fixed step, for example 0..60 gives 6.
    VxPlot::setAutoTickStep(plot->xAxis2, false);
    VxPlot::setTickStep(plot->xAxis2, (x2Max - x2Min) / 10);
    VxPlot::setRange(plot->xAxis2, x2Min, x2Max);
}

// Puts the plot in the frame with a 1-pixel margin; installing the layout reparents the plot into
// the frame.
void placePlot(QCustomPlot *plot, QFrame *frame)
{
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(plot);
}

// The text is placed in top-time-axis and y-axis coordinates. Its layer is created first and set
// afterwards, because setLayer needs the named layer to exist.
QCPItemText *cursorText(QCustomPlot *plot, const QString &layer)
{
    auto *t = new QCPItemText(plot);
    t->setRotation(0);
    t->setPadding(QMargins(15, 5, 10, 5));
    t->setTextAlignment(Qt::AlignJustify);
    t->setBrush(QBrush(Qt::transparent));
    // Positions use xAxis2, so x coordinates are seconds within the window, not clock time.
    t->position->setAxes(plot->xAxis2, plot->yAxis);
    VxPlot::addLayerOnTop(plot, layer);
    t->setLayer(layer);
    return t;
}

// The marker goes on "legendlayer", which vxOscCreateLegendsAndConnect adds to the overview before
// creating the two markers. It starts hidden, with square ends on both sides, in top-axis and
// y-axis coordinates.
QCPItemLine *overviewMarker(QCustomPlot *plot)
{
    auto *line = new QCPItemLine(plot);
    line->setLayer(QStringLiteral("legendlayer"));
    line->setPen(QPen(QBrush(Qt::white), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QCPLineEnding end(QCPLineEnding::esSquare, 8, 10, false);
    line->setHead(end);
    line->setTail(end);
    line->setVisible(false);
    line->start->setAxes(plot->xAxis2, plot->yAxis);
    line->end->setAxes(plot->xAxis2, plot->yAxis);
    return line;
}

} // namespace

// The fonts with weight 75 are bold variants; all fonts are made once here and shared by every
// widget the build steps create.
OscilloscopeWidget::OscilloscopeWidget(CtrlPanelFrame *ctrlPanelFrame, OscUnitTreeFrame *oscUnitTreeFrame,
                                       QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_OscilloscopeWidget)
    , font9(QStringLiteral("Arial"), 9)
    , font8Bold(QStringLiteral("Arial"), 8, 75)
    , font7(QStringLiteral("Arial"), 7)
    , font11(QStringLiteral("Arial"), 11)
    , font9Bold(QStringLiteral("Arial"), 9, 75)
    , mpCtrlPanelFrame(ctrlPanelFrame)
    , mpOscUnitTreeFrame(oscUnitTreeFrame)
{
    // Registers the image resources before setupUi and the later build steps load icons from ":/"
    // paths.
    velkorInitResources();
    ui->setupUi(this);
    // With collapsing disabled, neither the analog nor the digital plot can be dragged down to
    // zero height.
    ui->splitter->setChildrenCollapsible(false);
    // The trigger status label starts disabled.
    ui->Triggerstatuslabel->setEnabled(false);

    // The LED timer gets a 500 ms interval here but is neither connected nor started in this
    // constructor.
    mpLedTimer = new QTimer(this);
    mpLedTimer->setInterval(500);
    mpAutoSaveTimer = new QTimer(this);
    mpAutoSaveTimer->setInterval(30000);
    // Fires every 30 s once started. UniqueConnection stops a repeated connect from saving twice
    // per timeout.
    connect(mpAutoSaveTimer, &QTimer::timeout, this, &OscilloscopeWidget::SaveRecinTempFile, Qt::UniqueConnection);
    ui->pushButton_o_view->setEnabled(false);

    // The trigger area keeps the width the control column leaves beside the
    // expand strip.
    ui->widget->setFixedWidth(ui->controlFrame->maximumWidth() - ui->expandFrame->maximumWidth());
}

// Only logs; the child widgets and timers are parented to the page.
OscilloscopeWidget::~OscilloscopeWidget()
{
    qDebug() << "OscilloscopeWidget: destroying the page";
}

// ---------------------------------------------------------------- tool box

void OscilloscopeWidget::vxOscCreateGraphToolBox()
{
    // Set on the page, so the style cascades to every group box in the tool box. The top padding
    // leaves room for the centred title.
    setStyleSheet(QStringLiteral("QGroupBox{border: 1px solid gray;border-radius:4px;padding-top: 15px;}"
                                 "                 QGroupBox::title {subcontrol-position: top center; }"));
    // The column installed on controlFrame; the six group boxes are added to it at the end, top to
    // bottom.
    auto *column = new QVBoxLayout(ui->controlFrame);
    const QString plain = QStringLiteral("color:#636363");
    const QString grey = QStringLiteral("color:gray");
    const QString field = QStringLiteral("background-color:transparent; color:#636363");
    const QString value = QStringLiteral("background-color:white; color:#636363");

    // Graph: the three view buttons.
    mpGraphGroupBox = group(tr("Graph"), font9);
    mpAnalogViewBtn = iconButton(QStringLiteral("Analog View"), this, ":/analogwtd.png", 25);
    mpAnalogViewBtn->setToolTip(tr("Displays analaog output"));
    mpAnalogCaptionLabel = caption(tr("Analog"), font9, plain);
    mpAnalogCaptionLabel->setAlignment(Qt::AlignCenter);
    mpDigitalViewBtn = iconButton(QStringLiteral("Digital View"), this, ":/digitalwtd.png", 25);
    mpDigitalViewBtn->setToolTip(tr("Displays digital output"));
    mpDigitalCaptionLabel = caption(tr("Digital"), font9, plain);
    mpDigitalCaptionLabel->setAlignment(Qt::AlignCenter);
    mpAnalogDigitalViewBtn = iconButton(QStringLiteral("Analog/Digital View"), this, ":/analogdigitalwtp.png", 25);
    mpAnalogDigitalViewBtn->setToolTip(tr("Displays Analog/Digital output"));
    mpAnalogDigitalCaptionLabel = caption(QStringLiteral("A/D"), font9, plain);
    mpAnalogDigitalCaptionLabel->setAlignment(Qt::AlignCenter);
    // Starts the page in combined mode: all three view flags, the icons and both plot containers
    // are set. It has to come after all three view buttons exist, because showView touches each of
    // them.
    vxUISlotDisplayDigitalAnalogClicked();
    auto *graphRow = new QHBoxLayout(mpGraphGroupBox);
    graphRow->setContentsMargins(0, 0, 0, 0);
    graphRow->addLayout(buttonColumn(mpAnalogViewBtn, mpAnalogCaptionLabel, 5));
    graphRow->addLayout(buttonColumn(mpDigitalViewBtn, mpDigitalCaptionLabel, 5));
    graphRow->addLayout(buttonColumn(mpAnalogDigitalViewBtn, mpAnalogDigitalCaptionLabel, 5));

    // Zoom: bar between the zoom buttons, navigation below.
    mpZoomGroupBox = group(tr("Zoom"), font9);
    // The range 0..4 gives five zoom positions, one step per page step. The slider starts disabled
    // along with both zoom buttons.
    mpZoomSlider = new QSlider(Qt::Horizontal);
    mpZoomSlider->setToolTip(tr("Zoom progressbar,steps according to zoom level"));
    mpZoomSlider->setRange(0, 4);
    mpZoomSlider->setPageStep(1);
    mpZoomSlider->setEnabled(false);
    mpBack2Btn = iconButton(QStringLiteral("Back 2"), this, ":/reverse_fast_default_new.png", 20);
    mpBackBtn = iconButton(QStringLiteral("Back"), this, ":/reverse_default_new.png", 20);
    mpForwardBtn = iconButton(QStringLiteral("Forward"), this, ":/forward_default_new.png", 20);
    mpForward2Btn = iconButton(QStringLiteral("Forward 2"), this, ":/forward_fast_default_new.png", 20);
    mpZoomInBtn = iconButton(QStringLiteral("Zoom In"), this, ":/zoomin_default.png", 25);
    mpZoomInBtn->setStyleSheet(grey);
    mpZoomInBtn->setToolTip(tr("Zooms In the Graph"));
    mpZoomInBtn->setEnabled(false);
    mpZoomOutBtn = iconButton(QStringLiteral("Zoom Out"), this, ":/zoomout_default.png", 25);
    mpZoomOutBtn->setStyleSheet(grey);
    mpZoomOutBtn->setToolTip(tr("Zooms Out the Graph"));
    mpZoomOutBtn->setEnabled(false);
    auto *zoomRows = new QVBoxLayout(mpZoomGroupBox);
    auto *zoomRow = new QHBoxLayout;
    zoomRow->addWidget(mpZoomOutBtn);
    zoomRow->addWidget(mpZoomSlider);
    zoomRow->addWidget(mpZoomInBtn);
    auto *navRow = new QHBoxLayout;
    // The navigation row holds fast-back, back, forward and fast-forward, left to right.
    for (VXButton *b : {mpBack2Btn, mpBackBtn, mpForwardBtn, mpForward2Btn})
        navRow->addWidget(b);
    zoomRows->addLayout(zoomRow);
    zoomRows->addLayout(navRow);

    // Set Sampling Time.
    mpSamplingTimeGroupBox = group(tr("Set Sampling Time"), font9);
    mpSamplingTimeEdit = new QLineEdit;
    mpSamplingTimeEdit->setFont(font9);
    mpSamplingTimeEdit->setStyleSheet(QStringLiteral("background-color:white"));
    mpSamplingTimeEdit->setToolTip(tr("Data from unit will be retrieved at this interval."));
    // Accepts integers only, and the maximum length of 5 limits the entry to at most five
    // characters.
    mpSamplingTimeEdit->setValidator(new QIntValidator(mpSamplingTimeEdit));
    mpSamplingTimeEdit->setMaxLength(5);
    mpSamplingMsecLabel = caption(tr("msec"), font9, QStringLiteral("background-color:transparent;color:#636363"));
    mpSamplingMsecLabel->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    auto *samplingRow = new QHBoxLayout(mpSamplingTimeGroupBox);
    samplingRow->setContentsMargins(4, 4, 4, 4);
    samplingRow->addWidget(mpSamplingTimeEdit, 0);
    samplingRow->addWidget(mpSamplingMsecLabel, 2, Qt::AlignLeft);
    mpSamplingTimeGroupBox->setFont(font9);

    // Slowest Device.
    mpSlowestDeviceGroupBox = group(tr("Slowest Device"), font9);
    // The Response Time, Units and Mode captions have fixed widths so the value labels in the
    // three rows line up.
    mpResponseTimeLabel = caption(tr("Response Time"), font9, field);
    mpResponseTimeLabel->setFixedWidth(95);
    mpResponseTimeValueLabel = caption(QString(), font9, value);
    mpResponseTimeValueLabel->setMaximumHeight(20);
    mpResponseMsecLabel = caption(tr("msec"), font9, field);
    mpUnitsLabel = caption(tr("Units"), font9, field);
    mpUnitsLabel->setFixedWidth(50);
    mpSlowestUnitValueLabel = caption(QString(), font9, value);
    mpSlowestUnitValueLabel->setFixedWidth(120);
    // The unit and mode values keep a fixed width of 120 pixels even though their policy is
    // Expanding.
    mpSlowestUnitValueLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mpModeLabel = caption(tr("Mode"), font9, field);
    mpModeLabel->setFixedWidth(50);
    mpSlowestModeValueLabel = caption(QString(), font9, value);
    mpSlowestModeValueLabel->setFixedWidth(120);
    mpSlowestModeValueLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *slowRows = new QVBoxLayout(mpSlowestDeviceGroupBox);
    auto *responseRow = new QHBoxLayout;
    responseRow->addWidget(mpResponseTimeLabel);
    responseRow->addWidget(mpResponseTimeValueLabel);
    responseRow->addWidget(mpResponseMsecLabel);
    auto *unitRow = new QHBoxLayout;
    unitRow->setContentsMargins(0, 0, 0, 0);
    unitRow->addWidget(mpUnitsLabel, 0);
    unitRow->addWidget(mpSlowestUnitValueLabel, 1, Qt::AlignLeft);
    auto *modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->addWidget(mpModeLabel, 0);
    modeRow->addWidget(mpSlowestModeValueLabel, 1, Qt::AlignLeft);
    slowRows->addLayout(responseRow);
    slowRows->addLayout(unitRow);
    slowRows->addLayout(modeRow);

    // File: name and details, then load, save, print.
    mpFileGroupBox = group(tr("File"), font9);
    mpFileNameEdit = new QLineEdit;
    mpFileNameEdit->setFont(font9);
    mpFileNameEdit->setStyleSheet(QStringLiteral("background-color:white"));
    mpFileDetailsBtn = iconButton(QStringLiteral("Forward Arrow"), this, ":/arrowbutton_default.png", 22);
    // The details arrow starts disabled.
    mpFileDetailsBtn->setEnabled(false);
    mpLoadBtn = iconButton(QStringLiteral("Load"), this, ":/load_default.png", 25);
    mpLoadBtn->setToolTip(tr("Loads already saved .rec file"));
    mpLoadCaptionLabel = caption(tr("Load"), font9, plain);
    mpSaveBtn = iconButton(QStringLiteral("Save"), this, ":/save_default.png", 25);
    mpSaveBtn->setToolTip(tr("Saves the graphs in .rec format"));
    // Save starts disabled, and its caption is grey to match.
    mpSaveBtn->setEnabled(false);
    mpSaveCaptionLabel = caption(tr("Save"), font9, grey);
    mpPrintBtn = iconButton(QStringLiteral("Print1"), this, ":/print_default.png", 25);
    mpPrintBtn->setToolTip(tr("Prints table/graph"));
    mpPrintCaptionLabel = caption(tr("Print"), font9, plain);
    for (QLabel *l : {mpLoadCaptionLabel, mpSaveCaptionLabel, mpPrintCaptionLabel})
        l->setAlignment(Qt::AlignHCenter);
    auto *fileRows = new QVBoxLayout(mpFileGroupBox);
    fileRows->setContentsMargins(5, 5, 5, 5);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(mpFileNameEdit);
    nameRow->addWidget(mpFileDetailsBtn);
    auto *fileButtons = new QHBoxLayout;
    fileButtons->setContentsMargins(0, 0, 0, 0);
    fileButtons->addLayout(buttonColumn(mpLoadBtn, mpLoadCaptionLabel, 0));
    fileButtons->addLayout(buttonColumn(mpSaveBtn, mpSaveCaptionLabel, 0));
    fileButtons->addLayout(buttonColumn(mpPrintBtn, mpPrintCaptionLabel, 0));
    fileRows->addLayout(nameRow);
    fileRows->addLayout(fileButtons);

    // Record: start/stop and pause/resume, then the PEBB switch and button.
    mpRecordGroupBox = group(tr("Record"), font9);
    // The only button built with flat = false, so Start keeps a raised frame.
    mpRecordStartBtn = iconButton(QStringLiteral("Record start"), this, ":/recStart.png", 20, false);
    mpRecordStartBtn->setToolTip(tr("Starts the recording and displaying the selected graphs"));
    mpRecordStartBtn->setEnabled(false);
    mpStartCaptionLabel = caption(tr("Start"), font9, grey);
    mpRecordPauseBtn = iconButton(QStringLiteral("Record pause"), this, ":/recPause.png", 20);
    mpRecordPauseBtn->setToolTip(tr("Pauses the displaying of selected graphs \nwhile recording continues in background"));
    mpRecordPauseBtn->setEnabled(false);
    mpPauseCaptionLabel = caption(tr("Pause"), font9, QStringLiteral("color:gray;"));
    mpPebbViewCheckBox = new QCheckBox(tr("Pebb View"));
    mpPebbViewCheckBox->setFont(font9);
    mpPebbViewCheckBox->setStyleSheet(plain);
    mpPebbBtn = new QPushButton(QStringLiteral("PEBB"));
    mpPebbBtn->setFont(font9);
    mpPebbBtn->setMaximumSize(55, 20);
    mpPebbBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mpPebbBtn->setStyleSheet(QStringLiteral("background-color: white;border: 1px solid gray; border-radius: 3px;"));
    auto *recordRows = new QVBoxLayout(mpRecordGroupBox);
    auto *recordButtons = new QHBoxLayout;
    // Each button and caption pair goes into a parentless holder widget, which becomes owned once
    // recordButtons is installed via recordRows on the group box.
    for (auto pair : {std::make_pair(mpRecordStartBtn, mpStartCaptionLabel),
                      std::make_pair(mpRecordPauseBtn, mpPauseCaptionLabel)}) {
        auto *holder = new QWidget;
        auto *col = new QVBoxLayout(holder);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(pair.first, 1, Qt::AlignCenter);
        col->addWidget(pair.second, 1, Qt::AlignCenter);
        recordButtons->addWidget(holder);
    }
    auto *pebbRow = new QHBoxLayout;
    // Small spacers indent the PEBB check box and separate it from the PEBB button.
    pebbRow->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    pebbRow->addWidget(mpPebbViewCheckBox);
    pebbRow->addItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    pebbRow->addWidget(mpPebbBtn);
    recordRows->addLayout(recordButtons);
    recordRows->addLayout(pebbRow);
    // onLangTranslation chooses the Pause or Resume caption from this flag, so it must start false
    // to match the "Pause" text given above.
    isPaused = false;

    // Fixes the top-to-bottom order of the tool box: Graph, Zoom, Sampling Time, Slowest Device,
    // File, Record.
    for (QGroupBox *g : {mpGraphGroupBox, mpZoomGroupBox, mpSamplingTimeGroupBox, mpSlowestDeviceGroupBox,
                         mpFileGroupBox, mpRecordGroupBox})
        column->addWidget(g, 0);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    // Gives the control column the same background colour as the settings bar.
    ui->controlFrame->setStyleSheet(QStringLiteral("background-color: #c4d6e8"));
}

// ------------------------------------------------------------------ header

QString OscilloscopeWidget::settingsLinkText() const
{
    // The href "Set" is what onLinkActivated checks for. Because the translated word sits inside
    // the anchor, onLangTranslation rebuilds the whole string through this method.
    return QStringLiteral("<a href=\"Set\">") + tr("Settings") + QStringLiteral("</a>");
}

void OscilloscopeWidget::vxOscCreateHeader()
{
    // Fills the widget_o_settings host that setupUi left empty.
    auto *row = new QHBoxLayout(ui->widget_o_settings);
    mpLedLabel = new QLabel;
    mpLedLabel->setPixmap(QPixmap(QStringLiteral(":/led_grey.png")));
    mpFavoritesBtn = new QPushButton(tr("Favorites"));
    mpSettingsBtn = new VXButton(QStringLiteral("Settings"), this);
    mpSettingsBtn->setFlat(true);
    mpSettingsBtn->setIcon(QIcon(QStringLiteral(":/Settings.png")));
    mpSettingsLinkLabel = new QLabel(settingsLinkText());
    mpSettingsLinkLabel->setFont(font9);
    mpSettingsLinkLabel->setTextFormat(Qt::RichText);
    // With external opening off, a click only emits linkActivated and goes to onLinkActivated.
    mpSettingsLinkLabel->setOpenExternalLinks(false);
    connect(mpSettingsLinkLabel, &QLabel::linkActivated, this, &OscilloscopeWidget::onLinkActivated);
    auto *separator = new QLabel(QStringLiteral("<img src=\":/bg_linev.png\">"));
    // The separator's height is read once from the settings bar's current height and does not
    // follow later resizes.
    separator->setFixedHeight(ui->settingsFrame->height());
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    row->setContentsMargins(1, 1, 1, 1);
    row->addItem(new QSpacerItem(2, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(mpFavoritesBtn);
    row->addWidget(mpSettingsBtn);
    row->addWidget(mpSettingsLinkLabel);
    row->addWidget(separator);
    row->addWidget(mpLedLabel);
}

// ------------------------------------------------------------------- plots

void OscilloscopeWidget::vxOscSetupAnalogPlot()
{
    // The analog plot has a black background, no grids, and white axis pens and tick labels.
    QCustomPlot *plot = mpAnalogPlot = new QCustomPlot;
    VxPlot::setColor(plot, QColor(QStringLiteral("black")));
    gridOff({plot->xAxis, plot->xAxis2, plot->yAxis});
    for (QCPAxis *a : {plot->xAxis, plot->xAxis2, plot->yAxis})
        setAxisPens(a, axisPen());
    plot->yAxis->setTickLabelColor(QColor(QStringLiteral("white")));
    plot->xAxis->setTickLabelColor(QColor(QStringLiteral("white")));
    plot->xAxis2->setTickLabelColor(QColor(QStringLiteral("white")));

    // Starting window: y from 0 to 5, the clock axis ending now and reaching timeSpan seconds
    // back, and the top axis 0..timeSpan. For example, with timeSpan 60 the top axis runs 0..60.
    analogYMin = 0.0;
    analogYMax = 5.0;
    analogXMax = nowSeconds();
    analogXMin = analogXMax - timeSpan;
    analogX2Min = 0;
    analogX2Max = timeSpan;
    setTimeAxes(plot, analogXMin, analogXMax, analogX2Min, analogX2Max, true);
    VxPlot::setRange(plot->yAxis, analogYMin, analogYMax);
    // The hidden yAxis2 keeps a fixed 0..5 range. Range dragging is given to xAxis2 and yAxis2,
    // not to the visible yAxis.
    VxPlot::setRange(plot->yAxis2, 0, 5);
    plot->yAxis2->setVisible(false);
    plot->yAxis->setVisible(true);
    VxPlot::setRangeDragAxes(plot, plot->xAxis2, plot->yAxis2);

    placePlot(plot, ui->analogFrame);
    // A minimum height of 125 keeps each plot readable inside the non-collapsible splitter.
    ui->widget_analog->setMinimumHeight(125);
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OscilloscopeWidget::vxOscSetupDigitalPlot()
{
    QCustomPlot *plot = mpDigitalPlot = new QCustomPlot;
    gridOff({plot->xAxis, plot->xAxis2, plot->yAxis});
    VxPlot::setGridPen(plot->xAxis, axisPen());
    VxPlot::setSubGridPen(plot->xAxis, axisPen());
    VxPlot::setGridPen(plot->yAxis, axisPen());
    VxPlot::setSubGridPen(plot->yAxis, axisPen());
    VxPlot::setColor(plot, QColor(QStringLiteral("black")));
    // The digital plot's y tick labels are transparent and its ticks are switched off below, so
    // the levels show without numbers.
    plot->yAxis->setTickLabelColor(QColor(QStringLiteral("transparent")));
    plot->xAxis->setTickLabelColor(QColor(QStringLiteral("white")));
    plot->xAxis2->setTickLabelColor(QColor(QStringLiteral("white")));
    for (QCPAxis *a : {plot->xAxis, plot->xAxis2, plot->yAxis})
        setAxisPens(a, axisPen());
    plot->yAxis->setTicks(false);

    // Also creates the analog plot's cursor text, so vxOscSetupAnalogPlot must already have run.
    // The analog text is white, while the digital one starts hidden and empty.
    mpAnalogCursorText = cursorText(mpAnalogPlot, QStringLiteral("maplayer"));
    mpAnalogCursorText->setColor(QColor(QStringLiteral("white")));
    mpDigitalCursorText = cursorText(plot, QStringLiteral("maplayer_d"));
    mpDigitalCursorText->setVisible(false);
    mpDigitalCursorText->setText(QString());

    // The range 0.1 wider than 0..5 on each side keeps traces at the 0 and 5 levels off the plot
    // border.
    digitalYMin = -0.1;
    digitalYMax = 5.1;
    digitalXMax = nowSeconds();
    digitalXMin = digitalXMax - timeSpan;
    digitalX2Min = 0;
    digitalX2Max = timeSpan;
    setTimeAxes(plot, digitalXMin, digitalXMax, digitalX2Min, digitalX2Max, true);
    VxPlot::setRange(plot->yAxis, digitalYMin, digitalYMax);
    VxPlot::setRange(plot->yAxis2, digitalYMin, digitalYMax);

    placePlot(plot, ui->digitalFrame);
    ui->widget_digital->setMinimumHeight(125);
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The button sits in expandFrame's column. Its starting arrow matches the visible control column
// that onExpand toggles.
void OscilloscopeWidget::vxOscCreateExpandButton()
{
    mpExpandBtn = new VXButton(QStringLiteral("Expand"), ui->expandFrame);
    mpExpandBtn->setFlat(true);
    mpExpandBtn->setIcon(QIcon(QStringLiteral(":/ForwardArrow.png")));
    mpExpandBtn->setToolTip(tr("Expand"));
    mpExpandBtn->show();
    connect(mpExpandBtn, &QPushButton::clicked, this, &OscilloscopeWidget::onExpand);
    ui->verticalLayout_3->addWidget(mpExpandBtn);
    ui->verticalLayout_3->setContentsMargins(0, 0, 0, 0);
}

void OscilloscopeWidget::vxOscSetupOverviewPlot()
{
    QCustomPlot *plot = mpOverviewPlot = new QCustomPlot;
    // Only the overview plot gets this opacity setting.
    plot->setWindowOpacity(0.2);
    // Graphs of a long record are dense envelopes: drawn without antialiasing
    // they take half the time, and as one polyline per graph rather than a
    // line call per segment less again.
    plot->setNotAntialiasedElements(QCP::aePlottables);
    plot->setPlottingHint(QCP::phFastPolylines, false);
    VxPlot::setColor(plot, QColor(QStringLiteral("black")));
    gridOff({plot->xAxis, plot->xAxis2, plot->yAxis});
    for (QCPAxis *a : {plot->xAxis, plot->xAxis2, plot->yAxis}) {
        VxPlot::setGridPen(a, axisPen());
        VxPlot::setSubGridPen(a, axisPen());
        setAxisPens(a, axisPen());
    }
    plot->yAxis->setTickLabelColor(QColor(QStringLiteral("transparent")));
    plot->xAxis->setTickLabelColor(QColor(QStringLiteral("white")));
    plot->xAxis2->setTickLabelColor(QColor(QStringLiteral("white")));
    plot->xAxis->setTicks(true);
    plot->xAxis2->setTicks(true);

    // The overview's own window members; its axes, though, are set below from the analog window.
    overviewYMin = 0.0;
    overviewYMax = 5.0;
    overviewXMax = nowSeconds();
    overviewXMin = overviewXMax - 10;
    overviewX2Min = 0;
    overviewX2Max = timeSpan;
    // The overview starts on the analog plot's window; its own members
    // follow the record once the live display runs.
    setTimeAxes(plot, analogXMin, analogXMax, overviewX2Min, overviewX2Max, false);

    // The live graphs are drawn from a cached image on a layer just below theirs.
    plot->addLayer(QStringLiteral("overviewcache"), plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
    // Built on the overview plot, its top time axis and the layer name; this method keeps no
    // pointer to it.
    new OscOverviewCache(plot, plot->xAxis2, QStringLiteral("overviewcache"));

    // The overview fills legendFrame, the height-capped area under the plot splitter.
    placePlot(plot, ui->legendFrame);
}

// Toggles the control column and switches the arrow icon to match. When the frame is neither
// explicitly hidden nor visible, for example while the page itself is hidden, nothing changes.
void OscilloscopeWidget::onExpand()
{
    if (ui->controlFrame->isHidden()) {
        ui->controlFrame->show();
        mpExpandBtn->setIcon(QIcon(QStringLiteral(":/ForwardArrow.png")));
    } else if (ui->controlFrame->isVisible()) {
        ui->controlFrame->hide();
        mpExpandBtn->setIcon(QIcon(QStringLiteral(":/BackwardArrow.png")));
    }
}

// Recolours only the analog plot's y tick labels and replots it. vxUISlotSpeedComboChanged uses it
// to match the selected graph's colour.
void OscilloscopeWidget::vxOscSetTickLabelColor(const QColor &colour)
{
    mpAnalogPlot->yAxis->setTickLabelColor(colour);
    VxPlot::replot(mpAnalogPlot);
}

// ----------------------------------------------------------------- legends

QStandardItemModel *OscilloscopeWidget::newLegendModel()
{
    // Zero rows and seven columns, one per kLegendColumns entry. The page is its parent.
    return new QStandardItemModel(0, 7, this);
}

QTreeView *OscilloscopeWidget::newLegendView(QStandardItemModel *model)
{
    // Held by the page (hidden) until the unit-tree frame takes it into its
    // layout.
    auto *view = new QTreeView(this);
    view->hide();
    view->setStyleSheet(QStringLiteral("background-color:white"));
    view->setIndentation(5);
    // The narrow columns (a colour swatch of 25) are narrower than the
    // style's default minimum.
    view->header()->setMinimumSectionSize(20);
    // Given no model (the file legend), the view gets neither a model nor column widths.
    if (model) {
        view->setModel(model);
        for (int c = 0; c < 7; ++c)
            view->setColumnWidth(c, kLegendColumns[c].width);
    }
    return view;
}

void OscilloscopeWidget::setLegendHeaders(QStandardItemModel *model, int firstSection)
{
    // Column headers are set from firstSection onward. onLangTranslation passes 1 for the file
    // model, leaving its column 0 header unchanged.
    for (int c = firstSection; c < 7; ++c)
        model->setHeaderData(c, Qt::Horizontal, tr(kLegendColumns[c].header), Qt::EditRole);
}

void OscilloscopeWidget::vxOscCreateLegendsAndConnect()
{
    // The combo box is given the "Windows" style and a plain list view as its popup.
    ui->speedComboBox->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    ui->speedComboBox->setView(new QListView);

    // Window markers above everything on the overview.
    VxPlot::addLayerOnTop(mpOverviewPlot, QStringLiteral("legendlayer"));
    mpOverviewStartLine = overviewMarker(mpOverviewPlot);
    mpOverviewEndLine = overviewMarker(mpOverviewPlot);
    // Resets the zoom flag, the pen width (0, the thin setting) and both drag keys before any
    // connections are made.
    zoomSelected = false;
    penWidth = 0;
    dragStartKey = dragEndKey = 0.0;

    // A red dotted zero line across the analog plot. Its ends take the top axis's range at this
    // moment and are not updated here.
    mpAnalogZeroLine = new QCPItemLine(mpAnalogPlot);
    mpAnalogZeroLine->start->setAxes(mpAnalogPlot->xAxis2, mpAnalogPlot->yAxis);
    mpAnalogZeroLine->end->setAxes(mpAnalogPlot->xAxis2, mpAnalogPlot->yAxis);
    mpAnalogZeroLine->start->setCoords(mpAnalogPlot->xAxis2->range().lower, 0);
    mpAnalogZeroLine->end->setCoords(mpAnalogPlot->xAxis2->range().upper, 0);
    mpAnalogZeroLine->setPen(QPen(QBrush(Qt::red), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));

    // Three of the legend models get headers now. The file model gets none and its view no model;
    // onLangTranslation later sets the file model's headers from column 1.
    mpRs232LegendModel = newLegendModel();
    setLegendHeaders(mpRs232LegendModel, 0);
    mpRs232LegendView = newLegendView(mpRs232LegendModel);
    mpFileLegendModel = newLegendModel();
    mpFileLegendView = newLegendView(nullptr);
    mpRs485LegendModel = newLegendModel();
    setLegendHeaders(mpRs485LegendModel, 0);
    mpRs485LegendView = newLegendView(mpRs485LegendModel);
    mpTcpIpLegendModel = newLegendModel();
    setLegendHeaders(mpTcpIpLegendModel, 0);
    mpTcpIpLegendView = newLegendView(mpTcpIpLegendModel);

    // The default sampling interval of 250 ms is shown in the edit field.
    samplingInterval = 250;
    mpSamplingTimeEdit->setText(QString::number(samplingInterval));

    // A window of its own that closes with the page.
    mpOpenParamView = new QTreeView(this);
    mpOpenParamView->setWindowFlags(Qt::Window);
    mpOpenParamView->setFixedSize(600, 300);
    mpOpenParamView->setStyleSheet(QStringLiteral("background-color:white"));
    mpOpenParamView->setAlternatingRowColors(true);

    // Page connections, in the order of the wiring table.
    using W = OscilloscopeWidget;
    // Pressing a view button only swaps the icons at once. The click, on release over the button,
    // runs showView.
    connect(mpAnalogViewBtn, &QPushButton::pressed, this, &W::vxUISlotDisplayAnalogBtnPressed);
    connect(mpDigitalViewBtn, &QPushButton::pressed, this, &W::vxUISlotDisplayDigitalBtnPressed);
    connect(mpAnalogDigitalViewBtn, &QPushButton::pressed, this, &W::vxUISlotDisplayDigitalAnalogBtnPressed);
    connect(mpAnalogViewBtn, &QPushButton::clicked, this, &W::vxUISlotDisplayAnalogClicked);
    connect(mpDigitalViewBtn, &QPushButton::clicked, this, &W::vxUISlotDisplayDigitalClicked);
    connect(mpAnalogDigitalViewBtn, &QPushButton::clicked, this, &W::vxUISlotDisplayDigitalAnalogClicked);
    connect(this, &W::vxUISigCtrlPnlUnitName, this, &W::vxUISlotCtrlPnlUnitNameSent);
    // QOverload selects the int overload of currentIndexChanged.
    connect(ui->speedComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &W::vxUISlotSpeedComboChanged);
    connect(mpSettingsBtn, &QPushButton::clicked, this, &W::vxUISlotOsciSettingsClicked);
    vxOscConnectTrigger();
    // Status 1 is shown through TriggerStatus::text until the trigger logic changes it.
    triggerStatus = 1;
    ui->Triggerstatuslabel->setText(triggerStatusText(triggerStatus));
    connect(mpPebbBtn, &QPushButton::released, this, &W::vxUISLotOpenParameterLabelReleased);
    vxOscConnectUnitTrees();
    vxOscCreateSaveAndPrint();
    vxOscConnectRecording();
    vxOscCreateRangeEditors();
    vxOscCreatePebbViews();
    loadparameters();
}

// --------------------------------------------------------------- view mode

void OscilloscopeWidget::setViewIcons(int mode)
{
    // The three view buttons in the same column order as kViewIcons.
    VXButton *buttons[3] = {mpAnalogViewBtn, mpDigitalViewBtn, mpAnalogDigitalViewBtn};
    for (int b = 0; b < 3; ++b)
        buttons[b]->setIcon(QIcon(QString::fromLatin1(kViewIcons[mode][b])));
}

// Exactly one button gets its view flag set. The icons follow the mode, and the mode is stored in
// viewMode.
void OscilloscopeWidget::showView(int mode)
{
    mpAnalogViewBtn->setAnalogViewFlag(mode == 0);
    mpDigitalViewBtn->setDigitalViewFlag(mode == 1);
    mpAnalogDigitalViewBtn->setAnalogDigitalViewFlag(mode == 2);
    setViewIcons(mode);
    // Mode 0 hides the digital plot, mode 1 hides the analog plot, and mode 2 shows both.
    ui->widget_analog->setHidden(mode == 1);
    ui->widget_digital->setHidden(mode == 0);
    viewMode = mode;
}

void OscilloscopeWidget::vxUISlotDisplayAnalogBtnPressed() { setViewIcons(0); }
void OscilloscopeWidget::vxUISlotDisplayDigitalBtnPressed() { setViewIcons(1); }
void OscilloscopeWidget::vxUISlotDisplayDigitalAnalogBtnPressed() { setViewIcons(2); }

void OscilloscopeWidget::vxUISlotDisplayAnalogClicked()
{
    qDebug() << "display only analog signals";
    showView(0);
}

void OscilloscopeWidget::vxUISlotDisplayDigitalClicked()
{
    qDebug() << "display only digital signals";
    showView(1);
}

void OscilloscopeWidget::vxUISlotDisplayDigitalAnalogClicked() { showView(2); }

// ------------------------------------------------------------ y-axis range

void OscilloscopeWidget::vxUISlotSpeedComboChanged(int index)
{
    // yAxisSignalList maps a combo index to a signal row. An index of −1 (empty combo) or one past
    // the list, or a text that reads as a negative number, falls back to row 0.
    int signalRow = 0;
    if (index >= 0 && index < yAxisSignalList.size())
        signalRow = qMax(0, yAxisSignalList.at(index).toInt());

    QStandardItemModel *model;
    int unitRow;
    QString key;
    // The key names the graph: "unit:signal" for a loaded file, or "interface:unit:signal" when
    // live, for example "RS485:1:3". Any interface other than RS232 or RS485 uses the TCP/IP
    // model.
    if (fileLoaded) {
        model = mpFileLegendModel;
        unitRow = fileClickedIndex.row();
        key = QString::number(unitRow) + QLatin1Char(':') + QString::number(signalRow);
    } else {
        model = lastTreeInterface == QLatin1String("RS232")   ? mpRs232LegendModel
                : lastTreeInterface == QLatin1String("RS485") ? mpRs485LegendModel
                                                              : mpTcpIpLegendModel;
        unitRow = unitTreeIndex.row();
        key = lastTreeInterface + QLatin1Char(':') + QString::number(unitRow) + QLatin1Char(':')
              + QString::number(signalRow);
    }

    // The unit is a top-level row, and the signal is its child. Columns 5 and 6 (Min, Max) give
    // the range; an empty cell reads as 0.
    const QModelIndex unit = model->index(unitRow, 0);
    const double min = unit.isValid() ? model->index(signalRow, 5, unit).data().toDouble() : 0.0;
    const double max = unit.isValid() ? model->index(signalRow, 6, unit).data().toDouble() : 0.0;
    // An absent row or an empty or inverted range would leave no readable
    // scale: the axes keep the range they have.
    if (max > min) {
        VxPlot::setRange(mpAnalogPlot->yAxis, min, max);
        VxPlot::setRange(mpDigitalPlot->yAxis, min, max);
    } else {
        qDebug() << "Y-Axis: no range for" << key << min << max << "- range kept";
    }

    // File graphs follow the live analog graphs on the analog plot. With 4 live graphs, file
    // position 2 is graph 6.
    const QStringList &graphs = fileLoaded ? fileAnalogGraphList : analogGraphList;
    const int position = graphs.indexOf(key);
    if (position >= 0) {
        const int graphIndex = fileLoaded ? liveAnalogGraphCount + position : position;
        // If no graph exists at that index, the tick-label colour stays as it is.
        if (QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, graphIndex))
            vxOscSetTickLabelColor(graph->pen().color());
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpDigitalPlot);
}

// Rebuilds the combo box from the RS232 model's top-level row 1 only. Clearing it fires
// currentIndexChanged(−1), so vxUISlotSpeedComboChanged runs with signal row 0, and the first
// addItem fires it again with 0.
void OscilloscopeWidget::vxUISlotDisplayYscaleCombo()
{
    ui->speedComboBox->clear();
    const QModelIndex unit = mpRs232LegendModel->index(1, 0);
    if (!unit.isValid())
        return;
    // Stops at the first child row that gives an invalid index, so every signal name in column 2
    // is added once.
    for (int r = 0;; ++r) {
        const QModelIndex name = mpRs232LegendModel->index(r, 2, unit);
        if (!name.isValid())
            break;
        ui->speedComboBox->addItem(name.data().toString());
    }
}

// -------------------------------------------------------------- appearance

QList<QCustomPlot *> OscilloscopeWidget::plots() const
{
    // The analog, digital and overview plots, in that order, for the appearance slots that treat
    // all three alike.
    return {mpAnalogPlot, mpDigitalPlot, mpOverviewPlot};
}

// Stores the width and applies it to every graph. Overview graph i passes its pen on to analog
// graph i, if that graph exists. A width of 0 gives Qt's one-pixel cosmetic pen; 3 is the fat
// setting.
void OscilloscopeWidget::applyPenWidth(int width)
{
    penWidth = width;
    for (int i = 0; i < mpOverviewPlot->graphCount(); ++i) {
        QPen pen = mpOverviewPlot->graph(i)->pen();
        pen.setWidth(penWidth);
        mpOverviewPlot->graph(i)->setPen(pen);
        if (QCPGraph *twin = VxPlot::graphAt(mpAnalogPlot, i))
            twin->setPen(pen);
    }
    // The digital plot's graphs keep their own colours and change only their width.
    for (int i = 0; i < mpDigitalPlot->graphCount(); ++i) {
        QPen pen = mpDigitalPlot->graph(i)->pen();
        pen.setWidth(penWidth);
        mpDigitalPlot->graph(i)->setPen(pen);
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
    VxPlot::replot(mpDigitalPlot);
}

void OscilloscopeWidget::vxUISlotThinBtnClicked() { applyPenWidth(0); }
void OscilloscopeWidget::vxUISlotFatBtnClicked() { applyPenWidth(3); }

namespace {
// The threshold is 127: grey 127 gives white, and 128 gives black.
QColor contrastColour(int grey)
{
    return grey <= 127 ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255);
}

// A dotted grid in the contrast colour for the given background grey.
QPen gridPen(int grey)
{
    QPen pen;
    pen.setColor(contrastColour(grey));
    pen.setStyle(Qt::DotLine);
    return pen;
}
} // namespace

// Turns on the x and y grids of all three plots with the given pen. It does not replot, so callers
// must.
void OscilloscopeWidget::applyGrid(const QPen &pen)
{
    for (QCustomPlot *plot : plots()) {
        for (QCPAxis *axis : {plot->yAxis, plot->xAxis}) {
            VxPlot::setGrid(axis, true);
            VxPlot::setGridPen(axis, pen);
        }
    }
}

// gridShown is remembered so that vxUISlotColorBarMoved re-applies a grid in the new contrast
// colour.
void OscilloscopeWidget::vxUISlotYesGridClicked(int grey)
{
    gridShown = true;
    applyGrid(gridPen(grey));
    for (QCustomPlot *plot : plots())
        VxPlot::replot(plot);
}

void OscilloscopeWidget::vxUISlotNoGridClicked()
{
    gridShown = false;
    for (QCustomPlot *plot : plots()) {
        VxPlot::setGrid(plot->xAxis, false);
        VxPlot::setGrid(plot->yAxis, false);
        VxPlot::replot(plot);
    }
}

// The White and Black buttons go through the colour-bar slot with the ends of the grey range.
void OscilloscopeWidget::vxUISlotWhiteClrClicked() { vxUISlotColorBarMoved(255); }
void OscilloscopeWidget::vxUISlotBlackClrClicked() { vxUISlotColorBarMoved(0); }

void OscilloscopeWidget::vxUISlotColorBarMoved(int grey)
{
    // Clamping keeps the QColor channels valid for any incoming value, for example 300 becomes
    // 255.
    grey = qBound(0, grey, 255);
    const QColor contrast = contrastColour(grey);
    for (QCustomPlot *plot : plots())
        VxPlot::setColor(plot, QColor(grey, grey, grey));

    // Starts from the analog plot's x tick pen, so every plot's axes take that width and style in
    // the contrast colour.
    QPen axis = mpAnalogPlot->xAxis->tickPen();
    axis.setColor(contrast);
    QPen marker;
    marker.setColor(contrast);
    marker.setWidthF(1.5);
    // Uses the same 128 threshold as contrastColour: a black handle on a light background, a white
    // one on a dark background.
    ui->splitter->setStyleSheet(grey >= 128 ? QStringLiteral(":handle{background-color: rgb(0, 0, 0);}")
                                            : QStringLiteral(":handle{background-color: rgb(255, 255, 255);}"));

    // While the Y-Axis combo names a signal, the value labels keep its colour.
    if (ui->speedComboBox->count() == 0)
        mpAnalogPlot->yAxis->setTickLabelColor(contrast);
    // The x tick labels of every plot follow the contrast colour. On the y side only the analog
    // labels do, and only when the combo box is empty.
    for (QCustomPlot *plot : plots()) {
        setAxisPens(plot->yAxis, axis);
        setAxisPens(plot->xAxis, axis);
        plot->xAxis->setTickLabelColor(contrast);
    }
    // The overview window markers become 1.5-pixel lines in the contrast colour.
    mpOverviewStartLine->setPen(marker);
    mpOverviewEndLine->setPen(marker);
    // The grid is re-coloured only if it is shown, so moving the bar never turns it on.
    if (gridShown)
        applyGrid(gridPen(grey));
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpDigitalPlot);
    VxPlot::replot(mpOverviewPlot);
}

// ------------------------------------------------------ links, small slots

void OscilloscopeWidget::onLinkActivated(const QString &link)
{
    // Only the "Set" link from settingsLinkText opens the dialog.
    if (link == QLatin1String("Set"))
        vxUISlotOsciSettingsClicked();
}

void OscilloscopeWidget::vxUISlotOsciSettingsClicked()
{
    // Does nothing while the settings dialog has not been assigned.
    if (mpOsciSettings)
        mpOsciSettings->show();
}

// Shows the file Pebb view when a file is loaded and the live one otherwise, closing the other
// view if it is enabled. showNormal restores a minimised view before raising it.
void OscilloscopeWidget::vxUISLotOpenParameterLabelReleased()
{
    qDebug() << "vxUISLotOpenParameterLabelReleased" << (fileLoaded ? "true" : "false");
    QWidget *shown = fileLoaded ? mpPebbViewFile : mpPebbView;
    QWidget *other = fileLoaded ? mpPebbView : mpPebbViewFile;
    if (other && other->isEnabled())
        other->close();
    if (shown) {
        shown->showNormal();
        shown->raise();
    }
}

// Only logs the unit name sent through vxUISigCtrlPnlUnitName.
void OscilloscopeWidget::vxUISlotCtrlPnlUnitNameSent(const QString &name)
{
    qDebug() << "unit name :" << name;
}

void OscilloscopeWidget::vxUISlotOpenParamClicked()
{
    mpOpenParamView->show();
}

// Stores the pointer as given.
void OscilloscopeWidget::vxUISetCustomerData(CustomerData *customerData)
{
    mpCustomerData = customerData;
}

void OscilloscopeWidget::onRaiseWidget()
{
    // Raises whichever Pebb views exist and are enabled; the null checks skip absent views.
    for (QWidget *view : {mpPebbView.data(), mpPebbViewFile.data()}) {
        if (view && view->isEnabled())
            view->raise();
    }
}

// ------------------------------------------------------------ value texts

QString OscilloscopeWidget::vxOscFormatValueWithPrefix(QString unit, QString value)
{
    // Only these units get a magnitude prefix; any other unit returns the value text unchanged.
    static const QStringList units = {"A", "W", "Nm", "V", "Hz", "Wh"};
    if (!units.contains(unit))
        return value;
    // The sign is removed for the comparisons and added back at the end, for example "-2500" with
    // "W" becomes "-2.5K".
    const bool negative = value.startsWith(QLatin1Char('-'));
    if (negative)
        value.remove(0, 1);

    struct Range
    {
        double divisor;
        const char *prefix;
    };
    // Divisors in descending order; the first one not greater than the value chooses the prefix.
    static const Range ranges[] = {{1e12, "T"}, {1e9, "G"}, {1e6, "M"}, {1e3, "K"}};
    // Text that does not parse reads as 0. That value, and any value under 1000, keeps the
    // original text without a prefix; infinities and NaN are skipped as well.
    const double v = value.toDouble();
    if (std::isfinite(v)) {
        for (const Range &r : ranges) {
            if (v < r.divisor)
                continue;
            // The decimals are cut to three digits, not rounded. For example 1234567 gives
            // 1.234567, which becomes "1.234M".
            const QString quotient = QVariant(v / r.divisor).toString();
            const int dot = quotient.indexOf(QLatin1Char('.'));
            value = dot < 0 ? quotient : quotient.left(dot) + QLatin1Char('.') + quotient.mid(dot + 1, 3);
            value += QLatin1String(r.prefix);
            break;
        }
    }
    return negative ? QLatin1Char('-') + value : value;
}

// ------------------------------------------------------------------ texts

QString OscilloscopeWidget::triggerStatusText(int status)
{
    // The label text for a trigger status comes from TriggerStatus.
    return TriggerStatus::text(status);
}

// Sets every translatable text again from tr(); the language argument is not used. The Start/Stop
// and Pause/Resume captions follow oscIdle and isPaused, and the file legend headers are
// re-applied from column 1.
void OscilloscopeWidget::onLangTranslation(int)
{
    qDebug() << "LANGUAGE TRANSLATION ENTERD";
    mpAnalogViewBtn->setToolTip(tr("Displays analaog output"));
    mpDigitalViewBtn->setToolTip(tr("Displays digital output"));
    mpAnalogDigitalViewBtn->setToolTip(tr("Displays Analog/Digital output"));
    mpZoomGroupBox->setTitle(tr("Zoom"));
    mpZoomSlider->setToolTip(tr("Zoom progressbar,steps according to zoom level"));
    mpZoomInBtn->setToolTip(tr("Zooms In the Graph"));
    mpZoomOutBtn->setToolTip(tr("Zooms Out the Graph"));
    mpSamplingTimeGroupBox->setTitle(tr("Set Sampling Time"));
    mpSamplingTimeEdit->setToolTip(tr("Data from unit will be retrieved at this interval."));
    mpSamplingMsecLabel->setText(tr("msec"));
    mpSlowestDeviceGroupBox->setTitle(tr("Slowest Device"));
    mpResponseTimeLabel->setText(tr("Response Time"));
    mpResponseMsecLabel->setText(tr("msec"));
    mpUnitsLabel->setText(tr("Units"));
    mpModeLabel->setText(tr("Mode"));
    mpFileGroupBox->setTitle(tr("File"));
    mpLoadBtn->setToolTip(tr("Loads already saved .rec file"));
    mpLoadCaptionLabel->setText(tr("Load"));
    mpSaveBtn->setToolTip(tr("Saves the graphs in .rec format"));
    mpSaveCaptionLabel->setText(tr("Save"));
    mpPrintBtn->setToolTip(tr("Prints table/graph"));
    mpPrintCaptionLabel->setText(tr("Print"));
    mpRecordGroupBox->setTitle(tr("Record"));
    mpRecordStartBtn->setToolTip(tr("Starts the recording and displaying the selected graphs"));
    mpFavoritesBtn->setText(tr("Favorites"));
    mpSettingsLinkLabel->setText(settingsLinkText());
    mpGraphGroupBox->setTitle(tr("Graph"));
    mpAnalogCaptionLabel->setText(tr("Analog"));
    mpDigitalCaptionLabel->setText(tr("Digital"));
    mpStartCaptionLabel->setText(oscIdle ? tr("Start") : tr("Stop"));
    mpPauseCaptionLabel->setText(isPaused ? tr("Resume") : tr("Pause"));
    mpRecordPauseBtn->setToolTip(tr("Pauses the displaying of selected graphs \nwhile recording continues in background"));
    mpPebbViewCheckBox->setText(tr("Pebb View"));
    ui->label_yaxis->setText(tr("Y-Axis"));
    ui->pushButton_o_view->setText(tr("Trigger"));
    ui->Triggerstatuslabel->setText(triggerStatusText(triggerStatus));
    mpPebbBtn->setText(tr("PEBB"));
    for (QStandardItemModel *m : {mpRs232LegendModel, mpRs485LegendModel, mpTcpIpLegendModel})
        setLegendHeaders(m, 0);
    setLegendHeaders(mpFileLegendModel, 1);
    qDebug() << "LANGUAGE TRANSLATION ENTERD END";
}
