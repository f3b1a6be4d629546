// The oscilloscope page's recording files: the working file "TEMP.peb" in the
// data folder, its header and saves, and the final save under a chosen name.
#include "OscilloscopeWidget.h"

#include "FreeText.h"
#include "Loadparameters.h"
#include "OscTriggerCapture.h"
#include "OscUnitDev.h"
#include "RecFileSave.h"
#include "SaveData.h"
#include "VxClock.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QTextStream>

namespace {

// Texts of a unit go into ";"-separated fields of one line.
QString field(const QString &text)
{
    return FreeTextValidator::strip(text);
}

} // namespace

QString OscilloscopeWidget::workingFilePath()
{
    // A single fixed name in the data folder, shared by every append and by the final copy.
    return QDir(VxDataPaths::baseDir()).filePath(QStringLiteral("TEMP.peb"));
}

Loadparameters *OscilloscopeWidget::loadparameters()
{
    // Created on first use, parented to this widget and connected once; later calls return the
    // same loader.
    if (!mpLoadparameters) {
        mpLoadparameters = new Loadparameters(this);
        connectLoader(mpLoadparameters);
    }
    return mpLoadparameters;
}

QList<OscUnitDev *> OscilloscopeWidget::recordUnits() const
{
    // Order is RS232, then RS485, then TCP/IP; unit number n + 1 in the header and in each record
    // block comes from this order.
    return rs232OscUnitDevList + rs485OscUnitDevList + tcpIpOscUnitDevList;
}

void OscilloscopeWidget::vxOscWriteHeader(QTextStream *stream)
{
    // Reset first, so a header without a PEBB-enabled unit leaves the record blocks without PEBB
    // lines.
    recordHasPebb = false;
    recordPebbUnit = nullptr;
    const QList<OscUnitDev *> units = recordUnits();
    *stream << VxClock::now().date().toString(QStringLiteral("M/d/yyyy")) << '\n';
    for (int n = 0; n < units.size(); ++n) {
        const QStringList &info = units.at(n)->unitInfo;
        const QString size = field(info.value(1));
        *stream << n + 1 << ';' << size.left(3) << ';' << size << ';' << field(info.value(11)) << ';'
                << field(OscTriggerCapture::descriptionFileName(info.value(8))) << ";\n";
    }
    if (mpPebbViewCheckBox && mpPebbViewCheckBox->isChecked()) {
        for (int n = 0; n < units.size(); ++n) {
            OscUnitDev *unit = units.at(n);
            if (!unit->isPebbEnabled())
                continue;
            recordHasPebb = true;
            recordPebbUnit = unit;
            // The lines name the PEBBs the recording stores, and the unit that
            // records them.
            const int count = unit->pebbPlan().count;
            const QStringList types = unit->pebbTypeTextsCopy();
            const QStringList builds = unit->pebbBuildTextsCopy();
            const QString file = field(OscTriggerCapture::descriptionFileName(unit->unitInfo.value(8)));
            // PEBB lines are numbered from 1 while types and builds are read from index 0; a
            // shorter list leaves its field empty.
            for (int i = 1; i <= count; ++i)
                *stream << "PEBB" << i << ';' << field(types.value(i - 1)) << ';' << field(builds.value(i - 1)) << ';'
                        << file << ';' << n + 1 << ";\n";
            // Only the first PEBB-enabled unit is written; later ones are ignored.
            break;
        }
    }
    for (int n = 0; n < units.size(); ++n) {
        *stream << "Time ;Unit " << n + 1 << ';';
        units.at(n)->writeColumnNames(stream);
        *stream << '\n';
    }
}

bool OscilloscopeWidget::appendToWorkingFile()
{
    const QList<OscUnitDev *> units = recordUnits();
    QFile file(workingFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Header and block go in one write; the header counts as written only
        // when that write succeeded.
        QString text;
        QTextStream stream(&text);
        // headerPending is cleared only by a successful write, so a failed write sends the header
        // again with the next block.
        if (headerPending)
            vxOscWriteHeader(&stream);
        for (int n = 0; n < units.size(); ++n)
            units.at(n)->writeRecordLines(&stream, n + 1);
        if (recordHasPebb && recordPebbUnit)
            recordPebbUnit->writePebbRecordLines(&stream);
        stream.flush();
        const QByteArray bytes = text.toUtf8();
        const qint64 before = file.size();
        if (file.write(bytes) == bytes.size() && file.flush()) {
            headerPending = false;
            workingFileFailureShown = false;
            return true;
        }
        // No partial line stays behind.
        qWarning() << "Working file: write failed:" << file.errorString();
        // Truncating to the size read before the write removes whatever part of the block did
        // reach the file.
        file.resize(before);
    } else {
        qWarning() << "Working file: cannot open" << file.fileName() << file.errorString();
    }

    QVector<quint64> recording;
    for (OscUnitDev *unit : units)
        recording.append(unit->recordingGeneration());
    // The message shows once per set of recording generations: repeated failures in the same
    // recording stay silent, while a new recording on any unit, or a failure after a successful
    // write, shows it again.
    if (!workingFileFailureShown || recording != workingFileFailureShownFor) {
        workingFileFailureShown = true;
        workingFileFailureShownFor = recording;
        VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"), tr("Invalid Filepath"),
                                     QMessageBox::Ok);
    }
    return false;
}

void OscilloscopeWidget::SaveRecinTempFile()
{
    qDebug() << "Automatic save started";
    // An automatic save only appends the current block to the working file.
    vxUIOpenSaveDialog(QString(), false);
    qDebug() << "SAVING REC FILE";
}

void OscilloscopeWidget::vxUIOpenSaveDialog(QString path, bool isFinal)
{
    // Three cases: a final save of a loaded recording stores its comment, a final save of a live
    // recording copies the working file to path, and any other call appends to the working file.
    if (isFinal && fileLoaded)
        vxOscSaveLoadedComment(saveDataDialog ? saveDataDialog->commentEdit->toPlainText() : QString());
    else if (isFinal)
        saveRecording(path, QString());
    else
        appendToWorkingFile();
}

bool OscilloscopeWidget::saveRecording(const QString &path, const QString &comment)
{
    // An empty path fails before anything is written; otherwise the last block is appended first,
    // and a failed append stops the copy.
    if (path.isEmpty() || !appendToWorkingFile())
        return false;
    QString error;
    if (RecFileSave::commitCopy(workingFilePath(), path, comment, &error))
        return true;
    qWarning() << "Final save to" << path << "failed:" << error;
    VxPrompt::instance().message(this, QMessageBox::Warning, tr("Error"),
                                 tr("The recording could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), error),
                                 QMessageBox::Ok);
    return false;
}
