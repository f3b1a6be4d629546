// What the controller calls on the parameter page, the comparison page and a
// unit's control module, kept in one place until those pages join the build.

#include "TabWidget.h"

#if __has_include("ControlModule.h")
#include "ControlModule.h"
#define VELKOR_HAS_CONTROL_MODULE 1
#endif

TreeModel *TabWidget::pageTreeModel() const
{
    return nullptr;
}

QStringList TabWidget::pageUnitInfo() const
{
    return QStringList();
}

void TabWidget::pageSetSendChangesDirectly(bool)
{
}

void TabWidget::pageSetUserLevel(int)
{
}

bool TabWidget::pageButtonEnabled(int) const
{
    return false;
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
