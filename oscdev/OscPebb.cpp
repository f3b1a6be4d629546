// Oscilloscope device, PEBB side: the PEBB sections of the description file,
// the configuration a recording takes, the per-round intake of PEBB words and
// the value lists of the PEBB view, the unit trees and the cursor.
#include "OscUnitDev.h"

#include "ValueFetch.h"
#include "VxPrompt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QTextStream>
#include <QVarLengthArray>

// ---- the plan ----------------------------------------------------------------------

int OscPebbPlan::wordCount() const
{
    // Each PEBB delivers this many words per round, and a valid plan needs this many rows.
    int words = 0;
    for (qint16 c : counts)
        words += c;
    return words;
}

void OscPebbPlan::computeInfoAddresses()
{
    // Both lists are emptied first, so an early return leaves no addresses from an earlier plan.
    typeAddresses.clear();
    buildAddresses.clear();
    if (starts.isEmpty() || counts.isEmpty() || count <= 0)
        return;
    // The information registers sit behind the last listed block of PEBB 0. With that block at
    // 40100 and 20 words long, end is 40120. PEBB n's build text then starts at 40120 + n·stride,
    // and its type word is BuildWords registers later, so 40126 for PEBB 0.
    const qint64 end = qint64(starts.last()) + counts.last();
    for (int n = 0; n < count; ++n) {
        const qint64 build = end + qint64(n) * stride;
        buildAddresses.append(uint(build));
        typeAddresses.append(uint(build + BuildWords));
    }
}

bool OscPebbPlan::isValid() const
{
    // A negative count, no blocks, or block lists of different sizes are rejected at once. A count
    // of 0 passes this check.
    if (count < 0 || starts.isEmpty() || starts.size() != counts.size())
        return false;
    for (qint16 c : counts) {
        // Each block must hold from 1 to MaxBlockWords words.
        if (c < 1 || c > OscUnitDev::MaxBlockWords)
            return false;
    }
    // There must be one row per word: blocks of 10 and 5 words need exactly 15 rows.
    if (rows.size() != wordCount())
        return false;
    const auto inside = [](qint64 first, qint64 words) {
        // The check is inclusive: a block of 10 words at 49990 ends at 49999 and passes, while the
        // same block at 49991 fails.
        return first >= FirstRegister && first + words - 1 <= LastRegister;
    };
    const qint64 end = qint64(starts.last()) + counts.last();
    // PEBB 0's registers are checked also before a count is set.
    for (int p = 0; p < qMax(count, 1); ++p) {
        // For PEBB p, every block is shifted by p·stride and must still fit.
        for (int b = 0; b < starts.size(); ++b) {
            if (!inside(blockStart(p, b), counts.at(b)))
                return false;
        }
        // BuildWords + 1 covers the six build registers and the type word behind them, the same
        // layout computeInfoAddresses uses.
        if (!inside(end + qint64(p) * stride, BuildWords + 1))
            return false;
    }
    return true;
}

OscWordFormat pebbWordFormat(const QStringList &row)
{
    // Only a row with 'N' in field 8 that fromRow made Unsigned and whose field 11 holds "S_Int"
    // is promoted to Signed. "S_Int" has only a lower-case 'n', so fromRow does not see it as
    // signed.
    OscWordFormat f = OscWordFormat::fromRow(row);
    if (row.value(8).contains(QLatin1Char('N')) && f.kind == OscWordFormat::Unsigned
        && row.value(11).contains(QLatin1String("S_Int")))
        f.kind = OscWordFormat::Signed;
    return f;
}

// ---- the description file --------------------------------------------------------------

namespace {

int decimal(const QString &text)
{
    // Any text that is not a plain decimal integer gives 0. A bad block word count therefore fails
    // the 1-to-MaxBlockWords check that follows.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

uint pebbStart(QString text)
{
    // Only text that begins with 'C' is changed, and then every 'C' and 'c' in it is removed
    // before parsing.
    if (text.startsWith(QLatin1Char('C'))) {
        text.remove(QLatin1Char('C'));
        text.remove(QLatin1Char('c'));
    }
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // Text that does not parse counts as 0. The number is then combined with PebbAddressMask by
    // XOR.
    return (ok ? value : 0u) ^ PebbAddressMask;
}

// What one read of the PEBB sections gathers before it is taken over.
struct PebbSections
{
    // These are the rows of the HCB section with their second field dropped. Field 0 of each row
    // is its language tag, "*" followed by the language name.
    QList<QStringList> hcbRows;
    // There is one row per word of the block: the text in the chosen language, then the fields of
    // its signal line.
    QList<QStringList> rows;
    // These hold the start and word count of each block header, in file order.
    QList<uint> starts;
    QList<qint16> counts;
    // For each signal line, this holds every "*"-tagged text line that follows it, as a pair of
    // tag and text.
    QVector<QVector<QStringList>> texts;
    // The stride comes from the first non-comment line inside the PEBB section. strideSeen stays
    // false for a file without one.
    int stride = 0;
    bool strideSeen = false;
    // This holds the language on entry. It is replaced by the first HCB row's language when no HCB
    // row carries its tag.
    QString languageName;
    int language = 0;
};

// Reads the file into s; on failure returns false with the message to show
// (empty for a failure without one).
bool readSections(const QString &path, PebbSections &s, QString &message)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        message = QStringLiteral("CSV file not found");
        return false;
    }
    QTextStream in(&file);
    // The codec is chosen per file by Value_Fetch.
    in.setCodec(Value_Fetch::descriptionCodec(path));
    const QString hcbMarker = QStringLiteral("[HCB MESSAGES]");
    const QString pebbMarker = QStringLiteral("[RECORD PEBB]");
    bool inHcb = false, inPebb = false, expectHeader = false;
    // rowsCounted runs over the whole section, while rowsExpected is the word count of the latest
    // block header.
    int blocksSeen = 0, rowsExpected = 0, rowsCounted = 0;
    QStringList savedSignal;

    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Every line must contain a ';', so a blank line rejects the file.
        if (!line.contains(QLatin1Char(';'))) {
            message = QStringLiteral("invalid CSV file");
            return false;
        }
        QStringList fields = line.split(QLatin1Char(';'));
        const QString head = fields.at(0);
        // HCB lines are gathered here and still run through the PEBB checks below. Outside the
        // PEBB section, those checks skip them.
        if (head == hcbMarker) {
            inHcb = true;
        } else if (head == hcbMarker + QStringLiteral("END")) {
            if (!inHcb) {
                message = QStringLiteral("invalid CSV file");
                return false;
            }
            inHcb = false;
        } else if (inHcb) {
            QStringList row = fields;
            // The second field is dropped so that entry k + 1 of a row is the text for value k, as
            // processPebbSample reads it.
            if (row.size() > 1)
                row.removeAt(1);
            s.hcbRows.append(row);
        }
        if (head == pebbMarker) {
            // The HCB section must come first, since the language is resolved here against the HCB
            // rows read so far.
            if (s.hcbRows.isEmpty()) {
                message = QStringLiteral("Language strings are missing");
                return false;
            }
            const QString tag = QStringLiteral("*") + s.languageName;
            bool found = false;
            for (const QStringList &row : qAsConst(s.hcbRows))
                found = found || row.value(0) == tag;
            if (!found) {
                // An unknown language falls back to the first HCB row: its tag without the '*',
                // and index 0.
                s.languageName = s.hcbRows.first().value(0).remove(QLatin1Char('*'));
                s.language = 0;
            }
            inPebb = true;
            continue;
        }
        if (head == pebbMarker + QStringLiteral("END")) {
            if (!inPebb) {
                message = QStringLiteral("invalid CSV file");
                return false;
            }
            inPebb = false;
            continue;
        }
        // Lines with "//" anywhere in the first field, and all lines outside the PEBB section, are
        // skipped.
        if (head.contains(QLatin1String("//")) || !inPebb)
            continue;
        if (!s.strideSeen) {
            s.stride = decimal(head);
            s.strideSeen = true;
            continue;
        }
        if (head == QLatin1String("%Block")) {
            // At each %Block, the previous block must have received exactly the rows its header
            // announced. At the first %Block, both counts are still 0.
            if (rowsCounted != rowsExpected) {
                message = QStringLiteral("Parameter count error");
                return false;
            }
            ++blocksSeen;
            expectHeader = true;
            continue;
        }
        // Lines after a second %Block are skipped, and the block count check at the end rejects
        // the file.
        if (blocksSeen > 1)
            continue;
        if (expectHeader) {
            // A short header fails with an empty message, so no dialog is shown.
            if (fields.size() < 3)
                return false;
            // Field 2 of the header is the block's word count, and field 1 is its start address.
            rowsExpected = decimal(fields.at(2));
            // One block is one register read.
            if (rowsExpected < 1 || rowsExpected > OscUnitDev::MaxBlockWords) {
                message = QStringLiteral("Parameter count error");
                return false;
            }
            s.starts.append(pebbStart(fields.at(1)));
            s.counts.append(qint16(rowsExpected));
            expectHeader = false;
            continue;
        }
        // A first field without '*' starts a new signal, which gets its own list of texts.
        // Requiring 11 fields makes signal fields 7 and 10 exist; they become row fields 8 and 11,
        // read by pebbWordFormat.
        if (!head.contains(QLatin1Char('*'))) {
            savedSignal = fields;
            s.texts.append(QVector<QStringList>());
            if (fields.size() < 11) {
                message = QStringLiteral("Invalid File");
                return false;
            }
        } else {
            // A text line before any signal has no list to join.
            if (s.texts.isEmpty()) {
                message = QStringLiteral("Invalid File");
                return false;
            }
            s.texts.last().append(QStringList{head, fields.value(1)});
        }
        // Only the text in the chosen language adds a row: its text first, then the signal's
        // fields, so signal field i becomes row field i + 1.
        if (head == QStringLiteral("*") + s.languageName) {
            s.rows.append(QStringList{fields.value(1)} + savedSignal);
            ++rowsCounted;
        }
    }
    // Exactly one %Block is required when the PEBB section had a stride line, and none when it had
    // none.
    if (blocksSeen != (s.strideSeen ? 1 : 0)) {
        message = QStringLiteral("Block count error");
        return false;
    }
    // Every word of the block has its row, also without a second block line.
    if (s.strideSeen && rowsCounted != rowsExpected) {
        message = QStringLiteral("Parameter count error");
        return false;
    }
    return true;
}

void showError(const QString &message)
{
    // The message goes through translate in the "OscUnitDev" context. Texts without a translation
    // are shown as given.
    VxPrompt::instance().message(nullptr, QMessageBox::Information,
                                 QCoreApplication::translate("OscUnitDev", "Error"),
                                 QCoreApplication::translate("OscUnitDev", message.toUtf8().constData()));
}

// This text is shown for a value that has no entry in the chosen HCB row.
const QString kUndefined = QStringLiteral("Undefined error");

} // namespace

bool OscUnitDev::readPebbCsv()
{
    clearPebbLists();
    // Fewer than 9 unit entries end the read with a message before any file is opened.
    if (unitInfo.size() < 9) {
        showError(QStringLiteral("Invalid filepath"));
        return false;
    }
    PebbSections s;
    {
        // Language and stride are copied under the lock, so the file is read without holding it.
        QMutexLocker locker(&lock);
        s.languageName = languageName;
        s.language = language;
        s.stride = pebbStride;
    }
    QString message;
    bool ok = readSections(csvFilePath(), s, message);
    // A file without a PEBB section is taken over without a plan check.
    if (ok && s.strideSeen) {
        OscPebbPlan plan;
        // The current PEBB count is used, so every recorded PEBB's registers are checked.
        plan.count = numPebbs.load();
        plan.stride = s.stride;
        plan.starts = s.starts;
        plan.counts = s.counts;
        plan.rows = s.rows;
        if (!plan.isValid()) {
            // A block outside the holding registers for this PEBB count.
            message = QStringLiteral("Invalid File");
            ok = false;
        }
    }
    if (!ok) {
        // Nothing from this read was taken over, so the addresses are recomputed from the member
        // lists now held.
        computePebbInfoAddresses();
        if (!message.isEmpty())
            showError(message);
        return false;
    }
    {
        // Taken over whole: the language switch and the queries never see a
        // half-read section.
        QMutexLocker locker(&lock);
        hcbRows = s.hcbRows;
        pebbRows = s.rows;
        pebbBlockStartAddresses = s.starts;
        pebbBlockWordCounts = s.counts;
        pebbTextsAllLanguages = s.texts;
        pebbStride = s.stride;
        languageName = s.languageName;
        language = s.language;
        if (!hcbRows.isEmpty())
            hcbTexts = language >= 0 && language < hcbRows.size() ? hcbRows.at(language) : hcbRows.first();
    }
    // computePebbInfoAddresses takes the lock itself, so it is called after the block above has
    // released it.
    computePebbInfoAddresses();
    return true;
}

bool OscUnitDev::pebbCountFits(int count) const
{
    PebbSections s;
    {
        QMutexLocker locker(&lock);
        s.languageName = languageName;
        s.language = language;
        s.stride = pebbStride;
    }
    QString message;
    // A description that cannot be read is left to readPebbCsv and its messages.
    if (count <= 0 || unitInfo.size() < 9 || !readSections(csvFilePath(), s, message) || !s.strideSeen)
        return true;
    OscPebbPlan plan;
    plan.count = count;
    plan.stride = s.stride;
    plan.starts = s.starts;
    plan.counts = s.counts;
    plan.rows = s.rows;
    // Take a stride of 100 and a last block ending at 49900. One PEBB fits, but a second puts its
    // build text at 50000 and fails.
    return plan.isValid();
}

void OscUnitDev::computePebbInfoAddresses()
{
    QMutexLocker locker(&lock);
    // Only the stride, starts and counts feed the addresses, so the rows are not copied.
    OscPebbPlan plan;
    plan.count = numPebbs.load();
    plan.stride = pebbStride;
    plan.starts = pebbBlockStartAddresses;
    plan.counts = pebbBlockWordCounts;
    plan.computeInfoAddresses();
    pebbTypeAddresses = plan.typeAddresses;
    pebbBuildAddresses = plan.buildAddresses;
}

// ---- the recording's configuration -------------------------------------------------------

void OscUnitDev::resizePebbBuffers()
{
    QMutexLocker locker(&lock);
    // A negative count leaves the active plan and the stores as they are.
    if (numPebbs.load() < 0)
        return;
    OscPebbPlan plan;
    plan.count = numPebbs.load();
    plan.stride = pebbStride;
    plan.starts = pebbBlockStartAddresses;
    plan.counts = pebbBlockWordCounts;
    plan.rows = pebbRows;
    // Only a positive count is checked. On failure the plan is emptied, so its count is 0 and
    // every PEBB store is dropped.
    if (plan.count > 0 && !plan.isValid()) {
        qDebug() << "OscUnitDev: the PEBB configuration does not fit" << plan.count << "PEBBs; none recorded";
        plan = OscPebbPlan();
    }
    // There is one format per row, so formats.size() is the number of words per PEBB.
    for (const QStringList &row : qAsConst(plan.rows))
        plan.formats.append(pebbWordFormat(row));
    plan.computeInfoAddresses();
    // processPebbSample and the file writers read activePebb, so the configuration taken here
    // holds for the whole recording.
    activePebb = plan;
    pebbSamples.resize(plan.count);
    for (OscSamples &store : pebbSamples) {
        // Stores that already match the word count keep their samples. New stores and mismatched
        // ones are reset with the formats.
        if (!store.isSized() || store.wordCount() != plan.formats.size())
            store.reset(plan.formats);
    }
}

OscPebbPlan OscUnitDev::pebbPlan() const
{
    QMutexLocker locker(&lock);
    return activePebb;
}

void OscUnitDev::setPebbInfoTexts(const QStringList &types, const QStringList &builds)
{
    QMutexLocker locker(&lock);
    pebbTypeTexts = types;
    pebbBuildTexts = builds;
}

QStringList OscUnitDev::pebbTypeTextsCopy() const
{
    QMutexLocker locker(&lock);
    return pebbTypeTexts;
}

QStringList OscUnitDev::pebbBuildTextsCopy() const
{
    QMutexLocker locker(&lock);
    return pebbBuildTexts;
}

// ---- one round's PEBB words (worker thread) -----------------------------------------------------

void OscUnitDev::processPebbSample(const QVector<QByteArray> &pebbBytes, bool ok)
{
    // The generation is taken now, so the round counts as current.
    processPebbSample(pebbBytes, ok, generation.load());
}

void OscUnitDev::processPebbSample(const QVector<QByteArray> &pebbBytes, bool ok, quint64 roundGeneration)
{
    QStringList values, raw;
    QList<QStringList> lists;
    OscSampleMessage message;
    {
        QMutexLocker locker(&lock);
        // A round from an earlier generation, or one arriving before any record sample, is
        // dropped.
        if (roundGeneration != generation.load() || samples.isEmpty())
            return;
        const OscPebbPlan &plan = activePebb;
        // The lists are cleared before the store check, so a round that stops there leaves no old
        // value lists.
        pebbValueLists.clear();
        if (plan.count > pebbSamples.size())
            return;
        // The record intake of this round ran first: its sample carries the
        // round's stamps, so PEBB sample i belongs to record sample i.
        const int last = samples.size() - 1;
        const qint64 wallMs = samples.wallMs(last);
        const double key2 = samples.xaxis2Key(last);
        const int words = plan.formats.size();
        // A round is good only if ok is set, there is one byte array per PEBB, and each array
        // holds two bytes per word: 15 words need 30 bytes.
        bool good = ok && pebbBytes.size() == plan.count;
        for (int n = 0; good && n < plan.count; ++n)
            good = pebbBytes.at(n).size() == 2 * words;
        if (good)
            failedPebbCycleCount = 0;
        QVarLengthArray<quint16, 128> row(words);
        for (int n = 0; n < plan.count; ++n) {
            OscSamples &store = pebbSamples[n];
            if (!store.isSized())
                store.reset(plan.formats);
            if (good) {
                const auto *b = reinterpret_cast<const uchar *>(pebbBytes.at(n).constData());
                for (int k = 0; k < words; ++k)
                    row[k] = quint16(b[2 * k] << 8 | b[2 * k + 1]);
                store.append(wallMs, key2, row.constData(), false);
            } else if (failedPebbCycleCount <= 1 && !store.isEmpty()) {
                qDebug() << "FILLED previous values" << "PEBB" << n + 1;
                store.appendRepeat(store.size() - 1, wallMs, key2);
            } else {
                store.append(wallMs, key2, nullptr, true);
            }
        }
        if (!good)
            ++failedPebbCycleCount;

        for (int n = 0; n < plan.count; ++n) {
            const OscSamples &store = pebbSamples.at(n);
            const int i = store.size() - 1;
            QStringList texts;
            // Column 0 is the time key, so column c belongs to row c − 1. The loop also stops when
            // the rows run out.
            for (int c = 1; c < store.columnCount() && c - 1 < plan.rows.size(); ++c) {
                const QStringList &r = plan.rows.at(c - 1);
                const QVariant v = store.value(c, i);
                // Row field 7 "N" marks a number. Field 11 "E" shows it with six significant
                // digits; anything else shows the value's own text.
                if (r.value(7) == QLatin1String("N")) {
                    texts.append(r.value(11) == QLatin1String("E") ? QString::number(v.toDouble(), 'g', 6)
                                                                   : v.toString());
                } else if (!hcbTexts.isEmpty()) {
                    // Other rows show HCB text: value k picks entry k + 1 and negative values
                    // count as 0. Without HCB texts the row adds nothing, so a list can be shorter
                    // than the rows.
                    const int k = qMax(0, v.toInt());
                    texts.append(k + 1 < hcbTexts.size() ? hcbTexts.at(k + 1) : kUndefined);
                }
            }
            lists.append(texts);
        }
        // The texts and the message are built under the lock. Both signals are emitted after it is
        // released.
        pebbValueLists = lists;
        values = valueTexts;
        raw = rawValueTexts;
        message = sampleMessage(values, lists, raw);
    }
    emit vxOscsigSendForDisplay(this, values, lists, raw);
    emit vxOscSigSample(message);
}

int OscUnitDev::failedPebbCycles() const
{
    QMutexLocker locker(&lock);
    return failedPebbCycleCount;
}

QList<QStringList> OscUnitDev::latestPebbValueTexts() const
{
    QMutexLocker locker(&lock);
    return pebbValueLists;
}

int OscUnitDev::pebbStoreCount() const
{
    QMutexLocker locker(&lock);
    return pebbSamples.size();
}

int OscUnitDev::pebbSampleCount(int pebb) const
{
    QMutexLocker locker(&lock);
    // A PEBB number out of range gives 0 samples.
    return pebb >= 0 && pebb < pebbSamples.size() ? pebbSamples.at(pebb).size() : 0;
}

QVariant OscUnitDev::pebbStoredValue(int pebb, int column, int index) const
{
    QMutexLocker locker(&lock);
    if (pebb < 0 || pebb >= pebbSamples.size())
        return QVariant();
    const OscSamples &store = pebbSamples.at(pebb);
    // Any column or index out of range gives an invalid QVariant.
    if (column < 0 || column >= store.columnCount() || index < 0 || index >= store.size())
        return QVariant();
    return store.value(column, index);
}

// ---- lists for the page ----------------------------------------------------------------------

void OscUnitDev::pebbDisplayValues(QStringList &pebbList, QStringList &names,
                                   QList<QList<QStringList>> &pebbViewRows) const
{
    QMutexLocker locker(&lock);
    // Each name is row field 0, the text in the chosen language.
    for (const QStringList &row : pebbRows)
        names.append(row.value(0));
    QList<QStringList> viewRows;
    // Each view row is "0", row field 4 (or empty), "0", "100". Every PEBB gets the same rows.
    for (const QStringList &row : pebbRows)
        viewRows.append(QStringList{QStringLiteral("0"), row.size() > 4 ? row.at(4) : QString(),
                                    QStringLiteral("0"), QStringLiteral("100")});
    // PEBBs are listed by number, counting from 1.
    for (int n = 0; n < numPebbs.load(); ++n) {
        pebbList.append(QString::number(n + 1));
        pebbViewRows.append(viewRows);
    }
}

void OscUnitDev::signalTreeRows(QList<QStringList> &rows) const
{
    QMutexLocker locker(&lock);
    for (const QStringList &row : signalRows) {
        // Rows with fewer than 5 fields get blank placeholders, so positions stay aligned with
        // signalRows.
        if (row.size() > 4)
            rows.append(QStringList{row.at(0), QStringLiteral("0"), row.at(4), QStringLiteral("0"),
                                    QStringLiteral("100")});
        else
            rows.append(QStringList{QStringLiteral(" "), QStringLiteral("0"), QStringLiteral(" "),
                                    QStringLiteral("0"), QStringLiteral("100")});
    }
}

double OscUnitDev::valueAtKey(int column, double x) const
{
    QMutexLocker locker(&lock);
    if (samples.isEmpty() || column < 0 || column >= samples.columnCount())
        return 0.0;
    return samples.value(column, nearestIndex(samples.size(), x, nullptr)).toDouble();
}

double OscUnitDev::pebbValueAtKey(int pebb, int column, double x) const
{
    QMutexLocker locker(&lock);
    if (pebb < 0 || pebb >= pebbSamples.size())
        return 0.0;
    const OscSamples &store = pebbSamples.at(pebb);
    // The search runs over the smaller of the record and PEBB sample counts, so the index found
    // exists in both stores.
    const int m = qMin(samples.size(), store.size());
    if (m == 0 || column < 0 || column >= store.columnCount())
        return 0.0;
    return store.value(column, nearestIndex(m, x, nullptr)).toDouble();
}
