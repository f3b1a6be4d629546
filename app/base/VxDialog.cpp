/*
 * Provides a common base for the program's dialogs and helpers that build a settings dialog's
 * parts. settingsPanel creates the dialog's top-level layout through fillWithPanel and fixes the
 * dialog to the panel's size, so it belongs to a dialog that has no layout yet. Return handling
 * needs two steps: showEvent clears auto-default on the window's push buttons, and keyPressEvent
 * hands Return and Enter to the button that defaultPushButton picks.
 */
#include "VxDialog.h"

#include "VXButton.h"
#include "VelkorResources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

VxDialog::VxDialog(QWidget *parent)
    : QDialog(parent)
{
    // Loads the resources before the icon path below is read.
    velkorInitResources();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setModal(true);
}

QPushButton *VxDialog::defaultPushButton() const
{
    // findChildren searches all descendants, so buttons of nested windows are found too; the
    // window() test keeps only this dialog's own, and the first match in child order wins.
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
    // The height is fixed to the image's own height and the width is ignored, so the scaled image
    // stretches only sideways.
    line->setFixedHeight(pixmap.height());
    line->setStyleSheet(styleSheet);
    return line;
}

QFrame *VxDialog::settingsPanel(const QString &objectName, int width, int height)
{
    auto *panel = new QFrame(this);
    panel->setObjectName(objectName);
    // This must come before fillWithPanel, which copies the panel's current size to the dialog.
    panel->setFixedSize(width, height);
    // A style sheet without a selector also reaches every child of the panel; panelHeading and
    // separatorLine reset the border for that reason.
    panel->setStyleSheet(QStringLiteral(
        "background-color:#efefef;border-style: solid;border-width:1px;border-color:gray;"));
    fillWithPanel(panel);
    return panel;
}

QVBoxLayout *VxDialog::settingsPanelLayout(QFrame *panel)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(4);
    return layout;
}

QLabel *VxDialog::panelHeading(QWidget *panel, const QFont &font)
{
    auto *heading = new QLabel(panel);
    heading->setFont(font);
    heading->setStyleSheet(QStringLiteral("color:#367bb9;font-weight:530;border-width:0px;border-color:none"));
    return heading;
}

void VxDialog::okCancelButtons(QWidget *parent, VXButton *&ok, VXButton *&cancel)
{
    ok = new VXButton(QStringLiteral("OK"), parent);
    ok->setObjectName(QStringLiteral("okButton"));
    // Being the default is what makes defaultPushButton return OK, so Return presses it.
    ok->setDefault(true);
    cancel = new VXButton(QStringLiteral("Cancel"), parent);
    cancel->setObjectName(QStringLiteral("cancelButton"));
}

QHBoxLayout *VxDialog::okCancelRow(QWidget *parent, VXButton *&ok, VXButton *&cancel)
{
    okCancelButtons(parent, ok, cancel);
    // The row has no parent; the layout it is added to takes ownership of it.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void VxDialog::fillWithPanel(QFrame *panel)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    setFixedSize(panel->size());
}

void VxDialog::keyPressEvent(QKeyEvent *event)
{
    // Return does nothing when there is no visible, enabled default button.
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
