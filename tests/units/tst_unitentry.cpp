// The add-unit page, the unit-details panel and the auto-scan settings:
// address and unit-id checks, requests, port lists, keys and relays.

#include "AutoScanSettings.h"
#include "Connect.h"
#include "QextSerialEnumerator.h"
#include "ScriptedPrompt.h"
#include "UnitsTestUtil.h"
#include "VXButton.h"
#include "addunit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using UnitsTest::child;
using UnitsTest::marked;

namespace {

// Lists every item text of c in order, for comparisons with one QStringList.
QStringList comboItems(QComboBox *c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// Clears and types through key events, not setText. Select-all plus Backspace empties the edit,
// and the text then arrives one key at a time, as a user would type it.
void typeIp(addunit &page, const QString &text)
{
    QLineEdit *edit = child<QComboBox>(&page, "ipComboBox")->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Builds a unit record of 19 fields, all empty except these. From what the detail tests expect,
// field 0 is shown as the unit, 1 as the size, 2 decides the link text, 3 picks the kind, 4 to 7
// are port, baud, parity and address, 8 is shown by file name only, and 11 is shown as the
// software version.
QStringList unitRecord(const QString &interface, const QString &state)
{
    QStringList r;
    for (int i = 0; i < 19; ++i)
        r << QString();
    r[0] = "3";
    r[1] = "VXD-10";
    r[2] = state;
    r[3] = interface;
    r[4] = "ttyS4";
    r[5] = "19200";
    r[6] = "E,8,1";
    r[7] = "10.0.0.7";
    r[8] = "/data/csv_file/VXD_V1.05.csv";
    r[11] = "1.05";
    r[18] = "VXD-10 (3)";
    return r;
}

// Lists each row's text, with "+" after a fully checked row. A partly checked row gets no "+", so
// ticks sees it as unticked.
QStringList ticks(const QStandardItemModel *model)
{
    QStringList t;
    for (int r = 0; r < model->rowCount(); ++r)
        t << model->item(r)->text() + (model->item(r)->checkState() == Qt::Checked ? "+" : "");
    return t;
}

} // namespace

class TstUnitEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void addUnitIpCheck_data();
    void addUnitIpCheck();
    void addUnitIpHistory();
    void addUnitSerialRequest_data();
    void addUnitSerialRequest();
    void addUnitDataFile();
    void addUnitPortList_data();
    void addUnitPortList();
    void addUnitKeysAndClose();

    void detailsByKind_data();
    void detailsByKind();
    void detailsButtonsAndKeys();
    void detailsRemoveOnce_data();
    void detailsRemoveOnce();
    void detailsRelaysAndLanguage();

    void scanIpRange_data();
    void scanIpRange();
    void scanUnits_data();
    void scanUnits();
    void scanCheckOrder();
    void scanPortListsKeepTicks();
    void scanSetterIndexes_data();
    void scanSetterIndexes();

private:
    // An empty temporary directory used as the enumerator's system root, so no real port of the
    // machine shows up in any list.
    QTemporaryDir m_noSystemPorts;
};

void TstUnitEntry::initTestCase()
{
    // Only the ports a test names are listed.
    QVERIFY(m_noSystemPorts.isValid());
    // Set once for all tests. Each test then adds its own ports with setExtraPortNames.
    QextSerialEnumerator::setSystemRoot(m_noSystemPorts.path());
}

void TstUnitEntry::cleanupTestCase()
{
    // Puts back the real root and drops the extra names, so nothing carries over to code that runs
    // later in the process.
    QextSerialEnumerator::setSystemRoot(QString());
    QextSerialEnumerator::setExtraPortNames({});
}

void TstUnitEntry::addUnitIpCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromSettings");
    QTest::addColumn<QString>("sent");   // empty: refused
    QTest::newRow("trailing dot") << "1.2.3." << false << "";
    QTest::newRow("two parts") << "1.2" << false << "";
    QTest::newRow("complete") << "10.0.0.5" << false << "10.0.0.5";
    QTest::newRow("leading zeros typed") << "010.0.0.5" << false << "10.0.0.5";
    // From settings, "010" is read as decimal ten and written back without zeros.
    QTest::newRow("leading zeros from settings") << "127.0.0.010" << true << "127.0.0.10";
    QTest::newRow("octet above 255 from settings") << "999.1.1.1" << true << "";
    QTest::newRow("letters from settings") << "a.b.c.d" << true << "";
    QTest::newRow("five parts from settings") << "1.2.3.4.5" << true << "";
    // Four all-zero octets pass unchanged, as a mark rather than an address.
    QTest::newRow("all-zero mark") << "000.000.000.000" << true << "000.000.000.000";
}

void TstUnitEntry::addUnitIpCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, fromSettings);
    QFETCH(QString, sent);

    // prompt records each message or file dialog the page would open, in calls(), with title and
    // text. Answers queued with enqueue are given back in order.
    ScriptedPrompt prompt;
    addunit page;
    // vxUISigAddPorts is sent once per Connect click, whether or not the address is accepted.
    QSignalSpy ports(&page, &addunit::vxUISigAddPorts);
    QSignalSpy request(&page, &addunit::vxUISigAddUnitClicked);
    page.vxUISetVisible(true);
    // The TCP/IP tab sets the interface name to TCPIP, which the request carries as argument 6.
    QTest::mouseClick(child<QPushButton>(&page, "tcpIpTab"), Qt::LeftButton);
    QCOMPARE(page.interfaceName(), QString("TCPIP"));
    if (fromSettings)
        page.vxUISetIpAddress(text);
    else
        typeIp(page, text);

    QTest::mouseClick(child<VXButton>(&page, "connectButton"), Qt::LeftButton);
    QCOMPARE(ports.count(), 1);
    if (sent.isEmpty()) {
        QCOMPARE(request.count(), 0);
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls()[0].title, QString("Information"));
        QCOMPARE(prompt.calls()[0].text, QString("Please provide valid TCP/IP range"));
        // After a refusal, Connect stays enabled so the user can correct the address and try
        // again.
        QVERIFY(child<VXButton>(&page, "connectButton")->isEnabled());
        return;
    }
    QVERIFY(prompt.calls().isEmpty());
    QCOMPARE(request.count(), 1);
    // Argument order, as the serial test spells out in full: unit id, port, baud, parity, a value
    // that is 1 in both tests, address, interface, file mode and file path.
    const QList<QVariant> args = request[0];
    QCOMPARE(args[4].toInt(), 1);
    QCOMPARE(args[5].toString(), sent);
    QCOMPARE(args[6].toString(), QString("TCPIP"));
    // The serial fields travel along.
    QCOMPARE(args[0].toInt(), 1);
    QCOMPARE(args[2].toInt(), 9600);
    QCOMPARE(args[3].toString(), QString("N,8,2"));
    QCOMPARE(page.vxUIIpAddress(), sent);
    // A request disables both buttons until the controller enables them again.
    QVERIFY(!child<VXButton>(&page, "connectButton")->isEnabled());
    QVERIFY(!child<VXButton>(&page, "cancelButton")->isEnabled());
}

void TstUnitEntry::addUnitIpHistory()
{
    ScriptedPrompt prompt;
    addunit page;
    QSignalSpy request(&page, &addunit::vxUISigAddUnitClicked);
    page.vxUISetVisible(true);
    page.vxUISlotTcpIpClicked();
    auto *ip = child<QComboBox>(&page, "ipComboBox");
    // After each send, the lambda enables Connect and Cancel again, since a request disables them.
    const auto send = [&](const QString &address) {
        typeIp(page, address);
        page.onAddBtnClicked();
        page.vxUISetConnectEnabled(true);
        page.vxUISetCancelEnabled(true);
    };
    for (int i = 1; i <= 5; ++i)
        send(QString("10.0.0.%1").arg(i));
    QCOMPARE(comboItems(ip), (QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}));

    // The same address, also written with leading zeros, is one entry.
    send("010.000.000.003");
    QCOMPARE(ip->count(), 5);
    QCOMPARE(request.last()[5].toString(), QString("10.0.0.3"));

    send("10.0.0.6");
    QCOMPARE(comboItems(ip), (QStringList{"10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"}));
    QCOMPARE(request.last()[5].toString(), QString("10.0.0.6"));
    QCOMPARE(request.count(), 7);
    QVERIFY(prompt.calls().isEmpty());

    // The settings replace the list; the saved address comes back in decimal.
    page.vxUISetIpAddress("192.168.001.020");
    // Setting the address replaces the whole history with one entry, written in decimal without
    // leading zeros.
    QCOMPARE(comboItems(ip), QStringList{"192.168.1.20"});
    QCOMPARE(page.vxUIIpAddress(), QString("192.168.1.20"));
}

void TstUnitEntry::addUnitSerialRequest_data()
{
    // unitText is typed into the unit field. Only the empty text is refused; numbers are passed on
    // unchecked, even out of range.
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("unitId");
    QTest::newRow("empty refused") << "" << false << 0;
    QTest::newRow("300 left to the controller") << "300" << true << 300;
    QTest::newRow("-5 left to the controller") << "-5" << true << -5;
    QTest::newRow("leading zeros") << "007" << true << 7;
}

void TstUnitEntry::addUnitSerialRequest()
{
    QFETCH(QString, unitText);
    QFETCH(bool, sent);
    QFETCH(int, unitId);

    ScriptedPrompt prompt;
    addunit page;
    // The second port, ttyS4, is picked below by index 1.
    page.vxUISetPortList({"ttyS0", "ttyS4"}, true);
    page.vxUISetVisible(true);
    QSignalSpy request(&page, &addunit::vxUISigAddUnitClicked);
    QTest::mouseClick(child<QPushButton>(&page, "rs485Tab"), Qt::LeftButton);
    child<QComboBox>(&page, "portComboBox")->setCurrentIndex(1);
    // Baud index 6 and parity index 2 come out in the request as 115200 and "E,8,1".
    child<QComboBox>(&page, "baudComboBox")->setCurrentIndex(6);
    child<QComboBox>(&page, "parityComboBox")->setCurrentIndex(2);
    auto *unit = child<QLineEdit>(&page, "unitIdEdit");
    unit->clear();
    QTest::keyClicks(unit, unitText);
    // The typed text stays as typed, so the field lets "-5" and "300" through.
    QCOMPARE(unit->text(), unitText);

    QTest::mouseClick(child<VXButton>(&page, "connectButton"), Qt::LeftButton);
    if (!sent) {
        QCOMPARE(request.count(), 0);
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls()[0].title, QString("Error"));
        QCOMPARE(prompt.calls()[0].text, QString("Please provide required configuration details"));
        return;
    }
    QCOMPARE(request.count(), 1);
    // The whole request for a serial unit. The address slot holds the all-zero mark, and the path
    // is empty in automatic file mode 1.
    QCOMPARE(request[0], (QList<QVariant>{unitId, "ttyS4", 115200, "E,8,1", 1, "000.000.000.000", "RS485", 1, ""}));
}

void TstUnitEntry::addUnitDataFile()
{
    ScriptedPrompt prompt;
    addunit page;
    page.vxUISetVisible(true);
    QSignalSpy request(&page, &addunit::vxUISigAddUnitClicked);
    auto *path = child<QLineEdit>(&page, "dataFilePathEdit");
    auto *browse = child<VXButton>(&page, "browseButton");
    // Path and Browse start disabled: they are only enabled in manual mode.
    QVERIFY(!path->isEnabled());
    QVERIFY(!browse->isEnabled());

    QTest::mouseClick(child<QRadioButton>(&page, "manualRadio"), Qt::LeftButton);
    // Manual mode is 2; automatic mode, checked below, is 1.
    QCOMPARE(page.fileMode(), 2);
    QVERIFY(browse->isEnabled());
    // The queued text answers the next file dialog, as if the user had picked that file.
    prompt.enqueue("/data/csv_file/VXD_V1.05.csv");
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(path->text(), QString("/data/csv_file/VXD_V1.05.csv"));
    QCOMPARE(prompt.calls().last().title, QString("Open File"));
    // A cancelled file dialog keeps the chosen file.
    prompt.enqueue(QString());
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(path->text(), QString("/data/csv_file/VXD_V1.05.csv"));

    page.onAddBtnClicked();
    QCOMPARE(request.last()[7].toInt(), 2);
    QCOMPARE(request.last()[8].toString(), QString("/data/csv_file/VXD_V1.05.csv"));

    // The request above disabled Connect, so it is enabled again before the next request.
    page.vxUISetConnectEnabled(true);
    QTest::mouseClick(child<QRadioButton>(&page, "automaticRadio"), Qt::LeftButton);
    // Going back to automatic clears the path and disables Browse, so the next request carries an
    // empty path.
    QVERIFY(path->text().isEmpty());
    QVERIFY(!browse->isEnabled());
    page.onAddBtnClicked();
    QCOMPARE(request.last()[7].toInt(), 1);
    QCOMPARE(request.last()[8].toString(), QString());
}

void TstUnitEntry::addUnitPortList_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("refresh");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    // The chosen port is still in the new list, so it stays current.
    QTest::newRow("chosen port still there")
        << QStringList{"ttyS0", "ttyS1", "ttyUSB0"} << "ttyUSB0" << QStringList{"ttyS1", "ttyUSB0"} << true
        << QStringList{"ttyS1", "ttyUSB0"} << "ttyUSB0";
    // The chosen port is gone, so the first entry of the new list becomes current.
    QTest::newRow("chosen port gone") << QStringList{"ttyS0", "ttyS1"} << "ttyS1" << QStringList{"ttyS0", "ttyS2"}
                                      << true << QStringList{"ttyS0", "ttyS2"} << "ttyS0";
    // An empty list without clear leaves the old entries and the choice as they were.
    QTest::newRow("empty list, no clear") << QStringList{"ttyS0", "ttyS1"} << "ttyS1" << QStringList() << false
                                          << QStringList{"ttyS0", "ttyS1"} << "ttyS1";
    // An empty list with clear empties the box, so the current text is empty.
    QTest::newRow("empty list, clear") << QStringList{"ttyS0", "ttyS1"} << "ttyS1" << QStringList() << true
                                       << QStringList() << "";
}

void TstUnitEntry::addUnitPortList()
{
    QFETCH(QStringList, first);
    QFETCH(QString, chosen);
    QFETCH(QStringList, refresh);
    QFETCH(bool, clear);
    QFETCH(QStringList, items);
    QFETCH(QString, current);

    addunit page;
    // The first list is set without clear, to give the refresh something to replace.
    page.vxUISetPortList(first, false);
    auto *port = child<QComboBox>(&page, "portComboBox");
    port->setCurrentText(chosen);
    page.vxUISetPortList(refresh, clear);
    QCOMPARE(comboItems(port), items);
    QCOMPARE(port->currentText(), current);

    QSignalSpy request(&page, &addunit::vxUISigAddUnitClicked);
    page.onAddBtnClicked();
    // The request carries the current port text. It is empty when the list was cleared.
    QCOMPARE(request.last()[1].toString(), current);
}

void TstUnitEntry::addUnitKeysAndClose()
{
    ScriptedPrompt prompt;
    addunit page;
    QSignalSpy request(&page, &addunit::vxUISigAddUnitClicked);
    QSignalSpy closed(&page, &addunit::addunitclosed);
    page.vxUISetVisible(true);
    // The page is activated and waited for, so the key clicks below act on a focused window.
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));

    QTest::keyClick(&page, Qt::Key_Escape);
    QVERIFY(page.isVisible());
    // Return acts as Connect and sends one request.
    QTest::keyClick(&page, Qt::Key_Return);
    QCOMPARE(request.count(), 1);
    // Connect is disabled while the request is handled: Return sends no second one.
    QTest::keyClick(&page, Qt::Key_Enter);
    QCOMPARE(request.count(), 1);

    // Closing from the title bar hides the page without addunitclosed. Only Cancel, below, sends
    // that signal.
    page.close();
    QVERIFY(!page.isVisible());
    QCOMPARE(closed.count(), 0);
    // The earlier request disabled Cancel, so it is enabled again before clicking it.
    page.vxUISetCancelEnabled(true);
    page.vxUISetVisible(true);
    QTest::mouseClick(child<VXButton>(&page, "cancelButton"), Qt::LeftButton);
    QVERIFY(!page.isVisible());
    QCOMPARE(closed.count(), 1);
}

void TstUnitEntry::detailsByKind_data()
{
    QTest::addColumn<QStringList>("unit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("serialBlock");
    QTest::addColumn<bool>("linkButton");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QStringList>("serialValues");   // unit, port, baud, parity, when shown

    // The same record, but with a path written with backslashes. The file name must still be cut
    // out correctly.
    QStringList backslash = unitRecord("RS232", "connect");
    backslash[8] = "C:\\Velkor\\csv_file\\VXD_V1.05.csv";
    QTest::newRow("RS232 connected") << unitRecord("RS232", "connect") << "RS232 Unit Details" << true << true
                                     << "Disconnect" << QStringList{"3", "ttyS4", "19200", "E,8,1"};
    QTest::newRow("RS485 disconnected") << unitRecord("RS485", "disconnect") << "RS485 Unit Details" << true << true
                                        << "Connect" << QStringList{"3", "ttyS4", "19200", "E,8,1"};
    QTest::newRow("TCP/IP without state") << unitRecord("TCPIP", "") << "TCP/IP Unit Details" << false << true
                                          << "Connect" << QStringList();
    QTest::newRow("backslash path") << backslash << "RS232 Unit Details" << true << true << "Disconnect"
                                    << QStringList{"3", "ttyS4", "19200", "E,8,1"};
    // An empty interface shows a file unit: the serial block with four empty values and no link
    // button.
    QTest::newRow("file unit") << unitRecord("", "") << "File Unit Details" << true << false << "Connect"
                               << QStringList{"", "", "", ""};
}

void TstUnitEntry::detailsByKind()
{
    QFETCH(QStringList, unit);
    QFETCH(QString, title);
    QFETCH(bool, serialBlock);
    QFETCH(bool, linkButton);
    QFETCH(QString, linkText);
    QFETCH(QStringList, serialValues);

    Connect panel;
    panel.show();
    // No unit has been shown yet, so the details are hidden.
    auto *details = child<QWidget>(&panel, "unitDetails");
    QVERIFY(!details->isVisible());
    // A linked unit shown before fills the boxes a file unit must empty.
    panel.vxUISlotDisplayUnitDetails(unitRecord("RS485", "connect"));
    auto *remove = child<VXButton>(&panel, "removeButton");
    // Lets the layout settle before reading Remove's place, so the later comparison uses real
    // positions.
    QApplication::processEvents();
    const QPoint removePlace = remove->mapTo(&panel, QPoint());
    panel.vxUISlotDisplayUnitDetails(unit);

    QVERIFY(details->isVisible());
    QVERIFY(panel.isUnitShown());
    QCOMPARE(child<QLabel>(&panel, "titleLabel")->text(), title);
    // The serial and TCP/IP blocks are exclusive: exactly one of them is visible.
    QCOMPARE(child<QWidget>(&panel, "serialBlock")->isVisible(), serialBlock);
    QCOMPARE(child<QWidget>(&panel, "tcpIpBlock")->isVisible(), !serialBlock);
    auto *link = child<VXButton>(&panel, "linkButton");
    QCOMPARE(link->isVisible(), linkButton);
    if (linkButton)
        QCOMPARE(link->text(), linkText);
    if (serialBlock)
        QCOMPARE((QStringList{child<QLabel>(&panel, "unitValue")->text(), child<QLabel>(&panel, "portValue")->text(),
                              child<QLabel>(&panel, "baudValue")->text(),
                              child<QLabel>(&panel, "parityValue")->text()}),
                 serialValues);
    else
        QCOMPARE(child<QLabel>(&panel, "ipValue")->text(), QString("10.0.0.7"));
    // Only the file name of the stored path is shown, whatever the separator.
    QCOMPARE(child<QLabel>(&panel, "csvValue")->text(), QString("VXD_V1.05.csv"));
    QCOMPARE(child<QLabel>(&panel, "sizeValue")->text(), QString("VXD-10"));
    QCOMPARE(child<QLabel>(&panel, "swVersionValue")->text(), QString("1.05"));
    // Remove keeps its place whether or not the link button is shown.
    QApplication::processEvents();
    QCOMPARE(remove->mapTo(&panel, QPoint()), removePlace);
}

void TstUnitEntry::detailsButtonsAndKeys()
{
    Connect panel;
    panel.show();
    QSignalSpy link(&panel, &Connect::vxUISigUnitDisconnectClicked);

    // Nothing shown yet: Return presses nothing.
    QTest::keyClick(&panel, Qt::Key_Return);
    QCOMPARE(link.count(), 0);

    const QStringList unit = unitRecord("TCPIP", "connect");
    panel.vxUISlotDisplayUnitDetails(unit);
    QTest::keyClick(&panel, Qt::Key_Escape);
    QTest::keyClick(&panel, Qt::Key_Return);
    // Return presses the link button. The signal carries the button text and the shown unit
    // record.
    QCOMPARE(link.count(), 1);
    QCOMPARE(link[0][0].toString(), QString("Disconnect"));
    QCOMPARE(link[0][1].toStringList(), unit);
    // The signal carries whatever text the controller last set, here Connect.
    panel.setConnectButtonText("Connect");
    QTest::mouseClick(child<VXButton>(&panel, "linkButton"), Qt::LeftButton);
    QCOMPARE(link.last()[0].toString(), QString("Connect"));
    // A disabled link button takes no Enter, so the count stays 2.
    panel.setConnectButtonDisabled(true);
    QTest::keyClick(&panel, Qt::Key_Enter);
    QCOMPARE(link.count(), 2);
    panel.setConnectButtonDisabled(false);

    // A file unit has no link: its hidden default button takes no Return.
    panel.vxUISlotDisplayUnitDetails(unitRecord("", ""));
    QTest::keyClick(&panel, Qt::Key_Return);
    QCOMPARE(link.count(), 2);

    // Hiding keeps the unit: cancelling the add-unit page brings it back.
    panel.hideUnitDetails();
    panel.setAddUnitVisible(true);
    QTest::mouseClick(child<VXButton>(panel.addUnitPage(), "cancelButton"), Qt::LeftButton);
    QVERIFY(child<QWidget>(&panel, "unitDetails")->isVisible());
}

void TstUnitEntry::detailsRemoveOnce_data()
{
    // Whether the controller removes the unit inside its handler, or refuses and leaves it shown.
    QTest::addColumn<bool>("controllerRemoves");
    QTest::newRow("unit removed") << true;
    QTest::newRow("removal refused") << false;
}

void TstUnitEntry::detailsRemoveOnce()
{
    QFETCH(bool, controllerRemoves);

    Connect panel;
    panel.show();
    const QStringList unit = unitRecord("RS232", "connect");
    panel.vxUISlotDisplayUnitDetails(unit);
    auto *remove = child<VXButton>(&panel, "removeButton");
    QList<QStringList> removed;
    // The controller handles the request in the signal; a second press meanwhile sends nothing.
    connect(&panel, &Connect::vxUISigUnitRemoveClicked, this, [&](const QStringList &u, bool quiet) {
        QVERIFY(!quiet);
        removed << u;
        // A second click made while the request is being handled must not add to removed.
        QTest::mouseClick(remove, Qt::LeftButton);
        // Hiding the details stands for the controller removing the unit.
        if (controllerRemoves)
            panel.setUnitDetailsVisible(false);
    });
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(removed, QList<QStringList>{unit});
    // After a removal, Remove stays disabled. After a refusal it is enabled again.
    QCOMPARE(remove->isEnabled(), !controllerRemoves);
    QCOMPARE(panel.isUnitShown(), !controllerRemoves);

    // After a removal, cancelling the add-unit page shows no stale details.
    panel.setAddUnitVisible(true);
    QTest::mouseClick(child<VXButton>(panel.addUnitPage(), "cancelButton"), Qt::LeftButton);
    QCOMPARE(child<QWidget>(&panel, "unitDetails")->isVisible(), !controllerRemoves);

    // The next unit shown can be removed again.
    panel.vxUISlotDisplayUnitDetails(unitRecord("RS485", "connect"));
    // Showing the next unit enables Remove again.
    QVERIFY(remove->isEnabled());
}

void TstUnitEntry::detailsRelaysAndLanguage()
{
    ScriptedPrompt prompt;
    Connect panel;
    QSignalSpy addUnit(&panel, &Connect::vxUISigAddUnitClicked);
    QSignalSpy addPorts(&panel, &Connect::vxUISigAddPorts);
    QSignalSpy scan(&panel, &Connect::vxUISigStartScanClicked);
    // The panel passes the port list and the address on to its add-unit page, and relays the
    // page's signals as its own.
    panel.setAddUnitPortList({"ttyS3"}, false);
    panel.setAddUnitIpAddress("10.1.1.1");
    QCOMPARE(panel.addUnitIpAddress(), QString("10.1.1.1"));
    panel.setAddUnitVisible(true);
    // A press on the page comes out as the panel's signals, with the port and address that were
    // passed in.
    panel.addUnitPage()->onAddBtnClicked();
    QCOMPARE(addPorts.count(), 1);
    QCOMPARE(addUnit.count(), 1);
    QCOMPARE(addUnit[0][1].toString(), QString("ttyS3"));
    QCOMPARE(addUnit[0][5].toString(), QString("10.1.1.1"));
    panel.setAddUnitConnectEnabled(true);
    QVERIFY(child<VXButton>(panel.addUnitPage(), "connectButton")->isEnabled());

    // The scan request passes through unchanged.
    AutoScanSettings settings;
    connect(&settings, &AutoScanSettings::vxUISigStartScanClicked, &panel, &Connect::vxUISigStartScanClicked);
    settings.onStartScanClicked();
    QCOMPARE(scan.count(), 1);
    // Unset addresses go out as the all-zero mark.
    QCOMPARE(scan[0][2].value<ethernetInfoForAutoScan>().startIp, QString("000.000.000.000"));

    // A language change keeps the kind of unit and the meaning of the link button.
    panel.vxUISlotDisplayUnitDetails(unitRecord("TCPIP", "disconnect"));
    UnitsTest::MarkingTranslator translator({"Connect", "addunit"});
    child<VXButton>(&panel, "linkButton")->setText(marked("Connect"));   // the controller's text
    // The signal is emitted and the slot is called directly, so both ways of changing the language
    // are covered.
    emit panel.langTranslation(1);
    panel.onLangTranslation(1);
    QCOMPARE(child<QLabel>(&panel, "titleLabel")->text(), marked("TCP/IP Unit Details"));
    QCOMPARE(child<VXButton>(&panel, "linkButton")->text(), marked("Connect"));
    QCOMPARE(child<VXButton>(&panel, "removeButton")->text(), marked("Remove"));
    QCOMPARE(panel.addUnitPage()->windowTitle(), marked("Add Units"));
    // Tab names stay as built, untranslated.
    QCOMPARE(child<QPushButton>(panel.addUnitPage(), "tcpIpTab")->text(), QString("TCP/IP"));

    // The controller's text in one language, then a switch to another.
    for (const char *offer : {"Connect", "Disconnect"}) {
        // The text set in one language is mapped back to its source, then retranslated by the
        // newest translator.
        panel.setConnectButtonText(marked(offer));
        // Qt consults the most recently installed translator first, so this one gives "yy:". It is
        // removed when it leaves scope at the end of each pass.
        UnitsTest::MarkingTranslator other({"Connect"}, "yy:");
        panel.onLangTranslation(2);
        QCOMPARE(child<VXButton>(&panel, "linkButton")->text(), QString("yy:") + offer);
    }
}

void TstUnitEntry::scanIpRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("portTicked");
    // An empty message means the request goes out with the two sent addresses.
    QTest::addColumn<QString>("message");   // empty: the request goes out
    QTest::addColumn<QString>("sentStart");
    QTest::addColumn<QString>("sentEnd");

    const QString range = "Please provide valid TCP/IP range";
    // The all-zero pair means no range, and it goes out as it is.
    QTest::newRow("no-range marks, nothing ticked")
        << "000.000.000.000" << "000.000.000.000" << false << "" << "000.000.000.000" << "000.000.000.000";
    // Empty addresses with nothing ticked leave nothing to scan. With a port ticked, the next row
    // sends a request.
    QTest::newRow("both empty, nothing ticked") << "" << "" << false << "Please provide required information" << ""
                                                << "";
    QTest::newRow("both empty, port ticked") << "" << "" << true << "" << "" << "";
    QTest::newRow("one empty") << "10.0.0.1" << "" << true << range << "" << "";
    QTest::newRow("one address") << "10.0.0.9" << "10.0.0.9" << false << "" << "10.0.0.9" << "10.0.0.9";
    QTest::newRow("start above end") << "10.0.0.9" << "10.0.0.3" << false << range << "" << "";
    // The first three octets of start and end must be the same.
    QTest::newRow("prefix differs") << "10.0.1.1" << "10.0.0.9" << false << range << "" << "";
    QTest::newRow("leading zeros are decimal")
        << "192.168.001.5" << "192.168.1.9" << false << "" << "192.168.1.5" << "192.168.1.9";
    QTest::newRow("010 is ten, not eight") << "10.0.0.010" << "10.0.0.9" << false << range << "" << "";
    QTest::newRow("octet above 255") << "999.1.1.1" << "999.1.1.2" << false << range << "" << "";
    QTest::newRow("letters") << "a.b.c.d" << "a.b.c.e" << false << range << "" << "";
    QTest::newRow("trailing dot") << "1.2.3." << "1.2.3.4" << false << range << "" << "";
}

void TstUnitEntry::scanIpRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, portTicked);
    QFETCH(QString, message);
    QFETCH(QString, sentStart);
    QFETCH(QString, sentEnd);

    // One virtual port, so a group can be ticked.
    QextSerialEnumerator::setExtraPortNames({"ttyV1"});
    ScriptedPrompt prompt;
    AutoScanSettings settings;
    // Fills both groups' port lists from the enumerator. Ticking a port needs this first.
    settings.vxUIAppendPorts();
    if (portTicked)
        settings.rs232CheckPorts("ttyV1");
    settings.setStartIp(start);
    settings.setEndIp(end);
    QSignalSpy request(&settings, &AutoScanSettings::vxUISigStartScanClicked);
    settings.show();
    settings.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&settings));
    // Escape leaves the settings open; Return starts the scan.
    QTest::keyClick(&settings, Qt::Key_Escape);
    QVERIFY(settings.isVisible());
    QTest::keyClick(&settings, Qt::Key_Return);

    if (!message.isEmpty()) {
        QCOMPARE(request.count(), 0);
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls()[0].title, QString("Information"));
        QCOMPARE(prompt.calls()[0].text, message);
        QVERIFY(settings.isVisible());
        return;
    }
    QVERIFY(prompt.calls().isEmpty());
    QCOMPARE(request.count(), 1);
    // A request that goes out hides the settings window.
    QVERIFY(!settings.isVisible());
    const auto ethernet = request[0][2].value<ethernetInfoForAutoScan>();
    QCOMPARE(ethernet.startIp, sentStart);
    QCOMPARE(ethernet.endIp, sentEnd);
    const auto rs232 = request[0][0].value<rs232InfoForAutoScan>();
    QCOMPARE(rs232.ports, portTicked ? QStringList{"ttyV1"} : QStringList());
    // Untouched RS232 settings go out as 9600 and N,8,2.
    QCOMPARE(rs232.baudRate, QString("9600"));
    QCOMPARE(rs232.parity, QString("N,8,2"));
}

void TstUnitEntry::scanUnits_data()
{
    QTest::addColumn<bool>("rs485");
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("typed");       // typed through the validator, else set
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("message");

    const QString range = "Please provide valid unit range";
    const QString rs232Out = "Invalid Unit Number on RS232 interface: Unit range is 1-255";
    const QString rs485Out = "Invalid Unit Number on RS485 interface: Unit range is 1-255";
    // "1-5,7" expands to 1 to 5, followed by 7.
    QTest::newRow("range and single") << false << "1-5,7" << true << QStringList{"1", "2", "3", "4", "5", "7"} << "";
    QTest::newRow("empty parts skipped") << false << "1,,2," << true << QStringList{"1", "2"} << "";
    QTest::newRow("lone comma") << false << "," << true << QStringList() << "";
    QTest::newRow("leading zeros in decimal") << false << "007,010" << true << QStringList{"7", "10"} << "";
    // "7,5-8,7" keeps 7 in first place, then 5, 6 and 8. The repeated 7s are skipped.
    QTest::newRow("repeats kept once, first place") << true << "7,5-8,7" << true << QStringList{"7", "5", "6", "8"}
                                                   << "";
    // A range needs its start below its end, so both 5-5 and 7-3 are refused.
    QTest::newRow("5-5") << false << "5-5" << true << QStringList() << range;
    QTest::newRow("7-3") << true << "7-3" << true << QStringList() << range;
    // Set directly to get past the validator. Three fields are refused as a range.
    QTest::newRow("three fields set") << false << "1-2-3" << false << QStringList() << range;
    // Each id must lie from 1 to 255, and the message names the group's interface.
    QTest::newRow("0-3") << false << "0-3" << true << QStringList() << rs232Out;
    QTest::newRow("0") << true << "0" << true << QStringList() << rs485Out;
    QTest::newRow("250-256") << true << "250-256" << true << QStringList() << rs485Out;
    QTest::newRow("300") << false << "300" << true << QStringList() << rs232Out;
    QTest::newRow("empty") << false << "" << false << QStringList() << "Please provide unit range";
}

void TstUnitEntry::scanUnits()
{
    QFETCH(bool, rs485);
    QFETCH(QString, units);
    QFETCH(bool, typed);
    QFETCH(QStringList, ids);
    QFETCH(QString, message);

    QextSerialEnumerator::setExtraPortNames({"ttyV1"});
    ScriptedPrompt prompt;
    AutoScanSettings settings;
    settings.vxUIAppendPorts();
    auto *edit = child<QLineEdit>(&settings, rs485 ? "rs485UnitsEdit" : "rs232UnitsEdit");
    if (typed) {
        edit->clear();
        QTest::keyClicks(edit, units);
        QCOMPARE(edit->text(), units);
    } else {
        edit->setText(units);
    }
    if (rs485)
        settings.rs485CheckPorts("ttyV1");
    else
        settings.rs232CheckPorts("ttyV1");
    // The other group's units are never looked at while it has no port.
    (rs485 ? settings.setRs232Units("1-2-3") : settings.setRs485Units("999"));

    QSignalSpy request(&settings, &AutoScanSettings::vxUISigStartScanClicked);
    settings.onStartScanClicked();
    if (!message.isEmpty()) {
        QCOMPARE(request.count(), 0);
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls()[0].text, message);
        return;
    }
    QCOMPARE(request.count(), 1);
    const auto rs232 = request[0][0].value<rs232InfoForAutoScan>();
    const auto rs485Info = request[0][1].value<rs485InfoForAutoScan>();
    // The ticked group carries the expected ids, and the other group's units stay empty.
    QCOMPARE(rs485 ? rs485Info.units : rs232.units, ids);
    QVERIFY((rs485 ? rs232.units : rs485Info.units).isEmpty());
    QCOMPARE(rs485 ? rs485Info.ports : rs232.ports, QStringList{"ttyV1"});
}

void TstUnitEntry::scanCheckOrder()
{
    QextSerialEnumerator::setExtraPortNames({"COM1", "COM3", "COM10", "COM12"});
    ScriptedPrompt prompt;
    AutoScanSettings settings;
    settings.vxUIAppendPorts();
    QSignalSpy request(&settings, &AutoScanSettings::vxUISigStartScanClicked);

    // Empty units of a ticked group are reported before any other group's ids.
    settings.rs232CheckPorts("COM1");
    settings.rs485CheckPorts("COM10");
    settings.setRs232Units("");
    settings.setRs485Units("0");
    settings.onStartScanClicked();
    QCOMPARE(prompt.calls().last().text, QString("Please provide unit range"));

    // COM1 and COM10 are different ports; COM3 in both groups is not allowed.
    settings.setRs232Units("1");
    settings.setRs485Units("2");
    settings.rs232CheckPorts("COM3");
    settings.rs485CheckPorts("COM3");
    // COM3 is ticked in both groups, so the request is refused.
    settings.onStartScanClicked();
    QCOMPARE(prompt.calls().last().text, QString("Duplicate configuration in RS232 and RS485"));
    QCOMPARE(request.count(), 0);

    // Row 1 is COM3, in the order the ports were listed. Unticking it leaves COM3 in the RS232
    // group only.
    settings.rs485PortModel()->item(1)->setCheckState(Qt::Unchecked);
    // A partly ticked row counts as ticked.
    settings.rs485PortModel()->item(3)->setCheckState(Qt::PartiallyChecked);
    settings.onStartScanClicked();
    QCOMPARE(request.count(), 1);
    // Ports go out in list order, not in the order they were ticked.
    QCOMPARE(request[0][0].value<rs232InfoForAutoScan>().ports, (QStringList{"COM1", "COM3"}));
    QCOMPARE(request[0][1].value<rs485InfoForAutoScan>().ports, (QStringList{"COM10", "COM12"}));
}

void TstUnitEntry::scanPortListsKeepTicks()
{
    AutoScanSettings settings;
    // With no extra names and no system ports, the lists stay empty.
    QextSerialEnumerator::setExtraPortNames({});
    settings.vxUIAppendPorts();
    QCOMPARE(settings.rs232PortModel()->rowCount(), 0);

    QextSerialEnumerator::setExtraPortNames({"ttyV1", "ttyV2", "ttyV3"});
    settings.vxUIAppendPorts();
    QCOMPARE(settings.availablePorts(), (QStringList{"ttyV1", "ttyV2", "ttyV3"}));
    settings.rs232CheckPorts("ttyV1");
    settings.rs232CheckPorts("ttyV3");
    settings.rs485CheckPorts("ttyV2");
    // ttyV9 is not listed, so ticking it changes nothing.
    settings.rs485CheckPorts("ttyV9");
    QCOMPARE(ticks(settings.rs232PortModel()), (QStringList{"ttyV1+", "ttyV2", "ttyV3+"}));
    QCOMPARE(ticks(settings.rs485PortModel()), (QStringList{"ttyV1", "ttyV2+", "ttyV3"}));
    QVERIFY(settings.rs232PortModel()->item(0)->isCheckable());
    // Rows are checkable but not editable.
    QVERIFY(!settings.rs232PortModel()->item(0)->isEditable());

    // ttyV2 goes, ttyV4 comes: the others keep their ticks, the new one comes last.
    QextSerialEnumerator::setExtraPortNames({"ttyV1", "ttyV3", "ttyV4"});
    settings.vxUIAppendPorts();
    QCOMPARE(ticks(settings.rs232PortModel()), (QStringList{"ttyV1+", "ttyV3+", "ttyV4"}));
    QCOMPARE(ticks(settings.rs485PortModel()), (QStringList{"ttyV1", "ttyV3", "ttyV4"}));

    // Only ttyV3 is left, and it keeps its RS232 tick.
    QextSerialEnumerator::setExtraPortNames({"ttyV3"});
    settings.vxUIAppendPorts();
    QCOMPARE(ticks(settings.rs232PortModel()), QStringList{"ttyV3+"});
    QCOMPARE(ticks(settings.rs485PortModel()), QStringList{"ttyV3"});
}

void TstUnitEntry::scanSetterIndexes_data()
{
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<int>("parityIndex");
    QTest::addColumn<QString>("baud");
    QTest::addColumn<QString>("parity");
    // Index 6 and index 3 give 115200 and O,8,1; the first entries give 2400 and N,8,1.
    QTest::newRow("in range") << 6 << 3 << "115200" << "O,8,1";
    QTest::newRow("first entries") << 0 << 0 << "2400" << "N,8,1";
    // Indexes past the end or below zero leave 9600 and N,8,2.
    QTest::newRow("past the end") << 7 << 4 << "9600" << "N,8,2";
    QTest::newRow("negative") << -1 << -1 << "9600" << "N,8,2";
}

void TstUnitEntry::scanSetterIndexes()
{
    QFETCH(int, baudIndex);
    QFETCH(int, parityIndex);
    QFETCH(QString, baud);
    QFETCH(QString, parity);

    QextSerialEnumerator::setExtraPortNames({"ttyV1"});
    ScriptedPrompt prompt;
    AutoScanSettings settings;
    settings.vxUIAppendPorts();
    settings.setRs232BaudIndex(baudIndex);
    settings.setRs232ParityIndex(parityIndex);
    settings.setRs485BaudIndex(baudIndex);
    settings.setRs485ParityIndex(parityIndex);
    settings.setRs232Units("4");
    settings.setRs485Units("5");
    // The start has leading zeros that are written back in decimal. The end is no address and is
    // stored unchanged.
    settings.setStartIp("010.000.000.001");
    settings.setEndIp("999.0.0.1");
    // Both groups report the same index, and never a negative one.
    QCOMPARE(settings.rs232BaudIndex(), settings.rs485BaudIndex());
    QVERIFY(settings.rs232BaudIndex() >= 0);
    QVERIFY(settings.rs485ParityIndex() >= 0);
    QCOMPARE(settings.rs232Units(), QString("4"));
    QCOMPARE(settings.rs485Units(), QString("5"));
    // Saved in plain decimal; what is no address stays as it is, to be refused.
    QCOMPARE(settings.startIp(), QString("10.0.0.1"));
    QCOMPARE(settings.endIp(), QString("999.0.0.1"));

    // A valid single-address range, so the request below goes out.
    settings.setEndIp("10.0.0.1");
    settings.rs485CheckPorts("ttyV1");
    QSignalSpy request(&settings, &AutoScanSettings::vxUISigStartScanClicked);
    settings.onStartScanClicked();
    QCOMPARE(request.count(), 1);
    const auto rs485 = request[0][1].value<rs485InfoForAutoScan>();
    QCOMPARE(rs485.baudRate, baud);
    QCOMPARE(rs485.parity, parity);
    // The RS232 group got the same indexes, so it sends the same baud rate.
    QCOMPARE(request[0][0].value<rs232InfoForAutoScan>().baudRate, baud);
}

QTEST_MAIN(TstUnitEntry)
#include "tst_unitentry.moc"
