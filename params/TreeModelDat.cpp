// Parameter rows of ".dat" files (UTF-8 on both sides).
#include "TreeModel.h"

#include "VxPrompt.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>

namespace {

const char *const kSetsMarker = "[PARAMETER SETS]";

// A value may not carry the row's separators.
QString rowField(const QVariant &value)
{
    // Removing ';' keeps the field count fixed, so a row written here splits back into the same
    // ten fields on open. Removing CR and LF keeps each row on one line. For example, "a;b" is
    // written as "ab".
    QString text = value.toString();
    text.remove(QLatin1Char(';'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Lines of a ".dat" file are section lines only when their first field is
// exactly one of these; a value may contain "[".
bool isSectionLine(const QString &line)
{
    static const QStringList markers = {
        QStringLiteral("[DEVICE TYPE]"),      QStringLiteral("[DEVICE TYPE_END]"),
        QStringLiteral("[DATA FILE]"),        QStringLiteral("[DATA FILE_END]"),
        QStringLiteral("[SOFTWARE VERSION]"), QStringLiteral("[SOFTWARE VERSION_END]"),
        QStringLiteral("[CUSTOMER DATA]"),    QStringLiteral("[CUSTOMER DATA_END]"),
        QString::fromLatin1(kSetsMarker)};
    // Only the first field is compared, so "[DATA FILE];x" is a section line, while a row whose
    // value merely starts with "[" is not. A line without ';' is compared as a whole.
    return markers.contains(line.section(QLatin1Char(';'), 0, 0));
}

// One line of a ".dat" file: decoded up to a NUL byte, line end removed.
QString datLine(const QByteArray &raw, QTextCodec *codec)
{
    QByteArray bytes = raw;
    // Everything from the first NUL byte on is dropped, together with the NUL itself.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString line = codec->toUnicode(bytes);
    // A line ending in '\n' loses it, plus a '\r' just before it. A last line without a newline
    // loses just one trailing space, tab or '\r'.
    if (line.endsWith(QLatin1Char('\n'))) {
        line.chop(1);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    } else if (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\t'))
               || line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    return line;
}

QString listOfCodes(const QStringList &codes)
{
    const int shown = 10;
    // At most ten codes are named. With twelve codes the text is the first ten joined by ", ",
    // followed by ", ...".
    QString text = codes.mid(0, shown).join(QStringLiteral(", "));
    if (codes.size() > shown)
        text += QStringLiteral(", ...");
    return text;
}

} // namespace

void TreeModel::WriteDatRows(QTextStream &stream) const
{
    // Nine semicolons give the marker line ten fields, the same count that ParameterOpen demands
    // of a row.
    stream << kSetsMarker << ";;;;;;;;;\n";
    // Each visited item becomes one line: its columns, each passed through rowField, joined by
    // ';'.
    walk(
        [&](TreeItem *item, bool) {
            QVector<QVariant> values;
            item->CopyColumnsTo(values);
            QStringList fields;
            for (const QVariant &value : qAsConst(values))
                fields << rowField(value);
            stream << fields.join(QLatin1Char(';')) << '\n';
        },
        false);
}

bool TreeModel::WriteDatRows(const QString &fileName) const
{
    // The header written before stays in front of the rows.
    QByteArray header;
    // The file's current bytes, unchanged, go in front of the new rows. A missing file gives an
    // empty header. An existing file that cannot be read stops the call before anything is
    // written.
    QFile existing(fileName);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            qDebug() << "WriteDatRows: cannot read" << fileName;
            return false;
        }
        header = existing.readAll();
        existing.close();
    }
    return writeDatFile(fileName, header);
}

bool TreeModel::WriteDatFile(const QString &fileName, const QString &header) const
{
    // The header is encoded as UTF-8, the same codec the rows are written with.
    return writeDatFile(fileName, header.toUtf8());
}

bool TreeModel::writeDatFile(const QString &fileName, const QByteArray &header) const
{
    // Header and rows in one write: the old file is replaced only when all of it is written.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "WriteDatFile: cannot write" << fileName;
        return false;
    }
    // A short header write cancels the save, so the old file stays as it was.
    if (file.write(header) != header.size()) {
        file.cancelWriting();
        return false;
    }
    {
        // The stream lives in its own block, so it is gone before commit. After cancelWriting,
        // commit returns false and the old file is left untouched.
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        WriteDatRows(stream);
        stream.flush();
        if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
            file.cancelWriting();
    }
    return file.commit();
}

bool TreeModel::ParameterOpen(const QString &fileName)
{
    qDebug() << "TreeModel::ParameterOpen start";
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "OpenDat file open fail";
        return false;
    }
    // readLine keeps the line end; datLine strips it after decoding.
    QList<QByteArray> rawLines;
    while (!file.atEnd())
        rawLines << file.readLine();
    file.close();

    // Files of this program are UTF-8; an old one in an 8-bit encoding is
    // read as Windows-1252.
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    {
        // One converter state spans all lines. If any line has invalid bytes, or a sequence is
        // still unfinished after the last line, the whole file is decoded as Windows-1252.
        QTextCodec::ConverterState state;
        for (const QByteArray &raw : qAsConst(rawLines)) {
            codec->toUnicode(raw.constData(), raw.size(), &state);
            if (state.invalidChars > 0)
                break;
        }
        if (state.invalidChars > 0 || state.remainingChars > 0)
            codec = QTextCodec::codecForName("Windows-1252");
    }
    QStringList lines;
    for (const QByteArray &raw : qAsConst(rawLines))
        lines << datLine(raw, codec);

    // Customer data.
    QStringList customer;
    int n = 0;
    // Without a "[CUSTOMER DATA]" line, n ends past the last line, the loop below never runs, and
    // the customer list stays empty.
    while (n < lines.size() && lines.at(n).section(QLatin1Char(';'), 0, 0) != QLatin1String("[CUSTOMER DATA]"))
        ++n;
    for (++n; n < lines.size() && !isSectionLine(lines.at(n)); ++n)
        customer << lines.at(n).section(QLatin1Char(';'), 0, 0);

    // Parameter rows.
    n = 0;
    while (n < lines.size() && lines.at(n).section(QLatin1Char(';'), 0, 0) != QLatin1String(kSetsMarker))
        ++n;
    QList<QStringList> rows;
    // Rows run from the line after "[PARAMETER SETS]" up to the first line without ';' or the next
    // section line; that line ends the scan.
    for (++n; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (!line.contains(QLatin1Char(';'))) {
            qDebug() << "TreeModel::ParameterOpen invalid dat file";
            break;
        }
        if (isSectionLine(line)) {
            qDebug() << "TreeModel::ParameterOpen start inside while break";
            break;
        }
        rows << line.split(QLatin1Char(';'));
    }

    // With no rows the model is left unchanged and the call fails.
    if (rows.isEmpty()) {
        VxPrompt::post(QMessageBox::Warning, tr("Error"),
                       tr("The file %1 holds no parameter rows.").arg(fileName));
        return false;
    }

    // Each row goes to the item of its menu code; items that share a code
    // take the rows of that code in order.
    QHash<QString, QList<TreeItem *>> itemsByCode;
    QList<TreeItem *> allItems;
    // Items are listed per code of column 0 in walk order. Because takeFirst consumes them, two
    // items with code "P1" take the first and second "P1" rows, and a third "P1" row is listed as
    // unfit.
    walk(
        [&](TreeItem *item, bool) {
            itemsByCode[item->dataAt(0).toString()].append(item);
            allItems.append(item);
        },
        false);

    QList<QPair<TreeItem *, QStringList>> matched;
    QSet<TreeItem *> reached;
    QStringList unfit;
    for (const QStringList &fields : qAsConst(rows)) {
        QList<TreeItem *> &candidates = itemsByCode[fields.value(0)];
        // A row needs exactly ten fields and a code some item still waits for. An empty code is
        // shown as "" in the report.
        if (fields.size() != 10 || candidates.isEmpty()) {
            unfit << (fields.value(0).isEmpty() ? QStringLiteral("\"\"") : fields.value(0));
            continue;
        }
        TreeItem *item = candidates.takeFirst();
        matched.append(qMakePair(item, fields));
        reached.insert(item);
    }

    // No row has been applied yet, so a rejected file changes no item.
    if (matched.isEmpty()) {
        VxPrompt::post(QMessageBox::Warning, tr("Error"),
                       tr("The file %1 is no parameter file of this unit: none of its rows belongs to a "
                          "parameter of this unit.")
                           .arg(fileName));
        return false;
    }

    for (const auto &row : qAsConst(matched))
        row.first->ApplyDatRow(row.second);
    // Customer lines that are absent give empty strings.
    for (int i = 0; i < CustomerInfoRecord::FieldCount; ++i)
        customerInfo[i] = customer.value(i);
    datPath = fileName;

    QStringList missing;
    // Items that received no row keep their values and are named in the report.
    for (TreeItem *item : qAsConst(allItems)) {
        if (!reached.contains(item))
            missing << item->dataAt(0).toString();
    }
    QStringList reports;
    if (!unfit.isEmpty())
        reports << tr("%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1", "",
                      unfit.size())
                       .arg(listOfCodes(unfit));
    if (!missing.isEmpty())
        reports << tr("The parameter file has no row for %n parameter(s), which keep their values: %1", "",
                      missing.size())
                       .arg(listOfCodes(missing));
    if (!reports.isEmpty()) {
        qDebug() << "TreeModel::ParameterOpen" << reports;
        VxPrompt::post(QMessageBox::Warning, tr("Warning"), reports.join(QStringLiteral("\n\n")));
    }

    emitTreeChanged();
    qDebug() << "TreeModel::ParameterOpen end";
    return true;
}
