// The recording loader widget: opens the file, runs the core, shows its
// failure and emits the hand-over of units and PEBBs.
#include "Loadparameters.h"

#include "VxClock.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QDebug>
#include <QFile>

Loadparameters::Loadparameters(QWidget *parent)
    : QWidget(parent)
{
    // Hidden from construction; the code here uses it only as the parent of its message boxes and
    // as the sender of its signals.
    hide();
}

Loadparameters::~Loadparameters()
{
    ClearTables();
    vxOscClearData();
}

void Loadparameters::ClearTables()
{
    core.clear();
}

void Loadparameters::vxOscClearData()
{
    core.clear();
    // A value of -1 marks that there is no unit: CurrentUnitName then looks up value(-1), which
    // gives an empty list and so an empty name.
    pebbUnitIndex = -1;
}

// Always returns false, so a failing step can end the load with return report(...).
bool Loadparameters::report(const LoadparametersCore::Failure &failure)
{
    // The page's wait cursor stays until its load ends; the box shows an arrow.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    qDebug() << "Loadparameters:" << failure.text << m_filePath;
    VxPrompt::instance().message(this, QMessageBox::Information, failure.title, failure.text, QMessageBox::Ok);
    return false;
}

bool Loadparameters::vxOscslotRetreiverecdata(QString path, SaveData *dialog)
{
    // Data from an earlier load is cleared before the file is opened, so a failed open leaves none
    // of it behind.
    vxOscClearData();
    m_saveDialog = dialog;
    m_filePath = path;
    // Month and day carry no leading zeros in this format.
    m_loadDate = VxClock::now().date().toString(QStringLiteral("M/d/yyyy"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return report({tr("CSV file not found"), tr("Error")});
    const bool ok = core.load(&file, file.size(), isPebbFile, VxClock::now().date());
    // Taken before the result is checked, so the file date is kept even when the load fails.
    m_fileDate = core.recordDate();
    if (!ok)
        return report(core.failure());
    pebbUnitIndex = core.pebbUnitIndex();

    QList<QString> names;
    QList<QList<QStringList>> entries;
    core.recordHandOver(&names, &entries);
    emit vxOscSigSendDataToOsciView(names, entries);
    // PEBB data is handed over only for PEBB files, after the unit records.
    if (isPebbFile) {
        QList<QString> labels;
        QStringList texts;
        QList<QList<QStringList>> rows;
        core.pebbHandOver(&labels, &texts, &rows);
        emit vxOscSigSendPEBBDataToOsciView(labels, texts, rows);
    }
    return true;
}

QString Loadparameters::UnitVersion(int unit) const
{
    // Returns entry 3 of the unit's header line; a missing unit or a short line gives an empty
    // string.
    return core.unitHeaderLines().value(unit).value(3);
}

int Loadparameters::LoadedUnitCount() const
{
    return core.pebbCount();
}

QString Loadparameters::UnitHeaderField1(int n) const
{
    return core.pebbHeaderLines().value(n).value(1);
}

QString Loadparameters::UnitHeaderField2(int n) const
{
    return core.pebbHeaderLines().value(n).value(2);
}

QString Loadparameters::CurrentUnitName() const
{
    return core.unitHeaderLines().value(pebbUnitIndex).value(2);
}
