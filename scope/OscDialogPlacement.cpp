// Placement shared by the oscilloscope page's dialogs.

#include "OscDialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void vxOscCentreOnDesktop(QWidget *widget)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!widget || !screen)
        return;
    // The size of the virtual geometry spanning all screens is used, but not its origin. Example:
    // a widget 400 wide on a 1920-wide desktop lands at x 760.
    const QSize desktop = screen->virtualGeometry().size();
    widget->move(desktop.width() / 2 - widget->width() / 2, desktop.height() / 2 - widget->height() / 2);
}
