// What the controller calls on the parameter page and a unit's control
// module, kept in one place.

#include "Parameters.h"
#include "TabWidget.h"

#if __has_include("ControlModule.h")
#include "ControlModule.h"
#define VELKOR_HAS_CONTROL_MODULE 1
#endif

TreeModel *TabWidget::pageTreeModel() const
{
    return moParameters ? moParameters->treeModel() : nullptr;
}

QStringList TabWidget::pageUnitInfo() const
{
    return moParameters ? moParameters->unitInfo() : QStringList();
}

void TabWidget::pageSetSendChangesDirectly(bool on)
{
    if (moParameters)
        moParameters->setSendChangesDirectly(on);
}

void TabWidget::pageSetUserLevel(int level)
{
    if (moParameters)
        moParameters->setUserLevel(level);
}

bool TabWidget::pageButtonEnabled(int button) const
{
    return moParameters && moParameters->buttonEnabled(button);
}

void TabWidget::markPanelUsed(ControlModule *module)
{
#ifdef VELKOR_HAS_CONTROL_MODULE
    if (module)
        module->panelUsed = true;
#else
    Q_UNUSED(module)
#endif
}

void TabWidget::deleteControlModule(ControlModule *module)
{
#ifdef VELKOR_HAS_CONTROL_MODULE
    delete module;
#else
    // No unit can be given a control module before its class exists.
    Q_ASSERT(!module);
#endif
}
