// What the oscilloscope page asks of a loaded recording: signal kinds and
// lane names, curves and lanes, the sample under the cursor, re-translation,
// the file's details and the comment rewrite.
#include "Loadparameters.h"

#include "SaveData.h"
#include "ValueFetch.h"
#include "VxPrompt.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QTextEdit>

#include <cmath>

namespace {

// Returns a pointer into the unit description's rows. The result is null for an unknown unit or a
// signal index outside the rows.
const QStringList *signalRow(const LoadparametersCore &d, int unit, int signal)
{
    const RecDescription *desc = d.unitDescription(unit);
    if (!desc || signal < 0 || signal >= desc->signalRows.size())
        return nullptr;
    return &desc->signalRows.at(signal);
}

// The scan's answer (first index of least distance) over non-decreasing keys.
template <typename Key>
int nearestIndex(int n, double x, Key key)
{
    // Every distance is infinite (or none compares): the scan keeps index 0.
    if (n <= 0 || !std::isfinite(x))
        return 0;
    // Binary search for lo, the first key not below x. Keys must not decrease for this to hold.
    int lo = 0, hi = n;   // first index whose key is >= x
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (key(mid) < x)
            lo = mid + 1;
        else
            hi = mid;
    }
    // x is at or below the first key, so index 0 is nearest.
    if (lo == 0)
        return 0;
    // The first of the keys equal to the one just below x.
    const double below = key(lo - 1);
    // Finds the start of the run of keys equal to key(lo - 1), matching the scan's first-index
    // rule. Example: keys 0, 1, 1, 3 and x = 1.2 give lo = 3, below = 1, a = 1.
    int a = 0, b = lo - 1;
    while (a < b) {
        const int mid = a + (b - a) / 2;
        if (key(mid) < below)
            a = mid + 1;
        else
            b = mid;
    }
    // x lies past the last key, so the start of the last key's run wins.
    if (lo == n)
        return a;
    // On equal distance the lower index wins. Continuing the example: |1 - 1.2| = 0.2 <= |3 - 1.2|
    // = 1.8, so the result is index 1.
    return std::abs(below - x) <= std::abs(key(lo) - x) ? a : lo;
}

} // namespace

// ------------------------------------------------------------ signal rows

bool Loadparameters::HasFlagColumns(int unit, int signal) const
{
    const QStringList *row = signalRow(core, unit, signal);
    // Columns 6 and 7 exist only in rows of at least eight columns.
    return row && row->size() >= 8;
}

bool Loadparameters::IsDigitalSignal(int unit, int signal) const
{
    // Column 7 is "N" for a non-digital signal. Otherwise it holds the channel mask as text.
    return HasFlagColumns(unit, signal) && signalRow(core, unit, signal)->at(7) != QLatin1String("N");
}

bool Loadparameters::IsFlag6Set(int unit, int signal) const
{
    return HasFlagColumns(unit, signal) && signalRow(core, unit, signal)->at(6) != QLatin1String("N");
}

bool Loadparameters::IsFlag6SetChecked(int unit, int signal) const
{
    return unit >= 0 && unit < core.unitCount() && IsFlag6Set(unit, signal);
}

QVector<int> Loadparameters::ChannelBits(const QString &maskText)
{
    // Taken in 16 bits, as the sampling takes a mask.
    bool ok = false;
    // Values above 16 bits are truncated: "65537" becomes 1, giving bit 0. Text that is not a
    // number gives no bits. "5" gives bits 0 and 2.
    const quint16 mask = quint16(maskText.toUInt(&ok));
    QVector<int> bits;
    if (!ok)
        return bits;
    for (int b = 0; b < 16; ++b)
        if (mask & (1u << b))
            bits.append(b);
    return bits;
}

int Loadparameters::DigitalChannelNames(int unit, int signal, QStringList *names) const
{
    if (!IsDigitalSignal(unit, signal) || !names)
        return 0;
    // Appends "D" plus each bit number (mask 5 adds D0 and D2) without clearing names, and returns
    // how many were added.
    const QVector<int> bits = ChannelBits(signalRow(core, unit, signal)->at(7));
    for (int b : bits)
        names->append(QStringLiteral("D") + QString::number(b));
    return bits.size();
}

QString Loadparameters::RecordSignalText(int unit, int signal) const
{
    const QStringList *row = signalRow(core, unit, signal);
    // Column 11 holds the display text that retranslate rewrites.
    return row && row->size() > 11 ? row->at(11) : QString();
}

QString Loadparameters::PEBBSignalText(int description, int signal) const
{
    // Only description 0 is answered, from the PEBB description.
    const RecDescription *desc = description == 0 ? core.pebbDescription() : nullptr;
    if (!desc || signal < 0 || signal >= desc->signalRows.size())
        return QString();
    const QStringList &row = desc->signalRows.at(signal);
    return row.size() > 11 ? row.at(11) : QString();
}

// ------------------------------------------------------- time and values

double Loadparameters::SampleValue(int index, int unit) const
{
    const int n = core.sampleCount(unit);
    if (n == 0)
        return 0.0;
    // The index is clamped: -5 reads sample 0, and an index past the end reads the last sample.
    return core.recordTimeKey(unit, qBound(0, index, n - 1));
}

QString Loadparameters::SampleValueText(int unit, int signal, int index) const
{
    const int n = core.sampleCount(unit);
    if (n == 0 || signal < 0 || signal >= core.signalCount(unit))
        return QString();
    return core.recordValue(unit, signal, qBound(0, index, n - 1)).toString();
}

int Loadparameters::NearestSampleIndex(int unit, double x, double *elapsed) const
{
    const int n = core.sampleCount(unit);
    if (n == 0)
        return 0;
    // Samples are matched by elapsed time, which nearestIndex requires to be non-decreasing.
    const int i = nearestIndex(n, x, [&](int k) { return core.recordElapsed(unit, k); });
    if (elapsed)
        *elapsed = core.recordElapsed(unit, i);
    return i;
}

double Loadparameters::ValueAt(int unit, int signal, double x) const
{
    if (core.sampleCount(unit) == 0)
        return 0.0;
    return core.recordValue(unit, signal, NearestSampleIndex(unit, x, nullptr)).toDouble();
}

double Loadparameters::PEBBValueAt(int pebb, int signal, double x) const
{
    const int n = core.pebbSampleCount(pebb);
    if (n == 0)
        return 0.0;
    const int i = nearestIndex(n, x, [&](int k) { return core.pebbElapsed(pebb, k); });
    return core.pebbValue(pebb, signal, i).toDouble();
}

QString Loadparameters::DigitalValueText(int unit, int signal, double x, int channel) const
{
    if (core.sampleCount(unit) == 0)
        return QString();
    const QVariant value = core.recordValue(unit, signal, NearestSampleIndex(unit, x, nullptr));
    // A missing value at the nearest sample reads as "L".
    if (!value.isValid())
        return QStringLiteral("L");
    const QString text = value.toString();
    // A number or a trip message reads as it is; a word by its bit.
    if (!IsDigitalSignal(unit, signal) || IsFlag6Set(unit, signal) || text.isEmpty())
        return text;
    // Bit channel is the channel-th character from the end (bit 15 first).
    const int at = text.size() - 1 - channel;
    // Example: text "0000000000000101" gives "1" for channel 0, "0" for channel 1 and "1" for
    // channel 2. A negative channel or one beyond the text gives "L".
    return channel >= 0 && at >= 0 ? QString(text.at(at)) : QStringLiteral("L");
}

void Loadparameters::CurveData(int unit, int signal, QVector<double> *keys, QVector<double> *elapsed,
                               QVector<double> *values) const
{
    const int n = core.sampleCount(unit);
    if (n == 0 || signal < 0 || signal >= core.signalCount(unit))
        return;
    // Points are appended to whatever the vectors already hold.
    keys->reserve(keys->size() + n);
    elapsed->reserve(elapsed->size() + n);
    values->reserve(values->size() + n);
    for (int i = 0; i < n; ++i) {
        keys->append(core.recordTimeKey(unit, i));
        elapsed->append(core.recordElapsed(unit, i));
        values->append(core.recordValue(unit, signal, i).toDouble());
    }
}

void Loadparameters::PEBBCurveData(int pebb, int signal, QVector<double> *keys, QVector<double> *elapsed,
                                   QVector<double> *values) const
{
    const int n = core.pebbSampleCount(pebb);
    // The signal bound is the PEBB signal count, the same for every pebb.
    if (n == 0 || signal < 0 || signal >= core.pebbSignalCount())
        return;
    for (int i = 0; i < n; ++i) {
        keys->append(core.pebbTimeKey(pebb, i));
        elapsed->append(core.pebbElapsed(pebb, i));
        values->append(core.pebbValue(pebb, signal, i).toDouble());
    }
}

// Compresses a digital signal into level changes. The first and last samples are kept, plus the
// samples on either side of each change. Example: levels 0,0,1,1,1 keep indices 0, 1, 2 and 4.
Loadparameters::Lanes Loadparameters::DigitalLanes(int unit, int signal) const
{
    Lanes lanes;
    const int n = core.sampleCount(unit);
    if (!IsDigitalSignal(unit, signal) || n == 0 || signal >= core.signalCount(unit))
        return lanes;
    lanes.bits = ChannelBits(signalRow(core, unit, signal)->at(7));
    // A trip lane is low for code 0 (and below), in any language.
    const bool trip = IsFlag6Set(unit, signal);
    // Bits are at most 15, so the mask fits in 32 bits.
    quint32 laneMask = 0;
    for (int b : qAsConst(lanes.bits))
        laneMask |= 1u << b;
    const auto levelsAt = [&](int i) -> quint32 {
        if (!trip)
            return core.recordHighBits(unit, signal, i) & laneMask;
        qint64 code = 0;
        // A trip signal drives all lanes together: high only when a code is read and it is above
        // 0.
        return core.recordTripCode(unit, signal, i, &code) && code > 0 ? laneMask : 0;
    };
    int lastKept = -1;
    const auto keep = [&](int i, quint32 high) {
        // A change right after the last kept sample would add the same index twice. Example: a
        // change at i = 1 re-keeps index 0.
        if (i == lastKept)
            return;
        lastKept = i;
        lanes.keys.append(core.recordTimeKey(unit, i));
        lanes.elapsed.append(core.recordElapsed(unit, i));
        lanes.high.append(high);
    };
    quint32 previous = levelsAt(0);
    keep(0, previous);
    for (int i = 1; i < n; ++i) {
        const quint32 now = levelsAt(i);
        if (now != previous) {
            keep(i - 1, previous);
            keep(i, now);
        }
        previous = now;
    }
    // Keeping the last sample lets the lanes reach the end of the record.
    keep(n - 1, previous);
    return lanes;
}

// ------------------------------------------------------------- language

void Loadparameters::onLangTranslation(int languageIndex)
{
    // The language is stored even when there is nothing to re-translate.
    core.setLanguage(languageIndex);
    // PEBB texts are rewritten only when the loaded file is a PEBB file.
    const bool pebbTexts = isPebbFile && core.hasPebbTexts();
    if (!core.hasRecordTexts() && !pebbTexts)
        return;
    core.retranslate(core.language(), pebbTexts);
    // The page is signalled only when texts were actually rewritten.
    emit langTranslationDoneOnFile();
}

// ------------------------------------------------- details and comment

void Loadparameters::FillFileDetails()
{
    SaveData *d = m_saveDialog;
    if (!d)
        return;
    d->vxUIResetConnections(true);
    d->pathEdit->setText(m_filePath);
    d->dateEdit->setText(m_fileDate);
    d->startEdit->setText(startTime());
    d->stopEdit->setText(stopTime());
    d->commentEdit->setPlainText(comment());
    for (const QStringList &line : core.unitHeaderLines())
        d->vxUIAddConnectionRow(line.value(2), line.value(3), line.value(4));
}

// Reads the whole file and keeps the bytes up to and including the first line holding "[COMMENT]".
// Everything after it is replaced by the new comment as UTF-8. The file is written through
// QSaveFile, so it is replaced only on commit.
bool Loadparameters::vxOscSaveComment(const QString &newComment)
{
    // Each failure is logged, shown to the user and returned as false.
    const auto refuse = [&](const QString &reason) {
        qWarning() << "Loadparameters: comment not saved in" << m_filePath << reason;
        VxPrompt::instance().message(this, QMessageBox::Warning, tr("Error"),
                                     tr("The comment could not be saved in %1:\n%2")
                                         .arg(QDir::toNativeSeparators(m_filePath), reason),
                                     QMessageBox::Ok);
        return false;
    };
    if (m_filePath.isEmpty())
        return refuse(tr("No recording is loaded"));
    QFile in(m_filePath);
    if (!in.open(QIODevice::ReadOnly))
        return refuse(in.errorString());
    const QByteArray old = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return refuse(in.errorString());
    in.close();

    // Bytes up to and with the first marker line stay as they are (older
    // files are Windows-1252, newer UTF-8); a file without one gets it.
    QByteArray head;
    for (int pos = 0; pos < old.size();) {
        const int end = old.indexOf('\n', pos);
        // A last line without '\n' runs to the end of the data.
        const int next = end < 0 ? old.size() : end + 1;
        // The marker is matched anywhere in a line, not only as the whole line.
        if (old.mid(pos, next - pos).contains("[COMMENT]")) {
            head = old.left(next);
            break;
        }
        pos = next;
    }
    // With no marker the whole file is kept and the marker is appended. Example: "a\nb" becomes
    // "a\nb\n[COMMENT]\n", and an empty file becomes "[COMMENT]\n", each followed by the comment.
    if (head.isEmpty()) {
        head = old;
        if (!head.isEmpty() && !head.endsWith('\n'))
            head += '\n';
        head += "[COMMENT]\n";
    } else if (!head.endsWith('\n')) {
        head += '\n';
    }
    head += newComment.toUtf8();

    QSaveFile out(m_filePath);
    if (!out.open(QIODevice::WriteOnly))
        return refuse(out.errorString());
    if (out.write(head) != head.size()) {
        // The reason is taken before cancelWriting discards the temporary file and leaves the
        // original untouched.
        const QString reason = out.errorString();
        out.cancelWriting();
        return refuse(reason);
    }
    if (!out.commit())
        return refuse(out.errorString());
    // The comment held in memory changes only once the file has been committed.
    core.setComment(newComment);
    return true;
}
