// In-place editing on the parameter page: the two-step commit of tree
// clicks and expand/collapse, and the direct commit before page actions.
#include "Parameters.h"

void Parameters::vxUISlotDestroyPrevWid()
{
    if (viewUpdating)
        return;
    if (!commitArmed) {
        commitArmed = true;
        return;
    }
    commitOpenEditor();
    commitArmed = false;
}

void Parameters::commitOpenEditor()
{
}
