// Control-panel register map: the "[CONTROL PANEL]" section reader and the
// write requests of the panel's commands.
#include "ControlModule.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <cmath>

namespace {

// Section markers are matched against the first field of a line after it is split on ';' and
// cleaned.
const QString SectionBegin = QStringLiteral("[CONTROL PANEL]");
const QString SectionEnd = QStringLiteral("[CONTROL PANEL]END");
// Every position reads "0" when the file gives none.
constexpr int PlaceholderCount = 12;
// Three single-value keys plus three coil keys and REF_ADDRESS_MAXVALUE, each adding two values,
// give 11 entries when every key appears once. field() reads only these positions.
constexpr int EntryCount = 11;

QStringList splitClean(const QString &line)
{
    QStringList fields = line.split(QLatin1Char(';'));
    ControlModule::cleanFields(fields);
    return fields;
}

// A coil pattern in base 2 as decimal text; "0" when it is none or too large.
QString patternText(const QString &binary)
{
    bool ok = false;
    // Parses in base 2, e.g. "101" gives 5. Text with other digits, such as "102", or too large
    // for an int, sets ok false.
    const int value = binary.toInt(&ok, 2);
    return QString::number(ok ? value : 0);
}

} // namespace

ControlModule::ControlModule(const QString &csvPath)
    : csvFile(csvPath)
{
    readControlPanelSection(csvPath);
    // Reached when the file cannot be opened or holds no known keys in the section.
    if (ControlPanelEntries.isEmpty()) {
        for (int i = 0; i < PlaceholderCount; ++i)
            ControlPanelEntries << QStringLiteral("0");
    }
    qDebug() << "In ControlModule";
}

ControlModule::~ControlModule()
{
    qDebug() << "~ControlModule()";
}

void ControlModule::cleanFields(QStringList &fields)
{
    for (QString &field : fields) {
        // Every comma is dropped, e.g. ", 5," becomes " 5". Trimming, which also strips tabs,
        // happens only when a space is present, giving "5".
        field.remove(QLatin1Char(','));
        if (field.contains(QLatin1Char(' ')))
            field = field.trimmed();
    }
}

void ControlModule::readControlPanelSection(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    // The codec is chosen only from the path: "UTF8" anywhere in it selects UTF-8, otherwise
    // Windows-1252.
    in.setCodec(path.contains(QLatin1String("UTF8")) ? "UTF-8" : "Windows-1252");

    bool inside = false;
    while (!in.atEnd()) {
        QStringList fields = splitClean(in.readLine());
        // The begin marker itself is never treated as a key. The next line is read at once and
        // handled in this same pass, so it may already be the end marker.
        if (fields.first() == SectionBegin) {
            inside = true;
            if (in.atEnd())
                break;
            fields = splitClean(in.readLine());
        }
        // The end marker stops reading even when it appears before any begin marker.
        if (fields.first() == SectionEnd)
            break;
        if (!inside)
            continue;

        const QString &key = fields.first();
        if (key == QLatin1String("PANEL_REF_SOURCE_ADDRESS") || key == QLatin1String("PANEL_RUN_SOURCE_ADDRESS")
            || key == QLatin1String("PANEL_TYPE")) {
            // value(1) yields an empty string when the line has no second field, and number() then
            // reads it as 0.
            ControlPanelEntries << fields.value(1);
        } else if (key == QLatin1String("FWD_ADDRESS_DATA") || key == QLatin1String("REV_ADDRESS_DATA")
                   || key == QLatin1String("STP_ADDRESS_DATA")) {
            // Short lines still add two entries, so later positions keep their place.
            if (fields.size() >= 3) {
                const QString pattern = patternText(fields.at(2));
                ControlPanelEntries << fields.at(1) << pattern;
                qDebug() << "bin to dec" << pattern << fields.at(2);
            } else {
                ControlPanelEntries << QStringLiteral("0") << QStringLiteral("0");
            }
        } else if (key == QLatin1String("REF_ADDRESS_MAXVALUE")) {
            // Two empty strings keep the pair positions aligned when the line is short.
            if (fields.size() >= 3)
                ControlPanelEntries << fields.at(1) << fields.at(2);
            else
                ControlPanelEntries << QString() << QString();
        }
    }
}

QString ControlModule::field(int i) const
{
    if (i < 0 || i >= EntryCount)
        return QString();
    return ControlPanelEntries.value(i);
}

int ControlModule::number(int i) const
{
    bool ok = false;
    const int value = field(i).toInt(&ok, 10);
    return ok ? value : 0;
}

void ControlModule::commandOf(int coilEntry, int &coil, int &coilCount, quint8 &pattern) const
{
    coil = number(coilEntry);
    coilCount = 4;
    // The pattern is the entry stored right after the coil address. Only its low 8 bits are kept,
    // e.g. "5" gives 0x05.
    pattern = quint8(number(coilEntry + 1) & 0xFF);
}

void ControlModule::getRunForward(int &coil, int &coilCount, quint8 &pattern) const
{
    commandOf(ForwardCoil, coil, coilCount, pattern);
}

void ControlModule::getRunReverse(int &coil, int &coilCount, quint8 &pattern) const
{
    commandOf(ReverseCoil, coil, coilCount, pattern);
}

void ControlModule::getStop(int &coil, int &coilCount, quint8 &pattern) const
{
    commandOf(StopCoil, coil, coilCount, pattern);
}

bool ControlModule::getRefSource(int mode, int &reg, int &registerCount, int &value) const
{
    reg = number(RefSourceAddress);
    registerCount = 1;
    // For a mode isSourceMode() rejects, reg is still filled, value becomes 0 and false is
    // returned.
    value = isSourceMode(mode) ? mode : 0;
    return isSourceMode(mode);
}

bool ControlModule::getRunStopSource(int mode, int &reg, int &registerCount, quint16 values[2]) const
{
    reg = number(RunSourceAddress);
    registerCount = 2;
    // The same mode word goes into both registers.
    const quint16 value = isSourceMode(mode) ? quint16(mode) : 0;
    values[0] = value;
    values[1] = value;
    return isSourceMode(mode);
}

quint16 ControlModule::referenceWord(double percent, int fullScale)
{
    // Shortest text with at most six significant digits; an exponent form
    // (below 0.0001) reads as no number and gives 0.
    const QString text = QString::number(percent, 'g', 6);
    const QString whole = text.section(QLatin1Char('.'), 0, 0);
    const QString fraction = text.contains(QLatin1Char('.')) ? text.section(QLatin1Char('.'), 1) : QString();
    const double scale = double(fullScale);

    double share = 0.0;
    const uint wholeValue = whole.toUInt();
    if (wholeValue != 0) {
        // Example: percent 7.25 with fullScale 10000 gives whole "7" and fraction "25". The whole
        // part adds (7+0.002)*10000/100 = 700.2. The fraction adds 25*10000/10^4 = 25. The result
        // is 725.2, truncated to 725.
        const double addition = whole.size() == 1 ? 0.002 : whole.size() == 2 ? 0.01 : 0.0;
        share += (wholeValue + addition) * scale / 100.0;
    }
    const uint fractionValue = fraction.toUInt();
    if (!fraction.isEmpty() && fractionValue != 0) {
        qDebug() << "Number of Digit after decimal: " << fraction.size();
        // The divisor 10^(digits+2) turns the decimal digits into a percentage share, e.g.
        // fraction "5" with fullScale 10000 adds 5*10000/1000 = 50.
        share += fractionValue * scale / std::pow(10.0, fraction.size() + 2);
    }
    // Truncates toward zero, then keeps the low 16 bits, so 70000 becomes 4464.
    return quint16(qint64(share) & 0xFFFF);
}

void ControlModule::getRefValue(int &reg, int &registerCount, int &fullScale) const
{
    reg = number(RefValueAddress);
    registerCount = 1;
    // fullScale comes from the second value of REF_ADDRESS_MAXVALUE; 0 when it is absent or not a
    // number.
    fullScale = number(RefFullScale);
}
