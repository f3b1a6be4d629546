// The wait dialog of Load from Drive and Load to Drive: layout, texts and
// the close protocol that tells a cancel from the caller's own close.
#include "ProgressBar.h"

#include "VXButton.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>

// Builds a 500 × 200 frame holding, from top to bottom, the icon and title, the message, the bar,
// and a note beside Cancel. The bar starts at 0 with QProgressBar's default range until setRange
// is called.
ProgressBar::ProgressBar(QWidget *parent)
    : VxDialog(parent)
    , m_messageFont(QStringLiteral("Arial"), 9)
    , m_titleFont(QStringLiteral("Arial"), 11)
{
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("progressFrame"));
    m_frame->setFixedSize(500, 200);
    m_frame->setStyleSheet(QStringLiteral(
        "background-color:#efefef;border-style: solid;border-width:1px;border-color:darkgray;"));
    fillWithPanel(m_frame);

    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(20, 20, 20, 20);

    m_imageLabel = new QLabel(m_frame);
    m_imageLabel->setPixmap(QPixmap(QStringLiteral(":/Import.png")));
    m_imageLabel->setStyleSheet(QStringLiteral("border-width:0px"));
    m_titleLabel = new QLabel(m_frame);
    m_titleLabel->setStyleSheet(QStringLiteral("color:#636363;font-weight:600;border-width:0px"));
    m_titleLabel->setFont(m_titleFont);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_imageLabel);
    titleRow->addItem(new QSpacerItem(-350, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    titleRow->addWidget(m_titleLabel);
    column->addLayout(titleRow);
    column->addItem(new QSpacerItem(9, -23, QSizePolicy::Minimum, QSizePolicy::Minimum));

    // Unit names come from drives and files: never read as markup.
    m_messageLabel = new QLabel(m_frame);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setStyleSheet(QStringLiteral("color:#636363;border-width:0px"));
    m_messageLabel->setFont(m_messageFont);
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(m_messageLabel);
    column->addLayout(messageRow);

    m_bar = new QProgressBar(m_frame);
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setValue(0);
    m_bar->setPalette(QPalette(QColor(Qt::blue)));
    m_bar->setStyleSheet(QStringLiteral(
        "border-width:0px; border-color:transparent; text-align:center;background:white"));
    auto *barRow = new QHBoxLayout;
    barRow->addWidget(m_bar);
    column->addLayout(barRow);

    m_noteLabel = new QLabel(m_frame);
    m_noteLabel->setStyleSheet(QStringLiteral("color:#636363;border-width:0px"));
    m_noteLabel->setFont(m_messageFont);
    m_cancelButton = new VXButton(QStringLiteral("Cancel"), m_frame);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Cancel is the default button, so Return or Enter in the dialog cancels too.
    m_cancelButton->setDefault(true);
    auto *noteRow = new QHBoxLayout;
    noteRow->addWidget(m_noteLabel);
    noteRow->addWidget(m_cancelButton);
    column->addLayout(noteRow);

    // Order matters: the request first, then the close that emits nothing.
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgressBar::cancelClicked);
    // A Cancel click emits cancelClicked once. CloseAction then sets m_closeAllowed, so the
    // resulting closeEvent emits nothing more.
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgressBar::CloseAction);

    // Sets the texts now; onLangTranslation repeats this on a language change.
    retranslate();
}

ProgressBar::~ProgressBar()
{
    qDebug() << "ENTERED IN PROGRESSBAR DESTRUCTOR";
}

void ProgressBar::setMessageText(const QString &text)
{
    // retranslate restores the default message, so a language change after this call replaces the
    // caller's text.
    m_messageLabel->setText(text);
}

void ProgressBar::setPixmap(const QPixmap &picture)
{
    m_imageLabel->setPixmap(picture);
}

void ProgressBar::setRange(int minimum, int maximum)
{
    // QProgressBar ignores a setValue outside the current range, so the range is set before values
    // are fed.
    m_bar->setRange(minimum, maximum);
}

void ProgressBar::setValue(int value)
{
    m_bar->setValue(value);
}

// Lets the caller end the dialog without a cancel: the flag tells closeEvent that this close was
// asked for.
void ProgressBar::CloseAction()
{
    m_closeAllowed = true;
    close();
}

void ProgressBar::onLangTranslation(int)
{
    retranslate();
}

void ProgressBar::retranslate()
{
    m_titleLabel->setText(tr("Please Wait..."));
    m_messageLabel->setText(tr("Parameters are importing in to the parameter window."));
    m_noteLabel->setText(tr("Note: User cannot perform any operation while the parameters \n"
                            "   are \"Load From Drive\" or \"Load To Drive\" in the parameter window.\n"
                            "   To cancel operation click cancel."));
    m_cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Progress"));
}

// Any close that did not come through CloseAction counts as a cancel and emits cancelClicked. The
// flag is reset on each allowed close, so a reused dialog treats its next close as a cancel again.
// The event is always accepted, so no close is refused.
void ProgressBar::closeEvent(QCloseEvent *event)
{
    if (m_closeAllowed)
        m_closeAllowed = false;
    else
        emit cancelClicked();
    event->accept();
}
