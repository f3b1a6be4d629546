/*
 * Routes each dialog through one prompt object: instance() returns the prompt passed to install(),
 * or a function-local VxQtPrompt when none is installed. post() keeps a mutex-guarded set of
 * title-and-text keys so the same message is not stacked. The key is added before the box is shown
 * and removed only after message() returns. A call from a worker thread queues the box to the
 * application object's thread and returns at once; on the user-interface thread, or with no
 * application object, the box is shown directly.
 */
#include "VxPrompt.h"

#include <QAbstractButton>
#include <QMutex>
#include <QSet>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {
// Atomic because install() and instance() may run on different threads; nullptr selects the
// built-in Qt prompt.
std::atomic<VxPrompt *> g_installed{nullptr};

// Posted boxes that are queued or open, by title and text.
QMutex g_postedMutex;
QSet<QString> g_posted;

QString postedKey(const QString &title, const QString &text)
{
    // The NUL separator keeps pairs apart that concatenate alike: title "ab" with text "c" and
    // title "a" with text "bc" give different keys.
    return title + QChar(0) + text;
}

// Shows a posted box and forgets it once it is closed.
void showPosted(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // message() runs a modal exec() and blocks until the box closes, so the key stays in g_posted
    // for as long as the box is open.
    VxPrompt::instance().message(nullptr, icon, title, text);
    QMutexLocker lock(&g_postedMutex);
    g_posted.remove(postedKey(title, text));
}

VxQtPrompt &qtPrompt()
{
    // Built on first use and lives until program exit.
    static VxQtPrompt prompt;
    return prompt;
}
} // namespace

VxPrompt::~VxPrompt() = default;

VxPrompt &VxPrompt::instance()
{
    VxPrompt *p = g_installed.load();
    return p ? *p : qtPrompt();
}

void VxPrompt::install(VxPrompt *prompt)
{
    g_installed.store(prompt);
}

void VxPrompt::post(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    {
        // The same box from many probes at once: one at a time.
        QMutexLocker lock(&g_postedMutex);
        const QString key = postedKey(title, text);
        // A second post of an identical box, queued or open, is silently dropped.
        if (g_posted.contains(key))
            return;
        g_posted.insert(key);
    }
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no event loop to queue to, so the box is shown on the
    // calling thread. Otherwise a zero-delay single shot on app runs showPosted in the application
    // thread's event loop.
    if (!app || QThread::currentThread() == app->thread()) {
        showPosted(icon, title, text);
        return;
    }
    // Runs in the user-interface thread's event loop.
    QTimer::singleShot(0, app, [icon, title, text]() { showPosted(icon, title, text); });
}

QMessageBox::StandardButton VxQtPrompt::message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // NoButton leaves QMessageBox's own default-button choice in place.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec() returns the StandardButton value of the button that closed the box.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int VxQtPrompt::choice(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                       const QString &text, const QStringList &buttonTexts, int defaultIndex)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < buttonTexts.size(); ++i) {
        // ActionRole buttons are shown in the order of buttonTexts; the list keeps that order so
        // indexOf maps back to the caller's index.
        QPushButton *b = box.addButton(buttonTexts.at(i), QMessageBox::ActionRole);
        buttons.append(b);
        // A defaultIndex outside 0..size-1 sets no default button.
        if (i == defaultIndex)
            box.setDefaultButton(b);
    }
    box.exec();
    // clickedButton() is null when the box is closed without pressing one of these buttons, and
    // indexOf then gives -1.
    return buttons.indexOf(box.clickedButton());
}

QString VxQtPrompt::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString VxQtPrompt::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString VxQtPrompt::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor VxQtPrompt::color(const QColor &initial, QWidget *parent, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

bool VxQtPrompt::printDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
