#include "VxDialog.h"

#include "VelkorResources.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

VxDialog::VxDialog(QWidget *parent)
    : QDialog(parent)
{
    velkorInitResources();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setModal(true);
}

QPushButton *VxDialog::defaultPushButton() const
{
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->window() == this && b->isDefault() && b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

QLabel *VxDialog::separatorLine(QWidget *parent, const QString &styleSheet)
{
    velkorInitResources();
    auto *line = new QLabel(parent);
    const QPixmap pixmap(QStringLiteral(":/bg_line.png"));
    line->setPixmap(pixmap);
    line->setScaledContents(true);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line->setFixedHeight(pixmap.height());
    line->setStyleSheet(styleSheet);
    return line;
}

void VxDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QPushButton *b = defaultPushButton())
            b->click();
    }
    // Every key ends here.
    event->accept();
}

void VxDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (isActiveWindow())
        emit bringAppToForeGround();
}

void VxDialog::showEvent(QShowEvent *event)
{
    // A focused auto-default button would take Return for itself.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->window() == this)
            b->setAutoDefault(false);
    }
    QDialog::showEvent(event);
}
