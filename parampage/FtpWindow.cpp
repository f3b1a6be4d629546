// The description download dialog: session, listing, navigation, the wait
// for a transfer and its end handling.
#include "FtpWindow.h"

#include "FtpLink.h"
#include "TreeModel.h"
#include "VXButton.h"
#include "VxClock.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char *const kServerPlaceholder = QT_TRANSLATE_NOOP("FtpWindow", "ftp://<UserName>:<Password>@<Hostname>");
// Received files wait here, beside the folder's files, until they are judged.
const char *const kReceiveFolder = ".download";

void restoreCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// A progress dialog that is hidden until a download shows it and whose label
// shows file names as they are.
QProgressDialog *makeProgressDialog(QWidget *parent)
{
    auto *dialog = new QProgressDialog(parent);
    auto *label = new QLabel(dialog);
    label->setTextFormat(Qt::PlainText);
    dialog->setLabel(label);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->reset();
    dialog->close();
    return dialog;
}

QString receivePathOf(const QString &name)
{
    return QDir(VxDataPaths::csvFile()).absolutePath() + QLatin1Char('/') + QLatin1String(kReceiveFolder)
           + QLatin1Char('/') + name;
}

} // namespace

FtpWindow::FtpWindow(QWidget *parent)
    : VxDialog(parent)
    , statusFont(QStringLiteral("Arial"), 9)
    , serverFont(QStringLiteral("Arial"), 8, 75)
{
    serverLabel = new QLabel(this);
    serverLabel->setFont(serverFont);
    serverEdit = new QLineEdit(this);
    serverEdit->setObjectName(QStringLiteral("serverEdit"));
    serverLabel->setBuddy(serverEdit);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setFont(statusFont);
    statusLabel->setTextFormat(Qt::PlainText);

    remoteList = new QTreeWidget(this);
    remoteList->setObjectName(QStringLiteral("remoteList"));
    remoteList->setEnabled(false);
    remoteList->setRootIsDecorated(false);
    remoteList->header()->setStretchLastSection(false);

    connectButton = new VXButton(QStringLiteral("Small Connect"), this);
    connectButton->setObjectName(QStringLiteral("connectButton"));
    connectButton->setDefault(true);
    parentDirButton = new QPushButton(this);
    parentDirButton->setObjectName(QStringLiteral("parentDirButton"));
    parentDirButton->setIcon(QIcon(QStringLiteral(":/cdtoparent.png")));
    parentDirButton->setEnabled(false);
    downloadAllNewButton = new VXButton(QStringLiteral("Download All New"), this);
    downloadAllNewButton->setObjectName(QStringLiteral("downloadAllNewButton"));
    downloadAllNewButton->setEnabled(false);
    downloadButton = new VXButton(QStringLiteral("Download"), this);
    downloadButton->setObjectName(QStringLiteral("downloadButton"));
    downloadButton->setEnabled(false);
    quitButton = new VXButton(QStringLiteral("Quit"), this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    buttonBox = new QDialogButtonBox(this);
    buttonBox->addButton(downloadAllNewButton, QDialogButtonBox::ActionRole);
    buttonBox->addButton(downloadButton, QDialogButtonBox::ActionRole);
    buttonBox->addButton(quitButton, QDialogButtonBox::RejectRole);

    progressDialog = makeProgressDialog(this);
    progressDialog->setObjectName(QStringLiteral("progressDialog"));

    connect(remoteList, &QTreeWidget::itemActivated, this, &FtpWindow::processItem);
    connect(remoteList, &QTreeWidget::currentItemChanged, this, &FtpWindow::enableDownloadButton);
    connect(progressDialog, &QProgressDialog::canceled, this, &FtpWindow::cancelDownload);
    connect(connectButton, &QPushButton::clicked, this, &FtpWindow::connectOrDisconnect);
    connect(parentDirButton, &QPushButton::clicked, this, &FtpWindow::cdToParent);
    connect(downloadButton, &QPushButton::clicked, this, &FtpWindow::downloadFile);
    connect(quitButton, &QPushButton::clicked, this, &FtpWindow::CloseAction);
    connect(downloadAllNewButton, &QPushButton::clicked, this, &FtpWindow::downloadAllNewFiles);

    auto *topLayout = new QHBoxLayout;
    topLayout->addWidget(serverLabel);
    topLayout->addWidget(serverEdit);
    topLayout->addWidget(parentDirButton);
    topLayout->addWidget(connectButton);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(topLayout);
    mainLayout->addWidget(remoteList);
    mainLayout->addWidget(statusLabel);
    mainLayout->addWidget(buttonBox);

    connect(this, &QDialog::rejected, this, &FtpWindow::CloseAction);

    waitTimer = new QTimer(this);
    waitTimer->setInterval(200);
    connect(waitTimer, &QTimer::timeout, this, &FtpWindow::checkWaitDeadline);
    bulkProgressDialog = makeProgressDialog(this);
    bulkProgressDialog->setObjectName(QStringLiteral("bulkProgressDialog"));
    connect(bulkProgressDialog, &QProgressDialog::canceled, this, &FtpWindow::cancelDownload);

    retranslate();
    serverEdit->setEnabled(true);
}

FtpWindow::~FtpWindow()
{
    qDebug() << "ENETERED IN FTPWINDOW DESTRUCTOR";
    if (waitLoop)
        waitLoop->quit();
    if (ftpSession)
        ftpSession->disconnect(this);
    discardTarget();
    restoreCursor();
}

QSize FtpWindow::sizeHint() const
{
    return QSize(500, 300);
}

// ---------------------------------------------------------------------------
// Names, files and texts

bool FtpWindow::isCsvFileName(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    const QStringList parts = name.split(QLatin1Char('.'));
    return parts.size() >= 2 && parts.last().compare(QLatin1String("CSV"), Qt::CaseInsensitive) == 0;
}

QString FtpWindow::localPathOf(const QString &name)
{
    return QDir(VxDataPaths::csvFile()).absolutePath() + QLatin1Char('/') + name;
}

bool FtpWindow::isDescriptionFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxDescriptionBytes)
        return false;
    QStringList titles;
    for (int i = 0; i < TreeModel::ColumnCount; ++i)
        titles << QString();
    const TreeModel::SilentLoad silent;   // the caller reports a file that is none
    TreeModel model(titles, path, 0, QString(), QString(), false);
    return model.IsCsvValid() && model.rowCount() > 0;
}

QString FtpWindow::plainMessageText(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString FtpWindow::scrubbed(const QString &serverText) const
{
    QString text = serverText;
    // Very short values would mangle ordinary words.
    if (m_sessionPassword.size() >= 3)
        text.replace(m_sessionPassword, QStringLiteral("<Password>"));
    if (m_sessionUser.size() >= 3)
        text.replace(m_sessionUser, QStringLiteral("<UserName>"));
    return text;
}

void FtpWindow::showInfo(const QString &title, const QString &text)
{
    VxPrompt::instance().message(this, QMessageBox::Information, title, plainMessageText(text));
}

// ---------------------------------------------------------------------------
// Texts and keys

void FtpWindow::retranslate()
{
    serverLabel->setText(tr("Ftp &server:"));
    serverEdit->setText(tr(kServerPlaceholder));
    remoteList->setHeaderLabels({tr("Name"), tr("Size"), tr("Owner"), tr("Group"), tr("Time")});
    connectButton->setText(ftpSession ? tr("Disconnect") : tr("Connect"));
    downloadButton->setText(tr("Download"));
    quitButton->setText(tr("Quit"));
    statusLabel->setText(tr("Opening network session."));
    setWindowTitle(tr("FTP"));
    downloadAllNewButton->setText(tr("Download All New"));
}

void FtpWindow::onLangTranslation(int)
{
    retranslate();
    serverEdit->setEnabled(false);
}

void FtpWindow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && connectButton->isDefault())
        connectButton->click();
    event->accept();
}

// ---------------------------------------------------------------------------
// Session

void FtpWindow::dropSession()
{
    if (!ftpSession)
        return;
    VxFtpClient *session = ftpSession;
    ftpSession = nullptr;
    session->disconnect(this);
    session->abort();
    session->deleteLater();
    m_sessionUser.clear();
    m_sessionPassword.clear();
    abandonTransfer();
}

void FtpWindow::resetControls()
{
    remoteList->setEnabled(false);
    parentDirButton->setEnabled(false);
    downloadButton->setEnabled(false);
    downloadAllNewButton->setEnabled(false);
    connectButton->setEnabled(true);
    connectButton->setText(tr("Connect"));
    restoreCursor();
}

void FtpWindow::disconnectSession()
{
    remoteList->clear();
    remotePath.clear();
    entryIsDir.clear();
    dropSession();
    resetControls();
    if (bulkMode)
        transferFailed = true;
}

void FtpWindow::connectOrDisconnect()
{
    if (ftpSession) {
        disconnectSession();
        return;
    }
    remoteList->clear();
    remotePath.clear();
    entryIsDir.clear();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    FtpLink::Link link;
    const FtpLink::Status status = FtpLink::read(link);
    QUrl url;
    if (status == FtpLink::Status::Ok) {
        url.setScheme(QStringLiteral("ftp"));
        url.setUserName(link.user, QUrl::DecodedMode);
        url.setPassword(link.password, QUrl::DecodedMode);
        url.setHost(link.host, QUrl::DecodedMode);
    }
    if (status != FtpLink::Status::Ok || !url.isValid()) {
        restoreCursor();
        // A host that is no host name is refused here: the link is never
        // handed to the name resolver.
        showInfo(tr("Information"), status == FtpLink::Status::NotFound ? tr("FTP Link file is not found")
                                                                         : tr("The FTP URL is not valid"));
        CloseAction();
        return;
    }

    ftpSession = new VxFtpClient(this);
    connect(ftpSession, &VxFtpClient::commandFinished, this, &FtpWindow::ftpCommandFinished);
    connect(ftpSession, &VxFtpClient::listInfo, this, &FtpWindow::addToList);
    // Queued: the progress dialog processes events when its value changes.
    connect(ftpSession, &VxFtpClient::dataTransferProgress, this, &FtpWindow::updateDataTransferProgress,
            Qt::QueuedConnection);

    m_sessionUser = QUrl::fromPercentEncoding(link.user.toLatin1());
    m_sessionPassword = link.password;
    ftpSession->connectToHost(url.host(), quint16(url.port(m_port)));
    ftpSession->login(m_sessionUser, m_sessionPassword);

    remoteList->setEnabled(true);
    connectButton->setEnabled(false);
    connectButton->setText(tr("Disconnect"));
    statusLabel->setText(tr("Connecting to FTP server %1...").arg(serverEdit->text()));
}

void FtpWindow::CloseAction()
{
    remoteList->clear();
    remotePath.clear();
    entryIsDir.clear();
    dropSession();
    resetControls();
    statusLabel->setText(tr("Opening network session."));
    hide();
}

void FtpWindow::ftpCommandFinished(int id, bool error)
{
    restoreCursor();
    qDebug() << "COMMAND FINISHED ENTERED";
    if (!ftpSession || sender() != ftpSession)
        return;

    switch (ftpSession->currentCommand()) {
    case VxFtpClient::ConnectToHost:
        if (error) {
            disconnectSession();
            transferFailed = true;
            showInfo(tr("FTP"), tr("Unable to connect to the FTP server at %1. Please check that the host "
                                   "name is correct.")
                                    .arg(serverEdit->text()));
            return;
        }
        statusLabel->setText(tr("Logged onto %1.").arg(serverEdit->text()));
        remoteList->setFocus();
        connectButton->setDefault(false);
        downloadButton->setDefault(true);
        connectButton->setEnabled(true);
        return;
    case VxFtpClient::Login:
        if (error) {
            const QString reason = scrubbed(ftpSession->errorString());
            disconnectSession();
            showInfo(tr("FTP"), tr("Unable to log in to the FTP server at %1: %2").arg(serverEdit->text(), reason));
            return;
        }
        ftpSession->list();
        return;
    case VxFtpClient::Get:
        finishGet(id, error);
        return;
    case VxFtpClient::List:
        if (error) {
            remoteList->setEnabled(false);
            showInfo(tr("FTP"), tr("Unable to list the folder: %1").arg(scrubbed(ftpSession->errorString())));
            return;
        }
        if (entryIsDir.isEmpty()) {
            auto *item = new QTreeWidgetItem;
            item->setText(0, tr("<empty>"));
            remoteList->addTopLevelItem(item);
            remoteList->setEnabled(false);
        }
        return;
    case VxFtpClient::Cd:
        if (error) {
            // The listing that follows shows the folder we are still in.
            remotePath = m_pathBeforeCd;
            parentDirButton->setEnabled(!remotePath.isEmpty());
            showInfo(tr("FTP"),
                     tr("Unable to change to the folder: %1").arg(scrubbed(ftpSession->errorString())));
        }
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------------------
// Listing and navigation

void FtpWindow::addToList(const VxFtpEntry &info)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, info.name);
    item->setText(1, QString::number(info.size));
    item->setText(2, info.owner);
    item->setText(3, info.group);
    item->setText(4, info.lastModified.date().toString(QStringLiteral("MMM dd yyyy")));
    item->setIcon(0, QIcon(info.isDir ? QStringLiteral(":/dir.png") : QStringLiteral(":/file.png")));
    entryIsDir[info.name] = info.isDir;
    remoteList->addTopLevelItem(item);
    if (!remoteList->currentItem()) {
        remoteList->setCurrentItem(remoteList->topLevelItem(0));
        remoteList->setEnabled(true);
    }
}

void FtpWindow::processItem(QTreeWidgetItem *item, int)
{
    if (!item || !ftpSession)
        return;
    const QString name = item->text(0);
    if (!entryIsDir.value(name))
        return;
    remoteList->clear();
    entryIsDir.clear();
    m_pathBeforeCd = remotePath;
    remotePath += QLatin1Char('/') + name;
    ftpSession->cd(name);
    ftpSession->list();
    parentDirButton->setEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void FtpWindow::cdToParent()
{
    if (!ftpSession)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    remoteList->clear();
    entryIsDir.clear();
    m_pathBeforeCd = remotePath;
    remotePath = remotePath.left(remotePath.lastIndexOf(QLatin1Char('/')));
    if (remotePath.isEmpty())
        parentDirButton->setEnabled(false);
    // One level up from where we are, whatever the login folder is.
    ftpSession->cdUp();
    ftpSession->list();
}

void FtpWindow::enableDownloadButton()
{
    QTreeWidgetItem *current = remoteList->currentItem();
    const bool file = current && !entryIsDir.value(current->text(0));
    downloadButton->setEnabled(file);
    downloadAllNewButton->setEnabled(file);
}

void FtpWindow::updateDataTransferProgress(qint64 done, qint64 total)
{
    if (bulkMode || !m_activeGetId || !progressDialog->isVisible())
        return;
    // Without a total from the server the listed size set at the start stays.
    if (total > 0)
        progressDialog->setMaximum(int(qMin<qint64>(total, INT_MAX)));
    progressDialog->setValue(int(qBound<qint64>(0, done, progressDialog->maximum())));
}

// ---------------------------------------------------------------------------
// Receiving

bool FtpWindow::prepareTarget(const QString &name, const QString &localPath)
{
    discardTarget();
    QDir(VxDataPaths::csvFile()).mkpath(QLatin1String(kReceiveFolder));
    m_targetPath = localPath;
    targetFile = new QFile(receivePathOf(name), this);
    if (!targetFile->open(QIODevice::WriteOnly)) {
        const QString reason = targetFile->errorString();
        delete targetFile;
        targetFile = nullptr;
        QDir(VxDataPaths::csvFile()).rmdir(QLatin1String(kReceiveFolder));
        showInfo(tr("FTP"), tr("Unable to save the file %1: %2.").arg(localPath, reason));
        return false;
    }
    targetFile->close();
    return true;
}

void FtpWindow::startGet(const QString &name)
{
    m_localError.clear();
    m_waitEnded = false;
    connect(ftpSession, &VxFtpClient::readyRead, this, &FtpWindow::WriteAvailableData, Qt::UniqueConnection);
    m_activeGetId = ftpSession->get(name);
}

void FtpWindow::WriteAvailableData()
{
    if (!ftpSession)
        return;
    qDebug() << "BYTES AVALABLE BEFORE READ ALL" << ftpSession->bytesAvailable();
    const QByteArray bytes = ftpSession->readAll();
    // Bytes of a transfer nobody waits for any more go nowhere.
    if (!m_activeGetId || !targetFile || bytes.isEmpty())
        return;
    if (numBytesRead + bytes.size() > MaxDescriptionBytes) {
        failTransfer(tr("The file is larger than a drive description file can be."));
        return;
    }
    if (!targetFile->open(QIODevice::WriteOnly | QIODevice::Append)) {
        failTransfer(targetFile->errorString());
        return;
    }
    const qint64 written = targetFile->write(bytes);
    const bool flushed = targetFile->flush();
    targetFile->close();
    if (written > 0)
        numBytesRead += written;
    if (written != bytes.size() || !flushed) {
        failTransfer(targetFile->errorString());
        return;
    }
    qDebug() << "NumBytesRead: " << numBytesRead;
    qDebug() << "BYTES AVALABLE AFTER READ ALL" << ftpSession->bytesAvailable();
}

void FtpWindow::failTransfer(const QString &reason)
{
    // The get then ends with an error, which reports this reason.
    m_localError = reason;
    if (ftpSession)
        ftpSession->abort();
}

QString FtpWindow::commitTarget()
{
    if (!targetFile)
        return tr("The file was not received.");
    if (!isDescriptionFile(targetFile->fileName())) {
        discardTarget();
        return tr("The file %1 is not a drive description file.").arg(QFileInfo(m_targetPath).fileName());
    }
    // Replaces an older file only now, in one step.
    if (std::rename(QFile::encodeName(targetFile->fileName()).constData(),
                    QFile::encodeName(m_targetPath).constData())
        != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        discardTarget();
        return tr("Unable to save the file %1: %2.").arg(m_targetPath, reason);
    }
    delete targetFile;
    targetFile = nullptr;
    QDir(VxDataPaths::csvFile()).rmdir(QLatin1String(kReceiveFolder));
    return QString();
}

void FtpWindow::discardTarget()
{
    if (targetFile) {
        targetFile->close();
        targetFile->remove();
        delete targetFile;
        targetFile = nullptr;
        QDir(VxDataPaths::csvFile()).rmdir(QLatin1String(kReceiveFolder));
    }
}

void FtpWindow::abandonTransfer()
{
    if (!m_activeGetId)
        return;
    m_activeGetId = 0;
    discardTarget();
    transferFailed = true;
    endWait();
    progressDialog->hide();
}

// ---------------------------------------------------------------------------
// Waiting

bool FtpWindow::runWait()
{
    if (m_waitEnded)
        return true;
    QPointer<FtpWindow> self(this);
    QEventLoop loop;
    waitLoop = &loop;
    loop.exec();
    if (!self)
        return false;
    waitLoop = nullptr;
    return true;
}

void FtpWindow::endWait()
{
    m_waitEnded = true;
    waitTimer->stop();
    if (waitLoop)
        waitLoop->quit();
}

void FtpWindow::checkWaitDeadline()
{
    if (VxClock::now() >= m_waitDeadline)
        downloadTimeOut();
}

void FtpWindow::downloadTimeOut()
{
    qDebug() << "TIME-OUT";
    waitTimer->stop();
    if (!waitLoop)
        return;
    // The transfer is given up and stopped, so that none of its late bytes
    // reach another file; its end is no longer waited for.
    abandonTransfer();
    disconnectSession();
}

void FtpWindow::ftpStateChange(int state)
{
    if (state != VxFtpClient::Unconnected || !waitLoop)
        return;
    discardTarget();
    transferFailed = true;
    endWait();
}

void FtpWindow::cancelDownload()
{
    if (ftpSession) {
        disconnect(ftpSession, &VxFtpClient::readyRead, this, &FtpWindow::WriteAvailableData);
        disconnect(ftpSession, &VxFtpClient::stateChanged, this, &FtpWindow::ftpStateChange);
    }
    qDebug() << "ENTERED IN CANCEL DOWNLOAD";
    discardTarget();
    transferFailed = true;
    if (ftpSession)
        ftpSession->abort();   // the get then ends with an error
    else
        abandonTransfer();
}

void FtpWindow::finishGet(int id, bool error)
{
    if (id != m_activeGetId)
        return;   // the late end of a transfer given up before
    if (!error)
        WriteAvailableData();
    m_activeGetId = 0;
    endWait();

    const QString name = QFileInfo(m_targetPath).fileName();
    QString message;
    if (error) {
        statusLabel->setText(tr("Canceled download of %1.").arg(name));
        message = tr("File Download Error:")
                  + (m_localError.isEmpty() ? scrubbed(ftpSession->errorString()) : m_localError);
        discardTarget();
        transferFailed = true;
        disconnectSession();
    } else {
        statusLabel->setText(transferFailed ? tr("Download Failed %1 to current directory.").arg(name)
                                            : tr("Downloaded %1 to current directory.").arg(name));
    }
    enableDownloadButton();
    progressDialog->hide();
    remoteList->setEnabled(true);
    if (!message.isEmpty())
        showInfo(tr("FTP"), message);
}
