// The unit-details panel: showing a unit by its kind, the link and remove
// requests, and the relays to and from the add-unit page.

#include "Connect.h"

#include "VXButton.h"
#include "addunit.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// Styles for the caption labels, the value boxes and the two transparent blocks that hold them.
const char *const kCaptionStyle = "background-color:transparent;color:#636363;border-width:0px";
const char *const kValueStyle = "background-color:#fdfcfc;color:#636363; border-radius:2px; border-style:outset; "
                                "border-width:1px; border-style:solid";
const char *const kBlockStyle = "background-color:transparent;border-width:0px";

// Last component of a path written with "/" or "\" separators.
QString lastPathComponent(const QString &path)
{
    // lastIndexOf gives -1 when a separator is absent, so with neither present mid(0) returns the
    // whole text; "dir\sub/file.csv" yields "file.csv".
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

// Builds a hidden details panel whose body holds a serial block and a TCP/IP block, both hidden
// until vxUISlotDisplayUnitDetails shows the one matching the unit, beside an info area with size,
// software version, CSV file and the link and Remove buttons; the add-unit page is created here
// and its signals relayed.
Connect::Connect(QWidget *parent)
    : QDialog(parent)
    , m_font11(QStringLiteral("Arial"), 11)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font7(QStringLiteral("Arial"), 7)
{
    m_addUnit = new addunit(this);

    auto *row = new QHBoxLayout(this);
    m_details = new QWidget(this);
    m_details->setObjectName(QStringLiteral("unitDetails"));
    m_details->setFixedSize(650, 230);
    m_details->setStyleSheet(QStringLiteral(
        "background-color:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #fdfcfc, stop: 1 #d0d0d0);"
        "border-style:solid;border-width:2px;border-color:#b9baba;border-radius:10px"));
    m_details->hide();
    row->addWidget(m_details);

    auto *column = new QVBoxLayout(m_details);
    m_title = new QLabel(m_details);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setFont(m_font11);
    m_title->setStyleSheet(
        QStringLiteral("background-color:transparent;color:#367bb9;font-weight:530;border-width:0px"));
    column->addWidget(m_title);

    auto *body = new QHBoxLayout;
    m_serialBlock = new QWidget(m_details);
    m_serialBlock->setObjectName(QStringLiteral("serialBlock"));
    m_serialBlock->setFixedSize(180, 150);
    m_serialBlock->setStyleSheet(QLatin1String(kBlockStyle));
    auto *serialGrid = new QGridLayout(m_serialBlock);
    // Pointers to the member pointers let one loop create and store the four caption and value
    // pairs; grid row i holds unit, port, baud rate and parity in that order.
    QLabel **serialCaptions[] = {&m_unitCaption, &m_portCaption, &m_baudCaption, &m_parityCaption};
    QLabel **serialValues[] = {&m_unitValue, &m_portValue, &m_baudValue, &m_parityValue};
    const char *const serialNames[] = {"unitValue", "portValue", "baudValue", "parityValue"};
    for (int i = 0; i < 4; ++i) {
        *serialCaptions[i] = caption(m_serialBlock, 60);
        *serialValues[i] = valueBox(m_serialBlock, serialNames[i], 100);
        serialGrid->addWidget(*serialCaptions[i], i, 0);
        serialGrid->addWidget(*serialValues[i], i, 1);
    }
    m_serialBlock->hide();
    body->addWidget(m_serialBlock);

    m_tcpIpBlock = new QWidget(m_details);
    m_tcpIpBlock->setObjectName(QStringLiteral("tcpIpBlock"));
    m_tcpIpBlock->setFixedSize(180, 150);
    m_tcpIpBlock->setStyleSheet(QLatin1String(kBlockStyle));
    auto *ipGrid = new QGridLayout(m_tcpIpBlock);
    m_ipCaption = caption(m_tcpIpBlock, 60);
    m_ipValue = valueBox(m_tcpIpBlock, "ipValue", 100);
    ipGrid->addWidget(m_ipCaption, 0, 0);
    ipGrid->addWidget(m_ipValue, 0, 1);
    m_tcpIpBlock->hide();
    body->addWidget(m_tcpIpBlock);
    body->addSpacing(20);

    auto *info = new QWidget(m_details);
    info->setStyleSheet(QStringLiteral("background-color:white;border-radius:5px"));
    info->setFixedHeight(130);
    auto *infoColumn = new QVBoxLayout(info);
    auto *infoGrid = new QGridLayout;
    m_sizeCaption = caption(info, 60);
    m_swCaption = caption(info, 130);
    m_csvCaption = caption(info, 130);
    m_sizeValue = valueBox(info, "sizeValue", 130);
    m_swValue = valueBox(info, "swVersionValue", 130);
    m_csvValue = valueBox(info, "csvValue", 130);
    QLabel *infoCaptions[] = {m_sizeCaption, m_swCaption, m_csvCaption};
    QLabel *infoValues[] = {m_sizeValue, m_swValue, m_csvValue};
    for (int i = 0; i < 3; ++i) {
        infoCaptions[i]->setWordWrap(true);
        infoGrid->addWidget(infoCaptions[i], 0, i);
        infoGrid->addWidget(infoValues[i], 1, i);
    }
    infoColumn->addLayout(infoGrid);
    auto *buttons = new QHBoxLayout;
    // Empty captions sized like the buttons that follow them in the row;
    // vxUISlotDisplayUnitDetails shows or hides the second one.
    m_placeholder1 = caption(info, 120);
    m_placeholder1->setFixedSize(120, 25);
    m_placeholder2 = caption(info, 120);
    m_placeholder2->setFixedSize(120, 25);
    m_linkButton = new VXButton(QStringLiteral("Disconnect"), info);
    m_linkButton->setObjectName(QStringLiteral("linkButton"));
    m_linkButton->setFixedSize(120, 25);
    m_removeButton = new VXButton(QStringLiteral("Remove"), info);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_removeButton->setFixedSize(120, 25);
    for (QWidget *w : std::initializer_list<QWidget *>{m_placeholder1, m_placeholder2, m_linkButton, m_removeButton})
        buttons->addWidget(w);
    infoColumn->addLayout(buttons);
    body->addWidget(info);
    column->addLayout(body);

    m_linkButton->setText(tr("Disconnect"));
    // Sets every caption, the title and the link text, the latter chosen from m_linkShowsConnect;
    // it must follow creation of all labels it writes to.
    onLangTranslation(0);

    connect(m_linkButton, &QPushButton::clicked, this, &Connect::onDataFileSelectClicked);
    connect(m_removeButton, &QPushButton::clicked, this, &Connect::onRemoveBtnClicked);
    // The add-unit page's requests are forwarded as this panel's own signals; its closing may
    // bring the details back, and language changes reach it through langTranslation.
    connect(m_addUnit, &addunit::vxUISigAddUnitClicked, this, &Connect::vxUISigAddUnitClicked);
    connect(m_addUnit, &addunit::vxUISigAddPorts, this, &Connect::vxUISigAddPorts);
    connect(m_addUnit, &addunit::addunitclosed, this, &Connect::onAddunitsClosed);
    connect(this, &Connect::langTranslation, m_addUnit, &addunit::onLangTranslation);
}

// m_addUnit is also a child of this dialog; deleting it first removes it from the child list, so
// the dialog does not delete it again.
Connect::~Connect()
{
    delete m_addUnit;
    qDebug() << "ENETERD IN CONNECT DESTRUCTOR";
}

// Captions are 30 pixels high at 9 point; value boxes from valueBox are 20 high at 7 point, both
// at the given width.
QLabel *Connect::caption(QWidget *parent, int width)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(width, 30);
    label->setFont(m_font9);
    label->setStyleSheet(QLatin1String(kCaptionStyle));
    return label;
}

QLabel *Connect::valueBox(QWidget *parent, const char *objectName, int width)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFixedSize(width, 20);
    label->setFont(m_font7);
    label->setStyleSheet(QLatin1String(kValueStyle));
    return label;
}

void Connect::hideUnitDetails() { m_details->hide(); }

// Showing the details also makes the link button the default one, which keyPressEvent requires
// before Enter clicks it.
void Connect::setUnitDetailsVisible(bool visible)
{
    m_details->setVisible(visible);
    if (visible)
        m_linkButton->setDefault(true);
}

// m_linkShowsConnect is true only when text equals tr("Connect") in the current language; any
// other text is redrawn as Disconnect on the next language change.
void Connect::setConnectButtonText(const QString &text)
{
    // Kept as a state: after a language change the shown text is in the old language.
    m_linkShowsConnect = text == tr("Connect");
    m_linkButton->setText(text);
}
void Connect::setConnectButtonDisabled(bool disabled) { m_linkButton->setDisabled(disabled); }
void Connect::setAddUnitVisible(bool visible) { m_addUnit->vxUISetVisible(visible); }
void Connect::setAddUnitConnectEnabled(bool enabled) { m_addUnit->vxUISetConnectEnabled(enabled); }
void Connect::setAddUnitCancelEnabled(bool enabled) { m_addUnit->vxUISetCancelEnabled(enabled); }
void Connect::setAddUnitIpAddress(const QString &address) { m_addUnit->vxUISetIpAddress(address); }
QString Connect::addUnitIpAddress() const { return m_addUnit->vxUIIpAddress(); }
void Connect::setAddUnitPortList(const QStringList &ports, bool clear) { m_addUnit->vxUISetPortList(ports, clear); }

// The state names the unit's current link: "connect" makes the button offer Disconnect, and any
// other value, an empty one included, makes it offer Connect; the choice is kept so
// onLangTranslation can redo the text.
void Connect::setLinkButtonText(const QString &state)
{
    m_linkShowsConnect = state != QLatin1String("connect");
    m_linkButton->setText(m_linkShowsConnect ? tr("Connect") : tr("Disconnect"));
}

// Reads fields by position: 0 unit, 1 size, 2 link state, 3 interface, 4 port, 5 baud rate, 6
// parity, 7 IP address, 8 CSV path, 11 software version. QList::value gives an empty string for a
// missing position, so a short list blanks fields instead of failing.
void Connect::vxUISlotDisplayUnitDetails(QStringList unitInfo)
{
    m_linkButton->setDefault(true);
    m_unitInfo = unitInfo;
    m_details->show();
    m_unitShown = true;
    m_removeButton->setEnabled(true);

    const auto entry = [&unitInfo](int i) { return unitInfo.value(i); };
    m_csvValue->setText(lastPathComponent(entry(8)));
    m_sizeValue->setText(entry(1));
    m_swValue->setText(entry(11));

    // "RS232" and "RS485" show the serial block and "TCPIP" the address block; any other interface
    // text is taken as a file unit, whose serial block is shown with every value emptied.
    const QString interface = entry(3);
    if (interface == QLatin1String("RS232") || interface == QLatin1String("RS485")) {
        m_unitValue->setText(entry(0));
        m_portValue->setText(entry(4));
        m_baudValue->setText(entry(5));
        m_parityValue->setText(entry(6));
        m_detailsKind = interface == QLatin1String("RS232") ? RS232Details : RS485Details;
        m_serialBlock->show();
        m_tcpIpBlock->hide();
    } else if (interface == QLatin1String("TCPIP")) {
        m_ipValue->setText(entry(7));
        m_detailsKind = TcpIpDetails;
        m_serialBlock->hide();
        m_tcpIpBlock->show();
    } else {
        for (QLabel *box : {m_unitValue, m_portValue, m_baudValue, m_parityValue, m_ipValue})
            box->clear();
        m_detailsKind = FileDetails;
        m_serialBlock->show();
        m_tcpIpBlock->hide();
    }
    setTitleFromKind();
    // A file unit keeps the previous link text, since its button is hidden.
    const bool linked = m_detailsKind != FileDetails;
    if (linked)
        setLinkButtonText(entry(2));
    // A file unit has no link; the second placeholder keeps Remove in its place.
    m_linkButton->setVisible(linked);
    m_placeholder1->show();
    m_placeholder2->setVisible(!linked);
}

// Re-shows the details when the add-unit page closes, but only if a unit was displayed and not
// since removed.
void Connect::onAddunitsClosed()
{
    if (m_unitShown)
        m_details->show();
}

// Sends the button's shown, translated text with the stored unit info, so the receiver tells a
// connect from a disconnect request by that text.
void Connect::onDataFileSelectClicked()
{
    emit vxUISigUnitDisconnectClicked(m_linkButton->text(), m_unitInfo);
}

void Connect::onRemoveBtnClicked()
{
    // One removal at a time: a second press while the first is handled is no new request.
    m_removeButton->setEnabled(false);
    emit vxUISigUnitRemoveClicked(m_unitInfo, false);
    // The controller hides the details once the unit is gone; a refused
    // removal leaves them, and the unit, in place.
    if (!m_details->isHidden()) {
        m_removeButton->setEnabled(true);
    } else {
        // Clearing m_unitShown stops onAddunitsClosed from bringing back the details of the
        // removed unit.
        m_unitShown = false;
    }
}

// Every key is accepted here and QDialog's own handling is never called, so Escape does not close
// the dialog; Return or Enter clicks the link button only while it is default, visible and
// enabled.
void Connect::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_linkButton->isDefault()
        && m_linkButton->isVisible() && m_linkButton->isEnabled())
        m_linkButton->click();
    event->accept();
}

// RS232Details and any kind not listed fall to the default title.
void Connect::setTitleFromKind()
{
    switch (m_detailsKind) {
    case RS485Details: m_title->setText(tr("RS485 Unit Details")); break;
    case TcpIpDetails: m_title->setText(tr("TCP/IP Unit Details")); break;
    case FileDetails: m_title->setText(tr("File Unit Details")); break;
    default: m_title->setText(tr("RS232 Unit Details")); break;
    }
}

// The language number is unused; the link text comes from m_linkShowsConnect rather than from the
// button, so it follows the current language.
void Connect::onLangTranslation(int)
{
    setTitleFromKind();
    m_unitCaption->setText(tr("Unit"));
    m_portCaption->setText(tr("Port"));
    m_baudCaption->setText(tr("Baudrate"));
    m_parityCaption->setText(tr("Parity"));
    m_sizeCaption->setText(tr("Size"));
    m_swCaption->setText(tr("Drive SW Version"));
    m_csvCaption->setText(tr("CSV Version Used"));
    m_ipCaption->setText(tr("IP Addr"));
    m_removeButton->setText(tr("Remove"));
    m_linkButton->setText(m_linkShowsConnect ? tr("Connect") : tr("Disconnect"));
}
