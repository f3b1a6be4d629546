// Control-panel commands (jobs 3 to 8), the option check and control-status
// polling (job 20): one request each through the master's calling contract,
// with registers and values from the unit's ControlModule.
#include "importfileThread.h"

#include "ControlModule.h"
#include "VxCommModbusMaster.h"

#include <QDebug>

namespace {

// Wait between two control-status passes: each pass reads both status words and the run state,
// then sleeps 5000 ms.
constexpr unsigned long ControlPollPauseMs = 5000;
// The texts from here on are the messages reportControlWrite emits when the unit rejects the
// matching command.
const char *const ForwardError = "catchForwardButtonSignal:Write Error ";
const char *const ReverseError = "catchBackButtonSignal:Write Error ";
const char *const StopError = "catchStopButtonSignal:Write Error ";
const char *const RefSourceError = "catchReferenceSourceSignal:Write Error ";
const char *const RunSourceError = "catchRunStopSourceSignal:Write Error ";
const char *const RefValueError = "catchRefValueSignal:Write Error";

} // namespace

// The worker runs the reference-source job in SourceOption mode. Setting optionCheck makes
// catchReferenceSourceSignal save the unit's current source first and write it back after the test
// write.
importfileThread *importfileThread::createOptionCheck(VxCommModbusMaster *master, int unitId,
                                                      ControlModule *controlModule)
{
    auto *worker = new importfileThread(master, unitId, controlModule, ImportReferenceSource,
                                        ControlModule::SourceOption, false);
    worker->optionCheck = true;
    return worker;
}

// Reports a control write; true when the unit took it.
bool importfileThread::reportControlWrite(int result, const QString &errorText)
{
    // Once the worker is removed, nothing is emitted and the write counts as failed, even if it
    // reached the unit.
    if (removedFlag)
        return false;
    // RequestNotSent is tested before the general negative case so that a lost link gets its own
    // message instead of the command's error text.
    if (result == RequestNotSent) {
        emit ImportThreadSigErrorMsg(tr("Error"), tr("Connection Lost"));
        return false;
    }
    if (result < 0) {
        emit ImportThreadSigErrorMsg(tr("Error"), errorText);
        return false;
    }
    // Zero and any positive result count as accepted.
    return true;
}

// The command is a const getter of ControlModule, such as getRunForward, that fills in the first
// coil, the coil count and the bit pattern for that run command.
void importfileThread::sendRunCommand(void (ControlModule::*command)(int &, int &, quint8 &) const,
                                      const QString &errorText)
{
    // Without a module or a master nothing is sent and nothing is reported.
    if (!controlModule || !master)
        return;
    // If the getter leaves these untouched, the request goes to coil 0 with a count of 0.
    int coil = 0, count = 0;
    quint8 pattern = 0;
    (controlModule->*command)(coil, count, pattern);
    // Bit 0 of the pattern goes to the first coil, bits 1 to 3 to the three after it.
    const int result = executeRequest(ModbusCoils, 0, quint32(qMax(coil, 0)), 0, quint32(count), &pattern, nullptr);
    // The result is only reported; a rejected run command is not retried.
    reportControlWrite(result, errorText);
}

void importfileThread::catchForwardButtonSignal()
{
    qDebug() << "enter catchForwardButtonSignal";
    // The forward, reverse and stop handlers differ only in the getter and the error text they
    // pass.
    sendRunCommand(&ControlModule::getRunForward, QLatin1String(ForwardError));
}

void importfileThread::catchBackButtonSignal()
{
    sendRunCommand(&ControlModule::getRunReverse, QLatin1String(ReverseError));
}

void importfileThread::catchStopButtonSignal()
{
    sendRunCommand(&ControlModule::getStop, QLatin1String(StopError));
}

void importfileThread::catchReferenceSourceSignal(int mode)
{
    if (!controlModule || !master)
        return;
    int reg = 0, count = 0, value = 0;
    // getRefSource returns false when it has no register or value for this mode; then nothing is
    // written.
    if (!controlModule->getRefSource(mode, reg, count, value)) {
        if (!removedFlag)
            emit ImportThreadSigErrorMsg(tr("Error"), QLatin1String(RefSourceError));
        return;
    }
    // The check must leave the unit's source as it found it: the drive's
    // value, else the one the panel last knew.
    quint16 previous = 0;
    if (optionCheck) {
        QByteArray data;
        // The reply is big-endian, so bytes 0x00 0x02 give 2. If the read fails, the module's last
        // known refSource is used, and a negative value becomes 0.
        if (readBlock(ModbusHoldingRegisters, quint32(reg), 1, data) > 0 && data.size() >= 2)
            previous = quint16(quint8(data.at(0)) << 8 | quint8(data.at(1)));
        else
            previous = quint16(qMax(0, controlModule->refSource.load()));
    }
    // Only the low 16 bits of the value are written.
    const quint16 word = quint16(value);
    const int result = executeRequest(ModbusHoldingRegisters, 0, quint32(qMax(reg, 0)), 0, quint32(count), &word,
                                      nullptr);
    // A rejected write stops here, so OptionFoundSignal is not emitted and the failure shows only
    // as the error message.
    if (!reportControlWrite(result, QLatin1String(RefSourceError)))
        return;
    // The restore happens only when the test write changed the value; its result is logged but not
    // reported.
    if (optionCheck && previous != word) {
        const int restored = executeRequest(ModbusHoldingRegisters, 0, quint32(reg), 0, 1, &previous, nullptr);
        qDebug() << "option check: source restored" << previous << restored;
    }
    // This is emitted after every accepted write, not only during an option check.
    emit OptionFoundSignal(QStringLiteral("Ok"), QStringLiteral("Option is Available"));
}

void importfileThread::catchRunStopSourceSignal(int mode)
{
    if (!controlModule || !master)
        return;
    int reg = 0, count = 0;
    quint16 values[2] = {0, 0};
    // getRunStopSource fills the register, the count and up to two words for this mode; false
    // means there is no mapping.
    if (!controlModule->getRunStopSource(mode, reg, count, values)) {
        if (!removedFlag)
            emit ImportThreadSigErrorMsg(tr("Error"), QLatin1String(RunSourceError));
        return;
    }
    const int result =
        executeRequest(ModbusHoldingRegisters, 0, quint32(qMax(reg, 0)), 0, quint32(count), values, nullptr);
    reportControlWrite(result, QLatin1String(RunSourceError));
}

// The argument is ignored. The value comes from the module's refValue, turned into a register word
// by referenceWord using the full scale that getRefValue supplies.
void importfileThread::catchRefValueSignal(int)
{
    if (!controlModule || !master)
        return;
    int reg = 0, count = 0, fullScale = 0;
    controlModule->getRefValue(reg, count, fullScale);
    const quint16 word = ControlModule::referenceWord(controlModule->refValue.load(), fullScale);
    const int result = executeRequest(ModbusHoldingRegisters, 0, quint32(qMax(reg, 0)), 0, quint32(count), &word,
                                      nullptr);
    reportControlWrite(result, QLatin1String(RefValueError));
}

// ---- control-status polling ---------------------------------------------------

void importfileThread::controlStatusPoll()
{
    // The poll ends when keepRunning is cleared, when the worker is removed, or when pause returns
    // false.
    while (keepRunning && !removedFlag) {
        // Index 0 updates refSource and index 1 updates runSource.
        readStatusWord(0);
        readStatusWord(1);
        readRunState();
        // This is emitted on every pass, even when the reads failed, so listeners may see the
        // previous values.
        emit vxCtrlUpdate();
        if (!pause(ControlPollPauseMs))
            break;
    }
}

bool importfileThread::readStatusWord(int index)
{
    if (!master || !controlModule || (index != 0 && index != 1))
        return false;
    // The register number comes from the module's field at this index; empty or non-numeric text
    // gives 0 and skips the read.
    const uint number = controlModule->field(index).toUInt();
    if (number == 0)
        return false;
    QByteArray data;
    const int result = readBlock(ModbusHoldingRegisters, number, 1, data);
    // A lost link is reported but still returns false, leaving the stored value unchanged.
    if (result == RequestNotSent && !removedFlag)
        emit ImportThreadSigErrorMsg(tr("Error"), tr("Connection Lost"));
    if (result <= 0 || data.size() < 2)
        return false;
    // Big-endian: bytes 0x01 0x2C give 300.
    const int value = quint8(data.at(0)) << 8 | quint8(data.at(1));
    (index == 0 ? controlModule->refSource : controlModule->runSource) = value;
    return true;
}

bool importfileThread::readRunState()
{
    if (!master || !controlModule)
        return false;
    // Coils 1 to 4 always, whatever coils the commands use.
    int pattern = 0;
    // Each coil is read on its own, and its reply byte at index 1 is added at bit coil-1. For
    // example, coils 1 and 3 set give a pattern of 1 + 4 = 5.
    for (int coil = 1; coil <= 4; ++coil) {
        QByteArray data;
        const int result = readBlock(ModbusCoils, quint32(coil), 1, data);
        // Lost link is reported only for coil 1, so a pass raises at most one message; any failed
        // coil ends the read with runState unchanged.
        if (result == RequestNotSent && coil == 1 && !removedFlag)
            emit ImportThreadSigErrorMsg(tr("Error"), tr("Connection Lost"));
        if (result <= 0 || data.size() < 2)
            return false;
        pattern += quint8(data.at(1)) << (coil - 1);
    }
    const int states[3][2] = {{ControlModule::ForwardPattern, ControlModule::RunForward},
                              {ControlModule::ReversePattern, ControlModule::RunReverse},
                              {ControlModule::StopPattern, ControlModule::RunStopped}};
    for (const auto &state : states) {
        // The patterns to compare are module fields. The first match sets runState; with no match
        // runState keeps its old value and false is returned.
        if (pattern == controlModule->field(state[0]).toInt()) {
            controlModule->runState = state[1];
            return true;
        }
    }
    return false;
}
