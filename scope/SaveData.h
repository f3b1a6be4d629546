#pragma once

// The "Save Data" dialog of the oscilloscope page: the path, times, comment
// and units of a recording, in save mode (a new recording) or details mode
// (a recording loaded from disk). It collects; the page's handler writes.

#include "VxDialog.h"

#include <QFont>
#include <functional>

class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTextEdit;
class QTreeView;
class VXButton;

class SaveData : public VxDialog
{
    Q_OBJECT
public:
    // Writes the recording (save mode) or the comment (details mode); true
    // when the file was written. Called by OK with the path and the comment.
    using SaveHandler = std::function<bool(const QString &path, const QString &comment)>;
    enum class Mode { Save, Details };

    explicit SaveData(QWidget *parent = nullptr);
    ~SaveData() override;

    // Fills for a new recording: empty table with translated headers, the
    // prompt in the path field, Browse on, OK off until this showing's Browse
    // chooses a path, comment empty; any earlier path is forgotten.
    void vxUIPrepareSaveMode(const QString &date, const QString &start, const QString &stop, SaveHandler handler);
    // Fills for a loaded recording's details: empty table, path and comment
    // empty for the loader to fill, Browse off, OK on only when a recording
    // is loaded; any earlier path is forgotten.
    void vxUIPrepareDetailsMode(bool recordingLoaded, SaveHandler handler);
    // A new, empty connections model on the view; the old one is deleted.
    void vxUIResetConnections(bool translatedHeaders);
    void vxUIAddConnectionRow(const QString &unit, const QString &version, const QString &dataFile);

    Mode mode() const { return m_mode; }

    QFont dialogFont;
    QLabel *connectionsLabel = nullptr;
    QLabel *topLine = nullptr;
    QLabel *bottomLine = nullptr;
    QLabel *pathLabel = nullptr;
    QLabel *dateLabel = nullptr;
    QLabel *startLabel = nullptr;
    QLabel *stopLabel = nullptr;
    QLabel *commentLabel = nullptr;
    QLineEdit *pathEdit = nullptr;
    QLineEdit *dateEdit = nullptr;
    QLineEdit *startEdit = nullptr;
    QLineEdit *stopEdit = nullptr;
    QTextEdit *commentEdit = nullptr;
    VXButton *okButton = nullptr;
    VXButton *cancelButton = nullptr;
    VXButton *browseButton = nullptr;
    QTreeView *connectionsView = nullptr;
    QStandardItemModel *connectionsModel = nullptr;
    // The path chosen with Browse in this showing; empty until then.
    QString filePath;
    // The recording has PEBB data: Browse asks for ".peb" instead of ".rec".
    bool pebbFile = false;

signals:
    // OK with the path handed to the save, before the save runs.
    void Savebtnclicked(QString path, bool final);
    void vxUISigBrowseBtnClicked();

public slots:
    void vxUISlotSaveReleased();
    void vxUISlotCancelReleased();
    void vxUISlotGetFilepath();
    void onLangTranslation(int language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setConnectionHeaders(bool translated);
    QString promptText() const;

    Mode m_mode = Mode::Save;
    SaveHandler m_handler;
    bool m_translatedHeaders = true;
};
