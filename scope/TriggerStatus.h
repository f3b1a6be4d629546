#pragma once

// The trigger status shown beside the page's "Trigger" button: its values
// and their label texts.

#include <QString>

namespace TriggerStatus {

enum Value { Configured = 0, NotActive = 1, Waiting = 2, Running = 3, Completed = 4 };

// Label of a status, translated in the page's context; any value outside
// 0..4 reads "Not Active".
QString text(int status);

} // namespace TriggerStatus
