#pragma once

// The description download dialog: connects to the server named in the FTP
// link file, lists and walks its folders, and fetches drive description
// files into the csv_file folder, one or all new ones.

#include "VxDialog.h"
#include "VxFtpClient.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QString>

class QDialogButtonBox;
class QEventLoop;
class QFile;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class VXButton;

class FtpWindow : public VxDialog
{
    Q_OBJECT
public:
    // How long "Download All New" waits for one file.
    static constexpr int TransferWaitMs = 90000;
    // No description file is larger; a bigger download is refused.
    static constexpr qint64 MaxDescriptionBytes = 16 * 1024 * 1024;

    explicit FtpWindow(QWidget *parent = nullptr);
    ~FtpWindow() override;

    QSize sizeHint() const override;

    // The server's port: 21 unless set otherwise.
    void setFtpPort(quint16 port) { m_port = port; }

    // A CSV file name with no path separator or control character in it.
    static bool isCsvFileName(const QString &name);
    // Where an entry of that name is stored: in the csv_file folder.
    static QString localPathOf(const QString &name);
    // Within the size cap and read by the parameter model as a description
    // file with at least one parameter row.
    static bool isDescriptionFile(const QString &path);
    // Text for a message box that shows it as it stands, never as markup.
    static QString plainMessageText(const QString &text);

public slots:
    void onLangTranslation(int language);
    void connectOrDisconnect();
    void downloadFile();
    void downloadAllNewFiles();
    void cancelDownload();
    void ftpCommandFinished(int id, bool error);
    void WriteAvailableData();
    void addToList(const VxFtpEntry &info);
    void processItem(QTreeWidgetItem *item, int column);
    void cdToParent();
    void updateDataTransferProgress(qint64 done, qint64 total);
    void enableDownloadButton();
    void CloseAction();
    void downloadTimeOut();
    void ftpStateChange(int state);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();
    void dropSession();
    void resetControls();
    void disconnectSession();
    bool prepareTarget(const QString &name, const QString &localPath);
    void startGet(const QString &name);
    // Runs the wait loop; false when the dialog was destroyed meanwhile.
    bool runWait();
    void endWait();
    void finishGet(int id, bool error);
    void failTransfer(const QString &reason);
    // Judges a received file and moves it into place; empty when it was
    // placed, else why not.
    QString commitTarget();
    void discardTarget();
    void abandonTransfer();
    void showInfo(const QString &title, const QString &text);
    QString scrubbed(const QString &serverText) const;
    void checkWaitDeadline();

    qint64 numBytesRead = 0;
    QLabel *serverLabel = nullptr;
    QLineEdit *serverEdit = nullptr;
    QLabel *statusLabel = nullptr;
    QTreeWidget *remoteList = nullptr;
    QPushButton *parentDirButton = nullptr;
    VXButton *connectButton = nullptr;
    VXButton *downloadButton = nullptr;
    VXButton *quitButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QProgressDialog *progressDialog = nullptr;
    VXButton *downloadAllNewButton = nullptr;
    QHash<QString, bool> entryIsDir;
    QString remotePath;
    VxFtpClient *ftpSession = nullptr;
    QFile *targetFile = nullptr;   // the file being received, beside csv_file
    bool transferFailed = false;
    QFont statusFont;
    QFont serverFont;
    bool bulkMode = false;
    QTimer *waitTimer = nullptr;   // ticks while a wait runs; the clock decides
    QEventLoop *waitLoop = nullptr;
    QProgressDialog *bulkProgressDialog = nullptr;

    quint16 m_port = 21;
    QString m_pathBeforeCd;
    QString m_targetPath;          // where the received file goes
    QString m_localError;          // why the receiving side failed
    int m_activeGetId = 0;         // the get the current wait belongs to
    bool m_waitEnded = false;
    QDateTime m_waitDeadline;
    // Kept while the session lives, to keep them out of server texts shown.
    QString m_sessionUser;
    QString m_sessionPassword;
};
