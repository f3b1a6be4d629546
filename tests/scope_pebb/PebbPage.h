#pragma once

// The oscilloscope page built as its creator builds it, with units on the
// bundled description file that has PEBB sections, and a stand-in for the
// unit controller's PEBB count answer that counts the questions.

#include "OscUnitDev.h"
#include "OscUnitTreeFrame.h"
#include "OscilloscopeWidget.h"
#include "PebbView.h"
#include "TreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

namespace PebbTest {

const QString kPebbCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");
const char *const kWords[3] = {"RS232", "RS485", "TCPIP"};

// The controller's side of the count query: a fixed answer, -1 for an unreadable count.
class CountAnswer : public QObject
{
    Q_OBJECT
public:
    int count = 3;
    int asked = 0;
public slots:
    int answer(int, int)
    {
        ++asked;
        return count;
    }
};

struct Page
{
    OscUnitTreeFrame frame;
    OscilloscopeWidget page{nullptr, &frame};
    CountAnswer counts;
    QList<OscUnitDev *> devices;
    int nextId = 1;

    Page()
    {
        page.vxOscCreateGraphToolBox();
        page.vxOscCreateHeader();
        page.vxOscSetupAnalogPlot();
        page.vxOscSetupDigitalPlot();
        page.vxOscCreateExpandButton();
        page.vxOscSetupOverviewPlot();
        page.vxOscCreateLegendsAndConnect();
        QObject::connect(&page, &OscilloscopeWidget::vxUIGetPebbNum, &counts, &CountAnswer::answer);
    }
    ~Page() { qDeleteAll(devices); }

    PebbView *live() { return page.livePebbView.get(); }
    OscUnitDev *add(int iface)
    {
        QStringList info;
        for (int i = 0; i < 19; ++i)
            info << QString();
        const int id = nextId++;
        info[0] = QString::number(id);
        info[1] = QStringLiteral("VKP %1").arg(id);
        info[2] = QStringLiteral("connect");
        info[3] = QLatin1String(kWords[iface]);
        info[8] = kPebbCsv;
        info[18] = info[1];
        auto *device = new OscUnitDev(info, devices.size(), 0);
        devices << device;
        page.vxOscAddUnit(info, device);
        return device;
    }
    OscUnitDev *device(int iface, int unit) { return page.treeSide(iface).devices->value(unit); }
    void remove(int iface, int unit)
    {
        OscUnitDev *gone = device(iface, unit);
        page.vxOscRemoveUnit(gone->unitInfo, unit);
        devices.removeOne(gone);
        delete gone;
    }
    // Ticks the switch as the engineer does.
    void setSwitch(bool on)
    {
        if (page.mpPebbViewCheckBox->isChecked() != on)
            page.mpPebbViewCheckBox->click();
    }
    // Chooses interface and unit in the live view and presses Confirm.
    void confirm(int iface, int unit)
    {
        live()->modeCombo->setCurrentIndex(iface);
        live()->unitCombo->setCurrentIndex(unit);
        live()->confirmButton->click();
    }
    QModelIndex cell(int pebb, int row, int column)
    {
        return live()->treeList.at(pebb)->pebbModel->index(row, column);
    }
    // A click in a tree's table, as its table reports it.
    void click(int pebb, int row, int column)
    {
        live()->treeList.at(pebb)->vxUISlotPEBBViewClicked(cell(pebb, row, column));
    }
    QString aligned()
    {
        QString why;
        return page.vxOscTreesAligned(&why) ? QString() : why;
    }
};

#define VERIFY_ALIGNED(p)                                                                                          \
    do {                                                                                                           \
        const QString why = (p).aligned();                                                                         \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                                  \
    } while (0)

} // namespace PebbTest
