#pragma once
// Helpers of the unit panel tests: a translator that marks every text of
// chosen contexts, and lookup of named children.

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <QWidget>

namespace UnitsTest {

// Translates every text of the given contexts to "xx:" + text, so a test can
// tell a re-translated text (and its context) from the built one.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QStringList &contexts, const QString &mark = QStringLiteral("xx:"))
        : m_contexts(contexts.begin(), contexts.end()), m_mark(mark)
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (!m_contexts.contains(QLatin1String(context)))
            return QString();
        return m_mark + QString::fromUtf8(sourceText);
    }

private:
    QSet<QString> m_contexts;
    QString m_mark;
};

inline QString marked(const QString &text) { return QStringLiteral("xx:") + text; }

template<typename T>
T *child(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

} // namespace UnitsTest
