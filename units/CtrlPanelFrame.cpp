// The control-panel strip: initial state, re-translation and the enabling
// of single source-list entries.

#include "CtrlPanelFrame.h"

#include "CtrlPanelFrameForm.h"
#include "VelkorResources.h"

#include <QComboBox>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// Where the standard item model behind a QComboBox keeps an entry's flags.
constexpr int kItemFlagsRole = Qt::UserRole - 1;

// Writes the entry's whole flag set through the model's flags role. Enabling gives selectable and
// enabled, and disabling gives none, so the entry can't be picked from the popup while the current
// index stays as it is. Example: index 3 of a four-entry list is the Option entry.
void setEntryEnabled(QComboBox *list, bool enable, int index)
{
    if (index < 0 || index >= list->count())
        return;
    const int flags = enable ? int(Qt::ItemIsSelectable | Qt::ItemIsEnabled) : 0;
    list->setItemData(index, flags, kItemFlagsRole);
}

} // namespace

CtrlPanelFrame::CtrlPanelFrame(QWidget *parent)
    : QFrame(parent)
    , m_form(new Ui_CtrlPanelFrame)
    , m_font(QStringLiteral("Arial"), 9)
{
    // Runs before setupUi, which loads its icons from ":/" resource paths.
    velkorInitResources();
    m_form->setupUi(this);
    m_form->verticalLayout->setContentsMargins(0, 0, 0, 0);

    QLabel *name = m_form->label_driveName;
    name->setText(tr("No Unit"));
    name->setToolTip(tr("No Unit"));
    name->setStyleSheet(QStringLiteral("color:blue"));
    name->setEnabled(false);

    m_form->label_div->setText(QStringLiteral("<img src=\":/Divider.png\"/>"));
    // The height is read once here; later resizes of the strip leave the divider at it.
    m_form->label_div->setFixedHeight(m_form->widget_ctrls->height());

    const Ui_CtrlPanelFrame &f = *m_form;
    for (QWidget *w : std::initializer_list<QWidget *>{f.label_ctrlUnit, f.label_2, f.label_driveName, f.label_refval,
                                                        f.label_refSrc, f.label_suSource, f.referenceComboBox,
                                                        f.runStopComboBox})
        w->setFont(m_font);
    // Each list gets its own style instance, parented to the list so it goes when the list does;
    // if the factory returns null, the list keeps its default style.
    for (QComboBox *list : {m_form->referenceComboBox, m_form->runStopComboBox}) {
        // QWidget::setStyle does not take ownership.
        QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style) {
            style->setParent(list);
            list->setStyle(style);
        }
    }

    // Option, code 3, starts greyed out in both lists.
    setRunSourceItemEnabled(false, 3);
    setRefSourceItemEnabled(false, 3);
}

CtrlPanelFrame::~CtrlPanelFrame()
{
    delete m_form;
}

void CtrlPanelFrame::setRefSourceItemEnabled(bool enable, int index)
{
    setEntryEnabled(m_form->referenceComboBox, enable, index);
}

void CtrlPanelFrame::setRunSourceItemEnabled(bool enable, int index)
{
    setEntryEnabled(m_form->runStopComboBox, enable, index);
}

void CtrlPanelFrame::onLangTranslation(int)
{
    // The unit name falls back to "No Unit" only while the run/stop list is disabled; otherwise
    // the shown name stays.
    if (!m_form->runStopComboBox->isEnabled()) {
        m_form->label_driveName->setText(tr("No Unit"));
        m_form->label_driveName->setToolTip(tr("No Unit"));
    }
    m_form->label_2->setText(tr("Unit"));
    m_form->label_ctrlUnit->setText(tr("Control Panel"));
    m_form->label_refval->setText(tr("Ref value"));
    m_form->label_refSrc->setText(tr("Ref source"));
    m_form->label_suSource->setText(tr("Run/Stop source"));
    for (QComboBox *list : {m_form->referenceComboBox, m_form->runStopComboBox}) {
        // setItemText changes only the text, so entries greyed out earlier stay greyed after a
        // language change.
        for (int i = 0; i < Ui_CtrlPanelFrame::SourceCount; ++i)
            list->setItemText(i, tr(Ui_CtrlPanelFrame::sourceText(i)));
    }
}
