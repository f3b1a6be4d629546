// The model's read and write plans against a Modbus slave we did not write
// (libmodbus), with a libmodbus client carrying out the transfers the way
// the drive jobs do.
#include "ParamsModbusUtil.h"
#include "ParamsTestUtil.h"
#include "PeerProcess.h"
#include "ValueFetch.h"

#include <QColor>
#include <QMutex>
#include <QtTest>

#include <modbus.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace ParamsTest;

namespace {

// The slave listens on this TCP port and the client connects to it, both on the loopback address
// that init() takes from TestNet.
constexpr int kPort = 1502;
// The holding table and the input table each get this many registers; reg() counts from 40001 and
// 30001, so numbers up to 44000 and 34000 fit, 1000 per set.
constexpr int kRegisters = 4000;   // sets A to D of every parameter

// A libmodbus TCP server on its own thread that serves one connection at a time from a single
// register mapping. The test fills registers directly through reg() and snapshots the holding
// table through holding(), while the thread answers the client's requests.
class Slave
{
public:
    // Creates the mapping, the context and the listening socket in that order, with a backlog of
    // one. The serving thread starts only when listening succeeded, so on failure listening() is
    // false and the destructor has no thread to join.
    explicit Slave(const QString &address)
        : m_address(address.toLatin1())
    {
        m_mapping = modbus_mapping_new(0, 0, kRegisters, kRegisters);
        m_context = modbus_new_tcp(m_address.constData(), kPort);
        m_listen = modbus_tcp_listen(m_context, 1);
        if (m_listen >= 0)
            m_thread = std::thread([this] { serve(); });
    }

    // Sets the stop flag, then shuts down and closes the listening socket so that an accept
    // waiting in serve() fails. It joins before freeing the context and mapping the thread still
    // uses. A connected client keeps the thread in its receive loop, which is why cleanup() closes
    // the client first.
    ~Slave()
    {
        m_stop = true;
        if (m_listen >= 0) {
            ::shutdown(m_listen, SHUT_RDWR);
            ::close(m_listen);
        }
        if (m_thread.joinable())
            m_thread.join();
        modbus_free(m_context);
        modbus_mapping_free(m_mapping);
    }

    bool listening() const { return m_listen >= 0; }

    // Register number in the numbering of the description files.
    quint16 &reg(int number)
    {
        // Numbers from 40001 go to the holding table and lower ones to the input table, with no
        // range check: 42005 gives tab_registers[2004], and 31003 gives tab_input_registers[1002].
        if (number >= 40001)
            return m_mapping->tab_registers[number - 40001];
        return m_mapping->tab_input_registers[number - 30001];
    }

    // Copies the whole holding table under the mutex, so the snapshot never holds only part of a
    // reply's writes.
    std::vector<quint16> holding()
    {
        QMutexLocker lock(&m_mutex);
        return std::vector<quint16>(m_mapping->tab_registers, m_mapping->tab_registers + kRegisters);
    }

private:
    // Accepts a client and answers its queries until modbus_receive returns -1, for instance when
    // the client disconnects, then accepts again unless m_stop is set. A failed accept ends the
    // thread. A receive result of zero sends no reply and keeps reading.
    void serve()
    {
        std::vector<uint8_t> query(MODBUS_TCP_MAX_ADU_LENGTH);
        while (!m_stop) {
            int socket = m_listen;
            if (modbus_tcp_accept(m_context, &socket) < 0)
                return;
            for (;;) {
                const int rc = modbus_receive(m_context, query.data());
                if (rc > 0) {
                    QMutexLocker lock(&m_mutex);
                    // Replies under the same mutex as holding(), since a write request changes the
                    // mapping here.
                    modbus_reply(m_context, query.data(), rc, m_mapping);
                } else if (rc == -1) {
                    break;
                }
            }
            ::close(socket);
        }
    }

    // Kept as a member for the whole lifetime of the context created from its bytes.
    QByteArray m_address;
    modbus_t *m_context = nullptr;
    modbus_mapping_t *m_mapping = nullptr;
    int m_listen = -1;
    // Written by the destructor's thread and read by the serving thread, hence atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    QMutex m_mutex;
};

} // namespace

class TstParamsModbus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readAllSetsAndWriteChangesBack();

private:
    // Both are made anew for every test function by init() and torn down by cleanup().
    std::unique_ptr<Slave> m_slave;
    modbus_t *m_client = nullptr;
};

// The slave must already be listening, because the client connects at once. If a check fails,
// init() returns and the test function is not run.
void TstParamsModbus::init()
{
    const QString address = TestNet::loopbackAddress(1);
    m_slave = std::make_unique<Slave>(address);
    QVERIFY2(m_slave->listening(), "libmodbus slave cannot listen");
    m_client = modbus_new_tcp(address.toLatin1().constData(), kPort);
    QVERIFY(m_client);
    // Generous: the slave thread may wait long for a core on a loaded machine.
    modbus_set_response_timeout(m_client, 10, 0);
    QCOMPARE(modbus_connect(m_client), 0);
}

// The client is closed before the slave is destroyed. That makes the serving thread's receive
// fail, so it leaves its loop and the destructor's join can finish.
void TstParamsModbus::cleanup()
{
    if (m_client) {
        modbus_close(m_client);
        modbus_free(m_client);
        m_client = nullptr;
    }
    m_slave.reset();
}

void TstParamsModbus::readAllSetsAndWriteChangesBack()
{
    // A reproducible word in 0..49 per register and set. Register 40007 in set C (2) gives (7 * 3
    // + 2 * 5) % 50 = 31.
    auto served = [](int number, int set) { return quint16(((number % 1000) * 3 + set * 5) % 50); };
    auto model = load(fixture("VXD_V1.05.csv"), 0, false);
    const QList<TreeItem *> items = preOrder(model->root());
    // Each set lies 1000 registers above the one before, so set B of 40005 is 41005. Input and
    // holding registers 1 to 300 of every set are filled.
    for (int set = 0; set < 4; ++set) {
        for (int n = 40001; n <= 40300; ++n)
            m_slave->reg(n + 1000 * set) = served(n, set);
        for (int n = 30001; n <= 30300; ++n)
            m_slave->reg(n + 1000 * set) = served(n, set);
        m_slave->reg(40001 + 1000 * set) = quint16(set % 3);   // choice "11": a valid choice per set
    }
    // The status words go into the first six input registers of set A, which the status request
    // further down reads.
    const quint16 status[] = {0x0010, 0x0002, 0x0004, 0x0001, 0x0000, 0x0008};
    for (int k = 0; k < 6; ++k)
        m_slave->reg(30001 + k) = status[k];

    // Load from Drive: every block, for each set its field 25 asks for.
    ReadBlockLists blocks;
    model->ReadRequestList(blocks);
    // The fixture gives five blocks, and each yields one read per set, so there are twenty reads
    // in all.
    QCOMPARE(blocks.size(), 5);
    int reads = 0;
    for (const BlockRead &r : blockReads(blocks)) {
        ModbusRequestList request;
        // The read request holds the register at index 0 and the table at index 1, without the set
        // offset, so 1000 * set is added here. Column 4 + set selects the set's column.
        QVERIFY(r.first->ModbusReadRequest(request, 4 + r.set));
        const QByteArray data =
            readRegisters(m_client, request.at(1).toInt(), request.at(0).toInt() + 1000 * r.set, r.count);
        QVERIFY(!data.isEmpty());
        QVERIFY(model->StoreReadValues(r.anchor, r.child, reinterpret_cast<const uchar *>(data.constData()),
                                       data.size(), 4 + r.set, false));
        ++reads;
    }
    QCOMPARE(reads, 20);
    ModbusRequestList statusRequest;
    // Request index 0 gives the first status register. Six input registers (table 3) are read and
    // passed on as a count of words, half the byte count.
    QVERIFY(model->DepItemWriteRequest(41, statusRequest, 4));
    const QByteArray statusData = readRegisters(m_client, 3, statusRequest.at(0).toInt(), 6);
    model->set39Nval(reinterpret_cast<const uchar *>(statusData.constData()), statusData.size() / 2);

    // Every one-register value holds, per set, the word the slave serves.
    int compared = 0;
    for (TreeItem *item : items) {
        const int number = item->ModbusAddress();
        const bool oneRegister = item->registerCount() == 1;
        // Only one-register values at 30001 and above are compared, leaving out menus ("M" in
        // field 3) and the 39N status row. Columns 8 to 11 hold each set's raw word. The fixture
        // has 19 such items, hence 4 * 19 comparisons.
        if (number < 30001 || !oneRegister || item->field(3) == "M" || item->data(0) == "39N")
            continue;
        for (int set = 0; set < 4; ++set) {
            QCOMPARE(item->data(8 + set).toInt(), int(m_slave->reg(number + 1000 * set)));
            ++compared;
        }
    }
    QCOMPARE(compared, 4 * 19);
    TreeItem *choice = model->FindItemByMenu("11");
    // Choice 11 was served set % 3, so sets A, B and C show the choice texts for 0, 1 and 2.
    QCOMPARE(choice->data(4), QVariant("Off"));
    QCOMPARE(choice->data(5), QVariant("On"));
    QCOMPARE(choice->data(6), QVariant("Auto"));
    TreeItem *date = model->FindItemByMenu("15");   // registers 40007..40009, set C
    const QString expectedDate = QString("%1:%2:%3")
                                     .arg(served(40007, 2), 2, 10, QChar('0'))
                                     .arg(served(40008, 2), 2, 10, QChar('0'))
                                     .arg(served(40009, 2), 2, 10, QChar('0'));
    // Traced: set C serves 31, 34 and 37 at 40007..40009, so column 10 is "31:34:37" and column 6
    // is "2031-34-37".
    QCOMPARE(date->data(10), QVariant(expectedDate));
    QCOMPARE(date->data(6), QVariant("20" + QString(expectedDate).replace(':', '-')));
    // Register 30101 in set A serves (101 * 3) % 50 = 3.
    QCOMPARE(model->FindItemByMenu("721")->data(4), QVariant(Value_Fetch::referenceSourceText(served(30101, 0))));
    QCOMPARE(model->FindItemByMenu("39N")->data(4), QVariant("BECDO"));

    // Edit a few values as the engineer does and mark them pending.
    const std::vector<quint16> before = m_slave->holding();
    // Setting the foreground to PendingWriteColour is what marks the value pending for
    // ChangedParameterList when its second argument is true.
    auto edit = [&](const QString &code, int column, const QString &value) {
        const QModelIndex index = model->indexOfItem(model->FindItemByMenu(code), column);
        QVERIFY(model->setData(index, value));
        QVERIFY(model->setData(index, PendingWriteColour, Qt::ForegroundRole));
    };
    // Columns 4 to 7 are sets A to D. "3,5" goes to set B of item 12, "6" to set D of item 226,
    // and "CAB" to set A of name item 16.
    edit("12", 5, "3,5");
    edit("226", 7, "6");
    edit("16", 4, "CAB");

    // Load to Drive, changed values only.
    DriveWriteLists lists;
    model->ChangedParameterList(lists, true);
    for (int i = 0; i < lists.size(); ++i) {
        const int number = lists.registers.at(i);
        // Every pending write must land in the holding table, whose protocol address is the
        // register number less 40001.
        QVERIFY(number >= 40001 && number <= 49999);
        // One-register writes carry a plain number; longer ones carry one word per register,
        // joined by ':'.
        if (lists.counts.at(i) < 2) {
            QCOMPARE(modbus_write_register(m_client, number - 40001, lists.values.at(i).toString().toUShort()), 1);
        } else {
            std::vector<uint16_t> words;
            for (const QString &part : lists.values.at(i).toString().split(':'))
                words.push_back(part.toUShort());
            QCOMPARE(int(words.size()), int(lists.counts.at(i)));
            QCOMPARE(modbus_write_registers(m_client, number - 40001, int(words.size()), words.data()),
                     int(words.size()));
        }
    }

    const std::vector<quint16> after = m_slave->holding();
    QMap<int, int> changed;
    // Index a of the holding table is register 40001 + a, the numbering that expected uses.
    for (int a = 0; a < kRegisters; ++a) {
        if (after[size_t(a)] != before[size_t(a)])
            changed.insert(40001 + a, after[size_t(a)]);
    }
    QMap<int, int> expected;
    // 41002 is set B of register 40002, and 43103 is set D of register 40103. The comma entry must
    // arrive as textToRegister gives for "3.5".
    expected.insert(41002, Value_Fetch::textToRegister("3.5").toInt());
    expected.insert(43103, 6);
    // "CAB" over the choice texts "-", "A", "B", "C", last character first.
    const int name[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 3};
    for (int k = 0; k < 12; ++k) {
        // Name registers that already serve their target character are not expected to change.
        if (served(40010 + k, 0) != name[k])
            expected.insert(40010 + k, name[k]);
    }
    QCOMPARE(changed, expected);
}

QTEST_GUILESS_MAIN(TstParamsModbus)
#include "tst_params_modbus.moc"
