#pragma once

// The oscilloscope page with units on it, as the unit controller and the
// tree builder leave it: each device in its interface's list and its signal
// rows under its unit row; description files written from a row layout.

#include "ConditionalTrigger.h"
#include "LevelTrigger.h"
#include "OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "TriggerSettings.h"
#include "VxDataPaths.h"

#include <QStandardItemModel>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace TriggerRig {

const QString kBundledCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");

// A description file with one signal per entry of masks: "N" an analog row,
// a number a row of that bit mask (a fixed range). Signal n is named "S<n>".
inline QByteArray layoutCsv(const QStringList &masks)
{
    QByteArray text = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;" + QByteArray::number(masks.size()) + ";\n";
    for (int n = 0; n < masks.size(); ++n)
        text += OscDevTest::signalLines(31001 + n, QStringLiteral("S%1").arg(n), "N", masks.at(n), "U");
    return OscDevTest::tripSection() + text + "[RECORD VALUES]END;;;\n";
}

// Rows 0-14 auto-ranged, 15-17 fixed, 18-23 auto, 24-29 fixed: 117 entries.
inline QStringList wideLayout()
{
    QStringList m;
    for (int n = 0; n < 30; ++n)
        m << ((n <= 14 || (n >= 18 && n <= 23)) ? QStringLiteral("N") : QStringLiteral("65535"));
    return m;
}

// 3 analog, 1 digital, 2 analog.
inline QStringList shortLayout()
{
    return {"N", "N", "N", "65535", "N", "N"};
}

struct Page
{
    QTemporaryDir dir;
    std::unique_ptr<OscilloscopeWidget> page;
    std::vector<std::unique_ptr<OscUnitDev>> devices;
    int csvCount = 0;

    Page()
    {
        VxDataPaths::setBaseDir(dir.path());
        page.reset(new OscilloscopeWidget(nullptr, nullptr));
        page->vxOscCreateGraphToolBox();
        page->vxOscCreateHeader();
        page->vxOscSetupAnalogPlot();
        page->vxOscSetupDigitalPlot();
        page->vxOscCreateExpandButton();
        page->vxOscSetupOverviewPlot();
        page->vxOscCreateLegendsAndConnect();
    }
    ~Page()
    {
        page.reset();
        devices.clear();
        VxDataPaths::setBaseDir(QString());
    }

    TriggerSettings *settings() const { return page->triggerSettings; }
    LevelTrigger *level() const { return page->triggerSettings->levelTrigger; }
    ConditionalTrigger *conditional() const { return page->triggerSettings->conditionalTrigger; }

    QString csvFor(const QStringList &masks)
    {
        return OscDevTest::write(QDir(dir.path()), QStringLiteral("drive%1.csv").arg(csvCount++), layoutCsv(masks));
    }

    QList<OscUnitDev *> &units(int iface)
    {
        return iface == 0 ? page->rs232OscUnitDevList : iface == 1 ? page->rs485OscUnitDevList : page->tcpIpOscUnitDevList;
    }
    QStandardItemModel *tree(int iface) const
    {
        return iface == 0 ? page->mpRs232LegendModel : iface == 1 ? page->mpRs485LegendModel : page->mpTcpIpLegendModel;
    }

    // Connects a unit of the interface: id, size text and description file.
    OscUnitDev *addUnit(int iface, const QString &csv, const QString &size, int id)
    {
        static const char *const names[3] = {"RS232", "RS485", "TCPIP"};
        QStringList info = OscDevTest::unitInfo(csv, QString::number(id), QString::fromLatin1(names[iface]));
        info[1] = size;
        info[4] = iface == 2 ? QString() : QStringLiteral("/dev/ttyS%1").arg(iface);
        info[7] = iface == 2 ? QStringLiteral("127.0.0.%1").arg(id) : QString();
        info[18] = size + QStringLiteral(" (%1)").arg(id);
        devices.push_back(std::make_unique<OscUnitDev>(info, 0, 0));
        OscUnitDev *dev = devices.back().get();
        units(iface).append(dev);

        QList<QStandardItem *> unitRow{new QStandardItem, new QStandardItem, new QStandardItem(info[18])};
        tree(iface)->appendRow(unitRow);
        QList<QStringList> rows;
        dev->signalTreeRows(rows);
        for (const QStringList &r : rows) {
            QList<QStandardItem *> cells{new QStandardItem(QString()), new QStandardItem};
            for (const QString &text : r)
                cells << new QStandardItem(text);
            unitRow.first()->appendRow(cells);
        }
        return dev;
    }

    // Disconnects unit `index` of the interface: list entry, tree row, device.
    void removeUnit(int iface, int index)
    {
        OscUnitDev *dev = units(iface).takeAt(index);
        tree(iface)->removeRow(index);
        for (auto it = devices.begin(); it != devices.end(); ++it) {
            if (it->get() == dev) {
                devices.erase(it);
                break;
            }
        }
    }
};

} // namespace TriggerRig
