// The oscilloscope page's unit-list frame: its form, headings as links, and
// their texts after a change of language.

#include "OscUnitTreeFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Heading texts in block order (RS232, RS485, TCP/IP, file); index i goes with the i-th label in
// setHeadings and retranslateUi. QT_TRANSLATE_NOOP only marks the strings for extraction, and
// translated() looks them up when they are used.
const char *const kHeadings[4] = {
    QT_TRANSLATE_NOOP("OscUnitTreeFrame", "Units on RS232"),
    QT_TRANSLATE_NOOP("OscUnitTreeFrame", "Units on RS485"),
    QT_TRANSLATE_NOOP("OscUnitTreeFrame", "Units on TCP/IP"),
    QT_TRANSLATE_NOOP("OscUnitTreeFrame", "Unit on File"),
};

// Uses the same context as the marks above; with a different context no translation would be found
// and the source text would come back.
QString translated(const char *text)
{
    return QCoreApplication::translate("OscUnitTreeFrame", text);
}

// The widgets of one block, filled by buildBlock.
struct Block
{
    // Each member is the address of a Ui_OscUnitTreeFrame field, so buildBlock can store what it
    // creates back into that field.
    QWidget **outer;
    QVBoxLayout **outerLayout;
    QFrame **strip;
    QHBoxLayout **stripLayout;
    QSpacerItem **leftSpacer;
    QPushButton **arrow;
    QLabel **label;
    QSpacerItem **midSpacer;
    QCheckBox **box;
    QSpacerItem **rightSpacer;
    QWidget **area;
    const char *names[8];   // outer, its layout, strip, strip layout, arrow, label, box, area
};

template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Builds one block into column: an outer widget holding the heading strip (5-pixel gap, arrow,
// label, stretching gap, check box, 10-pixel gap) above the expandable area. Items are added in
// this order, so their order here is their order on screen.
void buildBlock(QFrame *frame, QVBoxLayout *column, const Block &b)
{
    QWidget *outer = *b.outer = named(new QWidget(frame), b.names[0]);
    // The sheet is set on the outer widget but its selector is the strip's name, so it styles the
    // strip, e.g. "#frame_osc_rs232" for the first block.
    outer->setStyleSheet(QStringLiteral("#%1{background-color:rgb(206, 206, 206);border-radius:5px;}")
                             .arg(QLatin1String(b.names[2])));
    QVBoxLayout *outerLayout = *b.outerLayout = named(new QVBoxLayout(outer), b.names[1]);
    outerLayout->setSpacing(1);
    outerLayout->setContentsMargins(1, 1, 1, 1);

    QFrame *strip = *b.strip = named(new QFrame(outer), b.names[2]);
    // A fixed height keeps the strip at its size hint while the area below grows or shrinks.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Raised);
    QHBoxLayout *row = *b.stripLayout = named(new QHBoxLayout(strip), b.names[3]);
    row->setSpacing(1);
    row->setContentsMargins(1, 1, 1, 1);

    *b.leftSpacer = new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addItem(*b.leftSpacer);
    QPushButton *arrow = *b.arrow = named(new QPushButton(strip), b.names[4]);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The arrow stays icon-only and at most 25 pixels wide; retranslateUi clears any text on it.
    arrow->setMaximumWidth(25);
    QIcon icon;
    icon.addFile(QStringLiteral(":/Panel_DownArrow.png"), QSize(), QIcon::Normal, QIcon::Off);
    arrow->setIcon(icon);
    arrow->setIconSize(QSize(16, 16));
    arrow->setFlat(true);
    row->addWidget(arrow);
    QLabel *label = *b.label = named(new QLabel(strip), b.names[5]);
    // The label and the 252-pixel expanding spacer after it share the row's spare width, which
    // keeps the check box at the right end.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(label);
    *b.midSpacer = new QSpacerItem(252, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(*b.midSpacer);
    QCheckBox *box = *b.box = named(new QCheckBox(strip), b.names[6]);
    box->setIconSize(QSize(16, 16));
    row->addWidget(box);
    *b.rightSpacer = new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addItem(*b.rightSpacer);
    outerLayout->addWidget(strip);

    *b.area = named(new QWidget(outer), b.names[7]);
    // The area, created empty and with no layout, goes below the strip; the frame's constructor
    // hides it.
    outerLayout->addWidget(*b.area);
    column->addWidget(outer);
}

} // namespace

void Ui_OscUnitTreeFrame::setupUi(QFrame *frame)
{
    // A name the caller already gave the frame is kept.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("OscUnitTreeFrame"));
    frame->resize(400, 300);
    // The selector names no object of this frame (its name differs in one
    // letter's case); kept as it stands.
    frame->setStyleSheet(QStringLiteral("#OscUnittreeFrame{background-color:#efefef}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout_7 = named(new QVBoxLayout(frame), "verticalLayout_7");
    verticalLayout_7->setSpacing(1);
    verticalLayout_7->setContentsMargins(1, 1, 1, 1);

    // One entry per block, top to bottom; each pairs the Ui fields with the object names given to
    // them, in the order of Block::names.
    const Block blocks[4] = {
        {&widget_osc_rs232, &verticalLayout, &frame_osc_rs232, &horizontalLayout, &horizontalSpacer,
         &pushButton_osc_rs232, &label_osc_rs232, &horizontalSpacer_2, &pushButton_osc_rs232All,
         &horizontalSpacer_3, &widget_osc_rs232Exp,
         {"widget_osc_rs232", "verticalLayout", "frame_osc_rs232", "horizontalLayout", "pushButton_osc_rs232",
          "label_osc_rs232", "pushButton_osc_rs232All", "widget_osc_rs232Exp"}},
        {&widget_osc_rs485, &verticalLayout_2, &frame_osc_rs485, &horizontalLayout_2, &horizontalSpacer_4,
         &pushButton_osc_rs485, &label_osc_rs485, &horizontalSpacer_5, &pushButton_osc_rs485All,
         &horizontalSpacer_6, &widget_osc_rs485Exp,
         {"widget_osc_rs485", "verticalLayout_2", "frame_osc_rs485", "horizontalLayout_2", "pushButton_osc_rs485",
          "label_osc_rs485", "pushButton_osc_rs485All", "widget_osc_rs485Exp"}},
        {&widget_osc_tcpIp, &verticalLayout_3, &frame_osc_tcpIp, &horizontalLayout_3, &horizontalSpacer_7,
         &pushButton_osc_tcpIp, &label_osc_tcpIp, &horizontalSpacer_8, &pushButton_osc_tcpIpAll,
         &horizontalSpacer_9, &widget_osc_tcpIpExp,
         {"widget_osc_tcpIp", "verticalLayout_3", "frame_osc_tcpIp", "horizontalLayout_3", "pushButton_osc_tcpIp",
          "label_osc_tcpIp", "pushButton_osc_tcpIpAll", "widget_osc_tcpIpExp"}},
        {&widget_osc_uofile, &verticalLayout_5, &frame_osc_uofile, &horizontalLayout_5, &horizontalSpacer_10,
         &pushButton_osc_uofile, &label_osc_uofile, &horizontalSpacer_11, &pushButton_osc_fileAll,
         &horizontalSpacer_12, &widget_osc_uofileExp,
         {"widget_osc_uofile", "verticalLayout_5", "frame_osc_uofile", "horizontalLayout_5",
          "pushButton_osc_uofile", "label_osc_uofile", "pushButton_osc_fileAll", "widget_osc_uofileExp"}},
    };
    for (const Block &b : blocks)
        buildBlock(frame, verticalLayout_7, b);

    // The favourites widget comes after the four blocks, with a fixed height and an empty layout.
    widget_osc_fav = named(new QWidget(frame), "widget_osc_fav");
    widget_osc_fav->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    verticalLayout_6 = named(new QVBoxLayout(widget_osc_fav), "verticalLayout_6");
    verticalLayout_6->setSpacing(1);
    verticalLayout_6->setContentsMargins(1, 1, 1, 1);
    verticalLayout_7->addWidget(widget_osc_fav);
    // The expanding spacer takes any height left over, so the blocks stay packed at the top
    // instead of spreading out.
    verticalSpacer = new QSpacerItem(20, 83, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_7->addItem(verticalSpacer);

    // Sets plain headings; the OscUnitTreeFrame constructor replaces them with the link form right
    // after.
    retranslateUi(frame);
}

void Ui_OscUnitTreeFrame::retranslateUi(QFrame *)
{
    QLabel *labels[4] = {label_osc_rs232, label_osc_rs485, label_osc_tcpIp, label_osc_uofile};
    QCheckBox *boxes[4] = {pushButton_osc_rs232All, pushButton_osc_rs485All, pushButton_osc_tcpIpAll,
                           pushButton_osc_fileAll};
    QPushButton *arrows[4] = {pushButton_osc_rs232, pushButton_osc_rs485, pushButton_osc_tcpIp,
                              pushButton_osc_uofile};
    // Gives plain heading text, not the link form, and the same check box text to all four blocks.
    for (int i = 0; i < 4; ++i) {
        labels[i]->setText(translated(kHeadings[i]));
        boxes[i]->setText(translated(QT_TRANSLATE_NOOP("OscUnitTreeFrame", "Show Selected")));
        // Empties the arrow buttons so they show their icon only.
        arrows[i]->setText(QString());
    }
}

OscUnitTreeFrame::OscUnitTreeFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_OscUnitTreeFrame)
    , font(QStringLiteral("Arial"), 9)
{
    ui->setupUi(this);
    // Every block starts collapsed, showing only its heading strip.
    for (QWidget *area : {ui->widget_osc_rs232Exp, ui->widget_osc_rs485Exp, ui->widget_osc_tcpIpExp,
                          ui->widget_osc_uofileExp})
        area->hide();
    // Overwrites the plain headings from setupUi with link markup, so the labels can be clicked.
    setHeadings();
    // Only the labels and check boxes get the frame's font; the arrow buttons keep theirs.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_osc_rs232, ui->label_osc_rs485,
                                                       ui->label_osc_tcpIp, ui->label_osc_uofile,
                                                       ui->pushButton_osc_rs232All, ui->pushButton_osc_rs485All,
                                                       ui->pushButton_osc_tcpIpAll, ui->pushButton_osc_fileAll})
        w->setFont(font);
}

OscUnitTreeFrame::~OscUnitTreeFrame()
{
    // ui owns no widgets; they are the frame's children and QObject deletes them along with it.
    delete ui;
}

QString OscUnitTreeFrame::headingLink(const QString &heading)
{
    // The heading goes into the markup unescaped, so any '<' or '&' in a translation is read as
    // HTML.
    return QStringLiteral("<a style=\"color: black; text-decoration: none;\" href=\"Lang\">") + heading
           + QStringLiteral("</a>");
}

void OscUnitTreeFrame::setHeadings()
{
    QLabel *labels[4] = {ui->label_osc_rs232, ui->label_osc_rs485, ui->label_osc_tcpIp, ui->label_osc_uofile};
    // Same block order as kHeadings.
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(headingLink(translated(kHeadings[i])));
}

void OscUnitTreeFrame::onLangTranslation(int)
{
    // Calls setHeadings rather than retranslateUi, which would put back plain headings that are
    // not links.
    setHeadings();
    for (QCheckBox *box : {ui->pushButton_osc_rs232All, ui->pushButton_osc_rs485All, ui->pushButton_osc_tcpIpAll,
                           ui->pushButton_osc_fileAll})
        box->setText(translated(QT_TRANSLATE_NOOP("OscUnitTreeFrame", "Show Selected")));
}
