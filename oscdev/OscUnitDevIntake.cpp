// Oscilloscope device: one sampling round's intake (time stamps, values,
// fill values after failed rounds, display texts) and the store queries.
#include "OscUnitDev.h"

#include "VxClock.h"

#include <QDebug>
#include <QMutexLocker>
#include <QVarLengthArray>

namespace {

const QString kUndefined = QStringLiteral("Undefined error");

// Text of a message number; a negative number shows message 0.
QString messageOf(const QStringList &texts, const QVariant &value)
{
    const int n = qMax(0, value.toInt());
    // Entry 0 of the list is not a message, so number n reads entry n + 1: with four entries, 2
    // reads entry 3 and 3 gives kUndefined.
    return !texts.isEmpty() && n + 1 < texts.size() ? texts.at(n + 1) : kUndefined;
}

} // namespace

void OscUnitDev::processSample(const QByteArray &bytes, bool ok)
{
    processSample(bytes, ok, generation.load());
}

void OscUnitDev::processSample(const QByteArray &bytes, bool ok, quint64 roundGeneration)
{
    processSample(bytes, ok, roundGeneration, pebbEnabled.load());
}

// Keys, store, texts and the trigger step all change under the lock in one pass; the signals and
// finishTriggerPass() come only after it is released, so connected slots and the capture file do
// not run while it is held.
void OscUnitDev::processSample(const QByteArray &bytes, bool ok, quint64 roundGeneration, bool pebbRound)
{
    // One wall-clock reading for the time key and text, one monotonic
    // reading for the relative key: a clock set back or a daylight-saving
    // change moves neither the relative axis nor its steps.
    const qint64 wallMs = VxClock::nowMs();
    const qint64 monoMs = VxClock::monotonicMs();
    QStringList values, raw;
    QList<QStringList> pebbValues;
    OscSampleMessage message;
    bool send = false;
    {
        QMutexLocker locker(&lock);
        if (roundGeneration != generation.load()) {
            qDebug() << "OscUnitDev: a round of an ended recording is dropped";
            return;
        }
        if (!samples.isSized())
            samples.reset(wordFormats());
        const int words = samples.wordCount();
        // Whole seconds of the wall clock: the division is integral, so 12345678 ms gives 12345.0.
        const double key = double(wallMs / 1000);
        cycleXaxisKey = key;

        // After initRecording() asks for a restart, the relative key starts at 0.0; otherwise it
        // grows by the monotonic time between passes, failed ones included, e.g. 250 ms adds 0.25.
        if (restartXaxis2) {
            restartXaxis2 = false;
            runningXaxis2Key = 0.0;
        } else if (havePreviousSample) {
            runningXaxis2Key += double(monoMs - previousSampleMs) * 0.001;
        }
        latestXaxis2Key = runningXaxis2Key;
        previousSampleMs = monoMs;
        havePreviousSample = true;

        // A round is good only with exactly two bytes per word, e.g. 20 bytes for 10 words; any
        // other size is handled as a failed round.
        const bool good = ok && bytes.size() == 2 * words;
        if (good) {
            failedCycleCount = 0;
            if (firstSamplePending) {
                firstSamplePending = false;
                firstXaxisKey = key;
                firstXaxis2Key = runningXaxis2Key;
            }
            QVarLengthArray<quint16, 256> row(words);
            const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
            for (int k = 0; k < words; ++k)
                row[k] = quint16(b[2 * k] << 8 | b[2 * k + 1]);
            samples.append(wallMs, runningXaxis2Key, row.constData(), false);
        } else if (failedCycleCount <= 1 && !samples.isEmpty()
                   && !(failedCycleCount == 0 && samples.isZeroFilled(samples.size() - 1))) {
            // The first two failed rounds in a row repeat the latest sample;
            // before the first good one there is nothing to repeat and
            // nothing is counted.
            samples.appendRepeat(samples.size() - 1, wallMs, runningXaxis2Key);
            ++failedCycleCount;
        } else {
            // Reached from the third failed round in a row and before the first good round; the
            // count is not raised here, so every further failed round lands here until a good
            // round resets it to 0.
            samples.append(wallMs, runningXaxis2Key, nullptr, true);
        }

        // Besides the texts, this refreshes the trigger's reference values whenever the trigger is
        // not armed.
        convertRawWords(values, raw);
        if (good && triggerNow.triggerArmed)
            triggerStep(wallMs, monoMs);
        // Runs on every pass: unless the step blocked re-arming, the trigger is armed for the next
        // pass, so a disarmed trigger takes its next step one good pass later, against references
        // taken while it was disarmed.
        triggerPassTail();
        pebbValues = pebbValueLists;
        send = !pebbRound;
        if (send)
            message = sampleMessage(values, pebbValues, raw);
    }
    if (send) {
        emit vxOscsigSendForDisplay(this, values, pebbValues, raw);
        emit vxOscSigSample(message);
    }
    // triggerGate is taken before lock, so this runs only after the lock is released.
    finishTriggerPass();
}

void OscUnitDev::convertRawWords(QStringList &values, QStringList &raw)
{
    const int last = samples.size() - 1;
    for (int c = 1; c < samples.columnCount() && c - 1 < signalRows.size(); ++c) {
        const QStringList &row = signalRows.at(c - 1);
        const QVariant value = samples.value(c, last);
        // Field 7 "N" marks a number, shown to 6 significant digits when field 11 is "E" (1234567
        // gives "1.23457e+06"); any other kind is a message number, and with no trip texts such a
        // column adds to neither list.
        if (row.value(7) == QLatin1String("N")) {
            if (row.value(11) == QLatin1String("E"))
                values.append(QString::number(value.toDouble(), 'g', 6));
            else
                values.append(value.toString());
        } else if (!tripTexts.isEmpty()) {
            raw.append(QString::number(qMax(0, value.toInt())));
            values.append(messageOf(tripTexts, value));
        }
    }
    valueTexts = values;
    rawValueTexts = raw;
    latestXaxisKey = samples.timeKey(last);

    if (!triggerNow.triggerArmed) {
        // A column outside the store reads 0.0; signal B is read only when the kind is not level
        // (1).
        const auto latest = [&](int column) {
            return column >= 0 && column < samples.columnCount() ? samples.value(column, last).toDouble() : 0.0;
        };
        triggerNow.referenceValueA = latest(trigger.signalAColumn);
        if (trigger.triggerKind != 1)
            triggerNow.referenceValueB = latest(trigger.signalBColumn);
    }
}

void OscUnitDev::triggerPassTail()
{
    if (!triggerNow.rearmBlocked)
        triggerNow.triggerArmed = true;
    triggerNow.rearmBlocked = false;
}

OscSampleMessage OscUnitDev::sampleMessage(const QStringList &values, const QList<QStringList> &pebbValues,
                                           const QStringList &raw) const
{
    OscSampleMessage m;
    m.deviceSerial = deviceSerial;
    m.generation = generation.load();
    if (!samples.isEmpty()) {
        m.timeKey = samples.timeKey(samples.size() - 1);
        m.xaxis2Key = samples.xaxis2Key(samples.size() - 1);
    }
    m.firstTimeKey = firstXaxisKey;
    m.firstXaxis2Key = firstXaxis2Key;
    m.valueTexts = values;
    m.pebbValues = pebbValues;
    m.rawValues = raw;
    return m;
}

int OscUnitDev::failedCycles() const
{
    QMutexLocker locker(&lock);
    return failedCycleCount;
}

QStringList OscUnitDev::latestValueTexts() const
{
    QMutexLocker locker(&lock);
    return valueTexts;
}

QStringList OscUnitDev::latestRawValueTexts() const
{
    QMutexLocker locker(&lock);
    return rawValueTexts;
}

// ---- queries ---------------------------------------------------------------------

double OscUnitDev::sampleValue(int index) const
{
    QMutexLocker locker(&lock);
    if (samples.isEmpty())
        return 0.0;
    // The index is clamped to the store: with 10 samples, -3 reads sample 0 and 99 reads sample 9.
    return samples.timeKey(qBound(0, index, samples.size() - 1));
}

QString OscUnitDev::convertOne(int row, int sampleIndex) const
{
    // Copies under the lock and formats outside it; a row with fewer than 8 fields, a missing
    // column or an index outside the store gives an empty text.
    QVariant value;
    QString kind;
    QStringList texts;
    {
        QMutexLocker locker(&lock);
        if (row < 0 || row >= signalRows.size() || signalRows.at(row).size() < 8 || row + 1 >= samples.columnCount()
            || sampleIndex < 0 || sampleIndex >= samples.size())
            return QString();
        value = samples.value(row + 1, sampleIndex);
        kind = signalRows.at(row).at(7);
        texts = tripTexts;
    }
    return kind == QLatin1String("N") ? value.toString() : messageOf(texts, value);
}

int OscUnitDev::nearestIndex(int n, double x, double *matchedKey) const
{
    // The strictly nearer key wins, so a tie keeps the lower index.
    int best = 0;
    double bestDistance = qAbs(samples.xaxis2Key(0) - x);
    for (int i = 1; i < n; ++i) {
        const double distance = qAbs(samples.xaxis2Key(i) - x);
        if (bestDistance > distance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (matchedKey)
        *matchedKey = samples.xaxis2Key(best);
    return best;
}

int OscUnitDev::nearestIndexOfKey(int x, double *matchedKey) const
{
    QMutexLocker locker(&lock);
    if (samples.isEmpty())
        return 0;
    return nearestIndex(samples.size(), double(x), matchedKey);
}

QString OscUnitDev::convertOneTyped(int column, double x, int bit) const
{
    QVariant value;
    QString kind;
    QStringList texts;
    {
        QMutexLocker locker(&lock);
        if (column < 1 || column >= samples.columnCount() || samples.isEmpty() || column > signalRows.size())
            return QString();
        value = samples.value(column, nearestIndex(samples.size(), x, nullptr));
        kind = signalRows.at(column - 1).value(7);
        texts = tripTexts;
    }
    // Kind "Y" is a message number; every other kind is read as bit text.
    if (kind == QLatin1String("Y"))
        return messageOf(texts, value);
    const QString text = value.toString();
    if (text.isEmpty())
        return QString();
    // The bit text lists bit 15 first; read from the end, index b is bit b.
    const int index = bit >= 0 && bit < text.size() ? bit : text.size() - 1;
    return text.at(text.size() - 1 - index);
}
