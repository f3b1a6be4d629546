#pragma once
// The unit controller with its oscilloscope page on three simulated TCP/IP
// units whose live values are frozen, plus what the simulator serves as read
// by pymodbus: the values every legend, record row and graph must show.

#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PeerProcess.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "TabWidget.h"
#include "VxDataPaths.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace ScopeE2e {

const QString kData = QStringLiteral(VELKOR_DATA_DIR);
const QString kCsv = kData + QStringLiteral("/csv_file/VKCV4.01.csv");
constexpr int kUnits = 3;
constexpr int kSignals = 20;        // 13 words at 31001, 7 at 31101
constexpr int kTripRow = 14;        // a message number, written "F:" + number
constexpr int kLaneRows[] = {15, 16};
constexpr int kSpeedRow = 1, kTorqueRow = 2, kCurrentRow = 5, kFreqRow = 7;

// How the description file declares each row's word: E register, signed, unsigned.
enum class Word { E, Signed, Unsigned, Trip, Lanes };
inline Word wordOf(int row)
{
    if (row <= 8)
        return Word::E;
    if (row <= 12 || row >= 17)
        return Word::Signed;
    if (row == 13)
        return Word::Unsigned;
    return row == kTripRow ? Word::Trip : Word::Lanes;
}

// The drive's E register: bit 15 clear = 0..32767; set = signed 11-bit
// mantissa times ten to a signed 4-bit exponent.
inline double eValue(quint16 w)
{
    if (!(w & 0x8000))
        return w;
    int exponent = (w >> 11) & 0xF;
    if (exponent & 0x8)
        exponent -= 16;
    int mantissa = w & 0x7FF;
    if (mantissa & 0x400)
        mantissa -= 2048;
    return mantissa * std::pow(10.0, exponent);
}

inline double numberOf(int row, quint16 w)
{
    switch (wordOf(row)) {
    case Word::E:
        return eValue(w);
    case Word::Signed:
        return qint16(w);
    default:
        return w;
    }
}

// The value a legend shows for a numeric row.
inline QString legendText(int row, quint16 w)
{
    return wordOf(row) == Word::E ? QString::number(eValue(w), 'g', 6) : QString::number(numberOf(row, w));
}

// The value a record row holds: decimal comma, the trip word with "F:".
inline QString recordText(int row, quint16 w)
{
    if (wordOf(row) == Word::Trip)
        return QStringLiteral("F:") + QString::number(w);
    return legendText(row, w).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Where a signal of a band min..max is drawn: 0..5 across the band.
inline double bandPosition(double min, double max, double value) { return (value - min) / (max - min) * 5.0; }

// Rows of a record file (working file or saved copy) after its header, by unit number.
struct RecordRows
{
    QList<QStringList> rows[kUnits + 1];
    QStringList lines;   // every line, as written
    bool read(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        bool body = false;
        for (const QString &line : qAsConst(lines)) {
            if (line.startsWith(QLatin1String("Time ;"))) {
                body = true;
                continue;
            }
            if (line == QLatin1String("[COMMENT]"))
                break;
            const QStringList f = line.split(QLatin1Char(';'));
            const int unit = f.value(1).toInt();
            if (body && unit >= 1 && unit <= kUnits)
                rows[unit] << f;
        }
        return true;
    }
};

class Rig
{
public:
    SimulatorRunner sim;
    QTemporaryDir dir;
    // Register words of each simulated unit (1-based), 31001.. then 31101..
    QVector<quint16> words[kUnits + 1];

    // Starts the simulator and reads every unit's signal words through pymodbus.
    bool start(QString *why)
    {
        QDir root(dir.path());
        if (!root.mkpath(QStringLiteral("configData")))
            return fail(why, "no data folder");
        for (const QString &name : QDir(kData + "/configData").entryList(QDir::Files))
            QFile::copy(kData + "/configData/" + name, root.filePath("configData/" + name));
        if (!QFile::link(kData + "/csv_file", root.filePath("csv_file")))
            return fail(why, "no link to the description files");
        if (!sim.start({"--data", kData, "--csv", kCsv, "--units", QString::number(kUnits), "--no-rtu", "--frozen"}))
            return fail(why, sim.errorText());
        for (int u = 1; u <= kUnits; ++u) {
            words[u] = readWords(u);
            if (words[u].size() != kSignals)
                return fail(why, QStringLiteral("pymodbus read of unit %1 failed").arg(u));
        }
        // The units serve different values, so a unit shown in another's place shows.
        if (words[1] == words[2] || words[2] == words[3] || words[1] == words[3])
            return fail(why, "the simulated units serve the same values");
        return true;
    }

    QString legend(int simUnit, int row) const { return legendText(row, words[simUnit].at(row)); }
    double value(int simUnit, int row) const { return numberOf(row, words[simUnit].at(row)); }

private:
    static bool fail(QString *why, const QString &text)
    {
        *why = text;
        return false;
    }

    QVector<quint16> readWords(int unit)
    {
        QFile f(dir.filePath(QStringLiteral("requests.json")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        const auto read = [](int reg, int count) {
            return QJsonObject{{"slave", 1}, {"fc", 4}, {"reg", reg}, {"count", count}};
        };
        f.write(QJsonDocument(QJsonArray{read(31001, 13), read(31101, 7)}).toJson());
        f.close();
        QProcess p;
        p.start(systemPython(), {QStringLiteral(SIM_CLIENT_SCRIPT), "--tcp", sim.unit(unit).tcpHost,
                                 QString::number(sim.unit(unit).tcpPort), f.fileName()});
        if (!p.waitForFinished(30000))
            return {};
        QVector<quint16> out;
        for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            for (const QJsonValue &v : QJsonDocument::fromJson(line).object().value("values").toArray())
                out << quint16(v.toInt());
        }
        return out;
    }
};

// The controller on the rig's data folder with the simulated units added
// through its add path, in simulator order.
struct Session
{
    ScriptedPrompt prompt;
    std::unique_ptr<TabWidget> tab;
    OscilloscopeWidget *page = nullptr;

    explicit Session(Rig &rig)
    {
        VxDataPaths::setBaseDir(rig.dir.path());
        tab = std::make_unique<TabWidget>();
        tab->setAddUnitTcpPort(quint16(SimulatorRunner::kPort));
        page = tab->moOscilloscope;
    }
    ~Session()
    {
        tab.reset();
        VxDataPaths::setBaseDir(QString());
    }
    bool addUnits(Rig &rig)
    {
        for (int u = 1; u <= kUnits; ++u) {
            tab->onAddUnitClicked(1, QString(), 19200, QStringLiteral("N,8,1"), 1, rig.sim.unit(u).tcpHost,
                                  QStringLiteral("TCPIP"), 1, QString());
            if (!tab->waitForPendingAdd() || page->tcpIpOscUnitDevList.size() != u)
                return false;
        }
        return true;
    }
    QModelIndex cell(int unit, int row, int column) const
    {
        QStandardItemModel *m = page->mpTcpIpLegendModel;
        return m->index(row, column, m->index(unit, 0));
    }
    OscUnitDev *device(int unit) const { return page->tcpIpOscUnitDevList.value(unit); }
    void setInterval(int ms)
    {
        page->mpSamplingTimeEdit->setText(QString::number(ms));
        emit page->mpSamplingTimeEdit->editingFinished();
    }
    // Records until every unit holds at least samples samples.
    bool record(int samples)
    {
        page->vxUISlotRcrdBtnClicked();
        if (page->oscIdle)
            return false;
        for (OscUnitDev *d : qAsConst(page->tcpIpOscUnitDevList))
            if (!QTest::qWaitFor([&] { return d->sampleCount() >= samples; }, 20000))
                return false;
        return true;
    }
    // Stops with the given answer to the save question; the queued display catches up.
    void stop(QMessageBox::StandardButton answer)
    {
        prompt.enqueue(int(answer));
        page->vxUISlotRcrdBtnClicked();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
        QCoreApplication::processEvents();
    }
};

// Runs act once dialog is shown (a modal exec runs meanwhile); gives up after
// 10 s, and never runs once the guard is gone.
class WhenShown
{
public:
    WhenShown(QDialog *dialog, std::function<void()> act) { poll(dialog, std::move(act), m_alive, 500); }
    ~WhenShown() { *m_alive = false; }

private:
    static void poll(QDialog *dialog, std::function<void()> act, std::shared_ptr<bool> alive, int triesLeft)
    {
        QTimer::singleShot(20, dialog, [=] {
            if (!*alive)
                return;
            if (dialog->isVisible())
                act();
            else if (triesLeft > 0)
                poll(dialog, act, alive, triesLeft - 1);
        });
    }
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ScopeE2e
