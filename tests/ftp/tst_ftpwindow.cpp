// The description download dialog against a pyftpdlib server on loopback:
// the link file, the session and listing, single and bulk downloads, and
// what a hostile server or a stalled transfer must not achieve.
#include "FtpLink.h"
#include "FtpPeer.h"
#include "FtpWindow.h"
#include "LogCapture.h"
#include "ScriptedPrompt.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

const QString kHtml = QStringLiteral("<html><body><h1>Not Found</h1>;;;</body></html>\n");

QByteArray description() { return readFile(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv"); }
QByteArray otherDescription() { return readFile(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv"); }

// A message box text as the box shows it.
QString shown(const QString &text)
{
    QTextDocument doc;
    if (Qt::mightBeRichText(text))
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    return doc.toPlainText();
}

// Every file below dir, relative to it.
QStringList filesBelow(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

QStringList retrNames(const QStringList &commands)
{
    QStringList out;
    for (const QString &c : commands) {
        if (c.mid(1).startsWith(QLatin1String("RETR ")))
            out << c.mid(6, c.size() - 7);
    }
    out.sort();
    return out;
}

} // namespace

class TstFtpWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> base;
    std::unique_ptr<QTemporaryDir> remote;
    std::unique_ptr<FtpPeer> peer;
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<FtpWindow> w;
    FtpPeer::Options options;
    FtpLink::Key key;

    QString csvDir() const { return base->path() + "/csv_file"; }
    QString linkText() const
    {
        return "ftp://" + options.user + ":" + options.password + "@" + peer->address();
    }
    void writeLink(const QString &decoded)
    {
        QVERIFY(writeFile(FtpLink::linkFilePath(), FtpLink::encode(decoded, key) + "\n"));
    }
    void startServer()
    {
        peer.reset(new FtpPeer);
        QVERIFY2(peer->start(remote->path(), options), qPrintable(peer->errorText()));
    }
    void openDialog()
    {
        w.reset(new FtpWindow);
        w->setFtpPort(peer ? peer->port() : 21);
        w->show();
    }
    template<typename T>
    T *child(const char *name) const
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }
    QTreeWidget *list() const { return child<QTreeWidget>("remoteList"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    VxFtpClient *session() const
    {
        for (VxFtpClient *c : w->findChildren<VxFtpClient *>()) {
            if (c->state() != VxFtpClient::Unconnected || c->hasPendingCommands())
                return c;
        }
        return nullptr;
    }
    // Waits until the session has run every queued command.
    bool waitIdle(int ms = 10000)
    {
        return QTest::qWaitFor([&]() {
            VxFtpClient *s = session();
            return s && s->state() == VxFtpClient::LoggedIn && s->currentCommand() == VxFtpClient::None
                   && !s->hasPendingCommands();
        }, ms);
    }
    void connectAndList()
    {
        writeLink(linkText());
        openDialog();
        button("connectButton")->click();
        QVERIFY(waitIdle());
        QVERIFY(list()->topLevelItemCount() > 0);
    }
    QTreeWidgetItem *row(const QString &name) const
    {
        const QList<QTreeWidgetItem *> found = list()->findItems(name, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        out.sort();
        return out;
    }
    QStringList messages() const
    {
        QStringList out;
        for (const ScriptedPrompt::Call &c : prompt->calls())
            out << shown(c.text);
        return out;
    }
    void activate(const QString &name)
    {
        QTreeWidgetItem *item = row(name);
        QVERIFY2(item, qPrintable(name));
        emit list()->itemActivated(item, 0);
        QVERIFY(waitIdle());
    }
    QProgressDialog *bulkDialog() const { return child<QProgressDialog>("bulkProgressDialog"); }
    // Runs act once, from the event loop, as soon as a file is being received.
    void whenReceiving(std::function<void()> act)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, act]() {
            const QFileInfoList received = QDir(csvDir() + "/.download").entryInfoList(QDir::Files | QDir::Hidden);
            if (received.isEmpty() || received.first().size() == 0)
                return;
            poll->deleteLater();
            poll->stop();
            act();
        });
        poll->start(50);
    }

private slots:
    void init()
    {
        base.reset(new QTemporaryDir);
        remote.reset(new QTemporaryDir);
        VxDataPaths::setBaseDir(base->path());
        QDir(base->path()).mkpath("configData");
        QDir(base->path()).mkpath("csv_file");
        // The key the program ships.
        QVERIFY(QFile::copy(VELKOR_DATA_DIR "/configData/ftpLinkKey.txt", FtpLink::keyFilePath()));
        QVERIFY(FtpLink::readKey(key));
        prompt.reset(new ScriptedPrompt);
        options = FtpPeer::Options();
    }
    void cleanup()
    {
        w.reset();
        peer.reset();
        prompt.reset();
        VxClock::setSource({});
        VxDataPaths::setBaseDir(QString());
    }

    void decodeLink_data();
    void decodeLink();
    void linkFile_data();
    void linkFile();
    void sessionListingAndNavigation();
    void loginFailureReportsServerText();
    void listingFailureReported();
    void noSecretInLogOrMessage();
    void singleDownload_data();
    void singleDownload();
    void overwrite_data();
    void overwrite();
    void unableToSaveThenDownloadWorks();
    void writeFailureFailsTransfer();
    void downloadAllNew_data();
    void downloadAllNew();
    void hostileListingNothingEscapes();
    void cancelStopsLaterEntries();
    void timeOutAbandonsTransfer();
    void goneDuringWait_data();
    void goneDuringWait();
};

void TstFtpWindow::decodeLink_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("decoded");
    // Key 61;7: character i is its code plus 61 + 7 i.
    QTest::newRow("plain") << QByteArray("158 166 174\n") << "abc";
    QTest::newRow("two blanks add a character from 0")
        << QByteArray("158  174") << QString("a") + QChar(ushort(0 - 68)) + "c";
    QTest::newRow("field that is no number counts 0") << QByteArray("158 x") << QString("a") + QChar(ushort(-68));
    QTest::newRow("ends at a zero byte") << QByteArray("158 166\0 174", 11) << "ab";
}

void TstFtpWindow::decodeLink()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, decoded);
    QCOMPARE(FtpLink::decode(line, key), decoded);
    if (!decoded.contains(QChar(ushort(-68))))
        QCOMPARE(FtpLink::decode(FtpLink::encode(decoded, key), key), decoded);
}

void TstFtpWindow::linkFile_data()
{
    QTest::addColumn<QString>("decoded");   // "%1": the server address; "-": no link file
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("message");   // empty: connects and lists
    QTest::addColumn<QString>("user");
    QTest::newRow("valid") << "ftp://engineer-u7:pw-Zq81x@%1" << true << QString() << "engineer-u7";
    QTest::newRow("at sign in the user name")
        << "ftp://eng@site:pw-Zq81x@%1" << true << QString() << "eng@site";
    QTest::newRow("percent-encoded user name")
        << "ftp://eng%3Ax:pw-Zq81x@%1" << true << QString() << "eng:x";
    QTest::newRow("extra field: a port") << "ftp://engineer-u7:pw-Zq81x@%1:21" << true
                                         << "The FTP URL is not valid" << QString();
    QTest::newRow("no at sign") << "ftp://engineer-u7:pw-Zq81x%1" << true << "The FTP URL is not valid" << QString();
    QTest::newRow("empty password") << "ftp://engineer-u7:@%1" << true << "The FTP URL is not valid" << QString();
    QTest::newRow("empty host") << "ftp://engineer-u7:pw-Zq81x@" << true << "The FTP URL is not valid" << QString();
    QTest::newRow("host that is no host name")
        << "ftp://engineer-u7:pw-Zq81x@bad host!" << true << "The FTP URL is not valid" << QString();
    QTest::newRow("missing link file") << "-" << true << "FTP Link file is not found" << QString();
    QTest::newRow("missing key") << "ftp://engineer-u7:pw-Zq81x@%1" << false << "FTP Link file is not found"
                                 << QString();
}

void TstFtpWindow::linkFile()
{
    QFETCH(QString, decoded);
    QFETCH(bool, withKey);
    QFETCH(QString, message);
    QFETCH(QString, user);
    if (!user.isEmpty())
        options.user = user;
    startServer();
    writeFile(remote->path() + "/drive.csv", description());
    if (decoded != "-")
        writeLink(decoded.arg(peer->address()));
    if (!withKey)
        QVERIFY(QFile::remove(FtpLink::keyFilePath()));
    openDialog();
    button("connectButton")->click();

    if (message.isEmpty()) {
        QVERIFY(waitIdle());
        QCOMPARE(rows(), QStringList{"drive.csv"});
        QVERIFY(prompt->calls().isEmpty());
        QCOMPARE(button("connectButton")->text(), QString("Disconnect"));
        return;
    }
    QCOMPARE(prompt->calls().size(), 1);
    QCOMPARE(prompt->calls().at(0).title, QString("Information"));
    QCOMPARE(prompt->calls().at(0).text, message);
    QVERIFY(!w->isVisible());
    QCOMPARE(button("connectButton")->text(), QString("Connect"));
    QTest::qWait(200);
    QVERIFY2(peer->commands().isEmpty(), qPrintable(peer->commands().join(' ')));
}

void TstFtpWindow::sessionListingAndNavigation()
{
    startServer();
    writeFile(remote->path() + "/drive.csv", description());
    writeFile(remote->path() + "/a/x.csv", "x");
    QDir(remote->path()).mkpath("a/b");
    writeLink(linkText());
    openDialog();
    // Return presses Connect while it is the default button.
    QTest::keyClick(w.get(), Qt::Key_Return);
    QVERIFY(waitIdle());
    QCOMPARE(rows(), (QStringList{"a", "drive.csv"}));
    QCOMPARE(row("drive.csv")->text(1), QString::number(description().size()));
    QVERIFY(list()->isEnabled());
    QVERIFY(!button("parentDirButton")->isEnabled());

    list()->setCurrentItem(row("a"));
    QVERIFY(!button("downloadButton")->isEnabled());
    QVERIFY(!button("downloadAllNewButton")->isEnabled());
    list()->setCurrentItem(row("drive.csv"));
    QVERIFY(button("downloadButton")->isEnabled());
    QVERIFY(button("downloadAllNewButton")->isEnabled());
    list()->setCurrentItem(nullptr);
    QVERIFY(!button("downloadButton")->isEnabled());

    // Neither key closes or reconnects the dialog once Download is default.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Return);
    QVERIFY(w->isVisible());
    QVERIFY(waitIdle());
    QCOMPARE(button("connectButton")->text(), QString("Disconnect"));

    activate("drive.csv");   // a file: nothing happens
    QCOMPARE(rows(), (QStringList{"a", "drive.csv"}));
    activate("a");
    QCOMPARE(rows(), (QStringList{"b", "x.csv"}));
    QVERIFY(button("parentDirButton")->isEnabled());
    activate("b");
    QCOMPARE(rows(), QStringList{"<empty>"});
    QVERIFY(!list()->isEnabled());

    button("parentDirButton")->click();
    QVERIFY(waitIdle());
    QCOMPARE(rows(), (QStringList{"b", "x.csv"}));
    QVERIFY(button("parentDirButton")->isEnabled());
    button("parentDirButton")->click();
    QVERIFY(waitIdle());
    QCOMPARE(rows(), (QStringList{"a", "drive.csv"}));
    QVERIFY(!button("parentDirButton")->isEnabled());
    // Up is one level up from where we are, not a path from "/".
    const QStringList commands = peer->commands();
    QCOMPARE(commands.filter("CDUP").size(), 2);
    QVERIFY(commands.filter("CWD /").isEmpty());

    // Quit drops the session; the next show starts disconnected.
    button("quitButton")->click();
    QVERIFY(!w->isVisible());
    w->show();
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(button("connectButton")->text(), QString("Connect"));
    QVERIFY(!button("downloadButton")->isEnabled());
    QVERIFY(prompt->calls().isEmpty());
}

void TstFtpWindow::loginFailureReportsServerText()
{
    options.denyText = "<b>Denied</b> for this account";
    startServer();
    writeFile(remote->path() + "/drive.csv", description());
    writeLink("ftp://" + options.user + ":wrong-pw1@" + peer->address());
    openDialog();
    button("connectButton")->click();
    QVERIFY(QTest::qWaitFor([&]() { return !prompt->calls().isEmpty(); }, 10000));
    QCOMPARE(prompt->calls().size(), 1);
    const QString text = messages().at(0);
    QVERIFY2(text.contains("<b>Denied</b> for this account", Qt::CaseInsensitive), qPrintable(text));
    QVERIFY(!text.contains("wrong-pw1"));
    QVERIFY(!text.contains(options.user));
    // No "<empty>" as if the folder were empty, and no listing asked for.
    QCOMPARE(list()->topLevelItemCount(), 0);
    QVERIFY(peer->commands().filter("LIST").isEmpty());
    QCOMPARE(button("connectButton")->text(), QString("Connect"));
}

void TstFtpWindow::listingFailureReported()
{
    options.perm = "er";   // no listing allowed
    startServer();
    writeLink(linkText());
    openDialog();
    button("connectButton")->click();
    QVERIFY(QTest::qWaitFor([&]() { return !prompt->calls().isEmpty(); }, 10000));
    const QString text = messages().at(0);
    QVERIFY2(text.startsWith("Unable to list the folder: ") && text.contains("privileges"), qPrintable(text));
    QCOMPARE(list()->topLevelItemCount(), 0);
}

void TstFtpWindow::noSecretInLogOrMessage()
{
    startServer();
    writeFile(remote->path() + "/drive.csv", description());
    LogCapture log;
    connectAndList();
    list()->setCurrentItem(row("drive.csv"));
    button("downloadButton")->click();
    QCOMPARE(messages(), QStringList{"File Downloaded Successfully"});
    button("connectButton")->click();   // disconnect
    w.reset();
    QVERIFY(log.debugs.size() > 10);
    const QString all = (log.debugs + log.warnings + messages()).join('\n');
    QVERIFY(!all.contains(options.user));
    QVERIFY(!all.contains(options.password));
    QVERIFY(!all.contains(peer->address()));
}

void TstFtpWindow::singleDownload_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("remoteName");
    QTest::addColumn<QString>("remoteContent");   // "DESC": a description file
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("placed");

    QTest::newRow("new file placed") << "normal" << "drive.CSV" << "DESC" << "File Downloaded Successfully" << true;
    QTest::newRow("empty file is no description")
        << "normal" << "empty.csv" << "" << "The file empty.csv is not a drive description file." << false;
    QTest::newRow("not a CSV name") << "normal" << "drive.txt" << "DESC" << "Select only CSV file to download."
                                    << false;
    QTest::newRow("CSV name without a dot") << "normal" << "csv" << "DESC" << "Select only CSV file to download."
                                            << false;
    QTest::newRow("HTML posing as CSV")
        << "normal" << "page.csv" << kHtml << "The file page.csv is not a drive description file." << false;
    QTest::newRow("listed size is a lie") << "hostile" << "liar.csv" << "DESC" << "File Size mismatched" << false;
    QTest::newRow("path in the name") << "hostile" << "../evil.csv" << "DESC"
                                      << "Select only CSV file to download." << false;
    QTest::newRow("backslash in the name") << "hostile" << "a\\b.csv" << "DESC"
                                           << "Select only CSV file to download." << false;
}

void TstFtpWindow::singleDownload()
{
    QFETCH(QString, mode);
    QFETCH(QString, remoteName);
    QFETCH(QString, remoteContent);
    QFETCH(QString, message);
    QFETCH(bool, placed);
    const QByteArray content = remoteContent == "DESC" ? description() : remoteContent.toUtf8();
    options.mode = mode;
    if (mode == "hostile") {
        options.serve = remote->path() + "/served";
        writeFile(options.serve, content);
    } else {
        writeFile(remote->path() + "/" + remoteName, content);
    }
    startServer();
    connectAndList();
    QVERIFY2(row(remoteName), qPrintable(rows().join(' ')));
    list()->setCurrentItem(row(remoteName));
    button("downloadButton")->click();

    QCOMPARE(messages(), QStringList{message});
    QCOMPARE(prompt->calls().at(0).title, QString("FTP"));
    if (placed)
        QVERIFY(readFile(csvDir() + "/" + remoteName) == content);
    QCOMPARE(filesBelow(base->path()).filter(QRegularExpression("^csv_file/")),
             placed ? QStringList{"csv_file/" + remoteName} : QStringList());
    QVERIFY(!QFileInfo::exists(csvDir() + "/.download"));
    QVERIFY(!QFileInfo::exists(remote->path() + "/../evil.csv"));
    if (message == "Select only CSV file to download.")
        QVERIFY(retrNames(peer->commands()).isEmpty());
    // The dialog stays usable after a refusal.
    QVERIFY(list()->isEnabled());
}

void TstFtpWindow::overwrite_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("remoteContent");   // "DESC": the other description file
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("lastMessage");

    QTest::newRow("yes") << "normal" << "DESC" << int(QMessageBox::Yes) << true << "File Downloaded Successfully";
    QTest::newRow("no") << "normal" << "DESC" << int(QMessageBox::No) << false << QString();
    QTest::newRow("yes, transfer fails") << "drop" << "DESC" << int(QMessageBox::Yes) << false
                                         << "File Download Error:";
    QTest::newRow("yes, HTML arrives") << "normal" << kHtml << int(QMessageBox::Yes) << false
                                       << "The file drive.csv is not a drive description file.";
}

void TstFtpWindow::overwrite()
{
    QFETCH(QString, mode);
    QFETCH(QString, remoteContent);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(QString, lastMessage);
    const QByteArray remoteBytes = remoteContent == "DESC" ? otherDescription() : remoteContent.toUtf8();
    const QByteArray old = description();
    writeFile(csvDir() + "/drive.csv", old);
    writeFile(remote->path() + "/drive.csv", remoteBytes);
    options.mode = mode;
    startServer();
    connectAndList();
    list()->setCurrentItem(row("drive.csv"));
    prompt->enqueue(answer);
    button("downloadButton")->click();

    const QStringList shownTexts = messages();
    QCOMPARE(shownTexts.value(0), QString("File already downloaded, do you want to overwrite?"));
    QCOMPARE(shownTexts.size(), lastMessage.isEmpty() ? 1 : 2);
    if (!lastMessage.isEmpty())
        QVERIFY2(shownTexts.last().startsWith(lastMessage), qPrintable(shownTexts.last()));
    QVERIFY(readFile(csvDir() + "/drive.csv") == (replaced ? remoteBytes : old));
    QCOMPARE(filesBelow(csvDir()), QStringList{"drive.csv"});
    if (answer == QMessageBox::No)
        QVERIFY(retrNames(peer->commands()).isEmpty());
}

void TstFtpWindow::unableToSaveThenDownloadWorks()
{
    writeFile(remote->path() + "/drive.csv", description());
    startServer();
    connectAndList();
    // A file where the folder should be: nothing can be created in it.
    QVERIFY(QDir(csvDir()).removeRecursively());
    QVERIFY(writeFile(csvDir(), "not a folder"));
    list()->setCurrentItem(row("drive.csv"));
    button("downloadButton")->click();
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages().at(0).startsWith("Unable to save the file " + csvDir() + "/drive.csv: "),
             qPrintable(messages().at(0)));
    QVERIFY(retrNames(peer->commands()).isEmpty());

    QVERIFY(QFile::remove(csvDir()));
    QVERIFY(QDir().mkpath(csvDir()));
    prompt->clear();
    button("downloadButton")->click();
    QCOMPARE(messages(), QStringList{"File Downloaded Successfully"});
    QVERIFY(readFile(csvDir() + "/drive.csv") == description());
}

void TstFtpWindow::writeFailureFailsTransfer()
{
    const QByteArray old("old local copy");
    writeFile(csvDir() + "/drive.csv", old);
    writeFile(remote->path() + "/drive.csv", description());
    startServer();
    connectAndList();
    list()->setCurrentItem(row("drive.csv"));
    prompt->enqueue(int(QMessageBox::Yes));
    // Files of this process cannot grow beyond a third of the download.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = rlim_t(description().size() / 3);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    button("downloadButton")->click();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    const QStringList texts = messages();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(1).startsWith("File Download Error:"), qPrintable(texts.at(1)));
    QVERIFY(readFile(csvDir() + "/drive.csv") == old);
    QCOMPARE(filesBelow(csvDir()), QStringList{"drive.csv"});
}

void TstFtpWindow::downloadAllNew_data()
{
    QTest::addColumn<QStringList>("remoteFiles");   // name=content; "DESC" is a description file
    QTest::addColumn<QStringList>("localFiles");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("fetched");

    const QString downloadedTwo = "Operation is successful. The total number of files downloaded is 2.";
    const QString nothingNew = "Operation is successful. All files are updated and no file is downloaded.";
    const QString failed = "Error in downloading new files. Please download again.";
    QTest::newRow("new, existing, other names and folders")
        << QStringList{"new1.csv=DESC", "NEW2.CSV=DESC", "old.csv=DESC", "notes.txt=x", "folder/", "dir.csv/"}
        << QStringList{"old.csv"} << downloadedTwo << QStringList{"NEW2.CSV", "new1.csv"};
    QTest::newRow("every file there") << QStringList{"a.csv=DESC", "b.csv=DESC"} << QStringList{"a.csv", "b.csv"}
                                      << nothingNew << QStringList();
    QTest::newRow("empty folder") << QStringList() << QStringList() << nothingNew << QStringList();
    QTest::newRow("one file is HTML") << QStringList{"good.csv=DESC", "bad.csv=HTML", "more.csv=DESC"}
                                      << QStringList() << failed << QStringList{"good.csv", "more.csv"};
}

void TstFtpWindow::downloadAllNew()
{
    QFETCH(QStringList, remoteFiles);
    QFETCH(QStringList, localFiles);
    QFETCH(QString, summary);
    QFETCH(QStringList, fetched);
    for (const QString &spec : remoteFiles) {
        if (spec.endsWith('/')) {
            QDir(remote->path()).mkpath(spec);
            continue;
        }
        const QString name = spec.section('=', 0, 0);
        const QString what = spec.section('=', 1);
        writeFile(remote->path() + "/" + name,
                  what == "DESC" ? description() : what == "HTML" ? kHtml.toUtf8() : what.toUtf8());
    }
    const QByteArray localBytes("local copy, left alone");
    for (const QString &name : localFiles)
        writeFile(csvDir() + "/" + name, localBytes);
    startServer();
    connectAndList();

    w->downloadAllNewFiles();
    QCOMPARE(messages(), QStringList{summary});
    for (const QString &name : fetched)
        QVERIFY2(readFile(csvDir() + "/" + name) == description(), qPrintable(name));
    for (const QString &name : localFiles)
        QVERIFY(readFile(csvDir() + "/" + name) == localBytes);
    QStringList expected = fetched + localFiles;
    expected.sort();
    QStringList present = QDir(csvDir()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    present.sort();
    QCOMPARE(present, expected);
    QVERIFY(!bulkDialog()->isVisible());
}

void TstFtpWindow::hostileListingNothingEscapes()
{
    options.mode = "hostile";
    options.serve = remote->path() + "/served";
    writeFile(options.serve, description());
    startServer();
    connectAndList();
    // Listed as it stands, markup included.
    QVERIFY(row("<b>markup<b>.csv"));
    const QStringList before = filesBelow(base->path());

    w->downloadAllNewFiles();
    QCOMPARE(messages(), QStringList{"Error in downloading new files. Please download again."});
    // Only the honest entry is placed, inside the folder; nothing else
    // anywhere below the data folder or beside it.
    QStringList after = before;
    after << "csv_file/<b>markup<b>.csv";
    after.sort();
    QCOMPARE(filesBelow(base->path()), after);
    QVERIFY(!QFileInfo::exists(base->path() + "/evil.csv"));
    QVERIFY(!QFileInfo::exists(QFileInfo(csvDir()).absolutePath() + "/../evil.csv"));
    // Only names that pass the test were asked for; no command carried a
    // control character.
    QCOMPARE(retrNames(peer->commands()),
             (QStringList{"<b>markup<b>.csv", "huge.csv", "liar.csv", "passwd.csv"}));
    for (const QString &c : peer->commands())
        QVERIFY2(!c.contains("\\r") && !c.contains("\\n") && !c.contains("\\x00"), qPrintable(c));
}

void TstFtpWindow::cancelStopsLaterEntries()
{
    options.mode = "stall";
    writeFile(remote->path() + "/a.csv", patternBytes(100000));
    writeFile(remote->path() + "/b.csv", patternBytes(100000));
    startServer();
    connectAndList();
    whenReceiving([this]() {
        QPushButton *cancel = bulkDialog()->findChild<QPushButton *>();
        QVERIFY(cancel && bulkDialog()->isVisible());
        cancel->click();
    });
    w->downloadAllNewFiles();

    QCOMPARE(retrNames(peer->commands()).size(), 1);
    const QStringList texts = messages();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(0).startsWith("File Download Error:"), qPrintable(texts.at(0)));
    QCOMPARE(texts.at(1), QString("Error in downloading new files. Please download again."));
    QCOMPARE(filesBelow(csvDir()), QStringList());
    QVERIFY(!QFileInfo::exists(csvDir() + "/.download"));
}

void TstFtpWindow::timeOutAbandonsTransfer()
{
    options.mode = "stall";
    writeFile(remote->path() + "/a.csv", patternBytes(100000));
    writeFile(remote->path() + "/b.csv", patternBytes(100000));
    startServer();
    std::atomic<int> skew{0};
    VxClock::setSource([&skew]() { return QDateTime::currentDateTime().addSecs(skew.load()); });
    connectAndList();
    LogCapture log;
    // The wait is judged by the clock: moving it past the limit ends it.
    whenReceiving([&skew]() { skew = FtpWindow::TransferWaitMs / 1000 + 1; });
    QElapsedTimer timer;
    timer.start();
    w->downloadAllNewFiles();
    QVERIFY(timer.elapsed() < 10000);

    QVERIFY(log.debugs.contains("TIME-OUT"));
    QCOMPARE(messages(), QStringList{"Error in downloading new files. Please download again."});
    QCOMPARE(retrNames(peer->commands()).size(), 1);
    // The transfer was stopped: no late byte lands anywhere.
    QTest::qWait(1500);
    QCOMPARE(filesBelow(csvDir()), QStringList());
    QVERIFY(!QFileInfo::exists(csvDir() + "/.download"));
    QCOMPARE(button("connectButton")->text(), QString("Connect"));
}

void TstFtpWindow::goneDuringWait_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("quit") << false;
    QTest::newRow("destroyed") << true;
}

void TstFtpWindow::goneDuringWait()
{
    QFETCH(bool, destroyed);
    options.mode = "stall";
    writeFile(remote->path() + "/a.csv", patternBytes(100000));
    startServer();
    connectAndList();
    whenReceiving([this, destroyed]() {
        if (destroyed)
            w.reset();
        else
            button("quitButton")->click();
    });
    w->downloadAllNewFiles();
    QCOMPARE(w == nullptr, destroyed);
    if (!destroyed) {
        QVERIFY(!w->isVisible());
        QCOMPARE(messages(), QStringList{"Error in downloading new files. Please download again."});
    } else {
        QVERIFY(prompt->calls().isEmpty());
    }
    QTest::qWait(1200);
    QCOMPARE(filesBelow(csvDir()), QStringList());
}

QTEST_MAIN(TstFtpWindow)
#include "tst_ftpwindow.moc"
