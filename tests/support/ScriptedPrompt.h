#pragma once

#include "VxPrompt.h"

#include <QList>
#include <QMutex>
#include <QQueue>
#include <QVariant>

// A prompt for tests: records every box and dialog asked for and answers
// from queued answers (or a harmless default), so nothing modal blocks.
// Installs itself on construction and restores the Qt dialogs when destroyed.
class ScriptedPrompt : public VxPrompt
{
public:
    struct Call {
        QString kind;   // "message", "choice", "open", "save", "dir", "color", "print"
        QString title;  // title or caption
        QString text;   // message text (empty for file dialogs)
        int icon = 0;
    };

    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // Answers are taken in order; each is converted to what the call returns
    // (StandardButton as int, choice index, file name, QColor, bool).
    void enqueue(const QVariant &answer);
    QList<Call> calls() const;
    void clear();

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

private:
    QVariant take(const Call &call);

    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QQueue<QVariant> m_answers;
};
