// The add-unit page: interface tabs, serial and TCP/IP fields with the IP
// history, the description-file choice and the add-unit request.

#include "addunit.h"

#include "UnitEntries.h"
#include "VXButton.h"
#include "VxPrompt.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

// Shared by the text fields and combo boxes through the field helper; the path edit puts a grey
// text colour in front of it.
const char *const kFieldStyle = "border-radius:2px; border-style:outset; border-width:1px; border-style:solid";
const char *const kLabelStyle = "color:#636363;border-width:0px";
const char *const kPanelStyle = "border-width:1px; border-style:solid;border-color:gray;border-radius:0px";
// Rounded top with no bottom border; tabStyle appends the colours, so the active tab's white
// background runs into the panel below.
const char *const kTabShape =
    "border-top-left-radius:10px;border-top-right-radius:10px;border-bottom-left-radius:0px;"
    "border-bottom-right-radius:0px;border-style:solid;border-top-width:1px;border-left-width:1px;"
    "border-right-width:1px;border-bottom-width:0px;border-color:#b9baba;font-weight:600;";
// Index i in both tables matches m_tabs[i]: kInterfaces holds the names kept in m_interface and
// sent with the request, kTabTexts the captions shown.
const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};
const char *const kTabTexts[3] = {"RS232", "RS485", "TCP/IP"};

// The active tab gets blue text on white, the others grey text on grey.
QString tabStyle(bool active)
{
    return QLatin1String(kTabShape)
        + (active ? QStringLiteral("color:#367bb9;background-color:#ffffff")
                  : QStringLiteral("color:#636363;background-color:#b9baba"));
}

// Qt does not take ownership of a style given to one widget.
void useWindowsStyle(QWidget *w)
{
    // QStyleFactory::create returns null when no "Windows" style exists; the widget then keeps the
    // application style. Parenting the style to the widget ends its life with the widget.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        style->setParent(w);
        w->setStyle(style);
    }
}

} // namespace

// Builds the dialog inside a fixed 550x330 bordered frame: the title, three interface tabs over
// either the serial panel (unit ID, baud, port, parity) or the TCP/IP panel (editable IP history),
// the description-file panel and Connect/Cancel. The fonts are members so that labels made by
// fieldLabel share them.
addunit::addunit(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font11(QStringLiteral("Arial"), 11)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
{
    setFont(m_font9);
    // 590x360 leaves 20 px around the centred frame.
    setFixedSize(590, 360);
    auto *outer = new QVBoxLayout(this);
    m_frame = new QFrame(this);
    m_frame->setFixedSize(550, 330);
    m_frame->setStyleSheet(QStringLiteral("border-style:solid;  border-width:1px;border-color: gray"));
    outer->addWidget(m_frame, 0, Qt::AlignCenter);
    auto *column = new QVBoxLayout(m_frame);

    auto *titleRow = new QHBoxLayout;
    m_title = new QLabel(m_frame);
    m_title->setMaximumHeight(40);
    m_title->setFont(m_font11);
    m_title->setStyleSheet(
        QStringLiteral("background-color:transparent;color:#367bb9;font-weight:530;border-width:0px"));
    titleRow->addWidget(m_title);
    titleRow->addSpacing(300);
    column->addLayout(titleRow);

    // Interface block: tab bar, serial panel, TCP/IP panel.
    auto *block = new QVBoxLayout;
    block->setSpacing(0);
    auto *tabBar = new QWidget(m_frame);
    tabBar->setStyleSheet(QStringLiteral("background-color:transparent;border-style:outset;border:0px"));
    auto *tabRow = new QHBoxLayout(tabBar);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    const char *const tabNames[3] = {"rs232Tab", "rs485Tab", "tcpIpTab"};
    for (int i = 0; i < 3; ++i) {
        m_tabs[i] = new QPushButton(QLatin1String(kTabTexts[i]), tabBar);
        m_tabs[i]->setObjectName(QLatin1String(tabNames[i]));
        m_tabs[i]->setMinimumHeight(35);
        m_tabs[i]->setFont(m_font9);
        tabRow->addWidget(m_tabs[i]);
    }
    tabRow->addSpacing(150);
    block->addWidget(tabBar);

    m_serialPanel = new QWidget(m_frame);
    m_serialPanel->setStyleSheet(QLatin1String(kPanelStyle));
    m_serialPanel->setFixedHeight(100);
    auto *serialRow = new QHBoxLayout(m_serialPanel);
    auto *left = new QGridLayout;
    left->setContentsMargins(15, 15, 15, 15);
    left->setSpacing(0);
    auto *right = new QGridLayout;
    right->setContentsMargins(15, 15, 15, 15);
    // Gives each field its object name, a fixed 130x20 size, the 9 pt font and the border style;
    // the IP combo is resized afterwards.
    const auto field = [this](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setFixedSize(130, 20);
        w->setFont(m_font9);
        w->setStyleSheet(QLatin1String(kFieldStyle));
    };
    m_unitLabel = fieldLabel(m_serialPanel, QStringLiteral("unitLabel"), 70);
    // The unit ID starts at "1". QIntValidator with no range still lets the field be emptied, so
    // onAddBtnClicked checks for empty text.
    m_unitIdEdit = new QLineEdit(QStringLiteral("1"), m_serialPanel);
    field(m_unitIdEdit, "unitIdEdit");
    m_unitIdEdit->setValidator(new QIntValidator(m_unitIdEdit));
    useWindowsStyle(m_unitIdEdit);
    m_baudLabel = fieldLabel(m_serialPanel, QStringLiteral("baudLabel"), 100);
    m_baudCombo = new QComboBox(m_serialPanel);
    field(m_baudCombo, "baudComboBox");
    m_baudCombo->addItems(UnitEntries::baudRates());
    // The index points into UnitEntries::baudRates and must lie inside that list.
    m_baudCombo->setCurrentIndex(UnitEntries::defaultBaudIndex);
    left->addWidget(m_unitLabel, 0, 0);
    left->addWidget(m_unitIdEdit, 0, 1);
    left->addWidget(m_baudLabel, 1, 0);
    left->addWidget(m_baudCombo, 1, 1);
    m_portLabel = fieldLabel(m_serialPanel, QStringLiteral("portLabel"), 60);
    // The port list starts empty and is filled by vxUISetPortList.
    m_portCombo = new QComboBox(m_serialPanel);
    field(m_portCombo, "portComboBox");
    m_parityLabel = fieldLabel(m_serialPanel, QStringLiteral("parityLabel"), 60);
    m_parityCombo = new QComboBox(m_serialPanel);
    field(m_parityCombo, "parityComboBox");
    m_parityCombo->addItems(UnitEntries::frameFormats());
    m_parityCombo->setCurrentIndex(UnitEntries::defaultFrameIndex);
    right->addWidget(m_portLabel, 0, 0);
    right->addWidget(m_portCombo, 0, 1);
    right->addWidget(m_parityLabel, 1, 0);
    right->addWidget(m_parityCombo, 1, 1);
    serialRow->addLayout(left);
    serialRow->addLayout(right);
    block->addWidget(m_serialPanel);

    m_tcpIpPanel = new QWidget(m_frame);
    m_tcpIpPanel->setStyleSheet(QStringLiteral("border-width:1px;border-style:solid;border-color:gray"));
    m_tcpIpPanel->setFixedHeight(100);
    auto *ipRow = new QHBoxLayout(m_tcpIpPanel);
    ipRow->addSpacing(50);
    m_ipLabel = fieldLabel(m_tcpIpPanel, QStringLiteral("ipLabel"), 100);
    ipRow->addWidget(m_ipLabel);
    ipRow->addSpacing(50);
    m_ipCombo = new QComboBox(m_tcpIpPanel);
    field(m_ipCombo, "ipComboBox");
    // Made wider than the 130 px that field set, so a full address fits.
    m_ipCombo->setFixedSize(150, 20);
    m_ipCombo->setEditable(true);
    // With NoInsert, Enter does not add the typed text; vxUIValidateIpAddress adds addresses
    // itself, so the history holds only plain, checked ones.
    m_ipCombo->setInsertPolicy(QComboBox::NoInsert);
    m_ipCombo->setValidator(UnitEntries::ipAddressValidator(m_ipCombo));
    // The list starts with the no-address mark as its only entry.
    m_ipCombo->addItem(UnitEntries::noAddressMark());
    useWindowsStyle(m_ipCombo);
    ipRow->addWidget(m_ipCombo);
    ipRow->addStretch(1);
    // Stays hidden until the TCPIP tab is chosen.
    m_tcpIpPanel->hide();
    block->addWidget(m_tcpIpPanel);
    column->addLayout(block);

    // Description file: found automatically or picked by the engineer.
    auto *filePanel = new QWidget(m_frame);
    filePanel->setStyleSheet(QLatin1String(kPanelStyle));
    filePanel->setFixedHeight(100);
    auto *fileColumn = new QVBoxLayout(filePanel);
    m_dataFileHeading = new QLabel(filePanel);
    m_dataFileHeading->setFont(m_font9Bold);
    m_dataFileHeading->setStyleSheet(QLatin1String(kLabelStyle));
    fileColumn->addWidget(m_dataFileHeading);
    auto *radioRow = new QHBoxLayout;
    m_automaticRadio = new QRadioButton(filePanel);
    m_automaticRadio->setObjectName(QStringLiteral("automaticRadio"));
    m_manualRadio = new QRadioButton(filePanel);
    m_manualRadio->setObjectName(QStringLiteral("manualRadio"));
    for (QRadioButton *r : {m_automaticRadio, m_manualRadio}) {
        r->setFont(m_font8Bold);
        r->setStyleSheet(QLatin1String(kLabelStyle));
        radioRow->addWidget(r);
    }
    radioRow->addStretch(1);
    // Automatic matches the starting m_fileMode of 1; the path edit and browse button stay
    // disabled until Manual is chosen.
    m_automaticRadio->setChecked(true);
    fileColumn->addLayout(radioRow);
    auto *pathRow = new QHBoxLayout;
    m_pathEdit = new QLineEdit(filePanel);
    m_pathEdit->setObjectName(QStringLiteral("dataFilePathEdit"));
    m_pathEdit->setFixedSize(400, 20);
    m_pathEdit->setFont(m_font8Bold);
    m_pathEdit->setStyleSheet(QStringLiteral("color:#636363; ") + QLatin1String(kFieldStyle));
    m_pathEdit->setEnabled(false);
    m_browseButton = new VXButton(QStringLiteral("Small Browse"), filePanel);
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_browseButton->setEnabled(false);
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(m_browseButton);
    fileColumn->addLayout(pathRow);
    column->addWidget(filePanel);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    m_connectButton = new VXButton(QStringLiteral("Connect"), m_frame);
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    // Default, so Enter in a field presses Connect.
    m_connectButton->setDefault(true);
    buttonRow->addWidget(m_connectButton);
    buttonRow->addSpacing(10);
    m_cancelButton = new VXButton(QStringLiteral("Cancel"), m_frame);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttonRow->addWidget(m_cancelButton);
    column->addLayout(buttonRow);

    // Applies the tab styles and panel visibility for the starting "RS232".
    vxUISelectInterface(m_interface);
    retranslate();

    connect(m_connectButton, &QPushButton::clicked, this, &addunit::onAddBtnClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &addunit::onCancelBtnClicked);
    connect(m_tabs[0], &QPushButton::clicked, this, &addunit::vxUISlotRS232Clicked);
    connect(m_tabs[1], &QPushButton::clicked, this, &addunit::vxUISlotRS485Clicked);
    connect(m_tabs[2], &QPushButton::clicked, this, &addunit::vxUISlotTcpIpClicked);
    connect(m_browseButton, &QPushButton::clicked, this, &addunit::onBrowseBtnClicked);
    connect(m_automaticRadio, &QRadioButton::clicked, this, &addunit::vxUISlotAutomaticBtnClicked);
    connect(m_manualRadio, &QRadioButton::clicked, this, &addunit::vxUISlotManualBtnClicked);
    // After this connect, every change of the port combo's current text, including changes caused
    // by refilling it, becomes the remembered port.
    m_rememberedPort.clear();
    connect(m_portCombo, &QComboBox::currentTextChanged, this, &addunit::vxUISlotPortComboChange);
}

// Labels are fixed at width x 30 with bold 8 pt grey text and no border; retranslate gives them
// their text.
QLabel *addunit::fieldLabel(QWidget *parent, const QString &objectName, int width)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFixedSize(width, 30);
    label->setFont(m_font8Bold);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    return label;
}

// The frame follows the dialog's visibility because onCancelBtnClicked hides the frame as well;
// Connect becomes the default button again each time the dialog is shown.
void addunit::vxUISetVisible(bool show)
{
    m_frame->setVisible(show);
    if (show) {
        this->show();
        m_connectButton->setDefault(true);
    } else {
        hide();
    }
}

void addunit::vxUISetConnectEnabled(bool enabled) { m_connectButton->setEnabled(enabled); }
void addunit::vxUISetCancelEnabled(bool enabled) { m_cancelButton->setEnabled(enabled); }

// UnitEntries::plainIpAddress returns an empty string when the text is not an address, and the raw
// text is then shown as given. Either way the list is left with one entry and the history is
// dropped.
void addunit::vxUISetIpAddress(const QString &address)
{
    const QString plain = UnitEntries::plainIpAddress(address);
    m_ipCombo->clear();
    m_ipCombo->addItem(plain.isEmpty() ? address : plain);
}

QString addunit::vxUIIpAddress() const
{
    return m_ipCombo->currentText();
}

// Clearing and refilling the combo change its current text, which the slot stores in
// m_rememberedPort, so the position is looked up first. Example: remembered "COM3", ports
// ["COM1","COM3"], clear true gives position 1 and index 2-2+1 = 1; without clear and with 3 old
// entries the index is 5-2+1 = 4. An empty list changes nothing unless clear is set, which empties
// the combo.
void addunit::vxUISetPortList(const QStringList &ports, bool clear)
{
    const int position = m_rememberedPort.isEmpty() ? -1 : ports.lastIndexOf(m_rememberedPort);
    if (ports.isEmpty() && !clear)
        return;
    if (clear)
        m_portCombo->clear();
    m_portCombo->addItems(ports);
    if (position > 0)
        m_portCombo->setCurrentIndex(m_portCombo->count() - ports.size() + position);
}

// An unknown name leaves every tab inactive and m_interface unchanged, and the serial panel is
// shown because only "TCPIP" shows the IP panel.
void addunit::vxUISelectInterface(const QString &interface)
{
    for (int i = 0; i < 3; ++i) {
        const bool active = interface == QLatin1String(kInterfaces[i]);
        m_tabs[i]->setStyleSheet(tabStyle(active));
        if (active)
            m_interface = interface;
    }
    const bool tcpIp = interface == QLatin1String("TCPIP");
    m_serialPanel->setVisible(!tcpIp);
    m_tcpIpPanel->setVisible(tcpIp);
}

void addunit::vxUISlotRS232Clicked() { vxUISelectInterface(QStringLiteral("RS232")); }
void addunit::vxUISlotRS485Clicked() { vxUISelectInterface(QStringLiteral("RS485")); }
void addunit::vxUISlotTcpIpClicked() { vxUISelectInterface(QStringLiteral("TCPIP")); }

// m_fileMode is sent as dataFileMode: 1 for automatic, 2 for manual. Clearing the path makes an
// automatic request carry an empty path.
void addunit::vxUISlotAutomaticBtnClicked()
{
    m_pathEdit->setEnabled(false);
    m_browseButton->setEnabled(false);
    m_pathEdit->clear();
    m_fileMode = 1;
}

// A path typed earlier was cleared by Automatic, so the field starts empty.
void addunit::vxUISlotManualBtnClicked()
{
    m_pathEdit->setEnabled(true);
    m_browseButton->setEnabled(true);
    m_fileMode = 2;
}

void addunit::onBrowseBtnClicked()
{
    // The filter offers only csv files.
    const QString path = VxPrompt::instance().openFileName(this, tr("Open File"), QStringLiteral(" "),
                                                           QStringLiteral("csv File(*.csv)"));
    // A cancelled file dialog keeps the path chosen before.
    if (!path.isEmpty())
        m_pathEdit->setText(path);
}

// Stores every current-text change, whether the user picked the port or a refill changed it.
void addunit::vxUISlotPortComboChange(QString port)
{
    m_rememberedPort = port;
}

// Example with ipHistorySize 5: the list holds the no-address mark and four addresses, and a new
// address makes six entries, so index 0, the oldest, is removed. Only one entry is removed per
// call. An address already listed is selected rather than added again.
QString addunit::vxUIValidateIpAddress()
{
    const QString plain = UnitEntries::plainIpAddress(m_ipCombo->currentText());
    if (plain.isEmpty())
        return QString();
    if (m_ipCombo->findText(plain, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_ipCombo->addItem(plain);
    if (m_ipCombo->count() > ipHistorySize)
        m_ipCombo->removeItem(0);
    // What is shown is what is sent.
    m_ipCombo->setCurrentIndex(m_ipCombo->findText(plain, Qt::MatchExactly | Qt::MatchCaseSensitive));
    return plain;
}

// vxUISigAddPorts is emitted first, for every interface. For TCPIP the address is checked and
// added to the history; for the serial interfaces only an empty unit ID blocks the request. After
// sending, both buttons stay disabled until vxUISetConnectEnabled and vxUISetCancelEnabled
// re-enable them.
void addunit::onAddBtnClicked()
{
    emit vxUISigAddPorts();
    // For the serial interfaces the combo text is sent unchecked.
    QString ipAddress = m_ipCombo->currentText();
    if (m_interface == QLatin1String("TCPIP")) {
        ipAddress = vxUIValidateIpAddress();
        if (ipAddress.isEmpty()) {
            VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"),
                                         tr("Please provide valid TCP/IP range"), QMessageBox::Ok);
            return;
        }
    } else if (m_unitIdEdit->text().isEmpty()) {
        VxPrompt::instance().message(this, QMessageBox::Information, tr("Error"),
                                     tr("Please provide required configuration details"), QMessageBox::Ok);
        return;
    }
    m_connectButton->setEnabled(false);
    m_cancelButton->setEnabled(false);
    // Every field is sent whatever the interface; the TCP unit ID is always 1, and toInt gives 0
    // for a unit ID that is not a number.
    emit vxUISigAddUnitClicked(m_unitIdEdit->text().toInt(), m_portCombo->currentText(),
                               m_baudCombo->currentText().toInt(), m_parityCombo->currentText(), 1, ipAddress,
                               m_interface, m_fileMode, m_pathEdit->text());
}

// Closes without a request; addunitclosed tells listeners that the dialog was dismissed.
void addunit::onCancelBtnClicked()
{
    m_frame->hide();
    hide();
    emit addunitclosed();
}

// The language number is not used; the texts are read again from the installed translators.
void addunit::onLangTranslation(int) { retranslate(); }

// Every visible text is set here so that a language change reaches all of them.
void addunit::retranslate()
{
    m_title->setText(tr("Add Unit"));
    m_connectButton->setText(tr("Connect"));
    m_cancelButton->setText(tr("Cancel"));
    m_browseButton->setText(tr("Browse"));
    m_automaticRadio->setText(tr("Automatic"));
    m_manualRadio->setText(tr("Manual"));
    m_unitLabel->setText(tr("Unit"));
    m_baudLabel->setText(tr("Baudrate"));
    m_portLabel->setText(tr("Port"));
    m_parityLabel->setText(tr("Parity"));
    m_ipLabel->setText(tr("IP Address"));
    m_dataFileHeading->setText(tr("Data File Selection"));
    setWindowTitle(tr("Add Units"));
}
