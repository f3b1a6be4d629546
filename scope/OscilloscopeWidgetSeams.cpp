// Minimal forms of the entry points the recording, trigger and save parts of
// the page offer each other; each part replaces its own when it lands.

#include "OscilloscopeWidget.h"

void OscilloscopeWidget::vxUISlotSaveBtnClicked() {}
