// The two composite in-place editors of the parameter page: choices plus a
// number, and a time or date in three fields.
#include "EditorWidgets.h"

#include "ParamTypes.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace {

// Minimum and maximum texts read as numbers ("," taken as "."); 0 for a
// text that is none, both 0 with fewer than two texts.
QPair<double, double> decimalRange(const QStringList &range)
{
    if (range.size() < 2)
        return {0.0, 0.0};
    // Example: {"0,5", "100"} gives the pair 0.5 and 100.
    auto read = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    return {read(range.at(0)), read(range.at(1))};
}

QPair<int, int> integerRange(const QStringList &range)
{
    if (range.size() < 2)
        return {0, 0};
    // Base 10 only, so "08" reads as 8 and "0x10" as 0.
    return {range.at(0).toInt(nullptr, 10), range.at(1).toInt(nullptr, 10)};
}

} // namespace

// The line edit starts with openValidator until setLineEditRange swaps in a ranged one. The combo
// gets a "Windows" style, owned by comboStyle, only when the style factory can create one.
specialwidgets::specialwidgets(QStringList &list, QWidget *parent)
    : QWidget(parent)
    , lineEditFont(QStringLiteral("Arial"), 8, 75)
    , comboStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
    comboBox = new QComboBox;
    if (comboStyle)
        comboBox->setStyle(comboStyle.get());
    lineEdit = new QLineEdit;
    lineEdit->setFont(lineEditFont);
    lineEdit->setValidator(&openValidator);
    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(comboBox);
    layout->addWidget(lineEdit);
    choices = list;
    if (!choices.isEmpty())
        comboBox->addItems(choices);
}

specialwidgets::~specialwidgets()
{
    // The combo uses the style until it goes.
    delete lineEdit;
    delete comboBox;
}

// The line edit's current text goes first, ahead of the given choices; the caller's list is
// changed too, since it is taken by reference.
void specialwidgets::updateCombo(QStringList &list)
{
    comboBox->clear();
    list.prepend(lineEdit->text());
    comboBox->addItems(list);
}

void specialwidgets::setLineEditRange(QStringList range, int decimals)
{
    if (range.isEmpty())
        return;
    if (decimals > 0) {
        const auto r = decimalRange(range);
        decimalValidator.setRange(r.first, r.second, qMin(decimals, 4));
        decimalValidator.setLocale(QLocale(QLocale::German));
        decimalValidator.setNotation(QDoubleValidator::StandardNotation);
        lineEdit->setValidator(&decimalValidator);
    } else {
        const auto r = integerRange(range);
        integerValidator.setRange(r.first, r.second);
        lineEdit->setValidator(&integerValidator);
    }
}

// ---------------------------------------------------------------------------

LineEditsWidget::LineEditsWidget(QString &value, int kind, QStringList range, QWidget *parent)
    : QWidget(parent)
{
    // Any kind other than the three time and date kinds is treated as plain time.
    editKind = (kind == ItemKindTime || kind == ItemKindTimeTenths || kind == ItemKindDate) ? kind : ItemKindTime;
    // Limits that are no numbers (a parameter without them) keep the defaults.
    bool minOk = false;
    bool maxOk = false;
    // Example: {"0", "23"} limits the first field to 0 to 23, while {"", "23"} or a three-entry
    // range leaves firstFieldMin and firstFieldMax as they were.
    const uint low = range.value(0).toUInt(&minOk, 10);
    const uint high = range.value(1).toUInt(&maxOk, 10);
    if (range.size() == 2 && minOk && maxOk) {
        firstFieldMin = low;
        firstFieldMax = high;
    }
    lineEdit1 = new QLineEdit;
    lineEdit2 = new QLineEdit;
    lineEdit3 = new QLineEdit;
    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineEdit1);
    layout->addItem(new QSpacerItem(-20, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(lineEdit2);
    layout->addItem(new QSpacerItem(-20, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(lineEdit3);
    editValue = value;

    QString defaultThird = QStringLiteral("00");
    QChar separator = QLatin1Char(':');
    if (editKind == ItemKindDate) {
        separator = QLatin1Char('-');
        firstValidator.setRange(2000, 2099);
        lineEdit1->setMaxLength(4);
        secondValidator.setRange(1, 12);
        thirdValidator.setRange(1, 31);
        lineEdit3->setValidator(&thirdValidator);
        lineEdit3->setMaxLength(2);
    } else {
        firstValidator.setRange(int(firstFieldMin), int(firstFieldMax));
        // One digit when the first field's maximum is below 10 (max 9 gives 1), otherwise two (max
        // 23 gives 2).
        lineEdit1->setMaxLength(firstFieldMax < 10 ? 1 : 2);
        secondValidator.setRange(0, 59);
        if (editKind == ItemKindTimeTenths) {
            // Tenths allow one decimal up to 59.9 in four characters, as in "59.9".
            secondsValidator.setRange(0.0, 59.9, 1);
            secondsValidator.setNotation(QDoubleValidator::StandardNotation);
            lineEdit3->setValidator(&secondsValidator);
            lineEdit3->setMaxLength(4);
            defaultThird = QStringLiteral("00.0");
        } else {
            lineEdit3->setValidator(&secondValidator);
            lineEdit3->setMaxLength(2);
        }
    }
    lineEdit1->setValidator(&firstValidator);
    lineEdit2->setValidator(&secondValidator);
    lineEdit2->setMaxLength(2);

    // The value is used only when it splits into at least three parts, and any further parts are
    // ignored. Example: "12:30:05" fills 12, 30 and 05, while "12:30" starts the fields at 00, 00
    // and the default third.
    const QStringList parts = editValue.split(separator);
    if (parts.size() > 2) {
        lineEdit1->setText(parts.at(0));
        lineEdit2->setText(parts.at(1));
        lineEdit3->setText(parts.at(2));
    } else {
        lineEdit1->setText(QStringLiteral("00"));
        lineEdit2->setText(QStringLiteral("00"));
        lineEdit3->setText(defaultThird);
    }
}

LineEditsWidget::~LineEditsWidget()
{
    qDebug() << "distruct ~LineEditsWidget()";
}

// 0 and 1 give the first two fields; any other n, negative ones included, gives the third.
QLineEdit *LineEditsWidget::field(int n) const
{
    return n == 0 ? lineEdit1 : n == 1 ? lineEdit2 : lineEdit3;
}

// Leaves out empty when any check fails, and it may write "00" back into empty time fields before
// checking. Example: time fields "7", "" and "30" with a first range of 0 to 23 give "7:00:30".
void LineEditsWidget::updateEditData(QString &out)
{
    out.clear();
    const QList<QLineEdit *> fields = {lineEdit1, lineEdit2, lineEdit3};
    // An empty time field counts as 00; a date needs all three parts.
    for (QLineEdit *f : fields) {
        if (f->text().isEmpty()) {
            if (editKind == ItemKindDate)
                return;
            f->setText(QStringLiteral("00"));
        }
    }
    auto inRange = [](const QString &text, int low, int high) {
        bool ok = false;
        const int v = text.toInt(&ok, 10);
        return ok && v >= low && v <= high;
    };
    bool valid = false;
    if (editKind == ItemKindDate) {
        valid = inRange(lineEdit1->text(), 2000, 2099) && inRange(lineEdit2->text(), 1, 12)
                && inRange(lineEdit3->text(), 1, 31);
    } else {
        bool ok = false;
        const uint first = lineEdit1->text().toUInt(&ok, 10);
        valid = ok && first >= firstFieldMin && first <= firstFieldMax && inRange(lineEdit2->text(), 0, 59);
        if (editKind == ItemKindTimeTenths) {
            // Read as the field's validator accepts it (the user's locale).
            bool secondsOk = false;
            const double seconds = secondsValidator.locale().toDouble(lineEdit3->text(), &secondsOk);
            // The seconds must lie in 0 to 59.9, so 59.95 fails.
            valid = valid && secondsOk && std::isfinite(seconds) && seconds >= 0.0 && seconds <= 59.9;
        } else {
            valid = valid && inRange(lineEdit3->text(), 0, 59);
        }
    }
    if (!valid)
        return;
    const QString separator = editKind == ItemKindDate ? QStringLiteral("-") : QStringLiteral(":");
    QString third = lineEdit3->text();
    // The model reads the seconds with a decimal point.
    if (editKind == ItemKindTimeTenths)
        third.replace(QLatin1Char(','), QLatin1Char('.'));
    // Example: under the German locale, fields 1, 05 and "07,5" give "1:05:07.5".
    out = lineEdit1->text() + separator + lineEdit2->text() + separator + third;
}
