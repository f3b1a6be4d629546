/*
 * Parses fault rules and decides which injected faults apply to each request. SimFault::parse
 * turns one comma-separated rule into a SimFault, and matches tests it against a SimRequest.
 * SimFaultTable::decide, under one mutex, reloads the control file when its content has changed.
 * It then walks the file rules followed by the command-line rules, and the first matching rule for
 * each action sets that action and uses up one of its counted uses. A rule whose count reaches 0
 * stays in the table but no longer matches.
 */
#include "Faults.h"

#include <QFile>
#include <QTextStream>

bool SimFault::parse(const QString &rule, SimFault *fault, QString *error)
{
    SimFault f;
    bool haveAction = false;
    // Empty items are skipped. When a rule names several actions, the last one wins.
    const QStringList tokens = rule.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &raw : tokens) {
        const QString token = raw.trimmed();
        const QString key = token.section(QLatin1Char('='), 0, 0);
        // A token without "=" gets an empty value, which fails every key that parses a number.
        const QString value = token.section(QLatin1Char('='), 1);
        bool ok = true;
        if (key == QLatin1String("noreply")) {
            f.action = NoReply;
            haveAction = true;
        } else if (key == QLatin1String("late")) {
            f.action = Late;
            f.value = value.toInt(&ok);
            ok = ok && f.value >= 0 && f.value <= 60000;
            haveAction = true;
        } else if (key == QLatin1String("exception")) {
            f.action = Exception;
            f.value = value.toInt(&ok);
            ok = ok && f.value >= 1 && f.value <= 255;
            haveAction = true;
        } else if (key == QLatin1String("unit")) {
            f.unit = value.toInt(&ok);
        } else if (key == QLatin1String("ep")) {
            f.endpoint = value;
            ok = value == QLatin1String("tcp") || value == QLatin1String("rtu");
        } else if (key == QLatin1String("fc")) {
            f.function = value.toInt(&ok);
        } else if (key == QLatin1String("reg")) {
            bool ok2 = true;
            f.regFirst = value.section(QLatin1Char('-'), 0, 0).toInt(&ok);
            // "reg=5" means 5-5, and an inverted range is rejected.
            f.regLast = value.contains(QLatin1Char('-')) ? value.section(QLatin1Char('-'), 1).toInt(&ok2)
                                                         : f.regFirst;
            ok = ok && ok2 && f.regLast >= f.regFirst;
        } else if (key == QLatin1String("times")) {
            f.times = value.toInt(&ok);
            ok = ok && f.times >= 0;
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("bad fault item \"%1\" in \"%2\"").arg(token, rule);
            return false;
        }
    }
    if (!haveAction) {
        *error = QStringLiteral("fault \"%1\" names no action (noreply, late=MS, exception=CODE)").arg(rule);
        return false;
    }
    *fault = f;
    return true;
}

static bool overlaps(int first, int count, int lo, int hi)
{
    // The inclusive range first..first+count-1 must meet lo..hi. With count 0 it never does, so a
    // request without writes cannot match through its write range.
    return count > 0 && first <= hi && first + count - 1 >= lo;
}

bool SimFault::matches(const SimRequest &r) const
{
    // The counted uses are exhausted.
    if (times == 0)
        return false;
    if (unit >= 0 && unit != r.unit)
        return false;
    if (!endpoint.isEmpty() && endpoint != r.endpoint)
        return false;
    if (function >= 0 && function != r.function)
        return false;
    // The range filter passes when either the read range or the write range touches it. Numbers
    // are table-based, as in SimRequest, so "reg=40001" catches a holding-register read at address
    // 0.
    if (regFirst >= 0 && !overlaps(r.first, r.count, regFirst, regLast)
        && !overlaps(r.writeFirst, r.writeCount, regFirst, regLast))
        return false;
    return true;
}

void SimFaultTable::reloadControlFile()
{
    // The content decides, not the time stamp: a rule rewritten within one
    // tick of the file system clock and at the same size is still seen.
    constexpr qint64 kMaxControlBytes = 1 << 20;
    QFile file(m_controlPath);
    QByteArray text;
    const bool present = file.open(QIODevice::ReadOnly);
    if (present)
        text = file.read(kMaxControlBytes);
    // An unchanged file keeps the parsed rules and their remaining counts. A change reparses
    // everything, which resets the counts of the file rules.
    if (present == m_controlPresent && text == m_controlText)
        return;
    m_controlPresent = present;
    m_controlText = text;
    m_fromFile.clear();
    QTextStream in(&text, QIODevice::ReadOnly);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        SimFault f;
        QString error;
        if (SimFault::parse(line, &f, &error))
            m_fromFile << f;
        else
            fprintf(stderr, "velkor-sim: %s: %s\n", qPrintable(m_controlPath), qPrintable(error));
    }
}

SimFaultDecision SimFaultTable::decide(const SimRequest &r)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // With no control path set, only the command-line rules are consulted.
    if (!m_controlPath.isEmpty())
        reloadControlFile();
    SimFaultDecision d;
    bool late = false, exception = false;
    // File rules come first, so they win over command-line rules that have the same action.
    for (QVector<SimFault> *list : {&m_fromFile, &m_fixed}) {
        for (SimFault &f : *list) {
            if (!f.matches(r))
                continue;
            bool used = false;
            // Each action is taken once per request. A matching rule whose action is already
            // decided keeps its count, and one request can still combine noReply, a delay and an
            // exception.
            if (f.action == SimFault::NoReply && !d.noReply) {
                d.noReply = true;
                used = true;
            } else if (f.action == SimFault::Late && !late) {
                d.lateMs = f.value;
                late = used = true;
            } else if (f.action == SimFault::Exception && !exception) {
                d.exception = f.value;
                exception = used = true;
            }
            // Only counted rules lose a use, and only when they supplied their action; times -1
            // never runs out.
            if (used && f.times > 0)
                --f.times;
        }
    }
    return d;
}
