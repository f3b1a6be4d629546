// Oscilloscope device: the trip messages and recordable signals of the
// unit's description file.
#include "OscUnitDev.h"

#include "ValueFetch.h"

#include <QFile>
#include <QMutexLocker>
#include <QTextStream>

namespace {

// Parses base-10 text; anything that does not parse as a whole, such as an empty field or "12a",
// gives 0, so a bad block count or word count reads as 0.
int decimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Keeps only the low 16 bits of the parsed number, so "65537" gives 1; text that does not parse
// gives 0.
quint16 lowWord(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? quint16(value & 0xFFFF) : 0;
}

} // namespace

// Fills the trip and signal lists under the lock in one forward pass. Each format error returns at
// once with csvValid false but keeps the rows appended so far. The trip section must come first,
// because the record section picks the language from its rows.
void OscUnitDev::readRecordValuesCsv()
{
    QMutexLocker locker(&lock);
    csvValid = false;
    const QString path = csvFilePath();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec(Value_Fetch::descriptionCodec(path));

    bool inTrip = false, tripDone = false, inRecord = false, countSeen = false, expectHeader = false;
    int declaredBlocks = 0, blocksSeen = 0, rowsExpected = 0, rowsCounted = 0;
    QStringList savedSignal;
    const QString tripMarker = QStringLiteral("[TRIP MESSAGES]");
    const QString recordMarker = QStringLiteral("[RECORD VALUES]");

    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Every line needs a semicolon, so an empty line ends reading early and leaves the file
        // invalid.
        if (!line.contains(QLatin1Char(';')))
            return;
        QStringList fields = line.split(QLatin1Char(';'));
        const QString &head = fields.at(0);
        if (head == tripMarker) {
            inTrip = true;
            continue;
        }
        if (head == tripMarker + QStringLiteral("END")) {
            if (!inTrip)
                return;
            tripDone = true;
            inTrip = false;
            continue;
        }
        if (inTrip && !line.contains(QLatin1Char('['))) {
            if (fields.size() > 1)
                fields.removeAt(1);
            tripRows.append(fields);
            continue;
        }
        // If no trip row is tagged "*" plus the current language name, the first trip row's
        // language is taken: with rows "*EN" and "*FR" and a requested "DE", languageName becomes
        // "EN" and language 0.
        if (head == recordMarker) {
            if (!tripDone || tripRows.isEmpty())
                return;
            const QString tag = QStringLiteral("*") + languageName;
            bool found = false;
            for (const QStringList &row : qAsConst(tripRows))
                found = found || row.value(0) == tag;
            if (!found) {
                languageName = tripRows.first().value(0).remove(QLatin1Char('*'));
                language = 0;
            }
            inRecord = true;
            continue;
        }
        if (head == recordMarker + QStringLiteral("END")) {
            if (!tripDone || !inRecord)
                return;
            inRecord = false;
            continue;
        }
        if (head.contains(QLatin1String("//")) || !inRecord)
            continue;
        if (!countSeen) {
            declaredBlocks = decimal(head);
            countSeen = true;
            continue;
        }
        // A block may only open once the previous one got exactly its declared rows; before the
        // first block both counts are 0.
        if (head == QLatin1String("%Block")) {
            if (rowsCounted != rowsExpected)
                return;
            ++blocksSeen;
            expectHeader = true;
            continue;
        }
        // Blocks past the declared count are skipped, header included; blocksSeen then exceeds
        // declaredBlocks and the final check fails.
        if (blocksSeen > declaredBlocks)
            continue;
        if (expectHeader) {
            if (fields.size() < 3)
                return;
            rowsExpected = decimal(fields.at(2));
            // One block is one register read, so its word count must fit one.
            if (rowsExpected < 1 || rowsExpected > MaxBlockWords)
                return;
            blockStartAddresses.append(lowWord(fields.at(1)));
            blockWordCounts.append(quint16(rowsExpected));
            rowsCounted = 0;
            expectHeader = false;
            continue;
        }
        // A line without '*' is a signal; the '*' lines after it carry its text per language, and
        // only the one for the current language adds a signal row and counts toward the block.
        if (!head.contains(QLatin1Char('*'))) {
            savedSignal = fields;
            recordTextsAllLanguages.append(QVector<QStringList>());
            continue;
        }
        if (recordTextsAllLanguages.isEmpty())
            return;
        recordTextsAllLanguages.last().append(QStringList{head, fields.value(1)});
        if (head == QStringLiteral("*") + languageName) {
            // The row is the language text followed by the saved fields, so field k of the file
            // line becomes field k + 1; at least 11 saved fields give fields 0..11.
            if (savedSignal.size() < 11)
                return;
            signalRows.append(QStringList{fields.value(1)} + savedSignal);
            ++rowsCounted;
        }
    }

    // The words of all blocks, the last one included, are the signal rows.
    int words = 0;
    for (quint16 count : qAsConst(blockWordCounts))
        words += count;
    // With two declared blocks of 3 and 2 words, exactly 5 signal rows make the file valid.
    csvValid = declaredBlocks == blocksSeen && words == signalRows.size();
}
