// The two downloads of the description download dialog: the selected file,
// and every listed description file not yet in the csv_file folder.
#include "FtpWindow.h"

#include "VXButton.h"
#include "VxClock.h"
#include "VxPrompt.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeWidget>

namespace {

qint64 expectedSize(const QTreeWidgetItem *item)
{
    bool ok = false;
    const qint64 size = item->text(1).toLongLong(&ok);
    return ok ? size : 0;
}

} // namespace

void FtpWindow::downloadFile()
{
    QTreeWidgetItem *item = remoteList->currentItem();
    if (!item || !ftpSession)
        return;
    const QString name = item->text(0);
    const qint64 expected = expectedSize(item);
    const QString localPath = localPathOf(name);
    numBytesRead = 0;
    transferFailed = false;

    if (!isCsvFileName(name)) {
        showInfo(tr("FTP"), tr("Select only CSV file to download."));
        return;
    }
    QPointer<FtpWindow> self(this);
    if (QFileInfo::exists(localPath)) {
        const QMessageBox::StandardButton answer = VxPrompt::instance().message(
            this, QMessageBox::Question, tr("FTP"), tr("File already downloaded, do you want to overwrite?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (!self || answer != QMessageBox::Yes || !ftpSession)
            return;
    }
    if (!prepareTarget(name, localPath) || !self)
        return;

    startGet(name);
    progressDialog->setLabelText(tr("Downloading %1...").arg(localPath));
    progressDialog->setRange(0, int(qBound<qint64>(0, expected, INT_MAX)));
    progressDialog->setValue(0);
    downloadButton->setEnabled(false);
    downloadAllNewButton->setEnabled(false);
    remoteList->setEnabled(false);
    progressDialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (!m_waitEnded)
        progressDialog->exec();
    if (!self)
        return;

    if (!transferFailed) {
        if (numBytesRead != expected) {
            discardTarget();
            showInfo(tr("FTP"), tr("File Size mismatched"));
        } else {
            const QString refused = commitTarget();
            showInfo(tr("FTP"), refused.isEmpty() ? tr("File Downloaded Successfully") : refused);
        }
    } else {
        discardTarget();
    }
    if (self)
        transferFailed = false;
}

void FtpWindow::downloadAllNewFiles()
{
    if (!ftpSession)
        return;
    numBytesRead = 0;
    transferFailed = false;
    const int n = remoteList->topLevelItemCount();

    bulkProgressDialog->setWindowModality(Qt::WindowModal);
    bulkProgressDialog->setRange(0, n);
    bulkProgressDialog->setValue(0);
    bulkProgressDialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    bulkProgressDialog->show();
    bulkMode = true;
    connect(ftpSession, &VxFtpClient::stateChanged, this, &FtpWindow::ftpStateChange, Qt::UniqueConnection);

    QPointer<FtpWindow> self(this);
    int downloaded = 0;
    bool failed = false;
    for (int i = 0; i < n; ++i) {
        qDebug() << "loop: " << i;
        numBytesRead = 0;
        transferFailed = false;
        QTreeWidgetItem *item = remoteList->topLevelItem(i);
        if (!item || !ftpSession) {
            // The session went and took the listing with it.
            failed = true;
            break;
        }
        const QString name = item->text(0);
        const qint64 expected = expectedSize(item);
        const QString localPath = localPathOf(name);
        if (!isCsvFileName(name) || entryIsDir.value(name))
            continue;
        if (QFileInfo::exists(localPath)) {
            bulkProgressDialog->setValue(i);
            if (!self)
                return;
            continue;
        }
        if (!prepareTarget(name, localPath)) {
            if (!self)
                return;
            bulkMode = false;
            bulkProgressDialog->hide();
            return;
        }
        if (ftpSession->hasPendingCommands())
            ftpSession->clearPendingCommands();
        startGet(name);

        m_waitDeadline = VxClock::now().addMSecs(TransferWaitMs);
        waitTimer->start();
        bulkProgressDialog->setLabelText(tr("Downloading %1...").arg(localPath));
        downloadButton->setEnabled(false);
        downloadAllNewButton->setEnabled(false);
        remoteList->setEnabled(false);
        if (!runWait())
            return;

        if (transferFailed) {
            transferFailed = false;
            discardTarget();
            failed = true;
            break;
        }
        if (numBytesRead == expected && commitTarget().isEmpty()) {
            ++downloaded;
        } else {
            failed = true;
            discardTarget();
        }
        transferFailed = false;
        bulkProgressDialog->setValue(i);
        if (!self)
            return;
    }

    bulkMode = false;
    bulkProgressDialog->hide();
    if (failed)
        showInfo(tr("FTP"), tr("Error in downloading new files. Please download again."));
    else if (downloaded == 0)
        showInfo(tr("FTP"), tr("Operation is successful. All files are updated and no file is downloaded."));
    else
        showInfo(tr("FTP"), tr("Operation is successful. The total number of files downloaded is %1.").arg(downloaded));
}
