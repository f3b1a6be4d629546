/*
 * Keeps free text free of ";", CR and LF: validate() refuses any input holding one, and strip()
 * cleans a given string instead.
 */
#include "FreeText.h"

FreeTextValidator::FreeTextValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State FreeTextValidator::validate(QString &input, int &) const
{
    return isClean(input) ? Acceptable : Invalid;
}

bool FreeTextValidator::isClean(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(';') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    }
    return true;
}

// Each run of CR/LF becomes one space and each ";" is dropped, so "a;b\r\nc" becomes "ab c".
QString FreeTextValidator::strip(const QString &text)
{
    if (isClean(text))
        return text;
    QString out;
    out.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (!inBreak)
                out.append(QLatin1Char(' '));
            inBreak = true;
            continue;
        }
        inBreak = false;
        if (c != QLatin1Char(';'))
            out.append(c);
    }
    return out;
}
