// Oscilloscope sampling, PEBB reads of a round: each PEBB's type word and
// build text until all were read once, and the PEBB blocks at the stride.
#include "importfileThread.h"

#include "OscUnitDev.h"
#include "ValueFetch.h"
#include "VxClock.h"

#include <QDebug>

void importfileThread::oscPebbInfo(const OscPebbPlan &plan)
{
    // Another configuration has other PEBBs to describe.
    if (pebbInfoAddresses != plan.typeAddresses) {
        pebbInfoAddresses = plan.typeAddresses;
        pebbInfoRead = false;
        pebbInfoTried = false;
    }
    if (pebbInfoRead || plan.count <= 0)
        return;
    // Each failed request is a health report (and over TCP a connection):
    // a unit that does not answer is asked again only after a pause.
    const qint64 now = VxClock::monotonicMs();
    if (pebbInfoTried && now - pebbInfoLastTryMs < PebbInfoRetryMs)
        return;
    pebbInfoTried = true;
    pebbInfoLastTryMs = now;

    QStringList types, builds;
    for (int p = 0; p < plan.count; ++p) {
        QByteArray data;
        if (!oscRead(plan.typeAddresses.at(p), 1, data))
            return;
        const auto *b = reinterpret_cast<const uchar *>(data.constData());
        const quint16 code = quint16(b[0] << 8 | b[1]);
        QString type = Value_Fetch::readSizes(code, oscDevice->csvFilePath());
        if (type.isEmpty())
            type = Value_Fetch::readIMax(code);
        qDebug() << "VSDTYPE VALUE" << code << type;
        if (!oscRead(plan.buildAddresses.at(p), OscPebbPlan::BuildWords, data))
            return;
        types.append(type);
        builds.append(Value_Fetch::GetBuildInfo_Srn(reinterpret_cast<const uchar *>(data.constData()),
                                                    data.size()));
    }
    oscDevice->setPebbInfoTexts(types, builds);
    pebbInfoRead = true;
}

// One array per PEBB, the blocks of PEBB p at their start plus p strides;
// the first failed read ends the round's PEBB reads.
bool importfileThread::oscPebbBlocks(const OscPebbPlan &plan, QVector<QByteArray> &bytes)
{
    bytes.clear();
    if (plan.count <= 0 || plan.starts.isEmpty())
        return false;
    for (int p = 0; p < plan.count; ++p) {
        bytes.append(QByteArray());
        for (int b = 0; b < plan.starts.size(); ++b) {
            QByteArray data;
            if (!oscRead(quint32(plan.blockStart(p, b)), plan.counts.at(b), data))
                return false;
            bytes.last() += data;
        }
    }
    return true;
}
