// The FTP client against a pyftpdlib server on loopback: login, listings,
// byte-exact transfers, and servers that lie, stall or hang up.
#include "FtpPeer.h"
#include "VxFtpClient.h"

#include <QFile>
#include <QtTest>
#include <memory>

namespace {

// Everything a client reports, in order.
struct Recorder
{
    struct Finished {
        int id;
        bool error;
        VxFtpClient::Command command;
        QString errorText;
    };

    explicit Recorder(VxFtpClient &client)
        : c(client)
    {
        QObject::connect(&c, &VxFtpClient::commandFinished, [this](int id, bool error) {
            finished.append({id, error, c.currentCommand(), c.errorString()});
        });
        QObject::connect(&c, &VxFtpClient::listInfo, [this](const VxFtpEntry &e) { entries.append(e); });
        QObject::connect(&c, &VxFtpClient::readyRead, [this]() {
            ++readyReads;
            data += c.readAll();
        });
        QObject::connect(&c, &VxFtpClient::dataTransferProgress, [this](qint64 done, qint64) { lastDone = done; });
        QObject::connect(&c, &VxFtpClient::stateChanged, [this](int s) { states.append(s); });
    }

    const Finished *of(int id) const
    {
        for (const Finished &f : finished) {
            if (f.id == id)
                return &f;
        }
        return nullptr;
    }
    bool waitFor(int id, int ms = 30000)
    {
        return QTest::qWaitFor([&]() { return of(id) != nullptr; }, ms);
    }
    QStringList names() const
    {
        QStringList out;
        for (const VxFtpEntry &e : entries)
            out << e.name;
        out.sort();
        return out;
    }
    const VxFtpEntry *entry(const QString &name) const
    {
        for (const VxFtpEntry &e : entries) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }

    VxFtpClient &c;
    QList<Finished> finished;
    QList<VxFtpEntry> entries;
    QByteArray data;
    QList<int> states;
    int readyReads = 0;
    qint64 lastDone = 0;
};

} // namespace

class TstFtpClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<FtpPeer> peer;
    FtpPeer::Options options;

    void startServer()
    {
        peer.reset(new FtpPeer);
        QVERIFY2(peer->start(root->path(), options), qPrintable(peer->errorText()));
    }
    // Connects and logs in; fails the test when either fails.
    void logIn(VxFtpClient &client, Recorder &rec)
    {
        client.connectToHost(peer->address(), peer->port());
        const int login = client.login(options.user, options.password);
        QVERIFY(rec.waitFor(login));
        QVERIFY2(!rec.of(login)->error, qPrintable(rec.of(login)->errorText));
    }

private slots:
    void init()
    {
        root.reset(new QTemporaryDir);
        options = FtpPeer::Options();
    }
    void cleanup() { peer.reset(); }

    void login_data();
    void login();
    void connectRefused();
    void listingAndFolders();
    void getByteExact_data();
    void getByteExact();
    void missingFileFailsAndSessionGoesOn();
    void passiveReplyAddressIgnored();
    void stalledTransferAborted();
    void controlConnectionDroppedMidTransfer();
    void lineBreaksNeverSent_data();
    void lineBreaksNeverSent();
    void hostileListing();
    void oversizedListingRefused();
};

void TstFtpClient::login_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("serverText");
    QTest::newRow("good") << "engineer-u7" << "pw-Zq81x" << true << QString();
    QTest::newRow("wrong password") << "engineer-u7" << "nope" << false << "Authentication failed";
    QTest::newRow("anonymous refused") << QString() << QString() << false << "nonymous";
}

void TstFtpClient::login()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    QFETCH(QString, serverText);
    startServer();
    writeFile(root->path() + "/drive.csv", "x;y\n");
    VxFtpClient client;
    Recorder rec(client);
    const int connect = client.connectToHost(peer->address(), peer->port());
    const int login = client.login(user, password);
    // Only a logged-in session lists; the greeting and the login message are
    // multi-line replies with lines that merely look like a reply's end.
    const int list = client.list();
    QVERIFY(rec.waitFor(list));
    QVERIFY(!rec.of(connect)->error);
    QCOMPARE(rec.of(connect)->command, VxFtpClient::ConnectToHost);
    QCOMPARE(rec.of(login)->command, VxFtpClient::Login);
    QCOMPARE(rec.of(login)->error, !ok);
    QCOMPARE(rec.of(list)->error, !ok);
    QCOMPARE(client.state(), ok ? VxFtpClient::LoggedIn : VxFtpClient::Connected);
    if (ok)
        QCOMPARE(rec.names(), QStringList{"drive.csv"});
    else
        QVERIFY2(rec.of(login)->errorText.contains(serverText), qPrintable(rec.of(login)->errorText));
    QVERIFY(!peer->commands().join('\n').contains(password.isEmpty() ? QStringLiteral("@@") : password));
}

void TstFtpClient::connectRefused()
{
    startServer();
    VxFtpClient client;
    Recorder rec(client);
    // Nothing listens on the port below the server's on another address.
    const int connect = client.connectToHost(TestNet::loopbackAddress(77), peer->port());
    const int login = client.login(options.user, options.password);
    QSignalSpy done(&client, &VxFtpClient::done);
    QVERIFY(rec.waitFor(connect));
    QVERIFY(rec.of(connect)->error);
    QCOMPARE(client.error(), VxFtpClient::ConnectionRefused);
    QCOMPARE(client.state(), VxFtpClient::Unconnected);
    // What was queued behind the connect is dropped with the connection.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QVERIFY(!client.hasPendingCommands());
    QTest::qWait(100);
    QVERIFY(!rec.of(login));
    // A command without a connection fails on its own.
    const int list = client.list();
    QVERIFY(rec.waitFor(list));
    QVERIFY(rec.of(list)->error);
    QCOMPARE(client.error(), VxFtpClient::NotConnected);
}

void TstFtpClient::listingAndFolders()
{
    startServer();
    writeFile(root->path() + "/drive.csv", QByteArray(1234, 'd'));
    writeFile(root->path() + "/sub/inner.csv", "i");
    QDir(root->path()).mkdir("empty");
    QVERIFY(QFile::link("drive.csv", root->path() + "/link.csv"));

    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int top = client.list();
    QVERIFY(rec.waitFor(top));
    QVERIFY(!rec.of(top)->error);
    QCOMPARE(rec.names(), (QStringList{"drive.csv", "empty", "link.csv", "sub"}));
    QCOMPARE(rec.entry("drive.csv")->size, 1234);
    QVERIFY(rec.entry("drive.csv")->isFile);
    QVERIFY(rec.entry("sub")->isDir);
    QVERIFY(rec.entry("empty")->isDir);
    QVERIFY(rec.entry("link.csv")->isSymLink);
    QVERIFY(!rec.entry("link.csv")->isDir);
    QCOMPARE(rec.entry("drive.csv")->owner.isEmpty(), false);
    QVERIFY(rec.entry("drive.csv")->lastModified.isValid());

    rec.entries.clear();
    client.cd("empty");
    const int empty = client.list();
    QVERIFY(rec.waitFor(empty));
    QVERIFY(!rec.of(empty)->error);
    QVERIFY(rec.entries.isEmpty());

    client.cdUp();
    client.cd("sub");
    const int sub = client.list();
    QVERIFY(rec.waitFor(sub));
    QCOMPARE(rec.names(), QStringList{"inner.csv"});
    const int bad = client.cd("no-such-folder");
    QVERIFY(rec.waitFor(bad));
    QVERIFY(rec.of(bad)->error);
}

void TstFtpClient::getByteExact_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("\n");
    QTest::newRow("many chunks") << patternBytes(300000);
    QTest::newRow("description file") << readFile(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");
}

void TstFtpClient::getByteExact()
{
    QFETCH(QByteArray, content);
    startServer();
    writeFile(root->path() + "/file.csv", content);
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int get = client.get("file.csv");
    const int after = client.list();   // queued behind the transfer
    QVERIFY(rec.waitFor(after));
    QVERIFY2(!rec.of(get)->error, qPrintable(rec.of(get)->errorText));
    QCOMPARE(rec.of(get)->command, VxFtpClient::Get);
    QCOMPARE(rec.data.size(), content.size());
    QVERIFY(rec.data == content);
    QCOMPARE(rec.lastDone, qint64(content.size()));
    QVERIFY(!rec.of(after)->error);
    QCOMPARE(rec.names(), QStringList{"file.csv"});
}

void TstFtpClient::missingFileFailsAndSessionGoesOn()
{
    startServer();
    writeFile(root->path() + "/there.csv", "abc");
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int missing = client.get("missing.csv");
    const int there = client.get("there.csv");
    QVERIFY(rec.waitFor(there));
    QVERIFY(rec.of(missing)->error);
    QVERIFY2(rec.of(missing)->errorText.contains("No such file"), qPrintable(rec.of(missing)->errorText));
    QVERIFY(!rec.of(there)->error);
    QCOMPARE(rec.data, QByteArray("abc"));
}

void TstFtpClient::passiveReplyAddressIgnored()
{
    // Nothing listens on the named address: following it would fail.
    options.masquerade = TestNet::loopbackAddress(201);
    startServer();
    const QByteArray content = patternBytes(5000);
    writeFile(root->path() + "/file.csv", content);
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int get = client.get("file.csv");
    QVERIFY(rec.waitFor(get));
    QVERIFY2(!rec.of(get)->error, qPrintable(rec.of(get)->errorText));
    QVERIFY(rec.data == content);
}

void TstFtpClient::stalledTransferAborted()
{
    options.mode = "stall";
    startServer();
    writeFile(root->path() + "/slow.csv", patternBytes(200000));
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int get = client.get("slow.csv");
    const int queued = client.list();
    QVERIFY(QTest::qWaitFor([&]() { return !rec.data.isEmpty(); }, 10000));
    QVERIFY(!rec.of(get));
    client.abort();
    QVERIFY(!client.hasPendingCommands());
    QCOMPARE(client.state(), VxFtpClient::Unconnected);
    QVERIFY(rec.waitFor(get));
    QVERIFY(rec.of(get)->error);
    QCOMPARE(rec.of(get)->command, VxFtpClient::Get);
    const int reads = rec.readyReads;
    QTest::qWait(1500);
    QCOMPARE(rec.readyReads, reads);
    QCOMPARE(client.bytesAvailable(), 0);
    QVERIFY(!rec.of(queued));
    QVERIFY(rec.data.size() < 200000);
}

void TstFtpClient::controlConnectionDroppedMidTransfer()
{
    options.mode = "drop";
    startServer();
    writeFile(root->path() + "/slow.csv", patternBytes(200000));
    VxFtpClient client;
    Recorder rec(client);
    QSignalSpy done(&client, &VxFtpClient::done);
    logIn(client, rec);
    const int get = client.get("slow.csv");
    const int queued = client.list();
    QVERIFY(rec.waitFor(get));
    QVERIFY(rec.of(get)->error);
    QCOMPARE(client.state(), VxFtpClient::Unconnected);
    QCOMPARE(rec.states.last(), int(VxFtpClient::Unconnected));
    QVERIFY(done.count() >= 1);
    QCOMPARE(done.last().at(0).toBool(), true);
    QVERIFY(!client.hasPendingCommands());
    QVERIFY(!rec.of(queued));
    QVERIFY(rec.data.size() < 200000);
}

void TstFtpClient::lineBreaksNeverSent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("CR LF and a command") << "a.csv\r\nDELE keep.csv";
    QTest::newRow("LF alone") << "a.csv\nDELE keep.csv";
    QTest::newRow("CR alone") << "a.csv\rDELE keep.csv";
    QTest::newRow("NUL") << QString("a.csv") + QChar(0) + "DELE keep.csv";
}

void TstFtpClient::lineBreaksNeverSent()
{
    QFETCH(QString, name);
    options.perm = "elrd";   // the server would delete if asked
    startServer();
    writeFile(root->path() + "/keep.csv", "keep");
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int get = client.get(name);
    const int cd = client.cd(name);
    const int list = client.list(name);
    const int after = client.list();
    QVERIFY(rec.waitFor(after));
    QVERIFY(rec.of(get)->error);
    QVERIFY(rec.of(cd)->error);
    QVERIFY(rec.of(list)->error);
    QVERIFY(!rec.of(after)->error);   // the session is unharmed
    QVERIFY(QFile::exists(root->path() + "/keep.csv"));
    for (const QString &command : peer->commands())
        QVERIFY2(!command.contains("DELE") && !command.contains("keep"), qPrintable(command));
}

void TstFtpClient::hostileListing()
{
    options.mode = "hostile";
    startServer();
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int list = client.list();
    QVERIFY(rec.waitFor(list));
    QVERIFY(!rec.of(list)->error);
    // No name with a control character, none longer than a file name can
    // be, nothing from an overlong line or a line that is no entry.
    QCOMPARE(rec.names(), (QStringList{"../evil.csv", "<b>markup<b>.csv", "a\\b.csv", "huge.csv", "liar.csv",
                                       "passwd.csv"}));
    QCOMPARE(rec.entry("huge.csv")->size, -1);
    QCOMPARE(rec.entry("liar.csv")->size, 5);
    QVERIFY(rec.entry("passwd.csv")->isSymLink);
}

void TstFtpClient::oversizedListingRefused()
{
    options.mode = "biglisting";
    startServer();
    VxFtpClient client;
    Recorder rec(client);
    logIn(client, rec);
    const int list = client.list();
    QVERIFY(rec.waitFor(list));
    QVERIFY(rec.of(list)->error);
    QVERIFY2(rec.of(list)->errorText.contains("too large"), qPrintable(rec.of(list)->errorText));
    QVERIFY(rec.entries.size() < 60000);
    QVERIFY(rec.entries.size() * 64 <= VxFtpClient::MaxListingBytes);
}

QTEST_GUILESS_MAIN(TstFtpClient)
#include "tst_ftpclient.moc"
