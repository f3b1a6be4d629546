// ".dat" parameter files on the parameter page: the header, Save (header
// and rows in one atomic write) and Open (a new file unit).
#include "Parameters.h"

#include "CustomerData.h"
#include "FreeText.h"
#include "TreeModel.h"
#include "ValueFetch.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>
#include <QTreeView>

namespace {

// Writes and reads the semicolon-separated .dat parameter files. Save writes a fixed header from
// the unit info and the shared customer data, then the model's rows, through QSaveFile. Open reads
// the header's device type, CSV name and version, finds that CSV and looks the device type up in
// its [SIZES] section. It builds a 19-entry info list, then builds and fills a new model and
// installs it as an unlinked file unit. nine holds nine separators, which pad header lines to the
// ten columns of the row header.
const QString nine = QStringLiteral(";;;;;;;;;");

// A header value stays on its line and in its field.
QString headerValue(const QString &text)
{
    return FreeTextValidator::strip(text).remove(QChar(0));
}

QString lastComponent(const QString &path)
{
    // Splits on '/' when present and otherwise on '\', so either kind of path gives its last part;
    // a path with neither comes back whole.
    return path.contains(QLatin1Char('/')) ? path.section(QLatin1Char('/'), -1)
                                           : path.section(QLatin1Char('\\'), -1);
}

} // namespace

void Parameters::writeDatHeader(const QStringList &info, QTextStream &out) const
{
    // Entries missing from info give empty text.
    auto v = [&](int entry) { return headerValue(info.value(entry)); };
    out << "[DEVICE TYPE]" << nine << '\n'
        << v(1) << nine << '\n'
        << nine << '\n'
        << "[DEVICE TYPE_END]" << nine << '\n'
        << "[DATA FILE]" << nine << '\n'
        << v(0) << ';' << v(8) << QString(19, QLatin1Char(';')) << '\n'
        << "[DATA FILE_END]" << nine << '\n'
        << "[SOFTWARE VERSION]" << nine << '\n'
        << v(11) << nine << '\n'
        << nine << '\n'
        << "[SOFTWARE VERSION_END]" << nine << '\n'
        << "[CUSTOMER DATA]" << QString(18, QLatin1Char(';')) << '\n';
    // Without shared customer data, an empty record's values are written.
    const CustomerInfoRecord customer = sharedCustomerData ? sharedCustomerData->customerInfo()
                                                           : CustomerInfoRecord();
    const QStringList values = customer.toList();
    for (int i = 0; i < values.size(); ++i) {
        // The customer entry at index 8 is padded with eleven separators instead of nine.
        const bool project = i == 8;
        out << headerValue(values.at(i)) << (project ? QStringLiteral(";;;;;;;;;;;") : nine) << '\n';
    }
    out << "[CUSTOMER DATA_END]" << QString(18, QLatin1Char(';')) << '\n'
        << "Menu nr;Parameter;Value 1;Value 2;Value 3;Value 4;Format Value 1;Format Value 2;Format Value 3;"
           "Format Value 4\n";
}

bool Parameters::saveDatFile(const QString &path) const
{
    if (!pageTreeModel)
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file; path is replaced only on commit.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    writeDatHeader(pageUnitInfo, stream);
    pageTreeModel->WriteDatRows(stream);
    stream.flush();
    // A stream error discards the temporary file and leaves any existing file at path unchanged.
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void Parameters::vxUISlotSaveBtnClicked()
{
    saveButton->setIcon(QIcon(QStringLiteral(":/save_default.png")));
    if (!pageTreeModel || !saveButton->isEnabled())
        return;
    showParametersTab();
    commitOpenEditor();
    QString name = VxPrompt::instance().saveFileName(host.tabs, tr("Save dat file"), QString(),
                                                     QStringLiteral("(*.dat)"));
    if (name.isEmpty())
        return;
    // ".dat" is appended only when the name holds ".dat" nowhere, so "a.dat.bak" stays as it is.
    if (!name.contains(QLatin1String(".dat")))
        name += QLatin1String(".dat");
    if (!saveDatFile(name))
        VxPrompt::instance().message(host.tabs, QMessageBox::Warning, tr("Warning"),
                                     tr("The parameter file %1 could not be written.").arg(name), QMessageBox::Ok);
}

QStringList Parameters::readDatHeader(const QString &path)
{
    // Cleared first, so a read that stops early leaves no earlier file's CSV path behind.
    csvFilePath.clear();
    QString deviceType;
    QString version;
    // Both stay "1" when no size row matches.
    QString inom = QStringLiteral("1");
    QString pnom = QStringLiteral("1");

    QFile dat(path);
    if (!dat.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&dat);
    in.setCodec("UTF-8");
    auto nextFields = [&in] { return in.atEnd() ? QStringList() : in.readLine().split(QLatin1Char(';')); };
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Any line without ';' before "Menu nr" ends the read: the user is told, the selection is
        // left and an empty list is returned.
        if (!line.contains(QLatin1Char(';'))) {
            VxPrompt::instance().message(host.tabs, QMessageBox::Information, tr("Error"), tr("invalid CSV file"),
                                         QMessageBox::Ok);
            leaveSelection();
            return {};
        }
        const QString first = line.section(QLatin1Char(';'), 0, 0);
        if (first == QLatin1String("[DEVICE TYPE]")) {
            // Each section's value sits on the line after its marker; at the end of the file
            // nextFields gives an empty list and so an empty value.
            deviceType = nextFields().value(0);
        } else if (first == QLatin1String("[DATA FILE]")) {
            // Only the file name of the stored path is kept, ".CSV" is removed in any case, and
            // the CSV is looked up by that name.
            QString name = lastComponent(nextFields().value(1));
            name.remove(QStringLiteral(".CSV"), Qt::CaseInsensitive);
            csvFilePath = Value_Fetch::findCsvFromRsrc(name);
        } else if (first == QLatin1String("[SOFTWARE VERSION]")) {
            version = nextFields().value(0);
        } else if (first == QLatin1String("Menu nr")) {
            break;
        }
    }
    dat.close();

    QFile csv(csvFilePath);
    if (csvFilePath.isEmpty() || !csv.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream sizes(&csv);
    // The CSV is read with ansiCodec's codec, while the .dat file is read as UTF-8.
    sizes.setCodec(Value_Fetch::ansiCodec());
    bool inside = false;
    QList<QStringList> candidates;
    while (!sizes.atEnd()) {
        const QString line = sizes.readLine();
        if (!line.contains(QLatin1Char(';')))
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.value(0) == QLatin1String("[SIZES]END"))
            break;
        // Rows strictly between "[SIZES]" and "[SIZES]END" are collected; the marker row is not,
        // because inside is set after this check.
        if (inside)
            candidates << fields;
        if (fields.value(0) == QLatin1String("[SIZES]"))
            inside = true;
    }
    // The size named exactly, else the first whose text holds the type.
    const QStringList *match = nullptr;
    for (const QStringList &fields : qAsConst(candidates)) {
        if (fields.value(1) == deviceType) {
            match = &fields;
            break;
        }
    }
    for (const QStringList &fields : qAsConst(candidates)) {
        // Example: with rows "AX" and "X", device type "X" takes "X"; with no exact row, the first
        // row containing "X" wins. An empty device type matches an empty field exactly or else the
        // first row.
        if (!match && fields.value(1).contains(deviceType))
            match = &fields;
    }
    if (match) {
        inom = match->value(2);
        pnom = match->value(3);
    }

    // Entry 0 is "1", entries 1 and 18 hold the device type, 8 the CSV path, 9 and 10 the two size
    // values and 11 the version; the rest stay empty.
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[0] = QStringLiteral("1");
    info[1] = deviceType;
    info[8] = csvFilePath;
    info[9] = inom;
    info[10] = pnom;
    info[11] = version;
    info[18] = deviceType;
    return info;
}

void Parameters::vxUISlotOpenBtnClicked()
{
    openButton->setIcon(QIcon(QStringLiteral(":/open_default.png")));
    if (!openButton->isEnabled())
        return;
    showParametersTab();
    commitOpenEditor();
    const QString path = VxPrompt::instance().openFileName(host.tabs, tr("Open File"), QStringLiteral(" "),
                                                           QStringLiteral("csv File(*.dat)"));
    if (path.isEmpty())
        return;
    const QString fileName = lastComponent(path);
    QStringList info = readDatHeader(path);
    // An empty list covers every failure of readDatHeader, including an unreadable file and a CSV
    // that was not found.
    if (info.isEmpty()) {
        emit alertNotification(tr("Selected DAT file is not compatible with current CSV version"));
        return;
    }
    // Entry 18 becomes the device type and the file name, for example "X : a.dat".
    info[18] = info.at(1) + QStringLiteral(" : ") + fileName;

    // Built and filled aside; the page changes only when both worked.
    TreeModel *model = buildTreeModel(info);
    if (!model) {
        showInvalidCsvFile();
        return;
    }
    // A model that cannot load the file was never installed, so it is deleted here.
    if (!model->ParameterOpen(path)) {
        delete model;
        return;
    }
    emit alertNotification(QString());
    installTreeModel(info, model);
    // A file unit is set to offer Load to Drive and not Load from Drive before the drive buttons
    // are reapplied.
    importWanted = false;
    exportWanted = true;
    applyDriveButtons();
    // Entry 3 of info is empty, so emitCommit would treat the file unit as unlinked anyway; the
    // box is also unchecked and greyed.
    sendDirectlyBox->setEnabled(false);
    sendDirectlyBox->setChecked(false);
    sendDirectlyBox->setStyleSheet(QStringLiteral("color:darkgray"));
    emit vxUISigSendFileName(info.at(1), csvFilePath, info.at(9), info.at(10), info.at(11), info.at(18), model);
    resetExpandAllButton();
    showPanel(Panel::Tree);
    emit vxUISigEnableParamSettings();
}
