// The "Save Data" dialog: layout, the two fills, Browse with the extension
// and the replace question, OK through the page's handler, and its texts.

#include "SaveData.h"

#include "OscDialogPlacement.h"
#include "VXButton.h"
#include "VxClock.h"
#include "VxPrompt.h"

#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Title column of each field row, fixed at 100 px so the fields line up.
QLabel *fieldTitle(QWidget *parent, const QFont &font)
{
    auto *l = new QLabel(parent);
    l->setFont(font);
    l->setFixedWidth(100);
    return l;
}

// Read-only, because date and times come from the page's fill calls, not from typing.
QLineEdit *timeField(QWidget *parent, const QFont &font)
{
    auto *e = new QLineEdit(parent);
    e->setFont(font);
    e->setReadOnly(true);
    e->setFixedSize(120, 20);
    return e;
}

// One of the date and time rows: spacer, title, spacer, field.
QHBoxLayout *timeRow(QLabel *title, QLineEdit *field)
{
    auto *row = new QHBoxLayout;
    row->addItem(new QSpacerItem(-185, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    row->addWidget(title);
    row->addItem(new QSpacerItem(-190, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    row->addWidget(field);
    return row;
}

QLabel *connectionCell(const QString &text, int width, const QFont &font)
{
    auto *l = new QLabel(text);
    l->setFont(font);
    l->setFixedWidth(width);
    return l;
}

} // namespace

// The order matters: connectionsView must exist before vxUIResetConnections, which sets its model
// on the view.
SaveData::SaveData(QWidget *parent)
    : VxDialog(parent)
    , dialogFont(QStringLiteral("Arial"), 9)
{
    setFont(dialogFont);
    connectionsLabel = new QLabel(this);
    connectionsLabel->setFont(dialogFont);
    topLine = separatorLine(this);
    bottomLine = separatorLine(this);
    pathLabel = fieldTitle(this, dialogFont);
    dateLabel = fieldTitle(this, dialogFont);
    startLabel = fieldTitle(this, dialogFont);
    stopLabel = fieldTitle(this, dialogFont);
    commentLabel = fieldTitle(this, dialogFont);
    pathEdit = new QLineEdit(this);
    pathEdit->setFont(dialogFont);
    pathEdit->setReadOnly(true);
    dateEdit = timeField(this, dialogFont);
    startEdit = timeField(this, dialogFont);
    stopEdit = timeField(this, dialogFont);
    commentEdit = new QTextEdit(this);
    commentEdit->setFont(dialogFont);
    commentEdit->setAcceptRichText(false);
    commentEdit->setFixedSize(310, 100);
    okButton = new VXButton(QStringLiteral("Save1"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    // Stays off until Browse chooses a path.
    okButton->setEnabled(false);
    cancelButton = new VXButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    browseButton = new VXButton(QStringLiteral("Small Browse"), this);
    connectionsView = new QTreeView(this);
    connectionsView->setFixedHeight(140);
    connectionsView->setRootIsDecorated(false);
    vxUIResetConnections(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(pathEdit);
    pathRow->addWidget(browseButton);
    layout->addLayout(pathRow);
    layout->addLayout(timeRow(dateLabel, dateEdit));
    layout->addLayout(timeRow(startLabel, startEdit));
    layout->addLayout(timeRow(stopLabel, stopEdit));
    auto *commentRow = new QHBoxLayout;
    commentRow->addWidget(commentLabel, 1, Qt::AlignTop);
    commentRow->addWidget(commentEdit);
    layout->addLayout(commentRow);
    layout->addWidget(topLine);
    layout->addWidget(connectionsLabel);
    layout->addWidget(connectionsView);
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(bottomLine);
    layout->addItem(new QSpacerItem(0, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(280, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addItem(new QSpacerItem(-13, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    setFixedSize(470, 550);
    dateEdit->setText(VxClock::now().date().toString(QStringLiteral("dd.MM.yyyy")));
    // Sets every label and button text and the window title through the current translator.
    onLangTranslation(0);
    vxOscCentreOnDesktop(parent);

    connect(okButton, &QPushButton::clicked, this, &SaveData::vxUISlotSaveReleased);
    connect(cancelButton, &QPushButton::clicked, this, &SaveData::vxUISlotCancelReleased);
    connect(browseButton, &QPushButton::clicked, this, &SaveData::vxUISlotGetFilepath);
}

SaveData::~SaveData()
{
    qDebug() << "SaveData: destroyed";
}

QString SaveData::promptText() const
{
    return tr("Press Browse to enter file name");
}

// QT_TR_NOOP marks the names for translation but leaves them as plain text, so the untranslated
// case can show them as written and tr can translate them at run time.
void SaveData::setConnectionHeaders(bool translated)
{
    static const char *const headers[3] = {QT_TR_NOOP("Unit"), QT_TR_NOOP("Version"), QT_TR_NOOP("Data File")};
    for (int c = 0; c < 3; ++c)
        connectionsModel->setHeaderData(c, Qt::Horizontal,
                                        translated ? tr(headers[c]) : QString::fromLatin1(headers[c]));
}

// The new model is set on the view before the old one is deleted, so the view never holds a
// deleted model. The old rows are cleared while that model is still on the view.
void SaveData::vxUIResetConnections(bool translatedHeaders)
{
    QStandardItemModel *old = connectionsModel;
    if (old)
        old->clear();
    connectionsModel = new QStandardItemModel(0, 3, this);
    setConnectionHeaders(translatedHeaders);
    connectionsView->setModel(connectionsModel);
    delete old;
}

// row is the count before the append, so the first row added is 0. Each cell is an empty item
// covered by a fixed-width label (230, 70 and 120 px); column 0 is then fitted to its contents.
void SaveData::vxUIAddConnectionRow(const QString &unit, const QString &version, const QString &dataFile)
{
    const int row = connectionsModel->rowCount();
    connectionsModel->appendRow({new QStandardItem, new QStandardItem, new QStandardItem});
    const QString texts[3] = {unit, version, dataFile};
    const int widths[3] = {230, 70, 120};
    for (int c = 0; c < 3; ++c)
        connectionsView->setIndexWidget(connectionsModel->index(row, c),
                                        connectionCell(texts[c], widths[c], dialogFont));
    connectionsView->resizeColumnToContents(0);
}

// The handler replaces any earlier one and is called only by OK. Clearing filePath means OK needs
// a new Browse each time this is shown.
void SaveData::vxUIPrepareSaveMode(const QString &date, const QString &start, const QString &stop,
                                   SaveHandler handler)
{
    m_mode = Mode::Save;
    m_handler = std::move(handler);
    vxUIResetConnections(true);
    filePath.clear();
    pathEdit->setText(promptText());
    browseButton->setEnabled(true);
    commentEdit->clear();
    okButton->setEnabled(false);
    dateEdit->setText(date);
    startEdit->setText(start);
    stopEdit->setText(stop);
}

// Headers are left untranslated here; the next language change translates them, because
// onLangTranslation always asks for translated headers.
void SaveData::vxUIPrepareDetailsMode(bool recordingLoaded, SaveHandler handler)
{
    m_mode = Mode::Details;
    m_handler = std::move(handler);
    vxUIResetConnections(false);
    filePath.clear();
    pathEdit->clear();
    commentEdit->clear();
    okButton->setEnabled(recordingLoaded);
    browseButton->setEnabled(false);
}

// The filter and extension follow pebbFile at the moment Browse is pressed. For example, "run1"
// typed in a ".rec" save becomes "run1.rec".
void SaveData::vxUISlotGetFilepath()
{
    const QString extension = pebbFile ? QStringLiteral(".peb") : QStringLiteral(".rec");
    QString name = pebbFile
                       ? VxPrompt::instance().saveFileName(this, tr("Save pebb file"), QString(), QStringLiteral("(*.peb)"))
                       : VxPrompt::instance().saveFileName(this, tr("Save rec file"), QString(), QStringLiteral("(*.rec)"));
    // A cancelled file dialog keeps the choice made before.
    if (name.isEmpty())
        return;
    if (!name.contains(extension)) {
        name += extension;
        // The file dialog asked about the name as typed, not this one.
        if (QFileInfo::exists(name)) {
            const auto answer = VxPrompt::instance().message(
                this, QMessageBox::Question, tr("Save Data"),
                tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(name).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // No, or closing the question, leaves filePath and OK as they were before this Browse.
            if (answer != QMessageBox::Yes)
                return;
        }
    }
    // Only a chosen name turns OK on; the field then shows the full path instead of the prompt.
    filePath = name;
    okButton->setEnabled(true);
    pathEdit->setText(filePath);
}

// Returns early while OK is off, for example in save mode before Browse has chosen a path.
void SaveData::vxUISlotSaveReleased()
{
    if (!okButton->isEnabled())
        return;
    // Path and comment are read before the signal, so slots connected to it cannot change what is
    // handed to the handler.
    const QString path = filePath;
    const QString comment = commentEdit->toPlainText();
    // Sent with true on every OK, before the handler runs and even when there is no handler.
    emit Savebtnclicked(path, true);
    if (!m_handler) {
        qWarning() << "SaveData: nothing to save with";
        return;
    }
    // A failed save has told the engineer why; path and comment stay for another try.
    if (m_handler(path, comment))
        close();
}

void SaveData::vxUISlotCancelReleased()
{
    close();
}

// The language number is ignored; the texts come from whatever translator is installed.
void SaveData::onLangTranslation(int)
{
    pathLabel->setText(tr("File Path"));
    dateLabel->setText(tr("Date"));
    startLabel->setText(tr("Start Time"));
    stopLabel->setText(tr("Stop Time"));
    commentLabel->setText(tr("Comments"));
    connectionsLabel->setText(tr("Connections"));
    // A chosen or loaded path stays in view.
    if (m_mode == Mode::Save && filePath.isEmpty())
        pathEdit->setText(promptText());
    browseButton->setText(tr("Browse"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
    setConnectionHeaders(true);
    setWindowTitle(tr("Save Data"));
}

// Calls QDialog directly and so passes over any change-event handling in VxDialog.
void SaveData::changeEvent(QEvent *event)
{
    // This dialog does not bring the application forward.
    QDialog::changeEvent(event);
}
