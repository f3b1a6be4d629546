#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <mutex>

// One request as the fault rules and the request log see it.
struct SimRequest
{
    QString endpoint;     // "tcp" or "rtu"
    int unit = 0;         // 1-based unit number
    int unitId = 0;       // Modbus unit id in the request
    int function = 0;
    int first = 0;        // first register number (1.., 10001.., 30001.., 40001..)
    int count = 0;
    int writeFirst = 0;   // function 23 only
    int writeCount = 0;
};

// A fault rule: "noreply", "late=MS" or "exception=CODE", followed by
// optional filters unit=N, ep=tcp|rtu, fc=N, reg=N or reg=N-M, times=N.
struct SimFault
{
    enum Action { NoReply, Late, Exception };
    Action action = NoReply;
    int value = 0;
    int unit = -1;
    QString endpoint;
    int function = -1;
    int regFirst = -1, regLast = -1;
    int times = -1;       // -1: every matching request

    static bool parse(const QString &rule, SimFault *fault, QString *error);
    bool matches(const SimRequest &r) const;
};

struct SimFaultDecision
{
    bool noReply = false;
    int lateMs = 0;
    int exception = 0;
};

// The rules given on the command line plus those of a control file that is
// read again whenever it changes.
class SimFaultTable
{
public:
    void add(const SimFault &f) { m_fixed << f; }
    void setControlFile(const QString &path) { m_controlPath = path; }
    SimFaultDecision decide(const SimRequest &r);

private:
    void reloadControlFile();

    std::mutex m_lock;
    QVector<SimFault> m_fixed;
    QVector<SimFault> m_fromFile;
    QString m_controlPath;
    bool m_controlPresent = false;
    QByteArray m_controlText;
};
