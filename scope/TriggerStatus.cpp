// Label texts of the trigger status.
#include "TriggerStatus.h"

#include <QCoreApplication>

QString TriggerStatus::text(int status)
{
    // Ordered by the enum values, so a status indexes its label; each text is only marked here and
    // is translated on every call.
    static const char *const labels[] = {
        QT_TRANSLATE_NOOP("OscilloscopeWidget", "Configured"), QT_TRANSLATE_NOOP("OscilloscopeWidget", "Not Active"),
        QT_TRANSLATE_NOOP("OscilloscopeWidget", "Waiting..."), QT_TRANSLATE_NOOP("OscilloscopeWidget", "Running..."),
        QT_TRANSLATE_NOOP("OscilloscopeWidget", "Completed"),
    };
    // For example, status 7 or -1 reads label 1.
    const int i = status >= Configured && status <= Completed ? status : NotActive;
    return QCoreApplication::translate("OscilloscopeWidget", labels[i]);
}
