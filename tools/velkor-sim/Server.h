#pragma once

#include "Faults.h"
#include "Unit.h"

#include <modbus/modbus.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One line per request: time, endpoint, unit, function, register, count, outcome.
class SimRequestLog
{
public:
    ~SimRequestLog();
    bool open(const QString &path, QString *error);
    void write(const QString &endpoint, const SimRequest &r, const QString &outcome);

private:
    std::mutex m_lock;
    FILE *m_file = nullptr;
};

struct SimContext
{
    SimFaultTable faults;
    SimRequestLog log;
    std::atomic<bool> stop{false};
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// A Modbus endpoint of one unit: a TCP listener on one address, or a
// pseudo-terminal on which the unit answers its RTU unit id.
class SimEndpoint
{
public:
    virtual ~SimEndpoint();
    void startThread();
    void join();
    QString name() const { return m_name; }

protected:
    explicit SimEndpoint(SimContext &context) : m_ctx(context) {}
    virtual void run() = 0;
    // Answers one request for unit received on ctx (or leaves it unanswered).
    void handle(modbus_t *ctx, const uint8_t *query, int length, const QString &kind, SimUnit &unit);
    void reportUnsent(const SimRequest &r) const;
    // Opens the master side of a new pseudo-terminal pair through libmodbus
    // and holds the terminal side open; sets m_modbus and m_pty.
    bool openPty(QString *error);
    // Closes both sides opened by openPty; the thread must have ended.
    void closePty();

    SimContext &m_ctx;
    QString m_pty;
    int m_slaveFd = -1;
    modbus_t *m_modbus = nullptr;
    QString m_name;

private:
    std::thread m_thread;
};

class SimTcpEndpoint : public SimEndpoint
{
public:
    SimTcpEndpoint(SimContext &context, SimUnit &unit) : SimEndpoint(context), m_unit(unit) {}
    ~SimTcpEndpoint() override;
    bool listen(const QString &address, int port, QString *error);

protected:
    void run() override;

private:
    SimUnit &m_unit;
    int m_listen = -1;
    std::vector<int> m_clients;
};

// One pseudo-terminal on which every unit answers its own RTU unit id, as
// units on one RS485 line, or one unit alone on its own line. Frames are cut
// by function code and checked by CRC here (a request for another id is
// passed over, and the next frame is read as a request again); libmodbus
// builds and sends the replies.
class SimRtuLineEndpoint : public SimEndpoint
{
public:
    explicit SimRtuLineEndpoint(SimContext &context) : SimEndpoint(context) {}
    ~SimRtuLineEndpoint() override;
    bool open(QString *error);
    void addUnit(int unitId, SimUnit *unit) { m_units.push_back({unitId, unit}); }
    QString ptyPath() const { return m_pty; }

protected:
    void run() override;

private:
    void dispatch(const uint8_t *frame, int length);

    std::vector<std::pair<int, SimUnit *>> m_units;
};

// Modbus CRC-16 (polynomial 0xA001, start 0xFFFF).
uint16_t simCrc16(const uint8_t *data, int length);
// Length of the RTU request that starts the buffer, 0 while more bytes are
// needed to tell, -1 for a function code this simulator cannot frame.
int simRtuRequestLength(const uint8_t *data, int available);
