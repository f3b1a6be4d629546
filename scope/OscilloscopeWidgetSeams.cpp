// Minimal forms of the entry points the recording, trigger and save parts of
// the page offer each other; each part replaces its own when it lands.

#include "OscilloscopeWidget.h"

#include "VxDataPaths.h"

#include <QDir>

QString OscilloscopeWidget::workingFilePath()
{
    return QDir(VxDataPaths::baseDir()).filePath(QStringLiteral("TEMP.peb"));
}

void OscilloscopeWidget::SaveRecinTempFile() {}

bool OscilloscopeWidget::saveRecording(const QString &, const QString &)
{
    return false;
}

void OscilloscopeWidget::vxUISlotSaveBtnClicked() {}
