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
    SimEndpoint(SimContext &context, SimUnit &unit) : m_ctx(context), m_unit(unit) {}
    virtual void run() = 0;
    // Answers one request received on ctx (or leaves it unanswered).
    void handle(modbus_t *ctx, const uint8_t *query, int length, const QString &kind);

    SimContext &m_ctx;
    SimUnit &m_unit;
    modbus_t *m_modbus = nullptr;
    QString m_name;

private:
    std::thread m_thread;
};

class SimTcpEndpoint : public SimEndpoint
{
public:
    SimTcpEndpoint(SimContext &context, SimUnit &unit) : SimEndpoint(context, unit) {}
    ~SimTcpEndpoint() override;
    bool listen(const QString &address, int port, QString *error);

protected:
    void run() override;

private:
    int m_listen = -1;
    std::vector<int> m_clients;
};

class SimRtuEndpoint : public SimEndpoint
{
public:
    SimRtuEndpoint(SimContext &context, SimUnit &unit) : SimEndpoint(context, unit) {}
    ~SimRtuEndpoint() override;
    bool open(int unitId, QString *error);
    QString ptyPath() const { return m_pty; }
    int unitId() const { return m_unitId; }

protected:
    void run() override;

private:
    QString m_pty;
    int m_slaveFd = -1;
    int m_unitId = 1;
};
