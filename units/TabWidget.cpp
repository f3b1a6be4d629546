// The unit controller's construction, wiring and destruction.

#include "TabWidget.h"

#include "AutoScanSettings.h"
#include "CommSettings.h"
#include "Connect.h"
#include "ControlBox.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "CustomerData.h"
#include "FileExport.h"
#include "OscUnitTreeFrame.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "Preferences.h"
#include "ScanDialogs.h"
#include "TabWidgetForm.h"
#include "UnitTreeFrame.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "alarms.h"
#include "importfileThread.h"
#include "vxCommDeviceStatus.h"

#include <QApplication>
#include <QDebug>
#include <QDoubleValidator>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Unselected tabs sit 2px lower; a selected or hovered tab turns white and drops the margin to 0,
// so it rises into the pane.
const char *const kTabStyle =
    "QTabWidget::pane{border:1px solid white;background-color:white;}"
    "QTabBar::tab{background-color:#5792c6;color:white;font-weight:600;margin-top:2px;"
    "border-top-left-radius:4px;border-top-right-radius:4px;}"
    "QTabBar::tab:selected,QTabBar::tab:hover{background-color:white;color:#5792c6;font-weight:600;margin-top:0px;}"
    "QSplitter::handle{background-color:white;}";
// Logs sub-tabs are 100x25. Unselected tabs use the same grey, rgb(206,206,206), that lDesFrame
// gets below.
const char *const kLogTabStyle =
    "QTabBar::tab{width:100px;height:25px;}"
    "QTabBar::tab:selected{background-color:white;color:black;font-weight:bold;}"
    "QTabBar::tab:!selected{background-color:rgb(206,206,206);color:black;font-weight:bold;}";

// The layout is installed on host by its constructor. A margin of -1 keeps the style's default
// margins, and 0 or more sets all four sides (1 gives 1px).
QHBoxLayout *hostLayout(QWidget *host, int margin = -1)
{
    auto *l = new QHBoxLayout(host);
    if (margin >= 0)
        l->setContentsMargins(margin, margin, margin, margin);
    return l;
}

// The "#name" selector styles only the widget with that object name, so its children keep their
// own backgrounds.
void whiteByName(QWidget *w)
{
    w->setStyleSheet(QLatin1Char('#') + w->objectName() + QStringLiteral("{background-color:white;}"));
}

} // namespace

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
    , m_form(new Ui_TabWidget)
{
    // setupUi must run first, because every later step reaches widgets through m_form.
    m_form->setupUi(this);
    oscUnitNumber = 0;

    moAlarms = new alarms(this, nullptr);

    setStyleSheet(QLatin1String(kTabStyle));
    m_form->ltabWidget->setStyleSheet(QLatin1String(kLogTabStyle));

    connectUnitLayout = hostLayout(m_form->widget_cUnit);
    paramUnitLayout = hostLayout(m_form->widget_sunit);
    oscUnitLayout = hostLayout(m_form->o_TreeWid);
    statusUnitLayout = hostLayout(m_form->widget_stUnit);
    faultUnitLayout = hostLayout(m_form->widget_flUnit);
    logsUnitLayout = hostLayout(m_form->widget_lUnit);
    paramCtrlLayout = hostLayout(m_form->p_ctrlwidget, 1);
    oscCtrlLayout = hostLayout(m_form->o_ctrlWid, 1);
    statusCtrlLayout = hostLayout(m_form->s_ctrlwidget, 1);

    collapseButton = new VXButton(QStringLiteral("Collapse"), this);
    collapseButton->setFlat(true);
    expandButton = new VXButton(QStringLiteral("Expand"), this);
    expandButton->setFlat(true);
    connect(collapseButton, &QPushButton::clicked, this, &TabWidget::onColButClick);
    connect(expandButton, &QPushButton::clicked, this, &TabWidget::onExpButClick);

    // Every tab's collapsed strip starts hidden, one for each index from 0 to TabCount - 1.
    for (int i = 0; i < TabCount; ++i)
        m_form->collapsedStrip(i)->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_form->unitFrame), static_cast<QWidget *>(m_form->unitDesFRame),
                       static_cast<QWidget *>(m_form->p_unitFrame), static_cast<QWidget *>(m_form->p_descFrame),
                       static_cast<QWidget *>(m_form->o_unitFrame), static_cast<QWidget *>(m_form->o_descFrame),
                       static_cast<QWidget *>(m_form->st_unitFrame), static_cast<QWidget *>(m_form->st_descFrame),
                       static_cast<QWidget *>(m_form->fl_unitFrame), static_cast<QWidget *>(m_form->fl_descFrame),
                       m_form->widget_lUnit})
        whiteByName(w);
    m_form->lDesFrame->setStyleSheet(QStringLiteral("#lDesFrame{background-color:rgb(206,206,206);}"));

    // The control strip starts hidden and disabled; its speed edit and direction buttons are also
    // disabled below.
    moCtrlPanel = new CtrlPanelFrame(this);
    moCtrlPanel->hide();
    moCtrlPanel->setEnabled(false);
    connect(this, &TabWidget::langTranslation, moCtrlPanel, &CtrlPanelFrame::onLangTranslation);
    connect(this, &TabWidget::langTranslation, this, &TabWidget::vxUILanIndexChanged);

    // Created without a parent; adding it to the layout reparents it into widget_cUnit, and the
    // destructor still deletes it explicitly.
    moUnitTreeFrame = new UnitTreeFrame(nullptr);
    connectUnitLayout->addWidget(moUnitTreeFrame);
    m_form->verticalLayout_6->addWidget(expandButton);
    connect(this, &TabWidget::langTranslation, moUnitTreeFrame, &UnitTreeFrame::onLangTranslation);

    moOscUnitTreeFrame = new OscUnitTreeFrame(nullptr);
    oscUnitLayout->addWidget(moOscUnitTreeFrame);
    connect(this, &TabWidget::langTranslation, moOscUnitTreeFrame, &OscUnitTreeFrame::onLangTranslation);
    // The oscilloscope is built by this fixed sequence of calls, ending with the legends and their
    // connections, then kept hidden.
    moOscilloscope = new OscilloscopeWidget(moCtrlPanel, moOscUnitTreeFrame, nullptr);
    moOscilloscope->vxOscCreateGraphToolBox();
    moOscilloscope->vxOscCreateHeader();
    moOscilloscope->vxOscSetupAnalogPlot();
    moOscilloscope->vxOscSetupDigitalPlot();
    moOscilloscope->vxOscCreateExpandButton();
    moOscilloscope->vxOscSetupOverviewPlot();
    moOscilloscope->vxOscCreateLegendsAndConnect();
    moOscilloscope->hide();
    connect(this, &TabWidget::langTranslation, moOscilloscope, &OscilloscopeWidget::onLangTranslation);
    connect(this, &TabWidget::langTranslation, moOscilloscope, &OscilloscopeWidget::langTranslation);
    connect(moOscilloscope, &OscilloscopeWidget::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);

    firstEntryDone = false;
    moScanDialog = new scanDialog(this);
    moScanDialog->setModal(true);
    connect(moScanDialog, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moScanDialog, &scanDialog::onLangTranslation);
    tabState = 0;
    loadingUnitInfo.clear();

    // These pages must exist before connectPages, which wires moConnect's signals to the
    // controller.
    createConnectPanel();
    createParameterPage();
    createComparison();

    moAutoScanSettings = new AutoScanSettings(this);
    connect(moAutoScanSettings, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moAutoScanSettings, &AutoScanSettings::onLangTranslation);

    // The spare master has no parent. Its health reports reach vxUISlotCatchCommErr through
    // connectPages.
    moSpareCommObj = new VxCommModbusMaster(VxCommRS232);

    moCommSettings = new CommSettings(this);
    moCommSettings->setModal(true);
    connect(this, &TabWidget::langTranslation, moCommSettings, &CommSettings::onLangTranslation);
    connect(moCommSettings, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    moPreferences = new Preferences(this);
    moPreferences->setModal(true);
    connect(moPreferences, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moPreferences, &Preferences::onLangTranslation);
    moFileExport = new FileExport(this);
    moFileExport->setModal(true);
    connect(moFileExport, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moFileExport, &FileExport::onLangTranslation);
    connect(this, &TabWidget::raiseWidget, this, &TabWidget::onRaiseWidget);

    // Only moCustomerData is handed to the oscilloscope and forwards bringAppToForeGround; the
    // dat-file copy gets only translations.
    moCustomerData = new CustomerData(this);
    moOscilloscope->vxUISetCustomerData(moCustomerData);
    moCustomerData->setModal(true);
    moDatFileCustomerData = new CustomerData(this);
    moDatFileCustomerData->setModal(true);
    connect(moCustomerData, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moCustomerData, &CustomerData::onLangTranslation);
    connect(this, &TabWidget::langTranslation, moDatFileCustomerData, &CustomerData::onLangTranslation);

    // Unlike the other dialogs, moScanning is not made modal here.
    moScanning = new scanning(this);
    connect(moScanning, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moScanning, &scanning::onLangTranslation);
    moDeviceStatus = new vxCommDeviceStatus();
    moControlBox = new ControlBox(this);
    moControlBox->setModal(true);
    connect(moControlBox, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    connect(this, &TabWidget::langTranslation, moControlBox, &ControlBox::onLangTranslation);

    Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
    // The speed edit accepts only numbers and at most 5 characters, for example "100.0".
    strip->speedEdit->setValidator(new QDoubleValidator(strip->speedEdit));
    strip->speedEdit->setMaxLength(5);
    for (QWidget *w : {static_cast<QWidget *>(strip->speedEdit), static_cast<QWidget *>(strip->pushButton_fwd),
                       static_cast<QWidget *>(strip->pushButton_rev), static_cast<QWidget *>(strip->pushButton_stop)})
        w->setEnabled(false);

    // The three wiring steps run only after every page, dialog and master exists. The
    // application-wide event filter comes last, so eventFilter sees events of every object.
    connectPages();
    connectRemoveAndScan();
    connectWork();
    qApp->installEventFilter(this);
}

void TabWidget::createConnectPanel()
{
    moConnect = new Connect(nullptr);
    auto *box = new QHBoxLayout(m_form->widget);
    box->addWidget(moConnect);
    // A langTranslation emission reaches moConnect twice: once in its slot and once re-emitted as
    // its own signal.
    moConnect->raise();
    connect(this, &TabWidget::langTranslation, moConnect, &Connect::onLangTranslation);
    connect(this, &TabWidget::langTranslation, moConnect, &Connect::langTranslation);
}

void TabWidget::connectPages()
{
    // Signal to signal: the settings dialog's start-scan click is re-emitted by moConnect.
    connect(moAutoScanSettings, &AutoScanSettings::vxUISigStartScanClicked, moConnect,
            &Connect::vxUISigStartScanClicked);
    connect(moSpareCommObj, &VxCommModbusMaster::VxCommHealthOfUnitToUI, this, &TabWidget::vxUISlotCatchCommErr);
    connect(moCommSettings, &CommSettings::vxUISigCommOkClicked, this, &TabWidget::vxUISlotCommOkClicked);
    connect(moFileExport, &FileExport::indexChanged, this, &TabWidget::vxUISlotFileExportModeComboChanged);
    connect(moConnect, &Connect::vxUISigAddUnitClicked, this, &TabWidget::onAddUnitClicked);
    connect(moConnect, &Connect::vxUISigAddPorts, this, &TabWidget::vxUISlotAddPorts);
    connect(moConnect, &Connect::vxUISigUnitDisconnectClicked, this, &TabWidget::vxUISlotUnitDisconnectClicked);
    connect(moUnitTreeFrame, &UnitTreeFrame::vxUISigUnitClicked, this, &TabWidget::vxUISlotUnitTreeClicked);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigOsciTreeViewClicked, this,
            &TabWidget::vxUISlotOsciTreeViewClicked);
}

TabWidget::~TabWidget()
{
    qDebug() << " $$$$ TabWidget::~TabWidget()";
    // The filter is removed first, so no event reaches the controller while it is being torn down.
    qApp->removeEventFilter(this);
    // The parameters page lets go of its model before releaseEverything deletes the units and
    // their models.
    if (moParameters)
        moParameters->clearTreeModel();
    releaseEverything();
    // Pages and dialogs are deleted only after releaseEverything, so the clean-up can still reach
    // them. m_form goes last because earlier steps use its widgets.
    delete moParameters;
    moParameters = nullptr;
    delete moAlarms;
    moAlarms = nullptr;
    delete moOscilloscope;
    delete moScanning;
    delete moScanDialog;
    delete moPreferences;
    delete moControlBox;
    delete moCustomerData;
    delete moDatFileCustomerData;
    delete moFileExport;
    delete moConnect;
    delete moUnitTreeFrame;
    delete m_form;
    qDebug() << " $$$$ TabWidget::~TabWidget() End";
}
