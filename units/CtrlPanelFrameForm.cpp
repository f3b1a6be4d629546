// Builds the control-panel strip's form by hand, left to right.

#include "CtrlPanelFrameForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The object name set here is what the "#name" selectors in this file's style sheets match.
template<typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Passing owner installs the layout on it, so widgets added later are laid out inside owner.
QHBoxLayout *row(QWidget *owner, const char *name)
{
    auto *l = new QHBoxLayout(owner);
    l->setObjectName(QLatin1String(name));
    l->setSpacing(1);
    l->setContentsMargins(1, 1, 1, 1);
    return l;
}

// Keeps exactly width pixels between neighbours.
void fixedGap(QHBoxLayout *l, int width)
{
    l->addItem(new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

// Three of these sit in the main row, and they share whatever width the fixed parts leave over.
void expandingGap(QHBoxLayout *l, int width)
{
    l->addItem(new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Flat buttons showing a 20 by 20 icon from the resource path given.
QPushButton *runButton(QWidget *parent, const char *name, const char *icon)
{
    auto *b = named<QPushButton>(parent, name);
    b->setFlat(true);
    b->setIcon(QIcon(QLatin1String(icon)));
    b->setIconSize(QSize(20, 20));
    return b;
}

// Adds SourceCount empty entries whose texts come later from sourceText by index. An entry's index
// is therefore its control-source code, the same numbering ControlBox::referenceSourceCode
// returns.
QComboBox *sourceList(QWidget *parent, const char *name)
{
    auto *c = named<QComboBox>(parent, name);
    c->setMaximumWidth(75);
    for (int i = 0; i < Ui_CtrlPanelFrame::SourceCount; ++i)
        c->addItem(QString());
    return c;
}

} // namespace

// Fills one row, horizontalLayout_6, from left to right: caption, divider, unit-name block, run
// buttons, reference value with its percent sign, reference source list and the run/stop block.
// retranslateUi runs last because it writes text into those widgets.
void Ui_CtrlPanelFrame::setupUi(QFrame *frame)
{
    frame->setObjectName(QStringLiteral("CtrlPanelFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    frame->setStyleSheet(QStringLiteral("#CtrlPanelFrame{border-radius:5px;}"));
    frame->setWindowIcon(QIcon(QStringLiteral(":/VXLogo.png")));

    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(1);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widget_ctrls = named<QWidget>(frame, "widget_ctrls");
    // A fixed vertical policy keeps the row at its hinted height.
    widget_ctrls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    widget_ctrls->setStyleSheet(QStringLiteral("#widget_ctrls{background-color: rgb(206, 206, 206); "
                                               "border-top-left-radius:4px; border-top-right-radius:4px;}"));
    horizontalLayout_6 = row(widget_ctrls, "horizontalLayout_6");

    fixedGap(horizontalLayout_6, 2);
    label_ctrlUnit = named<QLabel>(widget_ctrls, "label_ctrlUnit");
    label_ctrlUnit->setMaximumWidth(110);
    horizontalLayout_6->addWidget(label_ctrlUnit);
    fixedGap(horizontalLayout_6, 2);
    label_div = named<QLabel>(widget_ctrls, "label_div");
    horizontalLayout_6->addWidget(label_div);
    fixedGap(horizontalLayout_6, 2);

    widget_CUName = named<QWidget>(widget_ctrls, "widget_CUName");
    widget_CUName->setMaximumWidth(180);
    horizontalLayout = row(widget_CUName, "horizontalLayout");
    label_2 = named<QLabel>(widget_CUName, "label_2");
    label_2->setMaximumWidth(65);
    horizontalLayout->addWidget(label_2);
    fixedGap(horizontalLayout, 2);
    label_driveName = named<QLabel>(widget_CUName, "label_driveName");
    label_driveName->setMaximumWidth(120);
    horizontalLayout->addWidget(label_driveName);
    horizontalLayout_6->addWidget(widget_CUName);
    expandingGap(horizontalLayout_6, 10);

    widget_CUctrls = named<QWidget>(widget_ctrls, "widget_CUctrls");
    widget_CUctrls->setStyleSheet(QStringLiteral("#widget_CUctrls{background-color: none; border-radius:4px}"));
    horizontalLayout_2 = row(widget_CUctrls, "horizontalLayout_2");
    pushButton_rev = runButton(widget_CUctrls, "pushButton_rev", ":/motorBwd_default.png");
    pushButton_stop = runButton(widget_CUctrls, "pushButton_stop", ":/motorStop_default.png");
    pushButton_fwd = runButton(widget_CUctrls, "pushButton_fwd", ":/motorFwd_default.png");
    horizontalLayout_2->addWidget(pushButton_rev);
    horizontalLayout_2->addWidget(pushButton_stop);
    horizontalLayout_2->addWidget(pushButton_fwd);
    horizontalLayout_6->addWidget(widget_CUctrls);
    expandingGap(horizontalLayout_6, 10);

    label_refval = named<QLabel>(widget_ctrls, "label_refval");
    label_refval->setMaximumWidth(80);
    label_refval->setStyleSheet(QStringLiteral("#label_refval{color:rgb(75, 75, 75)}"));
    horizontalLayout_6->addWidget(label_refval);
    fixedGap(horizontalLayout_6, 2);
    speedEdit = named<QLineEdit>(widget_ctrls, "speedEdit");
    speedEdit->setMaximumWidth(40);
    // speedEdit keeps this Arial font at the default size, since CtrlPanelFrame's own font pass
    // leaves it out.
    speedEdit->setFont(QFont(QStringLiteral("Arial")));
    horizontalLayout_6->addWidget(speedEdit);
    label = named<QLabel>(widget_ctrls, "label");
    horizontalLayout_6->addWidget(label);
    fixedGap(horizontalLayout_6, 15);

    label_refSrc = named<QLabel>(widget_ctrls, "label_refSrc");
    label_refSrc->setMaximumWidth(80);
    label_refSrc->setStyleSheet(QStringLiteral("#label_refSrc{color:rgb(75, 75, 75)}"));
    horizontalLayout_6->addWidget(label_refSrc);
    fixedGap(horizontalLayout_6, 2);
    // The reference list sits straight in widget_ctrls, while the run/stop list is wrapped in
    // widget_cuSource with its label.
    referenceComboBox = sourceList(widget_ctrls, "referenceComboBox");
    horizontalLayout_6->addWidget(referenceComboBox);
    expandingGap(horizontalLayout_6, 25);

    widget_cuSource = named<QWidget>(widget_ctrls, "widget_cuSource");
    horizontalLayout_4 = row(widget_cuSource, "horizontalLayout_4");
    label_suSource = named<QLabel>(widget_cuSource, "label_suSource");
    label_suSource->setStyleSheet(QStringLiteral("#label_suSource{color:rgb(75,75, 75)}"));
    horizontalLayout_4->addWidget(label_suSource);
    fixedGap(horizontalLayout_4, 2);
    runStopComboBox = sourceList(widget_cuSource, "runStopComboBox");
    horizontalLayout_4->addWidget(runStopComboBox);
    horizontalLayout_6->addWidget(widget_cuSource);
    fixedGap(horizontalLayout_6, 2);

    verticalLayout->addWidget(widget_ctrls);
    retranslateUi(frame);
}

// The frame argument is not used. The lambda translates in the "CtrlPanelFrame" context, the same
// context sourceText marks its strings with, so the source-list texts are looked up where they
// were extracted.
void Ui_CtrlPanelFrame::retranslateUi(QFrame *)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("CtrlPanelFrame", text); };
    label_ctrlUnit->setText(tr("Control Panel"));
    label_2->setText(tr("Unit "));
    label_refval->setText(tr("Ref value"));
    // The percent sign also goes through translation, so a language file can replace it.
    label->setText(tr("%"));
    label_refSrc->setText(tr("Ref source"));
    label_suSource->setText(tr("Run/Stop source"));
    for (int i = 0; i < SourceCount; ++i) {
        referenceComboBox->setItemText(i, tr(sourceText(i)));
        runStopComboBox->setItemText(i, tr(sourceText(i)));
    }
}

// code must lie in 0 to SourceCount - 1, because the table is indexed without a check.
// QT_TRANSLATE_NOOP only marks the strings for extraction and leaves them untranslated, so callers
// pass the result through a translate call. For example, sourceText(2) gives "COM", and tr turns
// it into the current language's text.
const char *Ui_CtrlPanelFrame::sourceText(int code)
{
    static const char *const sources[SourceCount] = {
        QT_TRANSLATE_NOOP("CtrlPanelFrame", "Remote"), QT_TRANSLATE_NOOP("CtrlPanelFrame", "Keyboard"),
        QT_TRANSLATE_NOOP("CtrlPanelFrame", "COM"), QT_TRANSLATE_NOOP("CtrlPanelFrame", "Option")};
    return sources[code];
}
