// The login page's form and keys.

#include "LoginFrame.h"

#include "VXButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

// Five fonts are built in the initialiser list; the 8-point bold one is given to both field
// labels.
LoginFrame::LoginFrame(QWidget *parent)
    : QFrame(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
{
    setObjectName(QStringLiteral("LoginFrame"));
    resize(400, 300);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    setWindowTitle(tr("Frame"));
    // create may return null, leaving the inherited style; parenting the style to the frame
    // deletes it with the frame.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("fusion"))) {
        fusion->setParent(this);
        setStyle(fusion);
    }

    // Rows and columns 0 and 2 stretch equally around cell (1,1), so the login box stays centred
    // at its preferred size as the frame grows.
    auto *outer = new QGridLayout(this);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    m_loginBox = new QGroupBox(tr("LOGIN"), this);
    m_loginBox->setObjectName(QStringLiteral("loginBox"));
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setBold(true);
    m_loginBox->setFont(boxFont);
    // The id selector confines the rounded border and background to the box itself, so child
    // widgets do not take them on.
    m_loginBox->setStyleSheet(
        QStringLiteral("#loginBox{border:1px solid gray;border-radius:10px;background-color:rgb(238, 238, 238)}"));
    outer->addWidget(m_loginBox, 1, 1);

    auto *grid = new QGridLayout(m_loginBox);
    uName = new QLabel(tr("User Level"), m_loginBox);
    uName->setObjectName(QStringLiteral("uName"));
    uName->setFont(m_font8Bold);
    // Items are added as Normal then Service, giving indexes 0 and 1.
    comboBox = new QComboBox(m_loginBox);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumWidth(133);
    comboBox->setFont(QFont(QStringLiteral("Arial")));
    comboBox->addItem(tr("Normal"));
    comboBox->addItem(tr("Service"));
    grid->addWidget(uName, 0, 0);
    grid->addWidget(comboBox, 0, 1);

    pwd = new QLabel(tr("Password"), m_loginBox);
    pwd->setObjectName(QStringLiteral("pwd"));
    pwd->setFont(m_font8Bold);
    pwd_edit = new QLineEdit(m_loginBox);
    pwd_edit->setObjectName(QStringLiteral("pwd_edit"));
    // Password echo hides the typed characters on screen; the line edit still holds the text
    // itself.
    pwd_edit->setEchoMode(QLineEdit::Password);
    pwd_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(pwd, 1, 0);
    grid->addWidget(pwd_edit, 1, 1);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Created with untranslated text, then relabelled through tr(); Reset gets the same treatment.
    m_login = new VXButton(QStringLiteral("Login"), m_loginBox);
    m_login->setObjectName(QStringLiteral("loginButton"));
    m_login->setText(tr("Login"));
    // Default so that keyPressEvent turns Return or Enter into a Login click.
    m_login->setDefault(true);
    m_reset = new VXButton(QStringLiteral("Reset"), m_loginBox);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_reset->setText(tr("Reset"));
    horizontalLayout->addWidget(m_login);
    horizontalLayout->addWidget(m_reset);
    // The button row spans both grid columns under the fields.
    grid->addLayout(horizontalLayout, 2, 0, 1, 2);
}

// Return or Enter that reaches the frame clicks Login; every key that reaches it is accepted and
// goes no further.
void LoginFrame::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_login->isDefault())
        m_login->click();
    event->accept();
}
