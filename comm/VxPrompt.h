#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// Every message box, file, colour and print dialog of the program goes
// through the installed prompt. The default shows the Qt dialogs; tests
// install a scripted answerer so that nothing modal blocks them.
class VxPrompt
{
public:
    virtual ~VxPrompt();

    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;
    // A box with buttons of its own texts; returns the index of the button
    // pressed, or -1 when the box was closed without one.
    virtual int choice(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                       const QString &text, const QStringList &buttonTexts, int defaultIndex) = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    // Returns an invalid colour when cancelled.
    virtual QColor color(const QColor &initial, QWidget *parent, const QString &title) = 0;
    // Shows the print dialog for printer; true when the user accepted it.
    virtual bool printDialog(QPrinter *printer, QWidget *parent) = 0;

    static VxPrompt &instance();
    // Installs another prompt (not owned); nullptr restores the Qt dialogs.
    static void install(VxPrompt *prompt);

    // Shows a one-button message from any thread. In the user-interface
    // thread it is shown at once; from a worker it is queued to the
    // user-interface thread and this call returns without waiting. While a
    // box with the same title and text is queued or open, the call is dropped.
    static void post(QMessageBox::Icon icon, const QString &title, const QString &text);
};

// The Qt dialogs, as the program shows them.
class VxQtPrompt : public VxPrompt
{
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    int choice(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
               const QStringList &buttonTexts, int defaultIndex) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
    QColor color(const QColor &initial, QWidget *parent, const QString &title) override;
    bool printDialog(QPrinter *printer, QWidget *parent) override;
};
