/*
 * Each dialog override records a Call through take and answers with the next queued QVariant. take
 * holds the mutex, so calls and answers from any thread keep one order. Construction installs this
 * object with VxPrompt, and destruction installs null.
 */
#include "ScriptedPrompt.h"

#include <QMutexLocker>

ScriptedPrompt::ScriptedPrompt() { VxPrompt::install(this); }

ScriptedPrompt::~ScriptedPrompt() { VxPrompt::install(nullptr); }

void ScriptedPrompt::enqueue(const QVariant &answer)
{
    QMutexLocker lock(&m_mutex);
    m_answers.enqueue(answer);
}

QList<ScriptedPrompt::Call> ScriptedPrompt::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void ScriptedPrompt::clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_answers.clear();
}

QVariant ScriptedPrompt::take(const Call &call)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
    // An empty queue gives an invalid QVariant, and each caller turns that into its own default.
    return m_answers.isEmpty() ? QVariant() : m_answers.dequeue();
}

QMessageBox::StandardButton ScriptedPrompt::message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                    const QString &text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    const QVariant a = take({QStringLiteral("message"), title, text, int(icon)});
    // With no valid answer it falls back to defaultButton, then to Ok if buttons offers it, else
    // NoButton. For example, Yes|No with no default returns NoButton.
    if (a.isValid())
        return static_cast<QMessageBox::StandardButton>(a.toInt());
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    return (buttons & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

int ScriptedPrompt::choice(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                           const QStringList &, int defaultIndex)
{
    const QVariant a = take({QStringLiteral("choice"), title, text, int(icon)});
    // A valid answer is returned as the index without being checked against the button texts.
    return a.isValid() ? a.toInt() : defaultIndex;
}

QString ScriptedPrompt::openFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    // With no answer, toString of an invalid QVariant is an empty name, the same result a
    // cancelled QFileDialog gives.
    return take({QStringLiteral("open"), caption, QString(), 0}).toString();
}

QString ScriptedPrompt::saveFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    return take({QStringLiteral("save"), caption, QString(), 0}).toString();
}

QString ScriptedPrompt::existingDirectory(QWidget *, const QString &caption, const QString &)
{
    return take({QStringLiteral("dir"), caption, QString(), 0}).toString();
}

QColor ScriptedPrompt::color(const QColor &, QWidget *, const QString &title)
{
    return take({QStringLiteral("color"), title, QString(), 0}).value<QColor>();
}

bool ScriptedPrompt::printDialog(QPrinter *, QWidget *)
{
    // With no answer, toBool gives false, the result of a rejected print dialog.
    return take({QStringLiteral("print"), QString(), QString(), 0}).toBool();
}
