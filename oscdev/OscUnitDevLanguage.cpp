// Oscilloscope device: signal and message texts of the current language,
// and the digital lanes of a signal.
#include "OscUnitDev.h"

#include "ValueFetch.h"

#include <QMutexLocker>

namespace {

// Field 0 of row i from the first pair whose tag contains name, else from
// the first pair; rows and text entries are paired by position.
void pickTexts(QList<QStringList> &rows, const QVector<QVector<QStringList>> &texts, const QString &name)
{
    for (int i = 0; i < texts.size() && i < rows.size(); ++i) {
        const QVector<QStringList> &pairs = texts.at(i);
        if (pairs.isEmpty() || rows.at(i).isEmpty())
            continue;
        QString text = pairs.first().value(1);
        for (const QStringList &pair : pairs) {
            if (pair.value(0).contains(name)) {
                text = pair.value(1);
                break;
            }
        }
        rows[i][0] = text;
    }
}

} // namespace

void OscUnitDev::onLangTranslation(int index)
{
    bool retranslate = false;
    QString name;
    {
        QMutexLocker locker(&lock);
        languageName = Value_Fetch::languageName(uint(index));
        language = index;
        tripTexts.clear();
        hcbTexts.clear();
        if (index >= 0 && index < tripRows.size()) {
            tripTexts = tripRows.at(index);
        } else {
            tripTexts = tripRows.value(0);
            languageName = Value_Fetch::languageName(0);
        }
        if (pebbEnabled)
            hcbTexts = language >= 0 && language < hcbRows.size() ? hcbRows.at(language) : hcbRows.value(0);
        retranslate = !recordTextsAllLanguages.isEmpty();
        name = languageName;
    }
    if (retranslate)
        retranslateTexts(name);
}

void OscUnitDev::retranslateTexts(const QString &name)
{
    {
        QMutexLocker locker(&lock);
        pickTexts(signalRows, recordTextsAllLanguages, name);
        if (pebbEnabled)
            pickTexts(pebbRows, pebbTextsAllLanguages, name);
    }
    emit langTranslationDone(this);
}

QString OscUnitDev::signalRowText(int row) const
{
    return signalRow(row).value(0);
}

QString OscUnitDev::pebbRowText(int row) const
{
    QMutexLocker locker(&lock);
    return row >= 0 && row < pebbRows.size() ? pebbRows.at(row).value(0) : QString();
}

int OscUnitDev::signalTypeFlags(int row, QStringList &labels) const
{
    const QStringList fields = signalRow(row);
    if (fields.isEmpty() || fields.value(8) == QLatin1String("N"))
        return 0;
    // Lowest bit first; the mask in 16 bits, as the intake takes it, so a
    // loaded recording names its lanes alike.
    uint mask = quint16(fields.value(8).toUInt());
    int count = 0;
    for (int bit = 0; mask > 0; ++bit, mask >>= 1) {
        if (mask & 1) {
            labels.append(QStringLiteral("D") + QString::number(bit));
            ++count;
        }
    }
    return count;
}
