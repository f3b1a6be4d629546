// The trigger dialogs' shared part: lists and fields, field enabling by the
// kind of the offered signal, checks, confirmation into one value, comment
// lines from that value, restore after a failed close, capture choice.
#include "TriggerDialog.h"

#include "VXButton.h"
#include "VxPrompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// kEditable and kLocked are the white and the light-gray looks that setFieldEnabled switches
// between.
const char kEditable[] = "border-width:0px;border-color:none;background-color:white";
const char kLocked[] = "border-width:0px;border-color:none;background-color:lightgray";
// List positions matter elsewhere: 0 Falling reads only Low, 1 Rising reads only High, and 2 Both
// reads both. The texts are only marked here and are translated at use through tx.
const char *const kTypes[3] = {QT_TRANSLATE_NOOP("LevelTrigger", "Falling"), QT_TRANSLATE_NOOP("LevelTrigger", "Rising"),
                               QT_TRANSLATE_NOOP("LevelTrigger", "Both")};

// The field and its tail label change together, and the stylesheet swap is what makes a locked
// field look gray.
void setFieldEnabled(QLineEdit *field, QLabel *tail, bool enabled)
{
    field->setEnabled(enabled);
    field->setStyleSheet(QString::fromLatin1(enabled ? kEditable : kLocked));
    tail->setEnabled(enabled);
}

// Each value field starts at "0.0". The validator is parented to the field, so it is deleted with
// it; the checks still parse the text with TriggerValues::readNumber.
QLineEdit *valueField(const QFont &font)
{
    auto *f = new QLineEdit(QStringLiteral("0.0"));
    f->setFont(font);
    f->setValidator(new QDoubleValidator(f));
    return f;
}

QHBoxLayout *row(QWidget *label, QWidget *field)
{
    auto *r = new QHBoxLayout;
    r->addWidget(label);
    r->addWidget(field);
    return r;
}

// A heading ("MM", "SS", "HH") above its list.
QVBoxLayout *headed(QLabel *heading, QComboBox *list)
{
    auto *c = new QVBoxLayout;
    heading->setAlignment(Qt::AlignCenter);
    c->addWidget(heading);
    c->addWidget(list);
    return c;
}

// Bottom alignment puts the colon level with the lists, which sit below their headings.
QLabel *colon(const QFont &font)
{
    auto *l = new QLabel(QStringLiteral(":"));
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter | Qt::AlignBottom);
    return l;
}

} // namespace

// Only the fonts and the title label are built here. A subclass builds the rest with the builders
// below and calls finishSetup last, because finishSetup connects widgets that must exist by then.
TriggerDialog::TriggerDialog(int kind, QSize singleSize, QSize multipleSize, QWidget *parent)
    : VxDialog(parent)
    , labelFont(QStringLiteral("Arial"), 9)
    , titleFont(QStringLiteral("Arial"), 9, 75)
    , groupFont(QStringLiteral("Arial"), 8, 75)
    , m_kind(kind)
    , m_singleSize(singleSize)
    , m_multipleSize(multipleSize)
{
    setStyleSheet(QStringLiteral("border-style:solid;  border-width:1px;border-color: gray"));
    titleLabel = new QLabel;
    titleLabel->setFont(titleFont);
    titleLabel->setStyleSheet(
        QStringLiteral("background-color:transparent;color:#367bb9;border-color:none; border-width:0px"));
}

// The subclass's own context is tried first. If the lookup returns the source text unchanged, the
// "LevelTrigger" context is asked. For example, "Confirm" with no entry under the subclass's class
// name comes back as "Confirm", so the level catalogue decides.
QString TriggerDialog::tx(const char *text) const
{
    // The shared form's texts are catalogued under the level dialog's name.
    const QString own = QCoreApplication::translate(metaObject()->className(), text);
    if (own != QLatin1String(text))
        return own;
    return QCoreApplication::translate("LevelTrigger", text);
}

// Stores the widget with its source pointer so onLangTranslation can translate it again. The
// pointer is kept, not copied, so it must outlive the dialog, as string literals do.
void TriggerDialog::keep(QObject *widget, const char *text)
{
    m_texts.append({widget, text});
    applyText(widget, text);
}

// A widget that is neither a label, a group box, a button nor the dialog itself gets no text.
void TriggerDialog::applyText(QObject *widget, const char *text)
{
    const QString t = tx(text);
    if (auto *l = qobject_cast<QLabel *>(widget))
        l->setText(t);
    else if (auto *g = qobject_cast<QGroupBox *>(widget))
        g->setTitle(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(widget))
        b->setText(t);
    else if (widget == this)
        setWindowTitle(t);
}

// A width of 0 or less leaves the label's width free.
QLabel *TriggerDialog::textLabel(const char *text, int width)
{
    auto *l = new QLabel;
    l->setFont(labelFont);
    l->setStyleSheet(QStringLiteral("color:#636363;border-width:0px;border-color:none"));
    if (width > 0)
        l->setFixedWidth(width);
    keep(l, text);
    return l;
}

// Items are "0" to count-1, so the current index equals the number shown. The checks and readValue
// rely on this and read currentIndex as the value: numberList(60) offers 0 to 59.
QComboBox *TriggerDialog::numberList(int count, int width)
{
    auto *c = new QComboBox;
    c->setFont(labelFont);
    for (int i = 0; i < count; ++i)
        c->addItem(QString::number(i));
    if (width > 0)
        c->setFixedWidth(width);
    return c;
}

QGroupBox *TriggerDialog::groupBox(const char *title)
{
    auto *g = new QGroupBox;
    g->setFont(groupFont);
    keep(g, title);
    return g;
}

// High starts locked and Low editable. This is what applyFieldState gives for an analog signal
// with edge type 0 (Falling), the first item of the new type list.
TriggerDialog::Group TriggerDialog::makeGroup(QGroupBox *box, int valueLabelWidth, QSize tailSize)
{
    Group g;
    g.box = box;
    g.signalLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Signal Name"));
    g.signal = new QComboBox;
    g.signal->setFont(labelFont);
    g.typeLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Trigger Type"));
    g.type = new QComboBox;
    g.type->setFont(labelFont);
    for (const char *t : kTypes)
        g.type->addItem(tx(t));
    g.valueLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Value"), valueLabelWidth);
    g.highLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "High"), 50);
    g.lowLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Low"), 50);
    g.high = valueField(labelFont);
    g.low = valueField(labelFont);
    g.highTail = new QLabel;
    g.lowTail = new QLabel;
    g.highTail->setFixedSize(tailSize);
    g.lowTail->setFixedSize(tailSize);
    setFieldEnabled(g.high, g.highTail, false);
    setFieldEnabled(g.low, g.lowTail, true);
    return g;
}

// The signal and type labels share labelWidth so their lists line up. The High and Low rows are
// stacked beside the single Value label.
void TriggerDialog::layoutGroup(const Group &g, QVBoxLayout *rows, int labelWidth)
{
    for (QLabel *l : {g.signalLabel, g.typeLabel})
        l->setFixedWidth(labelWidth);
    rows->addLayout(row(g.signalLabel, g.signal));
    rows->addLayout(row(g.typeLabel, g.type));
    auto *values = new QVBoxLayout;
    for (auto pair : {std::make_pair(g.highLabel, std::make_pair(g.high, g.highTail)),
                      std::make_pair(g.lowLabel, std::make_pair(g.low, g.lowTail))}) {
        auto *r = row(pair.first, pair.second.first);
        r->addWidget(pair.second.second);
        values->addLayout(r);
    }
    auto *valueRow = new QHBoxLayout;
    valueRow->addWidget(g.valueLabel);
    valueRow->addLayout(values);
    rows->addLayout(valueRow);
}

// The mode list positions are 0 RS232, 1 RS485 and 2 TCP/IP, and readValue stores that index as
// the interface. The unit list starts empty.
void TriggerDialog::buildModeAndUnit()
{
    modeLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Mode"));
    modeCombo = new QComboBox;
    modeCombo->setFont(labelFont);
    modeCombo->addItems({QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCP/IP")});
    unitLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Unit Name"));
    unitCombo = new QComboBox;
    unitCombo->setFont(labelFont);
}

void TriggerDialog::buildCaptureTime(int listWidth)
{
    captureTimeGroup = groupBox(QT_TRANSLATE_NOOP("LevelTrigger", "Capture Time"));
    auto *rows = new QVBoxLayout(captureTimeGroup);
    beforeLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "Before Time"), 150);
    afterLabel = textLabel(QT_TRANSLATE_NOOP("LevelTrigger", "After Time"), 150);
    // Minutes and seconds for both the before and the after time run from 0 to 59.
    beforeMinCombo = numberList(60, listWidth);
    beforeSecCombo = numberList(60, listWidth);
    afterMinCombo = numberList(60, listWidth);
    afterSecCombo = numberList(60, listWidth);
    for (auto line : {std::make_tuple(beforeLabel, beforeMinCombo, beforeSecCombo),
                      std::make_tuple(afterLabel, afterMinCombo, afterSecCombo)}) {
        auto *r = new QHBoxLayout;
        r->addWidget(std::get<0>(line));
        r->addLayout(headed(new QLabel(QStringLiteral("MM")), std::get<1>(line)));
        r->addWidget(colon(labelFont));
        r->addLayout(headed(new QLabel(QStringLiteral("SS")), std::get<2>(line)));
        r->addStretch(1);
        rows->addLayout(r);
    }
}

// Single and multiple sit in the choice widget, while file size and duration are parented to
// multiplePanel. As auto-exclusive radio buttons with different parents, they form two independent
// choices.
void TriggerDialog::buildCaptureGroup(const char *title, int durationListWidth)
{
    captureGroup = groupBox(title);
    auto *rows = new QVBoxLayout(captureGroup);
    auto *choice = new QWidget;
    choice->setFixedHeight(35);
    auto *choiceRow = new QHBoxLayout(choice);
    singleRadio = new QRadioButton;
    multipleRadio = new QRadioButton;
    keep(singleRadio, QT_TRANSLATE_NOOP("LevelTrigger", "Single"));
    keep(multipleRadio, QT_TRANSLATE_NOOP("LevelTrigger", "Multiple"));
    singleRadio->setChecked(true);
    choiceRow->addWidget(singleRadio);
    choiceRow->addWidget(multipleRadio);

    multiplePanel = new QWidget;
    multiplePanel->setFixedHeight(100);
    auto *limits = new QVBoxLayout(multiplePanel);
    fileSizeRadio = new QRadioButton(multiplePanel);
    durationRadio = new QRadioButton(multiplePanel);
    keep(fileSizeRadio, QT_TRANSLATE_NOOP("LevelTrigger", "Maximum Total File Size"));
    keep(durationRadio, QT_TRANSLATE_NOOP("LevelTrigger", "Maximum Total Duration"));
    fileSizeRadio->setChecked(true);
    fileSizeEdit = new QLineEdit(QStringLiteral("1"));
    fileSizeEdit->setFont(labelFont);
    fileSizeEdit->setValidator(new QDoubleValidator(fileSizeEdit));
    fileSizeEdit->setStyleSheet(QString::fromLatin1(kEditable));
    megabyteLabel = new QLabel(QStringLiteral("MB"));
    megabyteLabel->setFixedWidth(50);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(fileSizeRadio);
    sizeRow->addWidget(fileSizeEdit);
    sizeRow->addWidget(megabyteLabel);
    durationHourCombo = numberList(24, durationListWidth);
    durationMinCombo = numberList(60, durationListWidth);
    durationSecCombo = numberList(60, durationListWidth);
    auto *durationRow = new QHBoxLayout;
    durationRow->addWidget(durationRadio);
    durationRow->addLayout(headed(new QLabel(QStringLiteral("HH")), durationHourCombo));
    durationRow->addWidget(colon(labelFont));
    durationRow->addLayout(headed(new QLabel(QStringLiteral("MM")), durationMinCombo));
    durationRow->addWidget(colon(labelFont));
    durationRow->addLayout(headed(new QLabel(QStringLiteral("SS")), durationSecCombo));
    limits->addLayout(sizeRow);
    limits->addLayout(durationRow);
    // The limits stay hidden until Multiple is clicked.
    multiplePanel->hide();

    rows->addWidget(choice);
    rows->addWidget(multiplePanel);
}

QLayout *TriggerDialog::buttonRow()
{
    confirmButton = new VXButton(QStringLiteral("Small Confirm"), this);
    closeButton = new VXButton(QStringLiteral("Small Close"), this);
    keep(confirmButton, QT_TRANSLATE_NOOP("LevelTrigger", "Confirm"));
    keep(closeButton, QT_TRANSLATE_NOOP("LevelTrigger", "Close"));
    // As the default button, Confirm is triggered by Enter.
    confirmButton->setDefault(true);
    auto *r = new QHBoxLayout;
    r->addStretch(1);
    r->addWidget(confirmButton);
    r->addWidget(closeButton);
    return r;
}

void TriggerDialog::finishSetup()
{
    connect(multipleRadio, &QRadioButton::clicked, this, &TriggerDialog::vxUISlotMultipleRBClicked);
    connect(singleRadio, &QRadioButton::clicked, this, &TriggerDialog::vxUISlotSingleRBClicked);
    connect(confirmButton, &QPushButton::clicked, this, &TriggerDialog::vxUISlotConfirmBtnClicked);
    // Changes of interface and unit index are passed on unchanged as the dialog's own signals.
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TriggerDialog::vxUISigModeChanged);
    connect(unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TriggerDialog::vxUISigUnitChanged);
    connect(fileSizeRadio, &QRadioButton::clicked, this, &TriggerDialog::vxUISlotfileSizeLblClicked);
    connect(durationRadio, &QRadioButton::clicked, this, &TriggerDialog::vxUISlotmaxDurationLblClicked);
    // File size is checked at the start, so the duration lists are disabled to match it.
    vxUISlotfileSizeLblClicked();
    setFixedSize(m_singleSize);

    // Building a trigger dialog centres its parent on the desktop.
    if (QWidget *p = parentWidget()) {
        // Centres the parent on the screen: a 1920-pixel-wide screen and an 800-pixel-wide parent
        // give x = 960 - 400 = 560.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize desk = screen->geometry().size();
            p->move(desk.width() / 2 - p->width() / 2, desk.height() / 2 - p->height() / 2);
        }
    }
}

// ----------------------------------------------------------- field enabling

int TriggerDialog::signalKindAt(int position) const
{
    // currentIndex is -1 for an empty list. That case counts as analog, so the fields then follow
    // the edge type alone.
    if (position == -1)
        return 0;
    if (position < 0 || position >= offeredSignals.size())
        return -1;
    return offeredSignals.at(position).kind;
}

// Positions beyond the offered signals leave the fields as they are. For an analog signal, Low is
// open unless the edge is Rising and High is open unless it is Falling: type 2 opens both. A
// digital signal locks both fields whatever the type.
void TriggerDialog::applyFieldState(const Group &g, int position)
{
    const int kind = signalKindAt(position);
    if (kind < 0)
        return;
    const int type = g.type->currentIndex();
    setFieldEnabled(g.low, g.lowTail, kind == 0 && type != 1);
    setFieldEnabled(g.high, g.highTail, kind == 0 && type != 0);
}

void TriggerDialog::refreshFieldStates()
{
    for (const Group &g : qAsConst(m_groups))
        applyFieldState(g, g.signal->currentIndex());
}

// ------------------------------------------------------------- capture choice

void TriggerDialog::vxUISlotSingleRBClicked()
{
    // The capture group shrinks to 70 pixels and the dialog returns to its single size. The
    // multiple variant below uses 170 pixels and the multiple size.
    multiplePanel->hide();
    captureGroup->setFixedHeight(70);
    setFixedSize(m_singleSize);
}

void TriggerDialog::vxUISlotMultipleRBClicked()
{
    multiplePanel->show();
    captureGroup->setFixedHeight(170);
    setFixedSize(m_multipleSize);
}

// File size and duration are enabled exclusively: the limit that is not chosen is locked.
void TriggerDialog::vxUISlotfileSizeLblClicked()
{
    for (QComboBox *c : {durationHourCombo, durationMinCombo, durationSecCombo})
        c->setEnabled(false);
    fileSizeEdit->setEnabled(true);
}

void TriggerDialog::vxUISlotmaxDurationLblClicked()
{
    fileSizeEdit->setEnabled(false);
    for (QComboBox *c : {durationHourCombo, durationMinCombo, durationSecCombo})
        c->setEnabled(true);
}

// ----------------------------------------------------- checks, confirmation

QString TriggerDialog::checkValues() const
{
    // Returns the first message that applies, or an empty string when every check passes. A group
    // only counts as digital when its position names a digital signal; a position beyond the
    // offered signals is still checked.
    const QString invalid = tx(QT_TRANSLATE_NOOP("LevelTrigger", "Enter Valid Value"));
    for (const Group &g : m_groups) {
        // The device ignores levels for a bit: its locked fields are not read.
        if (signalKindAt(g.signal->currentIndex()) == 1)
            continue;
        const int type = g.type->currentIndex();
        double low = 0, high = 0;
        // Only the fields that the edge type uses must parse.
        if ((type != 1 && !TriggerValues::readNumber(g.low->text(), &low))
            || (type != 0 && !TriggerValues::readNumber(g.high->text(), &high)))
            return invalid;
        // Only Both compares the two fields, and equal values pass: Low 5 with High 3 gives the
        // ordering message.
        if (type != 0 && type != 1 && low > high)
            return tx(QT_TRANSLATE_NOOP("LevelTrigger", "Low Value Should be Less than High Value "));
    }
    // For multiple capture, the file size must be accepted by byteLimit. Otherwise the duration
    // needs a total above zero: 0:0:0 fails and 0:0:1 passes.
    if (multipleRadio->isChecked()) {
        double bytes = 0;
        if (fileSizeRadio->isChecked() ? !TriggerValues::byteLimit(fileSizeEdit->text(), &bytes)
                                       : durationHourCombo->currentIndex() + durationMinCombo->currentIndex()
                                                 + durationSecCombo->currentIndex()
                                             <= 0)
            return invalid;
    }
    return QString();
}

// When the position lies outside the offered signals, the group keeps a default signal entry. The
// texts are always copied so the comment lines show what was typed.
TriggerGroupValue TriggerDialog::readGroup(const Group &g) const
{
    TriggerGroupValue v;
    const int position = g.signal->currentIndex();
    if (position >= 0 && position < offeredSignals.size())
        v.signal = offeredSignals.at(position);
    v.type = g.type->currentIndex();
    v.signalText = g.signal->currentText();
    v.lowText = g.low->text();
    v.highText = g.high->text();
    // Numbers are parsed only for analog signals and only for the fields the edge type uses. The
    // others keep the defaults of TriggerGroupValue.
    if (v.signal.kind == 0) {
        if (v.type != 1)
            TriggerValues::readNumber(v.lowText, &v.low);
        if (v.type != 0)
            TriggerValues::readNumber(v.highText, &v.high);
    }
    return v;
}

TriggerValue TriggerDialog::readValue() const
{
    TriggerValue v;
    v.kind = m_kind;
    v.interface = modeCombo->currentIndex();
    // value() gives an empty record when the unit index is out of range, for example -1 for an
    // empty unit list.
    v.unit = offeredUnits.value(unitCombo->currentIndex());
    v.modeText = modeCombo->currentText();
    v.unitText = unitCombo->currentText();
    v.a = readGroup(m_groups.value(0));
    if (m_groups.size() > 1)
        v.b = readGroup(m_groups.at(1));
    // readOwn lets a subclass add its own settings before the capture settings are read.
    readOwn(v);
    v.beforeMin = beforeMinCombo->currentIndex();
    v.beforeSec = beforeSecCombo->currentIndex();
    v.afterMin = afterMinCombo->currentIndex();
    v.afterSec = afterSecCombo->currentIndex();
    v.multiple = multipleRadio->isChecked();
    v.bySize = fileSizeRadio->isChecked();
    v.fileSizeText = fileSizeEdit->text();
    // A byte limit is computed only when multiple capture by size is chosen.
    if (v.multiple && v.bySize)
        TriggerValues::byteLimit(v.fileSizeText, &v.maxBytes);
    v.durationHour = durationHourCombo->currentIndex();
    v.durationMin = durationMinCombo->currentIndex();
    v.durationSec = durationSecCombo->currentIndex();
    return v;
}

// The order is: check, read, build the comment lines, store, snapshot, report. On failure a
// message is shown and the earlier confirmed value and snapshot stay unchanged.
bool TriggerDialog::confirmRoutine()
{
    const QString error = checkValues();
    if (!error.isEmpty()) {
        VxPrompt::instance().message(nullptr, QMessageBox::Information, tx(QT_TRANSLATE_NOOP("LevelTrigger", "Error")),
                                     error, QMessageBox::Ok);
        return false;
    }
    m_confirmed = readValue();
    m_confirmed.comments = commentLines(m_confirmed);
    triggerComments = m_confirmed.comments;
    m_hasConfirmed = true;
    // The snapshot is taken only after a successful confirmation, so a later failed close returns
    // to exactly these settings.
    takeSnapshot();
    // The status is 0 when the confirmed value is complete and 1 otherwise.
    emit vxUISigChangeTriggerstatus(m_confirmed.complete() ? 0 : 1);
    return true;
}

void TriggerDialog::vxUISlotConfirmBtnClicked()
{
    if (confirmRoutine())
        done(QDialog::Accepted);
}

void TriggerDialog::closeEvent(QCloseEvent *event)
{
    // Closing confirms; after a failed check the widgets go back to the last
    // confirmed settings and the dialog closes without a report.
    if (confirmRoutine()) {
        done(QDialog::Accepted);
    } else {
        restoreSnapshot();
        done(QDialog::Rejected);
    }
    event->accept();
}

// Values are keyed by widget pointer and cover every child list, field and radio button, including
// the ones a subclass adds.
void TriggerDialog::takeSnapshot()
{
    m_snapshot.clear();
    for (QComboBox *c : findChildren<QComboBox *>())
        m_snapshot.insert(c, c->currentIndex());
    for (QLineEdit *e : findChildren<QLineEdit *>())
        m_snapshot.insert(e, e->text());
    for (QRadioButton *r : findChildren<QRadioButton *>())
        m_snapshot.insert(r, r->isChecked());
}

void TriggerDialog::restoreSnapshot()
{
    // An empty snapshot means nothing was ever confirmed, so the widgets are left as they are.
    if (m_snapshot.isEmpty())
        return;
    // Interface and unit first: their changes refill the signal lists, whose
    // positions are set after them.
    modeCombo->setCurrentIndex(m_snapshot.value(modeCombo).toInt());
    unitCombo->setCurrentIndex(m_snapshot.value(unitCombo).toInt());
    for (QComboBox *c : findChildren<QComboBox *>()) {
        if (c != modeCombo && c != unitCombo && m_snapshot.contains(c))
            c->setCurrentIndex(m_snapshot.value(c).toInt());
    }
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        if (m_snapshot.contains(e))
            e->setText(m_snapshot.value(e).toString());
    }
    for (QRadioButton *r : findChildren<QRadioButton *>()) {
        if (m_snapshot.contains(r))
            r->setChecked(m_snapshot.value(r).toBool());
    }
    // setChecked does not emit clicked, which is what these slots are connected to. They are
    // therefore called directly to restore the panel, the sizes and the enabled limits.
    if (multipleRadio->isChecked())
        vxUISlotMultipleRBClicked();
    else
        vxUISlotSingleRBClicked();
    if (fileSizeRadio->isChecked())
        vxUISlotfileSizeLblClicked();
    else
        vxUISlotmaxDurationLblClicked();
    // Field enabling is recomputed from the restored signal and edge positions.
    refreshFieldStates();
}

// ------------------------------------------------------------ comment lines

QStringList TriggerDialog::groupLines(const Group &g, const TriggerGroupValue &v, const QString &valueJoin) const
{
    QStringList lines;
    lines << g.signalLabel->text() + QLatin1Char(':') + v.signalText;
    lines << g.typeLabel->text() + QLatin1Char(':') + g.type->itemText(v.type);
    const QString low = g.valueLabel->text() + valueJoin + g.lowLabel->text() + QLatin1Char(':') + v.lowText;
    const QString high = g.valueLabel->text() + valueJoin + g.highLabel->text() + QLatin1Char(':') + v.highText;
    if (v.type == 0)
        lines << low;
    else if (v.type == 1)
        lines << high;
    else
        lines << low << high;
    return lines;
}

// A before time of 1 minute 30 seconds gives the "Before Time" text followed by "(MM:SS):-1:30".
QStringList TriggerDialog::captureLines(const TriggerValue &v) const
{
    const QString mmss = QStringLiteral("(MM:SS):-");
    QStringList lines;
    lines << beforeLabel->text() + mmss + QString::number(v.beforeMin) + QLatin1Char(':') + QString::number(v.beforeSec);
    lines << afterLabel->text() + mmss + QString::number(v.afterMin) + QLatin1Char(':') + QString::number(v.afterSec);
    if (!v.multiple) {
        lines << singleRadio->text();
        return lines;
    }
    // Multiple capture adds one limit line, for example the file-size text with ":2MB", or the
    // duration text with "(HH:MM:SS):-1:0:0".
    lines << multipleRadio->text();
    if (v.bySize)
        lines << fileSizeRadio->text() + QLatin1Char(':') + v.fileSizeText + megabyteLabel->text();
    else
        lines << durationRadio->text() + QStringLiteral("(HH:MM:SS):-") + QString::number(v.durationHour)
                     + QLatin1Char(':') + QString::number(v.durationMin) + QLatin1Char(':')
                     + QString::number(v.durationSec);
    return lines;
}

void TriggerDialog::updateComments()
{
    // Only confirmed settings are described; edits since then are not.
    if (!m_hasConfirmed)
        return;
    m_confirmed.comments = commentLines(m_confirmed);
    triggerComments = m_confirmed.comments;
}

void TriggerDialog::onLangTranslation(int)
{
    // The labels are translated before the comment lines are rebuilt, because those lines embed
    // the labels' texts.
    for (const auto &t : qAsConst(m_texts))
        applyText(t.first, t.second);
    for (const Group &g : qAsConst(m_groups)) {
        // The type items are replaced by position, in the order of kTypes.
        for (int i = 0; i < 3; ++i)
            g.type->setItemText(i, tx(kTypes[i]));
    }
    updateComments();
}
