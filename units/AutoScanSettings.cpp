// The auto-scan settings dialog: form, port checklists, the checks of Start
// Scan and the three request records.

#include "AutoScanSettings.h"

#include "UnitEntries.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "VxPrompt.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSet>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTreeView>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// Default style for blueLabel; a caller that passes its own style replaces this one entirely
// rather than adding to it.
const char *const kBlueLabel = "color:#065daa;border-width:0px;border-radius:0px";
const char *const kIpFieldStyle = "background-color:white;border-style:solid;  border-width:1px;border-color: gray";
// Indexed by the same group number as m_groups, so 0 is RS232 and 1 is RS485; each name prefixes
// the object names of that group's widgets, for example "rs485BaudComboBox".
const char *const kGroupNames[2] = {"rs232", "rs485"};
// Captions of the three columns built by the constructor's loop; index 2 is the TCP/IP column,
// which has no entry in kGroupNames or m_groups.
const char *const kCaptions[3] = {"RS232", "RS485", "TCP/IP"};
// Inclusive bounds that expandUnits checks on single ids and on both ends of a range, so 255 is
// accepted while 0 and 256 are not.
constexpr int kMinUnitId = 1;
constexpr int kMaxUnitId = 255;

// Creates an empty label with the given font and style; most labels get their text later from
// retranslate, the column captions directly.
QLabel *blueLabel(QWidget *parent, const QFont &font, const char *style = kBlueLabel)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

// The field starts with UnitEntries::noAddressMark() as its text and gets a validator from
// UnitEntries parented to the field; startIp, endIp and onStartScanClicked read the text back
// through UnitEntries::plainIpAddress.
QLineEdit *ipField(QWidget *parent, const char *name, const QFont &font)
{
    auto *field = new QLineEdit(UnitEntries::noAddressMark(), parent);
    field->setObjectName(QLatin1String(name));
    field->setFont(font);
    field->setStyleSheet(QLatin1String(kIpFieldStyle));
    field->setValidator(UnitEntries::ipAddressValidator(field));
    return field;
}

// Builds a combo box of entries with entry current selected under the given object name, so both
// serial groups get lists with the same entries but distinct names.
QComboBox *choiceList(QWidget *parent, const QString &name, const QStringList &entries, int current,
                      const QFont &font)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentIndex(current);
    list->setFont(font);
    // QStyleFactory::create returns null when no style of that name is available, and the list
    // then keeps the application style; setStyle does not take ownership, so parenting the style
    // to the list ties its lifetime to the list.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("fusion"))) {
        style->setParent(list);
        list->setStyle(style);
    }
    return list;
}

} // namespace

// Lays out a fixed-size frame holding a header, three group columns (two serial, one TCP/IP), a
// separator and the button row; retranslate, called only after all of them exist, gives the labels
// and buttons their text.
AutoScanSettings::AutoScanSettings(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
    , m_font11(QStringLiteral("Arial"), 11)
{
    setFont(m_font9);
    auto *frame = new QFrame(this);
    frame->setFixedSize(750, 470);
    frame->setStyleSheet(QStringLiteral("border-style:solid;  border-width:1px;border-color: gray"));
    fillWithPanel(frame);
    auto *column = new QVBoxLayout(frame);

    auto *header = new QWidget(frame);
    header->setStyleSheet(QStringLiteral("background-color:transparent; border:0px"));
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerRow = new QHBoxLayout(header);
    auto *image = new QLabel(header);
    image->setPixmap(QPixmap(QStringLiteral(":/scanconfigure.png")));
    image->setStyleSheet(QStringLiteral("border-color:none;border-width:0px"));
    headerRow->addWidget(image);
    headerRow->addSpacing(2);
    m_title = blueLabel(header, m_font11,
                        "background-color:transparent;color:#367bb9;font-weight:530;border-width:0px;");
    headerRow->addWidget(m_title, 1);
    column->addWidget(header);

    auto *groups = new QHBoxLayout;
    groups->setSpacing(1);
    groups->setContentsMargins(1, 1, 1, 1);
    // Passes 0 and 1 build m_groups[0] and m_groups[1]; pass 2 builds the TCP/IP column with the
    // start and end address fields.
    for (int i = 0; i < 3; ++i) {
        auto *groupColumn = new QVBoxLayout;
        QLabel *caption = blueLabel(frame, m_font9Bold,
                                    "background-color:transparent;color:#636363;border-width:0px; border-radius:0px");
        caption->setText(QLatin1String(kCaptions[i]));
        groupColumn->addWidget(caption);
        if (i < 2) {
            groupColumn->addWidget(buildSerialGroup(frame, i));
        } else {
            auto *ipGroup = new QWidget(frame);
            ipGroup->setFixedSize(150, 300);
            ipGroup->setStyleSheet(QLatin1String(kIpFieldStyle));
            auto *ipColumn = new QVBoxLayout(ipGroup);
            // The equal spacings of 65 above and below keep the two address fields in the middle
            // of the fixed 300-pixel-high box.
            ipColumn->addSpacing(65);
            m_startIpLabel = blueLabel(ipGroup, m_font9, "color:#065daa;border-width:0px");
            m_startIp = ipField(ipGroup, "startIpEdit", m_font9);
            m_endIpLabel = blueLabel(ipGroup, m_font9, "color:#065daa;border-width:0px");
            m_endIp = ipField(ipGroup, "endIpEdit", m_font9);
            ipColumn->addWidget(m_startIpLabel);
            ipColumn->addWidget(m_startIp);
            ipColumn->addSpacing(10);
            ipColumn->addWidget(m_endIpLabel);
            ipColumn->addWidget(m_endIp);
            ipColumn->addSpacing(65);
            groupColumn->addWidget(ipGroup);
        }
        groups->addLayout(groupColumn);
    }
    column->addLayout(groups);
    column->addWidget(separatorLine(frame, QStringLiteral("border:0px;border-radius:0px")));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_startButton = new VXButton(QStringLiteral("Start Scan"), frame);
    m_startButton->setObjectName(QStringLiteral("startScanButton"));
    m_startButton->setDefault(true);
    buttons->addWidget(m_startButton);
    buttons->addSpacing(5);
    m_cancelButton = new VXButton(QStringLiteral("Cancel"), frame);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(10);
    column->addLayout(buttons);

    // Must stay after all widgets are built, since retranslate writes through every label and
    // button pointer.
    retranslate();
    connect(m_startButton, &QPushButton::clicked, this, &AutoScanSettings::onStartScanClicked);
    // Cancel closes the dialog without emitting vxUISigStartScanClicked.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// Fills m_groups[group] with its widgets and returns the box holding them; the port model is
// parented to the dialog, not to the box, and starts with no rows and one column until
// vxUIAppendPorts or fillPortModel adds rows.
QWidget *AutoScanSettings::buildSerialGroup(QWidget *parent, int group)
{
    SerialGroup &g = m_groups[group];
    const QString prefix = QLatin1String(kGroupNames[group]);
    auto *box = new QWidget(parent);
    box->setFixedSize(250, 300);
    auto *column = new QVBoxLayout(box);

    g.portsLabel = blueLabel(box, m_font9);
    g.ports = new QStandardItemModel(0, 1, this);
    g.view = new QTreeView(box);
    g.view->setObjectName(prefix + QStringLiteral("PortView"));
    g.view->setHeaderHidden(true);
    g.view->setModel(g.ports);
    g.view->setStyleSheet(QStringLiteral("border-radius:1px;border-width:1px;border-color:gray"));
    g.baudLabel = blueLabel(box, m_font9);
    g.baud = choiceList(box, prefix + QStringLiteral("BaudComboBox"), UnitEntries::baudRates(),
                        UnitEntries::defaultBaudIndex, m_font9);
    g.parityLabel = blueLabel(box, m_font9);
    g.parity = choiceList(box, prefix + QStringLiteral("ParityComboBox"), UnitEntries::frameFormats(),
                          UnitEntries::defaultFrameIndex, m_font9);
    g.unitsLabel = blueLabel(box, m_font9);
    g.units = new QLineEdit(QStringLiteral("1"), box);
    g.units->setObjectName(prefix + QStringLiteral("UnitsEdit"));
    g.units->setFont(m_font9);
    g.units->setStyleSheet(
        QStringLiteral("background-color:white;border-radius:1px;border-width:1px;border-color:gray"));
    // The pattern accepts a run of numbers, commas and "a-b" ranges such as "1-5,7"; it checks
    // neither the 1-255 bounds nor that a range rises, so "9-3" passes here and is refused by
    // expandUnits, and a partly typed "7-" can also remain in the field.
    g.units->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^((([0-9]+)-([0-9]+))|[,]|[0-9]+)+$")), g.units));

    for (QWidget *w : std::initializer_list<QWidget *>{g.portsLabel, g.view, g.baudLabel, g.baud, g.parityLabel,
                                                        g.parity, g.unitsLabel, g.units})
        column->addWidget(w);
    return box;
}

void AutoScanSettings::setIndexInRange(QComboBox *list, int index)
{
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

// Group 0 is RS232 and group 1 RS485 throughout these accessors; the index setters go through
// setIndexInRange, while the unit setters put the text in as given, since QLineEdit::setText does
// not run the validator.
void AutoScanSettings::setRs232BaudIndex(int index) { setIndexInRange(m_groups[0].baud, index); }
int AutoScanSettings::rs232BaudIndex() const { return m_groups[0].baud->currentIndex(); }
void AutoScanSettings::setRs232ParityIndex(int index) { setIndexInRange(m_groups[0].parity, index); }
int AutoScanSettings::rs232ParityIndex() const { return m_groups[0].parity->currentIndex(); }
void AutoScanSettings::setRs232Units(const QString &units) { m_groups[0].units->setText(units); }
QString AutoScanSettings::rs232Units() const { return m_groups[0].units->text(); }
void AutoScanSettings::setRs485BaudIndex(int index) { setIndexInRange(m_groups[1].baud, index); }
int AutoScanSettings::rs485BaudIndex() const { return m_groups[1].baud->currentIndex(); }
void AutoScanSettings::setRs485ParityIndex(int index) { setIndexInRange(m_groups[1].parity, index); }
int AutoScanSettings::rs485ParityIndex() const { return m_groups[1].parity->currentIndex(); }
void AutoScanSettings::setRs485Units(const QString &units) { m_groups[1].units->setText(units); }
QString AutoScanSettings::rs485Units() const { return m_groups[1].units->text(); }
void AutoScanSettings::setStartIp(const QString &address) { m_startIp->setText(address); }
void AutoScanSettings::setEndIp(const QString &address) { m_endIp->setText(address); }

// Falls back to the raw field text when UnitEntries::plainIpAddress gives an empty string; endIp
// works the same way on the end field.
QString AutoScanSettings::startIp() const
{
    const QString plain = UnitEntries::plainIpAddress(m_startIp->text());
    return plain.isEmpty() ? m_startIp->text() : plain;
}

QString AutoScanSettings::endIp() const
{
    const QString plain = UnitEntries::plainIpAddress(m_endIp->text());
    return plain.isEmpty() ? m_endIp->text() : plain;
}

// Each model gets its own item because a QStandardItemModel takes ownership of the items appended
// to it; adding to both keeps the two checklists alike row for row, which vxUIAppendPorts relies
// on when it removes rows by index.
void AutoScanSettings::appendPortRow(const QString &name)
{
    for (SerialGroup &g : m_groups) {
        auto *row = new QStandardItem(name);
        row->setEditable(false);
        row->setCheckable(true);
        row->setCheckState(Qt::Unchecked);
        g.ports->appendRow(row);
    }
}

// Appends every entry of m_availablePorts to both checklists without looking for rows already
// there; the count returned is that of the available ports, not of rows in the models.
int AutoScanSettings::fillPortModel()
{
    for (const QString &name : qAsConst(m_availablePorts))
        appendPortRow(name);
    return m_availablePorts.size();
}

// m_availablePorts is refilled before either list is touched, and only the RS232 model is searched
// and scanned because both models hold the same names in the same rows. Example: rows COM1, COM2,
// COM3 with COM1, COM3, COM4 available get COM4 appended, then COM2 removed from both, leaving
// COM1, COM3, COM4 with the ticks of COM1 and COM3 kept.
void AutoScanSettings::vxUIAppendPorts()
{
    m_availablePorts.clear();
    VxCommModbusMaster::VxCommGetAvailablePorts(&m_availablePorts);
    QStandardItemModel *rs232 = m_groups[0].ports;
    if (rs232->rowCount() == 0) {
        fillPortModel();
        return;
    }
    for (const QString &name : qAsConst(m_availablePorts)) {
        if (rs232->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            appendPortRow(name);
    }
    // row advances only past a kept row; after a removal the next row has moved into the same
    // index, so advancing would skip it.
    for (int row = 0; row < rs232->rowCount();) {
        if (m_availablePorts.contains(rs232->item(row)->text())) {
            ++row;
            continue;
        }
        for (SerialGroup &g : m_groups)
            g.ports->removeRow(row);
    }
}

// Ticks the first row whose text matches exactly and stops; a name not in the list changes
// nothing, and other rows keep their state.
void AutoScanSettings::tickPort(QStandardItemModel *model, const QString &port)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row)->text() == port) {
            model->item(row)->setCheckState(Qt::Checked);
            return;
        }
    }
}

void AutoScanSettings::rs232CheckPorts(const QString &port) { tickPort(m_groups[0].ports, port); }
void AutoScanSettings::rs485CheckPorts(const QString &port) { tickPort(m_groups[1].ports, port); }

// Returns the names in row order; onStartScanClicked stores the result as each group's selected
// list.
QStringList AutoScanSettings::tickedPorts(const QStandardItemModel *model)
{
    QStringList ticked;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Partly ticked counts as ticked.
        if (model->item(row)->data(Qt::CheckStateRole).toInt() != 0)
            ticked << model->item(row)->text();
    }
    return ticked;
}

// Splits on commas, then each part on "-": one field is a single id, two a range, more a malformed
// part. Example: "3,1-4" gives 3, 1, 2, 4, the repeated 3 dropped and first appearance deciding
// the order. On any error it sets *message and returns an empty list, so callers test the message;
// a text of only commas yields no ids and no message.
QStringList AutoScanSettings::expandUnits(const QString &text, const QString &outOfRange, QString *message)
{
    QStringList ids;
    QSet<int> seen;
    const auto add = [&](int id) {
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << QString::number(id);
        }
    };
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QStringList fields = part.split(QLatin1Char('-'));
        if (fields.size() == 1) {
            // Empty parts, as from "1,,2" or a trailing comma, are skipped instead of refused.
            if (part.isEmpty())
                continue;
            // toInt gives 0 for text that is not a number or does not fit an int, so such a part
            // fails the range check below.
            const int id = part.toInt();
            if (id < kMinUnitId || id > kMaxUnitId) {
                *message = outOfRange;
                return {};
            }
            add(id);
        } else if (fields.size() == 2) {
            const int first = fields[0].toInt();
            const int last = fields[1].toInt();
            // An equal or falling range is refused, so one id must be written alone: "5-5" fails
            // here, and so does "7-", whose empty end reads as 0.
            if (first >= last) {
                *message = tr("Please provide valid unit range");
                return {};
            }
            // With first below last, checking the lower bound on first and the upper on last
            // covers every id of the range; "0-3" and "250-300" are out of range.
            if (first < kMinUnitId || last > kMaxUnitId) {
                *message = outOfRange;
                return {};
            }
            for (int id = first; id <= last; ++id)
                add(id);
        } else {
            *message = tr("Please provide valid unit range");
            return {};
        }
    }
    // The empty message is what tells the caller the text was valid.
    message->clear();
    return ids;
}

// Shows the message in an information box; callers return right after, so the dialog stays open
// with the input unchanged.
void AutoScanSettings::refuse(const QString &message)
{
    VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"), message, QMessageBox::Ok);
}

// Runs its checks in a fixed order (TCP/IP range, something to scan, units present, units valid,
// no port in both groups); the first failing one shows its message and returns without emitting.
// Each group's selected list is refreshed first, even when the request is then refused.
void AutoScanSettings::onStartScanClicked()
{
    for (SerialGroup &g : m_groups)
        g.selected = tickedPorts(g.ports);
    SerialGroup &rs232 = m_groups[0];
    SerialGroup &rs485 = m_groups[1];

    const QString startText = m_startIp->text();
    const QString endText = m_endIp->text();
    const QString start = UnitEntries::plainIpAddress(startText);
    const QString end = UnitEntries::plainIpAddress(endText);
    // The range is checked when either field has text: both must give a non-empty plain form,
    // share the first three parts, and the start's last part must not exceed the end's, so
    // a.b.c.10 to a.b.c.20 passes while a.b.c.20 to a.b.c.10 and a.b.c.x to a.b.d.y are refused.
    // The order of the || tests keeps the part comparison from running unless both plain forms are
    // non-empty.
    if (!startText.isEmpty() || !endText.isEmpty()) {
        const QStringList s = start.split(QLatin1Char('.'));
        const QStringList e = end.split(QLatin1Char('.'));
        if (start.isEmpty() || end.isEmpty() || s.mid(0, 3) != e.mid(0, 3) || s[3].toInt() > e[3].toInt()) {
            refuse(tr("Please provide valid TCP/IP range"));
            return;
        }
    }
    // A request needs a ticked port in either serial group or text in both address fields.
    if (rs232.selected.isEmpty() && rs485.selected.isEmpty() && (startText.isEmpty() || endText.isEmpty())) {
        refuse(tr("Please provide required information"));
        return;
    }
    // Only a group with ticked ports needs a units text; the units of an unticked group are never
    // read.
    for (const SerialGroup &g : m_groups) {
        if (!g.selected.isEmpty() && g.units->text().isEmpty()) {
            refuse(tr("Please provide unit range"));
            return;
        }
    }
    const QString outOfRange[2] = {tr("Invalid Unit Number on RS232 interface: Unit range is 1-255"),
                                   tr("Invalid Unit Number on RS485 interface: Unit range is 1-255")};
    QStringList units[2];
    // An unticked group is skipped, so its entry in units stays empty and goes into its record as
    // an empty list.
    for (int i = 0; i < 2; ++i) {
        if (m_groups[i].selected.isEmpty())
            continue;
        QString message;
        units[i] = expandUnits(m_groups[i].units->text(), outOfRange[i], &message);
        if (!message.isEmpty()) {
            refuse(message);
            return;
        }
    }
    // Ports compare by exact name; one port ticked in both groups is enough to refuse the whole
    // request.
    for (const QString &port : qAsConst(rs232.selected)) {
        if (rs485.selected.contains(port)) {
            refuse(tr("Duplicate configuration in RS232 and RS485"));
            return;
        }
    }

    // The records carry the displayed baud and parity texts rather than their indexes, with the
    // expanded unit ids as decimal strings.
    const rs232InfoForAutoScan rs232Info{rs232.selected, rs232.baud->currentText(), rs232.parity->currentText(),
                                         units[0]};
    const rs485InfoForAutoScan rs485Info{rs485.selected, rs485.baud->currentText(), rs485.parity->currentText(),
                                         units[1]};
    // Addresses travel in plain decimal; an empty field stays empty.
    const ethernetInfoForAutoScan ethernet{start, end};
    // Emitted before close(), so receivers on a direct connection handle the request while the
    // dialog is still open.
    emit vxUISigStartScanClicked(rs232Info, rs485Info, ethernet);
    close();
}

// The language number is ignored; all texts are looked up again through tr.
void AutoScanSettings::onLangTranslation(int) { retranslate(); }

// Resets the text of every label and button the constructor built, and the window title; the
// constructor calls it once and onLangTranslation on each language change.
void AutoScanSettings::retranslate()
{
    m_title->setText(tr("Auto Scan Settings"));
    m_cancelButton->setText(tr("Cancel"));
    m_startButton->setText(tr("Start Scan"));
    for (SerialGroup &g : m_groups) {
        g.portsLabel->setText(tr("Ports"));
        g.baudLabel->setText(tr("Baudrate"));
        g.parityLabel->setText(tr("Parity"));
        g.unitsLabel->setText(tr("Units"));
    }
    m_startIpLabel->setText(tr("Start IP:"));
    m_endIpLabel->setText(tr("End IP:"));
    setWindowTitle(tr("Settings"));
}
