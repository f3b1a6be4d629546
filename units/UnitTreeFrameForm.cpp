// Builds the unit tree panel's form by hand, with the object names, sizes and
// style sheets the panel and its controller rely on.

#include "UnitTreeFrameForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One row of naming data per group: the suffix builds the widget, header, button, label and body
// object names, the two layout names are taken whole, title is the untranslated text and
// spacerWidth is the width hint of the header's trailing spacer.
struct GroupNames {
    const char *suffix;        // rs232, rs485, tcpip, file
    const char *groupLayout;
    const char *headerLayout;
    const char *title;
    int spacerWidth;
};

// Entry i names groups[i]. QT_TRANSLATE_NOOP only marks the titles for extraction under context
// "UnitTreeFrame"; retranslateUi translates them at run time. The RS232 row's spacer is 164 wide,
// the others 144.
const GroupNames kGroups[Ui_UnitTreeFrame::GroupCount] = {
    {"rs232", "verticalLayout", "horizontalLayout", QT_TRANSLATE_NOOP("UnitTreeFrame", "Units on RS232"), 164},
    {"rs485", "verticalLayout_2", "horizontalLayout_2", QT_TRANSLATE_NOOP("UnitTreeFrame", "Units on RS485"), 144},
    {"tcpip", "verticalLayout_3", "horizontalLayout_3", QT_TRANSLATE_NOOP("UnitTreeFrame", "Units on TCP/IP"), 144},
    {"file", "verticalLayout_4", "horizontalLayout_4", QT_TRANSLATE_NOOP("UnitTreeFrame", "Units on File"), 144},
};

} // namespace

// Builds a vertical stack of the four groups and a bottom spacer. Each group is a widget holding a
// fixed-height header frame (spacer, arrow button, expanding title, spacer) above an empty body
// widget. All pointers are kept in groups for the caller, while Qt parentage makes the frame own
// every widget.
void Ui_UnitTreeFrame::setupUi(QFrame *frame)
{
    // A name the caller set before this call is kept.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("UnitTreeFrame"));
    frame->resize(400, 300);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    verticalLayout_6 = new QVBoxLayout(frame);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout_6->setSpacing(1);
    verticalLayout_6->setContentsMargins(1, 1, 1, 1);

    for (int i = 0; i < GroupCount; ++i) {
        const GroupNames &n = kGroups[i];
        const QString suffix = QLatin1String(n.suffix);
        Group &g = groups[i];

        g.widget = new QWidget(frame);
        g.widget->setObjectName(QStringLiteral("widget_") + suffix);
        g.layout = new QVBoxLayout(g.widget);
        g.layout->setObjectName(QLatin1String(n.groupLayout));
        g.layout->setSpacing(1);
        g.layout->setContentsMargins(1, 1, 1, 1);

        g.header = new QFrame(g.widget);
        g.header->setObjectName(QStringLiteral("frame_") + suffix);
        g.header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        g.header->setFrameShape(QFrame::StyledPanel);
        g.header->setFrameShadow(QFrame::Raised);
        // The selector uses the object name set above, e.g. "#frame_rs485", so the grey rounded
        // background applies to the header alone and not to its arrow button or label.
        g.header->setStyleSheet(QStringLiteral("#frame_%1{background-color:rgb(206, 206, 206);border-radius:4px;}")
                                    .arg(suffix));
        g.headerLayout = new QHBoxLayout(g.header);
        g.headerLayout->setObjectName(QLatin1String(n.headerLayout));
        g.headerLayout->setSpacing(1);
        g.headerLayout->setContentsMargins(1, 1, 1, 1);
        g.headerLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

        g.arrow = new QPushButton(g.header);
        g.arrow->setObjectName(QStringLiteral("pushButton_") + suffix);
        g.arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // 16777215 is Qt's largest widget size, so only the width is capped, at 25.
        g.arrow->setMaximumSize(25, 16777215);
        g.arrow->setFlat(true);
        g.arrow->setIcon(QIcon(QStringLiteral(":/Panel_DownArrow.png")));
        g.arrow->setIconSize(QSize(16, 16));
        g.headerLayout->addWidget(g.arrow);

        g.title = new QLabel(g.header);
        g.title->setObjectName(QStringLiteral("label_") + suffix);
        g.title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        g.headerLayout->addWidget(g.title);
        g.headerLayout->addItem(new QSpacerItem(n.spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        g.layout->addWidget(g.header);

        g.body = new QWidget(g.widget);
        // Gives names such as "widget_tcpipExp".
        g.body->setObjectName(QStringLiteral("widget_%1Exp").arg(suffix));
        g.layout->addWidget(g.body);

        verticalLayout_6->addWidget(g.widget);
    }
    // The expanding vertical spacer keeps the groups at the top when the frame is taller than they
    // are.
    bottomSpacer = new QSpacerItem(20, 192, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_6->addItem(bottomSpacer);

    // Titles are set only here and in retranslateUi, so the labels stay empty until this call.
    retranslateUi(frame);
}

void Ui_UnitTreeFrame::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("UnitTreeFrame", "Frame"));
    // Each stored source text is looked up in context "UnitTreeFrame"; the titles exist only after
    // setupUi.
    for (int i = 0; i < GroupCount; ++i)
        groups[i].title->setText(QCoreApplication::translate("UnitTreeFrame", kGroups[i].title));
}

// There is no bounds check: group must lie in 0..GroupCount-1.
const char *Ui_UnitTreeFrame::titleSource(int group)
{
    return kGroups[group].title;
}
