#pragma once

// The drive simulator serving the control fixture, a Modbus master linked to
// it, the simulator's request log, and pymodbus and libmodbus clients as the
// independent side of the wire.

#include "SimulatorRunner.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <modbus.h>

#include <memory>

namespace ControlTest {

inline QString fixtureFile()
{
    return QStringLiteral(CONTROL_FIXTURES_DIR "/csv_file/KRVV3.00_UTF8.csv");
}

// One simulated unit of the control fixture on Modbus TCP, with its request
// log and fault-rule file in dir.
class Drive
{
public:
    bool start(const QTemporaryDir &dir, int firstHost)
    {
        m_log = dir.filePath(QStringLiteral("requests.log"));
        m_control = dir.filePath(QStringLiteral("faults.txt"));
        if (!m_sim.start({"--general", QStringLiteral(CONTROL_GENERAL_FILE), "--csv", fixtureFile(), "--units", "1",
                          "--no-rtu", "--log", m_log, "--control", m_control},
                         firstHost)) {
            qWarning("%s", qPrintable(m_sim.errorText()));
            return false;
        }
        m_client = modbus_new_tcp(host().toLatin1().constData(), port());
        if (!m_client)
            return false;
        modbus_set_response_timeout(m_client, 2, 0);
        return modbus_connect(m_client) == 0;
    }
    ~Drive()
    {
        if (m_client) {
            modbus_close(m_client);
            modbus_free(m_client);
        }
        m_sim.stop();
    }

    QString host() const { return m_sim.unit(1).tcpHost; }
    int port() const { return m_sim.unit(1).tcpPort; }

    // A master that holds unit 1 as connected (or not).
    std::unique_ptr<VxCommModbusMaster> master(bool connected = true) const
    {
        auto m = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
        m->VxCommSetUnitInfo(QStringLiteral("1"), connected ? QStringLiteral("connect") : QStringLiteral("disconnect"),
                             1);
        if (!m->VxCommConnectTcp(host(), quint16(port())))
            return nullptr;
        return m;
    }

    // Fault rules of the simulator, one per line; empty clears them.
    bool setFaults(const QString &rules)
    {
        QSaveFile f(m_control);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(rules.toUtf8());
        if (!f.commit())
            return false;
        // The simulator reads the file again before the next request.
        QTest::qWait(100);
        return true;
    }

    // Requests the simulator logged since the last call, as
    // "fc=F reg=R count=C" (writes of function 23 with their write part).
    QStringList newRequests()
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(m_logOffset);
        const QByteArray text = f.readAll();
        m_logOffset += text.size();
        static const QRegularExpression request(QStringLiteral(" (fc=\\d+ reg=\\d+ count=\\d+( wreg=\\d+ wcount=\\d+)?) "));
        QStringList lines;
        for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << request.match(line).captured(1);
        return lines;
    }

    // libmodbus reads: holding registers by number 40001.., coils 1..
    int holding(int number)
    {
        uint16_t value = 0;
        return modbus_read_registers(m_client, number - 40001, 1, &value) == 1 ? value : -1;
    }
    int input(int number)
    {
        uint16_t value = 0;
        return modbus_read_input_registers(m_client, number - 30001, 1, &value) == 1 ? value : -1;
    }
    bool setHolding(int number, int value) { return modbus_write_register(m_client, number - 40001, uint16_t(value)) == 1; }

    // Runs sim_client.py (pymodbus) with requests against the unit; one
    // result object per request.
    QVector<QJsonObject> pymodbus(const QJsonArray &requests, const QTemporaryDir &dir) const
    {
        QFile f(dir.filePath(QStringLiteral("requests.json")));
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(requests).toJson()) < 0)
            return {};
        f.close();
        QProcess py;
        py.start(systemPython(), {QStringLiteral(SIM_CLIENT_SCRIPT), "--tcp", host(), QString::number(port()),
                                  f.fileName()});
        if (!py.waitForFinished(30000)) {
            py.kill();
            py.waitForFinished(3000);
            return {};
        }
        QVector<QJsonObject> results;
        for (const QByteArray &line : py.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                results << QJsonDocument::fromJson(line).object();
        return results;
    }

private:
    SimulatorRunner m_sim;
    modbus_t *m_client = nullptr;
    QString m_log, m_control;
    qint64 m_logOffset = 0;
};

inline QJsonObject readRequest(int fc, int reg, int count)
{
    return QJsonObject{{"slave", 1}, {"fc", fc}, {"reg", reg}, {"count", count}};
}

inline QJsonObject writeRequest(int fc, int reg, const QList<int> &values)
{
    QJsonArray v;
    for (int x : values)
        v.append(x);
    return QJsonObject{{"slave", 1}, {"fc", fc}, {"reg", reg}, {"values", v}};
}

inline QList<int> valuesOf(const QJsonObject &result)
{
    QList<int> v;
    for (const QJsonValue &x : result.value("values").toArray())
        v << x.toInt();
    return v;
}

// Runs a worker to its end and delivers what it posted to this thread.
inline bool runToEnd(importfileThread &worker, int timeoutMs = 15000)
{
    worker.start();
    if (!worker.wait(ulong(timeoutMs)))
        return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return worker.isFinished();
}

} // namespace ControlTest
