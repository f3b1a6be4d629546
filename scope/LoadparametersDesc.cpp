// The loader's readers of a drive description file: trip or HCB messages and
// the recording or PEBB recording section, read once per file and load.
#include "LoadparametersCore.h"

#include "LoadparametersLines.h"
#include "ValueFetch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

namespace {

// Description files are a few hundred kilobytes; anything far beyond is not one.
constexpr qint64 kMaxDescriptionBytes = 64 << 20;

// Gives 0 for text that is not a whole number, so "abc" and "" read as 0, while "12" reads as 12
// and "-3" as -3.
int decimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

// Keeps one parsed description per path and kind: a PEBB read and a unit read of the same file are
// cached apart under "P:" and "R:" keys. A failed read caches nothing, so the next call tries the
// file again.
bool LoadparametersCore::readDescription(const QString &path, bool pebb, int *index)
{
    const QString key = (pebb ? QStringLiteral("P:") : QStringLiteral("R:")) + path;
    const auto known = m_descByPath.constFind(key);
    if (known != m_descByPath.constEnd()) {
        *index = known.value();
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("CSV file not found"), pebb ? tr("Information") : QString());
    if (file.size() > kMaxDescriptionBytes)
        return fail(tr("Invalid CSV file"));
    RecDescription desc;
    desc.path = path;
    if (!readDescriptionLines(file, path, pebb, desc))
        return false;
    *index = m_descs.size();
    m_descs.append(desc);
    m_descByPath.insert(key, *index);
    return true;
}

// Reads line by line. Lines between the message markers become tripRows. In the record section,
// the first line that is not a comment gives the block count. Each "%Block" line is followed by a
// header whose field 2 is the block's expected row count. Each signal line is followed by
// "*Language" lines, and the one matching the current language makes a row.
bool LoadparametersCore::readDescriptionLines(QIODevice &file, const QString &path, bool pebb, RecDescription &desc)
{
    const QString msgStart = pebb ? QStringLiteral("[HCB MESSAGES]") : QStringLiteral("[TRIP MESSAGES]");
    const QString recStart = pebb ? QStringLiteral("[RECORD PEBB]") : QStringLiteral("[RECORD VALUES]");
    const QString msgEnd = msgStart + QStringLiteral("END");
    const QString recEnd = recStart + QStringLiteral("END");
    const QString languageTag = QStringLiteral("*") + m_language;
    QTextCodec *codec = Value_Fetch::descriptionCodec(path);

    bool inMsg = false, inRec = false, countRead = false, expectHeader = false;
    int blockCount = 0, blocksSeen = 0, expected = 0, counted = 0;
    QStringList lastSignal;
    RecLineReader reader(&file, MaxLineBytes);
    QByteArray raw;
    bool terminated = false;
    while (true) {
        const RecLineReader::Result r = reader.next(&raw, &terminated);
        if (r == RecLineReader::End)
            break;
        if (r == RecLineReader::TooLong)
            return fail(tr("Invalid CSV file"));
        const QString line = codec->toUnicode(raw);
        // Every line, section markers included, must hold a ';'; one without it fails the whole
        // read.
        if (!line.contains(QLatin1Char(';')))
            return fail(tr("Invalid CSV file"));
        QStringList fields = line.split(QLatin1Char(';'));
        const QString head = fields.at(0);

        // This message handling runs before the record checks below, so a line inside both
        // sections is used by both.
        if (head == msgStart) {
            inMsg = true;
        } else if (head == msgEnd) {
            if (!inMsg)
                return fail(pebb ? tr("Invalid CSV file") : tr("Trip value string is missing"));
            inMsg = false;
        } else if (inMsg && !line.contains(QLatin1Char('['))) {
            // The "[Language];[Tag]" heading is no language's messages.
            QStringList messages = fields;
            if (messages.size() > 1)
                messages.removeAt(1);
            desc.tripRows.append(messages);
        }

        if (head == recStart) {
            inRec = true;
            continue;
        }
        if (head == recEnd) {
            if (!inRec)
                return fail(pebb ? tr("Invalid CSV file") : tr("Record value string is missing"));
            // Reading stops at the record end marker, so messages placed after it are never read.
            break;
        }
        // A "//" anywhere in field 0 marks a comment line. Lines outside the record section stop
        // here.
        if (head.contains(QLatin1String("//")) || !inRec)
            continue;
        if (!countRead) {
            countRead = true;
            // A PEBB section has no count line, so its first content line is taken as the count
            // line and skipped.
            blockCount = pebb ? 1 : decimal(head);
            if (blockCount < 0)
                return fail(tr("Block count error"));
            continue;
        }
        if (head == QLatin1String("%Block")) {
            // Checks the block before this one. At the first "%Block" both counts are still 0.
            if (counted != expected)
                return fail(tr("Parameter count error"));
            ++blocksSeen;
            expectHeader = true;
            continue;
        }
        // Lines of blocks past the count are dropped, but blocksSeen still grows, so the check
        // after the loop fails.
        if (blocksSeen > blockCount)
            continue;
        if (expectHeader) {
            expectHeader = false;
            if (fields.size() < 3)
                return fail(tr("Invalid CSV file"));
            desc.blockHeaders.append(fields);
            expected = decimal(fields.at(2));
            counted = 0;
            continue;
        }
        // A '*' anywhere in field 0 marks a text line for the latest signal. Only an exact "*" +
        // language match, such as "*English", adds a row.
        if (head.contains(QLatin1Char('*'))) {
            if (desc.signalTexts.isEmpty())
                return fail(tr("Column count error"));
            desc.signalTexts.last().append(QStringList{head, fields.value(1)});
            if (head == languageTag) {
                if (lastSignal.size() < 11)
                    return fail(tr("Column count error"));
                desc.signalRows.append(lastSignal.mid(0, 11) << fields.value(1));
                desc.signalLineOfRow.append(desc.signalTexts.size() - 1);
                ++counted;
            }
            continue;
        }
        // A short unit signal line passes here and fails only when a matching language line
        // follows it.
        if (pebb && fields.size() < 11)
            return fail(tr("Invalid Rec file"));
        desc.signalTexts.append(QVector<QStringList>());
        lastSignal = fields;
    }
    // A file without a record section ends with both counts at 0 and passes.
    if (blocksSeen != blockCount)
        return fail(tr("Block count error"));
    // The last block is checked as the others, so the rows are those of the
    // unit's own reader.
    if (blocksSeen > 0 && counted != expected)
        return fail(tr("Parameter count error"));
    return true;
}
