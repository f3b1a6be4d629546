#pragma once
// The five Arial fonts that the unit controller and its alert list use.

#include <QFont>

struct TabFontSet
{
    QFont font9{QStringLiteral("Arial"), 9};
    QFont font8Bold{QStringLiteral("Arial"), 8, 75};
    QFont font7{QStringLiteral("Arial"), 7};
    QFont font11{QStringLiteral("Arial"), 11};
    QFont font9Bold{QStringLiteral("Arial"), 9, 75};
};
