#pragma once

#include <QString>
#include <QValidator>

// Free text that goes into a ";"-separated file line: a ";" would shift every
// later field and a line break would end the line. Edits refuse both at entry;
// writers strip them as a second guard.
class FreeTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit FreeTextValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

    // True when text holds neither ";" nor a line break.
    static bool isClean(const QString &text);
    // Drops every ";" and turns every run of line breaks into one blank.
    static QString strip(const QString &text);
};
