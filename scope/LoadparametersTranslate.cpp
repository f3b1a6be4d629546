// Re-translating a loaded recording's display texts: each signal row is
// paired with its own signal line, so rows and lines never drift apart.
#include "LoadparametersCore.h"

bool LoadparametersCore::hasRecordTexts() const
{
    for (int d : m_unitDesc)
        if (!m_descs.at(d).signalTexts.isEmpty())
            return true;
    return false;
}

bool LoadparametersCore::hasPebbTexts() const
{
    return m_pebbDescIndex >= 0 && !m_descs.at(m_pebbDescIndex).signalTexts.isEmpty();
}

void LoadparametersCore::retranslate(const QString &language, bool pebbToo)
{
    for (int d = 0; d < m_descs.size(); ++d) {
        const bool pebb = d == m_pebbDescIndex;
        if (pebb && !pebbToo)
            continue;
        RecDescription &desc = m_descs[d];
        for (int r = 0; r < desc.signalRows.size() && r < desc.signalLineOfRow.size(); ++r) {
            const int line = desc.signalLineOfRow.at(r);
            if (line < 0 || line >= desc.signalTexts.size() || desc.signalRows.at(r).size() < 12)
                continue;
            const QVector<QStringList> &texts = desc.signalTexts.at(line);
            QString text = pebb || texts.isEmpty() ? desc.signalRows.at(r).at(11) : texts.first().value(1);
            for (const QStringList &t : texts) {
                if (!t.value(0).contains(language))
                    continue;
                text = t.value(1);
                if (!pebb)
                    break;   // a unit row takes the first match, a PEBB row the last
            }
            desc.signalRows[r][11] = text;
        }
    }
}
