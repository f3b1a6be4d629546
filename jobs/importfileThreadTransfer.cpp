// Parameter transfers: load every parameter set from the drive (job 0) and
// write the model's write list into it (job 1).
#include "importfileThread.h"

#include "TreeModel.h"

#include <QDebug>

namespace {

// After loading, this many input registers are read for the status block, with up to StatusTries
// attempts.
constexpr int StatusRegisters = 6;
constexpr int StatusTries = 3;
// Wait after each write, whether it succeeded or was skipped under continueOnFault.
constexpr unsigned long WritePauseMs = 150;

// Table of a write-list register number; 0 when it lies in no table.
int writeTable(quint16 r)
{
    if (r <= 9999)
        return ModbusCoils;
    if (r >= 10001 && r <= 19999)
        return ModbusDiscreteInputs;
    if (r >= 30001 && r <= 39999)
        return ModbusInputRegisters;
    if (r >= 40001 && r <= 49999)
        return ModbusHoldingRegisters;
    return 0;
}

// Marks the value cells a failed write covers as not yet in the drive.
void markNotWritten(TreeModel &model, TreeItem *item, int first, int count)
{
    for (int n = 0; n < item->childCount(); ++n) {
        TreeItem *child = item->child(n);
        const int address = child->ModbusAddress();
        if (child->ModbusTable() != 0) {
            // Field 25 "Y" means one set, anything else four. For example, address 40100 with two
            // registers has set 1 at 41100 to 41101.
            const int sets = child->field(25) == QLatin1String("Y") ? 1 : 4;
            for (int set = 0; set < sets; ++set) {
                const int r = address + 1000 * set;
                if (r + child->registerCount() > first && r < first + count)
                    model.setData(model.indexOfItem(child, 4 + set), PendingWriteColour, Qt::ForegroundRole);
            }
        }
        markNotWritten(model, child, first, count);
    }
}

} // namespace

// A count below 1 is treated as 1. Several words come as colon-separated parts, for example count
// 2 and "10:-1" give 10 and 65535. Extra parts are ignored; too few parts, a non-number or an
// out-of-range value gives false.
bool importfileThread::writeWords(const QVariant &value, int count, QVector<quint16> *words)
{
    words->clear();
    const int n = qMax(count, 1);
    if (n > MaxWriteRegisters)
        return false;
    const QStringList parts = n < 2 ? QStringList{value.toString()} : value.toString().split(QLatin1Char(':'));
    if (parts.size() < n)
        return false;
    for (int j = 0; j < n; ++j) {
        bool ok = false;
        const int v = parts.at(j).trimmed().toInt(&ok);
        // The range allows both signed and unsigned 16-bit text; negatives wrap to their
        // two's-complement word.
        if (!ok || v < -32768 || v > 65535)
            return false;
        words->append(quint16(v));
    }
    return true;
}

// The anchor, position and bytes are captured by value so the model is changed only through
// inModelThread. A failed read passes the planned register count with no data.
void importfileThread::storeRead(const PlannedRead &r, int column, const QByteArray &data, bool failed)
{
    TreeItem *anchor = r.anchor;
    const int position = r.position;
    const int count = failed ? r.count : data.size();
    inModelThread([anchor, position, data, count, column, failed](TreeModel &model) {
        model.StoreReadValues(anchor, position, reinterpret_cast<const uchar *>(data.constData()), count, column,
                              failed);
    });
}

// The progress bar closes only while the worker is still attached, but the window is always
// re-enabled.
void importfileThread::endTransfer()
{
    if (!removedFlag)
        emit ImportThreadSigProgressBarClose();
    emit vxUISigEnableWindow();
}

void importfileThread::loadFromDrive()
{
    const int n = readPlan.size();
    // An empty plan gives a range of 0 to -1.
    emit ImportThreadSigProgressBarSetRange(0, n - 1);
    if (!master || !treeModel) {
        endTransfer();
        return;
    }

    for (int i = 0; i < n; ++i) {
        if (!keepRunning)
            break;
        const PlannedRead &r = readPlan.at(i);
        // "Y" reads one set and "N" four; set k is read at number + 1000*k and stored in column
        // 4+k. Any other mode reads nothing.
        const int sets = r.mode == QLatin1String("Y") ? 1 : r.mode == QLatin1String("N") ? 4 : 0;
        for (int set = 0; set < sets; ++set) {
            if (r.table[set] == 0)
                continue;
            QByteArray data;
            const int result =
                readBlock(r.table[set], quint32(r.number[set] + 1000 * set), r.count, data, continueOnFault);
            if (result > 0) {
                if (sets == 4 && data.size() >= 4)
                    qDebug() << "_data[0]" << quint8(data[0]) << "_data[1]" << quint8(data[1]) << "_data[2]"
                             << quint8(data[2]) << "_data[3]" << quint8(data[3]);
                storeRead(r, 4 + set, data, false);
                continue;
            }
            // A removed worker leaves quietly, only re-enabling the window.
            if (removedFlag) {
                emit vxUISigEnableWindow();
                return;
            }
            if (result == RequestNotSent) {
                emit ImportThreadSigErrorMsg(tr("Error"), tr("Device not connected"));
                endTransfer();
                return;
            }
            qDebug() << "Going to check the ignoring commFault flag" << (continueOnFault ? "true" : "false");
            if (!continueOnFault) {
                emit ImportThreadSigErrorMsg(tr("Error"),
                                             sets == 4 ? tr(" Comm Error") : tr("Comm Error\n refer log details"));
                endTransfer();
                return;
            }
            // Under continueOnFault the failed block is stored as failed and the load goes on.
            storeRead(r, 4 + set, QByteArray(), true);
        }
        if (removedFlag) {
            emit vxUISigEnableWindow();
            return;
        }
        emit ImportThreadSigProgressBarSetProgress(i);
    }

    if (!statusRequest.isEmpty()) {
        const quint32 number = statusRequest.value(0).toUInt();
        for (int attempt = 0; attempt < StatusTries; ++attempt) {
            QByteArray data;
            const int result = readBlock(ModbusInputRegisters, number, StatusRegisters, data, continueOnFault);
            if (result > 0) {
                // The block is stored only when exactly 12 bytes came back; a shorter reply still
                // ends the attempts.
                if (data.size() == 2 * StatusRegisters) {
                    inModelThread([data](TreeModel &model) {
                        model.set39Nval(reinterpret_cast<const uchar *>(data.constData()), StatusRegisters);
                    });
                }
                break;
            }
            if (removedFlag) {
                emit vxUISigEnableWindow();
                return;
            }
            if (result == RequestNotSent) {
                emit ImportThreadSigErrorMsg(tr("Error"), tr("Device not connected"));
                endTransfer();
                return;
            }
            // Without continueOnFault there is only one attempt.
            if (!continueOnFault)
                break;
        }
    }

    // Read the name only once every value before it is stored.
    inModelThread([this](TreeModel &model) {
        QString name;
        if (!removedFlag && model.UnitNameValue(name))
            emit vxUISigChangeUnitName(name);
    });
    endTransfer();
}

void importfileThread::loadToDrive()
{
    qDebug() << "Export start";
    if (!master || !treeModel) {
        endTransfer();
        return;
    }
    const int n = writeList.registers.size();
    // The three parallel lists must line up entry by entry, or nothing is written.
    if (writeList.values.size() != n || writeList.counts.size() != n) {
        qDebug() << "error in export";
        emit ImportThreadSigErrorMsg(tr("Error"), tr("Error in export"));
        endTransfer();
        return;
    }
    emit ImportThreadSigProgressBarSetRange(0, n - 1);

    QStringList notWritten;
    // Records the register for the closing summary and marks the model cells it covers.
    auto failed = [&](quint16 r, int count) {
        notWritten << QString::number(r);
        inModelThread([r, count](TreeModel &model) { markNotWritten(model, model.root(), r, count); });
    };

    for (int i = 0; i < n && keepRunning; ++i) {
        const quint16 r = writeList.registers.at(i);
        const int count = qMax(int(writeList.counts.at(i)), 1);
        const int table = writeTable(r);
        // An address in no table aborts the whole export; writes already made stay in the drive.
        if (table == 0) {
            qDebug() << "EXPORT FILE :invalid Modbus address";
            emit ImportThreadSigErrorMsg(tr("Error"), tr("Invalid Modbus address %1").arg(r));
            endTransfer();
            return;
        }

        QVector<quint16> words;
        // A value that cannot be turned into words keeps this result and goes through the same
        // checks as a write result.
        int result = VxCommInvalidFunctionType;
        if (writeWords(writeList.values.at(i), count, &words)) {
            result = writeBlock(table, r, words);
            // A timeout gets one retry after a 500 ms pause; if the retry cannot be sent, the
            // timeout result stands.
            if (result == VxCommTimeout) {
                paceSampling(500);
                qDebug() << "rewriting data";
                const int again = writeBlock(table, r, words);
                if (again != RequestNotSent)
                    result = again;
            }
        } else {
            qDebug() << "unwritable value" << r << writeList.values.at(i);
        }

        if (result == RequestNotSent) {
            qDebug() << "device not connected";
            if (!removedFlag)
                emit ImportThreadSigErrorMsg(tr("Error"), tr("Device not connected"));
            endTransfer();
            return;
        }
        if (result >= 0) {
            emit ImportThreadSigProgressBarSetProgress(i);
            pause(WritePauseMs);
            continue;
        }
        if (removedFlag) {
            emit vxUISigEnableWindow();
            return;
        }
        // Without continueOnFault the first failed write is marked and ends the export.
        if (!continueOnFault) {
            emit ImportThreadSigErrorMsg(tr("Error"), result == VxCommTimeout
                                                          ? tr("Device not connected")
                                                          : tr("Comm Error\n register %1 not written").arg(r));
            failed(r, count);
            endTransfer();
            return;
        }
        failed(r, count);
        emit ImportThreadSigProgressBarSetProgress(i);
        pause(WritePauseMs);
    }

    // With continueOnFault, every register that failed is listed in one message at the end.
    if (!notWritten.isEmpty() && !removedFlag)
        emit ImportThreadSigErrorMsg(tr("Error"), tr("Registers not written:\n%1").arg(notWritten.join(", ")));
    endTransfer();
}
