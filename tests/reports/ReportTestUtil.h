#pragma once

// Helpers of the report tests: a fixed clock, customer data, the tables of a
// rendered report and the poppler tools run on a written PDF.

#include "CustomerData.h"
#include "VxClock.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>

namespace ReportTest {

inline const QDateTime &fixedNow()
{
    static const QDateTime t(QDate(2018, 3, 5), QTime(14, 7, 9));
    return t;
}

// Installs the fixed clock while it lives.
struct FixedClock {
    FixedClock() { VxClock::setSource([] { return fixedNow(); }); }
    ~FixedClock() { VxClock::setSource({}); }
};

// Company, location, city, country, project, application, commissioned by,
// serial number; the four fields no report prints get markers of their own.
inline std::unique_ptr<CustomerData> customer(const QStringList &eight)
{
    auto c = std::make_unique<CustomerData>();
    c->setCompanyName(eight.value(0));
    c->setLocation(eight.value(1));
    c->setCity(eight.value(2));
    c->setCountry(eight.value(3));
    c->setProjectName(eight.value(4));
    c->setApplication(eight.value(5));
    c->setCommissionedBy(eight.value(6));
    c->setSerialNo(eight.value(7));
    c->setStreet1(QStringLiteral("NOT-PRINTED-street1"));
    c->setStreet2(QStringLiteral("NOT-PRINTED-street2"));
    c->setTelephone(QStringLiteral("NOT-PRINTED-phone"));
    c->setContact(QStringLiteral("NOT-PRINTED-contact"));
    return c;
}

inline void collectTables(QTextFrame *frame, QList<QTextTable *> &out)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            out.append(table);
        collectTables(child, out);
    }
}

// Every table of the rendered HTML as rows of plain cell texts, in document
// order (an outer table before the tables inside it).
inline QList<QList<QStringList>> tables(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QList<QTextTable *> found;
    collectTables(doc.rootFrame(), found);
    QList<QList<QStringList>> result;
    for (QTextTable *t : found) {
        QList<QStringList> rows;
        for (int r = 0; r < t->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QString text = cursor.selectedText();
                text.replace(QChar::LineSeparator, QLatin1Char('\n'));
                text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
                cells << text.trimmed();
            }
            rows << cells;
        }
        result << rows;
    }
    return result;
}

// The tables whose first cell is firstCell, each row joined by "|".
inline QList<QStringList> tablesStartingWith(const QString &html, const QString &firstCell)
{
    QList<QStringList> result;
    for (const auto &t : tables(html)) {
        if (t.isEmpty() || t.first().isEmpty() || t.first().first() != firstCell)
            continue;
        QStringList rows;
        for (const QStringList &r : t)
            rows << r.join(QLatin1Char('|'));
        result << rows;
    }
    return result;
}

// Output of a poppler tool; empty on failure.
inline QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Width and height in points of a PDF's first page; a4 when pdfinfo names it A4.
inline QSizeF pdfPageSize(const QString &path, bool *a4)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts(.*)")).match(info);
    *a4 = m.hasMatch() && m.captured(3).contains(QLatin1String("(A4)"));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Text without white space: a report's narrow cells wrap their texts.
inline QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The PDF's text in drawing order (each cell's lines together), squeezed.
inline QString pdfText(const QString &path)
{
    return squeezed(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
}

} // namespace ReportTest
