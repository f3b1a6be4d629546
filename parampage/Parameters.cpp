// The parameter page: construction into the host's containers, the
// accessors of the unit controller, the user level of the view and the
// re-translation.
#include "Parameters.h"

#include "FtpWindow.h"
#include "PrintGui.h"
#include "TreeModel.h"
#include "VXButton.h"
#include "VelkorResources.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Style sheets for the captions: activeCaption marks a usable action and greyCaption a disabled
// one. setCaptionStyle switches a label between exactly these two.
const QString activeCaption = QStringLiteral("color:#636363");
const QString greyCaption = QStringLiteral("color:darkgray");

// Returns a new spacer. The layout it is added to takes ownership, so no caller keeps or deletes
// it.
QSpacerItem *spacer(int w, int h, QSizePolicy::Policy hp, QSizePolicy::Policy vp)
{
    return new QSpacerItem(w, h, hp, vp);
}

// Builds the "Upgrade CSV" link. The caption is HTML-escaped, so a translation containing "<" or
// "&" shows literally instead of breaking the markup. The href "Ftp" is the string linkActivated
// passes to onLinkActivated, since the label does not open links itself.
QString linkMarkup(const QString &text)
{
    return QStringLiteral("<a style=\"color: blue; \" href=\"Ftp\">") + text.toHtmlEscaped()
        + QStringLiteral("</a>");
}

} // namespace

// Builds every widget into the host's three containers. The order matters: the selection tables
// must exist before the tree area adds their layouts, all widgets before connectWidgets wires
// them, and both dialogs before onLangTranslation re-translates them.
Parameters::Parameters(const ParametersHost &h, QWidget *parent)
    : QWidget(parent)
    , host(h)
    , labelFont(QStringLiteral("Arial"), 9)
    , captionFont(QStringLiteral("Arial"), 7)
{
    velkorInitResources();
    // Creates sizeTableBox and csvFileTableBox, which the tree area below stacks under the tree
    // view.
    buildSelectionTables();

    // Made without a parent; it becomes a child of host.treeWid when the tree area is installed
    // there.
    treeView = new QTreeView;
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setStyleSheet(QStringLiteral("background-color:white"));
    treeView->setAlternatingRowColors(true);
    // The page places its own editors; the view opens none of its own.
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    buildToolStrip();
    buildHelpPanel();
    // Each dialog goes through adoptDialog, which stores it in its QPointer, makes it modal and
    // forwards its bringAppToForeGround signal when it has one.
    adoptDialog(ftpWindow, new FtpWindow(host.tabs));
    adoptDialog(printDialog, new PrintGui(host.tabs));

    // Tree view on top, then the two selection panels, with spacing 0. The panels start hidden, so
    // at first only the tree shows.
    auto *treeArea = new QVBoxLayout;
    treeArea->setSpacing(0);
    treeArea->setContentsMargins(1, 1, 1, 1);
    treeArea->addWidget(treeView);
    treeArea->addLayout(sizeTableBox);
    treeArea->addLayout(csvFileTableBox);
    if (host.treeWid)
        host.treeWid->setLayout(treeArea);

    connectWidgets();
    // Sets every caption, tooltip and the link text for the first time. With no model yet, the
    // unit name reads "No Unit". The argument is not used.
    onLangTranslation(0);
}

Parameters::~Parameters()
{
    // Parented to the controller: gone already when it went first.
    delete printDialog.data();
    // A QPointer reads null once its dialog is destroyed, and deleting null does nothing, so a
    // dialog its parent already took is skipped.
    delete ftpWindow.data();
}

// A flat 25×25 tool-strip button whose icon fills it. The caption under it is a separate label
// from captionLabel.
QPushButton *Parameters::iconButton(const QString &name, const QString &icon)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setFixedSize(25, 25);
    button->setIconSize(QSize(25, 25));
    button->setFlat(true);
    return button;
}

// A small caption for a tool button, starting in the active colour. applyDriveButtons,
// applyFileButtons and setPrintEnabled later switch it between active and grey.
QLabel *Parameters::captionLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setFont(captionFont);
    label->setStyleSheet(activeCaption);
    return label;
}

// Builds the two panels New uses inside the tree area: the size table and the description-file
// table, each with an OK and a Cancel button. Both OK buttons start disabled, and all six widgets
// start hidden.
void Parameters::buildSelectionTables()
{
    sizeTableBox = new QVBoxLayout;
    sizeTableBox->setContentsMargins(0, 0, 0, 0);
    sizeTableBox->setSpacing(0);
    sizeTable = new QTableWidget;
    sizeTable->setObjectName(QStringLiteral("sizeTable"));
    // A fixed width sets both minimum and maximum, so the horizontal Expanding policy has no
    // effect; only the height grows.
    sizeTable->setFixedWidth(350);
    sizeTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    sizeTableBox->addWidget(sizeTable);
    sizeTableBox->addItem(spacer(0, 5, QSizePolicy::Minimum, QSizePolicy::Minimum));
    // The built "OK" and "Cancel" texts are replaced when onLangTranslation runs at the end of
    // construction.
    sizeOkButton = new VXButton(QStringLiteral("OK"));
    sizeOkButton->setObjectName(QStringLiteral("sizeOkButton"));
    sizeOkButton->setEnabled(false);
    sizeCancelButton = new VXButton(QStringLiteral("Cancel"));
    sizeCancelButton->setObjectName(QStringLiteral("sizeCancelButton"));
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeOkButton);
    sizeRow->addWidget(sizeCancelButton);
    // A 750-pixel spacer after the buttons keeps them at the left edge.
    sizeRow->addItem(spacer(750, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));
    sizeTableBox->addLayout(sizeRow);

    csvFileTableBox = new QVBoxLayout;
    csvFileTableBox->setContentsMargins(0, 0, 0, 0);
    csvFileTableBox->setSpacing(0);
    csvFileTable = new QTableWidget;
    csvFileTable->setObjectName(QStringLiteral("csvFileTable"));
    csvFileTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // At most one description file can be selected at a time.
    csvFileTable->setSelectionMode(QAbstractItemView::SingleSelection);
    csvFileTableBox->addWidget(csvFileTable);
    csvFileTableBox->addItem(spacer(0, 5, QSizePolicy::Minimum, QSizePolicy::Minimum));
    csvOkButton = new VXButton(QStringLiteral("OK"));
    csvOkButton->setObjectName(QStringLiteral("csvOkButton"));
    csvOkButton->setEnabled(false);
    csvCancelButton = new VXButton(QStringLiteral("Cancel"));
    csvCancelButton->setObjectName(QStringLiteral("csvCancelButton"));
    auto *csvRow = new QHBoxLayout;
    csvRow->addWidget(csvOkButton, 2, Qt::AlignCenter);
    csvRow->addWidget(csvCancelButton, 2, Qt::AlignCenter);
    csvRow->addItem(spacer(750, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    csvFileTableBox->addLayout(csvRow);

    // The casts give the initializer list one element type, QWidget *.
    for (QWidget *w : {static_cast<QWidget *>(sizeTable), static_cast<QWidget *>(sizeOkButton),
                       static_cast<QWidget *>(sizeCancelButton), static_cast<QWidget *>(csvFileTable),
                       static_cast<QWidget *>(csvOkButton), static_cast<QWidget *>(csvCancelButton)})
        w->hide();
}

// Builds the strip from left to right: unit caption and name, expand-all, the drive group (Load to
// Drive, Load from Drive), the file group (New, Open, Save, Print, Compare), the send-directly box
// and the Upgrade CSV link. It then installs the strip in host.buttonWid.
void Parameters::buildToolStrip()
{
    unitCaption = new QLabel;
    unitCaption->setFont(labelFont);
    unitCaption->setStyleSheet(activeCaption);

    // Unit names come from drives and files: shown as plain text.
    csvFileLabel = new QLabel;
    csvFileLabel->setObjectName(QStringLiteral("csvFileLabel"));
    csvFileLabel->setTextFormat(Qt::PlainText);
    csvFileLabel->setFont(labelFont);
    csvFileLabel->setStyleSheet(QStringLiteral("color:blue"));
    csvFileLabel->setMaximumHeight(30);

    expandAllButton = new QPushButton;
    expandAllButton->setObjectName(QStringLiteral("expandAllButton"));
    expandAllButton->setFont(labelFont);
    expandAllButton->setStyleSheet(activeCaption);
    expandAllButton->setIcon(QIcon(QStringLiteral(":/Maximize.png")));
    expandAllButton->setIconSize(QSize(16, 16));
    expandAllButton->setFlat(true);

    // Export becomes "Load to Drive" and import becomes "Load from Drive" once onLangTranslation
    // sets the captions.
    exportButton = iconButton(QStringLiteral("exportButton"), QStringLiteral(":/LoadToDrive_default.png"));
    exportLabel = captionLabel(QStringLiteral("exportLabel"));
    importButton = iconButton(QStringLiteral("importButton"), QStringLiteral(":/LoadFromDrive_default.png"));
    importLabel = captionLabel(QStringLiteral("importLabel"));
    newButton = iconButton(QStringLiteral("newButton"), QStringLiteral(":/new_default.png"));
    newLabel = captionLabel(QStringLiteral("newLabel"));
    openButton = iconButton(QStringLiteral("openButton"), QStringLiteral(":/open_default.png"));
    openLabel = captionLabel(QStringLiteral("openLabel"));
    saveButton = iconButton(QStringLiteral("saveButton"), QStringLiteral(":/save_default.png"));
    saveLabel = captionLabel(QStringLiteral("saveLabel"));
    printButton = iconButton(QStringLiteral("printButton"), QStringLiteral(":/print_default.png"));
    printLabel = captionLabel(QStringLiteral("printLabel"));
    compareButton = iconButton(QStringLiteral("compareButton"), QStringLiteral(":/compareIcon_default.png"));
    compareLabel = captionLabel(QStringLiteral("compareLabel"));
    // Only the five file captions are centred; the drive captions keep the default alignment.
    for (QLabel *l : {newLabel, openLabel, saveLabel, printLabel, compareLabel})
        l->setAlignment(Qt::AlignCenter);

    sendDirectlyBox = new QCheckBox;
    sendDirectlyBox->setObjectName(QStringLiteral("sendDirectlyBox"));
    sendDirectlyBox->setFont(labelFont);

    upgradeCsvLink = new QLabel;
    upgradeCsvLink->setObjectName(QStringLiteral("upgradeCsvLink"));
    upgradeCsvLink->setFont(labelFont);
    upgradeCsvLink->setTextFormat(Qt::RichText);
    // With external links off, a click emits linkActivated instead of opening anything, and
    // connectWidgets routes that to onLinkActivated.
    upgradeCsvLink->setOpenExternalLinks(false);
    upgradeCsvLink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Nothing needs a unit before one is shown.
    setSaveEnabled(false);
    // At start, setSaveEnabled(false) stores saveWanted false, and applyFileButtons greys Save but
    // enables New and Open, since no transfer runs. applyDriveButtons greys both drive buttons
    // because pageTreeModel is still null.
    setPrintEnabled(false);
    applyDriveButtons();
    // The box starts checked but disabled and grey; setSendChangesDirectly changes only its
    // checked state.
    sendDirectlyBox->setChecked(true);
    sendDirectlyBox->setEnabled(false);
    sendDirectlyBox->setStyleSheet(greyCaption);
    // At 140 pixels a long unit name is cut off; setCsvFileLabel puts the full name in the
    // tooltip.
    csvFileLabel->setFixedWidth(140);
    csvFileLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // One strip column: the button, centred with stretch 1, above its caption with stretch 0.
    auto column = [](QPushButton *button, QLabel *label) {
        auto *box = new QVBoxLayout;
        box->addWidget(button, 1, Qt::AlignCenter);
        box->addWidget(label, 0);
        return box;
    };

    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(1, 2, 1, 1);
    strip->setSpacing(1);
    strip->addItem(spacer(5, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    auto *unitRow = new QHBoxLayout;
    unitRow->addWidget(unitCaption);
    unitRow->addItem(spacer(5, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    unitRow->addWidget(csvFileLabel);
    strip->addLayout(unitRow);
    strip->addItem(spacer(15, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    strip->addWidget(expandAllButton);
    strip->addItem(spacer(5, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));

    // A real widget rather than a bare layout, so both drive columns can be disabled as one.
    // isParameterPanelEnabled reports this widget's enabled state.
    driveTransferGroup = new QWidget;
    driveTransferGroup->setObjectName(QStringLiteral("driveTransferGroup"));
    auto *drive = new QHBoxLayout(driveTransferGroup);
    drive->setContentsMargins(1, 1, 1, 1);
    drive->setSpacing(1);
    drive->addLayout(column(exportButton, exportLabel));
    drive->addItem(spacer(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    drive->addLayout(column(importButton, importLabel));
    strip->addWidget(driveTransferGroup);
    strip->addItem(spacer(10, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));

    auto *files = new QHBoxLayout;
    files->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QPushButton *, QLabel *>> fileColumns = {
        {newButton, newLabel}, {openButton, openLabel}, {saveButton, saveLabel},
        {printButton, printLabel}, {compareButton, compareLabel}};
    // A 5-pixel spacer goes only between columns, so the five columns get four spacers.
    for (int i = 0; i < fileColumns.size(); ++i) {
        if (i > 0)
            files->addItem(spacer(5, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
        files->addLayout(column(fileColumns.at(i).first, fileColumns.at(i).second));
    }
    strip->addLayout(files);
    strip->addItem(spacer(10, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    strip->addWidget(sendDirectlyBox);
    strip->addItem(spacer(5, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    strip->addWidget(upgradeCsvLink);
    strip->addItem(spacer(5, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Without a button container, the strip is built but not shown anywhere.
    if (host.buttonWid) {
        host.buttonWid->setLayout(strip);
        host.buttonWid->setStyleSheet(QStringLiteral("background-color:#c4d6e8;border-radius:4px"));
    }
}

// Builds the help panel and installs it in host.helpWid. A grey header holds the toggle button and
// title. Below it, a white body holds the help text on the left and the Min and Max labels stacked
// on the right.
void Parameters::buildHelpPanel()
{
    helpToggleButton = new QPushButton;
    helpToggleButton->setObjectName(QStringLiteral("helpToggleButton"));
    helpToggleButton->setIcon(QIcon(QStringLiteral(":/Panel_DownArrow.png")));
    helpToggleButton->setFlat(true);
    helpToggleButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Captures this for labelFont. Every help label gets a fixed size policy and its own style
    // sheet.
    auto fixedLabel = [this](const QString &name, const QString &style) {
        auto *label = new QLabel;
        label->setObjectName(name);
        label->setFont(labelFont);
        label->setStyleSheet(style);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return label;
    };
    helpTitleLabel = fixedLabel(QStringLiteral("helpTitleLabel"), activeCaption);
    // The transparent background lets the white body show through the text label.
    helpTextLabel = fixedLabel(QStringLiteral("helpTextLabel"),
                               QStringLiteral("background-color:transparent;color:#636363"));
    minLabel = fixedLabel(QStringLiteral("minLabel"), activeCaption);
    maxLabel = fixedLabel(QStringLiteral("maxLabel"), activeCaption);

    helpHeader = new QWidget;
    helpHeader->setObjectName(QStringLiteral("helpHeader"));
    helpHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    helpHeader->setStyleSheet(QStringLiteral("background-color:#b9baba"));
    auto *header = new QHBoxLayout(helpHeader);
    header->setContentsMargins(1, 1, 1, 1);
    header->setSpacing(1);
    header->addItem(spacer(3, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    header->addWidget(helpToggleButton);
    header->addItem(spacer(5, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    header->addWidget(helpTitleLabel);
    header->addItem(spacer(3, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));

    helpBody = new QWidget;
    helpBody->setObjectName(QStringLiteral("helpBody"));
    helpBody->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    helpBody->setStyleSheet(QStringLiteral("background-color:white"));
    auto *body = new QHBoxLayout(helpBody);
    body->addItem(spacer(3, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    body->addWidget(helpTextLabel);
    body->addItem(spacer(3, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto *limits = new QVBoxLayout;
    limits->setSpacing(1);
    limits->setContentsMargins(1, 1, 1, 1);
    limits->addWidget(minLabel);
    limits->addWidget(maxLabel);
    body->addLayout(limits);
    body->addItem(spacer(3, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));

    // Header above body with zero margins and spacing; the two spacers are zero-sized.
    auto *panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addItem(spacer(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    panel->addWidget(helpHeader);
    panel->addItem(spacer(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    panel->addWidget(helpBody);
    if (host.helpWid) {
        host.helpWid->setLayout(panel);
        host.helpWid->setStyleSheet(QStringLiteral("background-color:yellow"));
    }
}

// The signals differ by button. Import and Export react to pressed and clicked, while New, Open,
// Save, Print and Compare react to pressed and released. Qt emits released even when the pointer
// leaves the button before release, whereas clicked needs the release over the button.
void Parameters::connectWidgets()
{
    connect(expandAllButton, &QPushButton::clicked, this, &Parameters::vxUIExpandAllClicked);
    connect(upgradeCsvLink, &QLabel::linkActivated, this, &Parameters::onLinkActivated);
    connect(helpToggleButton, &QPushButton::clicked, this, &Parameters::parameterHelpDwnBtnPressed);
    connect(importButton, &QPushButton::clicked, this, &Parameters::vxUISlotImportBtnClicked);
    connect(importButton, &QPushButton::pressed, this, &Parameters::vxUISlotImportBtnPressed);
    connect(exportButton, &QPushButton::clicked, this, &Parameters::vxUISlotExportBtnClicked);
    connect(exportButton, &QPushButton::pressed, this, &Parameters::vxUISlotExportBtnPressed);
    connect(newButton, &QPushButton::pressed, this, &Parameters::vxUISlotNewBtnPressed);
    connect(newButton, &QPushButton::released, this, &Parameters::vxUISlotNewBtnClicked);
    // The lambdas drop the view's index argument because these slots take none. A double click in
    // the size table and its OK button run the same slot.
    connect(sizeTable, &QTableWidget::doubleClicked, this, [this] { vxUISlottableWidClicked(); });
    connect(sizeTable, &QTableWidget::clicked, this, [this] { vxUISlottableWidSingleClicked(); });
    // QOverload selects the index overload of vxUISlottableWidClicked1; the csv OK button below
    // calls the overload without arguments.
    connect(csvFileTable, &QTableWidget::doubleClicked, this,
            QOverload<const QModelIndex &>::of(&Parameters::vxUISlottableWidClicked1));
    connect(csvFileTable, &QTableWidget::clicked, this, [this] { vxUISlottableWid1SingleClicked(); });
    connect(sizeOkButton, &QPushButton::clicked, this, [this] { vxUISlottableWidClicked(); });
    connect(csvOkButton, &QPushButton::clicked, this, [this] { vxUISlottableWidClicked1(); });
    connect(sizeCancelButton, &QPushButton::clicked, this, &Parameters::vxUIcancelClicked);
    connect(csvCancelButton, &QPushButton::clicked, this, &Parameters::vxUIcancel1Clicked);
    connect(treeView, &QTreeView::doubleClicked, this, &Parameters::vxUISlotTmDoubleClicked);
    connect(treeView, &QTreeView::clicked, this, &Parameters::vxUISlotTmClicked);
    // The open editor's two-step commit runs before the expand state is kept.
    connect(treeView, &QTreeView::collapsed, this, &Parameters::vxUISlotDestroyPrevWid);
    connect(treeView, &QTreeView::expanded, this, &Parameters::vxUISlotDestroyPrevWid);
    connect(openButton, &QPushButton::pressed, this, &Parameters::vxUISlotOpenBtnPressed);
    connect(openButton, &QPushButton::released, this, &Parameters::vxUISlotOpenBtnClicked);
    connect(saveButton, &QPushButton::pressed, this, &Parameters::vxUISlotSaveBtnPressed);
    connect(saveButton, &QPushButton::released, this, &Parameters::vxUISlotSaveBtnClicked);
    connect(printButton, &QPushButton::pressed, this, &Parameters::vxUISlotPrintBtnPressed);
    connect(printButton, &QPushButton::released, this, &Parameters::vxUISlotPrintBtnClicked);
    connect(compareButton, &QPushButton::pressed, this, &Parameters::vxUISlotComparePrmBtnPressed);
    connect(compareButton, &QPushButton::released, this, &Parameters::vxUISlotComparePrmBtnReleased);
    // Qt runs the slots of one signal in the order they were connected, so these run after
    // vxUISlotDestroyPrevWid on the same two signals.
    connect(treeView, &QTreeView::expanded, this, &Parameters::UpdateExpandedTreeState);
    connect(treeView, &QTreeView::collapsed, this, &Parameters::UpdateCollapsedTreeState);
}

// Stores the dialog even when null, which clears the slot in that case. The signal is checked
// first because the string-based connect only works when the dialog's class declares
// bringAppToForeGround(). UniqueConnection stops a second adoption of the same dialog from
// forwarding the signal twice.
void Parameters::adoptDialog(QPointer<QDialog> &slot, QDialog *dialog)
{
    slot = dialog;
    if (!dialog)
        return;
    dialog->setModal(true);
    if (dialog->metaObject()->indexOfSignal("bringAppToForeGround()") >= 0)
        connect(dialog, SIGNAL(bringAppToForeGround()), this, SIGNAL(bringAppToForeGround()),
                Qt::UniqueConnection);
}

// Lets the controller supply the print dialog, with the same modal setup and forwarding as the one
// made in the constructor.
void Parameters::setPrintDialog(QDialog *dialog)
{
    adoptDialog(printDialog, dialog);
}

// ---------------------------------------------------------------------------
// Accessors

void Parameters::clearTreeModel()
{
    // The open editor is committed first, to the model it was opened for, before the page lets go
    // of that model. The model is not deleted, as the page does not own it. The tree view keeps
    // showing it until applyTreeModel runs.
    commitOpenEditor();
    pageTreeModel = nullptr;
    // With no model, applyDriveButtons greys both drive buttons whatever the wanted states.
    applyDriveButtons();
}

// Element 0 is parsed in base 10. "12" gives 12, while "x", a missing element or an empty list
// give 0, the same result as "0".
int Parameters::unitNumber() const
{
    bool ok = false;
    const int n = pageUnitInfo.value(0).toInt(&ok, 10);
    return ok ? n : 0;
}

// Element 3, or an empty string when the list has fewer than four entries.
QString Parameters::unitInterface() const
{
    return pageUnitInfo.value(3);
}

// A unit without an interface text counts as a file unit. So does any unit info shorter than four
// entries, including an empty one.
bool Parameters::isFileUnit() const
{
    return pageUnitInfo.value(3).isEmpty();
}

// QWidget::isEnabled is also false when an ancestor such as host.buttonWid is disabled, so these
// getters report what the user can actually use.
bool Parameters::isParameterPanelEnabled() const { return driveTransferGroup->isEnabled(); }
bool Parameters::isNewEnabled() const { return newButton->isEnabled(); }
bool Parameters::isOpenEnabled() const { return openButton->isEnabled(); }
bool Parameters::isSaveEnabled() const { return saveButton->isEnabled(); }
bool Parameters::isPrintEnabled() const { return printButton->isEnabled(); }
bool Parameters::isCompareEnabled() const { return compareButton->isEnabled(); }
bool Parameters::isExportEnabled() const { return exportButton->isEnabled(); }
bool Parameters::isImportEnabled() const { return importButton->isEnabled(); }

// Sets only the checked state; the box stays disabled as built.
void Parameters::setSendChangesDirectly(bool on)
{
    sendDirectlyBox->setChecked(on);
}

void Parameters::setCaptionStyle(QLabel *label, bool active)
{
    label->setStyleSheet(active ? activeCaption : greyCaption);
}

// Only the wish is stored, and applyFileButtons decides what shows. A wish set during a transfer
// therefore takes effect when the transfer ends.
void Parameters::setSaveEnabled(bool on)
{
    saveWanted = on;
    applyFileButtons();
}

// Print does not depend on a transfer and is set directly.
void Parameters::setPrintEnabled(bool on)
{
    printButton->setEnabled(on);
    setCaptionStyle(printLabel, on);
}

// Stored as a wish, like Save. applyDriveButtons combines it with the model, the unit kind, a
// recording and a transfer.
void Parameters::setImportEnabled(bool on)
{
    importWanted = on;
    applyDriveButtons();
}

void Parameters::setExportEnabled(bool on)
{
    exportWanted = on;
    applyDriveButtons();
}

// Load from Drive needs a linked unit; neither drive button works during a
// recording or a transfer.
void Parameters::applyDriveButtons()
{
    // Example: importWanted and exportWanted are true, there is no recording or transfer, a model
    // is set and the unit info is {"3","a","b","c"}, so both buttons enable. With only three
    // entries of unit info the unit is a file unit, so import greys while export stays enabled.
    // Each caption follows its button.
    const bool blocked = recording || transferRunning || !pageTreeModel;
    const bool import = importWanted && !blocked && !isFileUnit();
    const bool exportOn = exportWanted && !blocked;
    importButton->setEnabled(import);
    setCaptionStyle(importLabel, import);
    exportButton->setEnabled(exportOn);
    setCaptionStyle(exportLabel, exportOn);
}

// Save needs its wish and no running transfer; New and Open follow only the transfer. Print and
// Compare are not touched here.
void Parameters::applyFileButtons()
{
    const bool save = saveWanted && !transferRunning;
    saveButton->setEnabled(save);
    setCaptionStyle(saveLabel, save);
    for (auto pair : {qMakePair(newButton, newLabel), qMakePair(openButton, openLabel)}) {
        pair.first->setEnabled(!transferRunning);
        setCaptionStyle(pair.second, !transferRunning);
    }
}

// Re-applies both groups from the stored wishes, so wishes changed during the transfer show once
// it ends. The signal is emitted on every call, at both the start and the end of a transfer.
void Parameters::setTransferRunning(bool running)
{
    transferRunning = running;
    applyDriveButtons();
    applyFileButtons();
    emit vxUISigEnableParamSettings();
}

// A null pageTreeModel leaves the view empty.
void Parameters::applyTreeModel()
{
    treeView->setModel(pageTreeModel);
}

void Parameters::setCsvFileLabel(const QString &text)
{
    csvFileLabel->setText(text);
    // convertFromPlainText escapes the name into rich text so the tooltip shows it literally, and
    // WhiteSpaceNormal lets a long name wrap.
    csvFileLabel->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void Parameters::setUnitInfo(const QStringList &info)
{
    // The editor is committed with the unit info taken when it opened, before the new info
    // replaces it. The drive buttons are re-applied because element 3 decides whether Load from
    // Drive is allowed.
    commitOpenEditor();
    pageUnitInfo = info;
    applyDriveButtons();
}

void Parameters::setUserLevel(int level)
{
    // Only stored here; applyUserLevel applies it to the view.
    userLevel = level;
}

// Level 1 hides the columns from FormatAColumn onward and the rows FlaggedItems lists under the
// root it returns; every other level shows them. Without a model nothing changes, and a level set
// in the meantime applies on the next call.
void Parameters::applyUserLevel()
{
    if (!pageTreeModel)
        return;
    const bool hide = userLevel == 1;
    for (int c = TreeModel::FormatAColumn; c < TreeModel::ColumnCount; ++c)
        treeView->setColumnHidden(c, hide);
    QList<int> rows;
    const QModelIndex root = pageTreeModel->FlaggedItems(rows);
    for (int row : rows)
        treeView->setRowHidden(row, root, hide);

    // The columns from SetAColumn to SetDColumn share what remains after the text column and a
    // reserve. Example with a 1200-pixel view and a 300-pixel text column: level 1 gives
    // (1200−300−200)/5 = 140. Any other level gives (1200−300−480)/5 = 84, and each format column
    // gets 70.
    const int reserved = hide ? 200 : 480;
    const int width = (treeView->width() - treeView->columnWidth(TreeModel::TextColumn) - reserved) / 5;
    // The division truncates toward zero, so a shortfall of under 5 pixels gives 0, which passes
    // this check. A larger shortfall keeps the current widths.
    if (width >= 0) {
        for (int c = TreeModel::SetAColumn; c <= TreeModel::SetDColumn; ++c)
            treeView->setColumnWidth(c, width);
    }
    if (!hide) {
        for (int c = TreeModel::FormatAColumn; c < TreeModel::ColumnCount; ++c)
            treeView->setColumnWidth(c, 70);
    }
}

// ---------------------------------------------------------------------------
// Re-translation

void Parameters::onLangTranslation(int)
{
    sizeOkButton->setText(tr("OK"));
    // Cancel is looked up as "CANCEL", not as the "Cancel" text the buttons were built with.
    sizeCancelButton->setText(tr("CANCEL"));
    csvOkButton->setText(tr("OK"));
    csvCancelButton->setText(tr("CANCEL"));
    unitCaption->setText(tr("Unit"));
    if (!pageTreeModel)
        setCsvFileLabel(tr("No Unit"));
    exportLabel->setText(tr("Load to Drive"));
    importLabel->setText(tr("Load from Drive"));
    newLabel->setText(tr("New"));
    openLabel->setText(tr("Open"));
    saveLabel->setText(tr("Save"));
    printLabel->setText(tr("Print"));
    compareLabel->setText(tr("Compare"));
    sendDirectlyBox->setText(tr("Send changes directly"));
    helpTitleLabel->setText(tr("Parameter Help"));
    helpTextLabel->setText(tr("Please refer help manual."));
    minLabel->setText(tr("Min "));
    maxLabel->setText(tr("Max "));
    retranslateToolTips();

    // A null QPointer is skipped. A dialog is re-translated only when its class declares
    // onLangTranslation(int), and it gets 0 as the argument.
    for (QDialog *dialog : {printDialog.data(), ftpWindow.data()}) {
        if (dialog && dialog->metaObject()->indexOfSlot("onLangTranslation(int)") >= 0)
            QMetaObject::invokeMethod(dialog, "onLangTranslation", Q_ARG(int, 0));
    }
    setExpandAllOffered(expandAllState);
    // linkMarkup escapes the translation before it goes into the link.
    upgradeCsvLink->setText(linkMarkup(tr("Upgrade CSV")));
    commitOpenEditor();
}

// Each button and its caption get the same tip, so hovering either shows it. The "\n" breaks the
// plain-text tips onto two lines.
void Parameters::retranslateToolTips()
{
    const QString exportTip = tr("Exports data from \napplication to controlcard");
    const QString importTip = tr("Imports data from \ncontrolcard to application");
    const QList<QPair<QWidget *, QString>> tips = {
        {exportButton, exportTip}, {exportLabel, exportTip},
        {importButton, importTip}, {importLabel, importTip},
        {newButton, tr("Opens new csv file")}, {newLabel, tr("Opens new csv file")},
        {openButton, tr("Opens already saved .dat files")}, {openLabel, tr("Opens already saved .dat files")},
        {saveButton, tr("Saves the file in .dat format")}, {saveLabel, tr("Saves the file in .dat format")},
        {printButton, tr("Prints the parameter view")}, {printLabel, tr("Prints the parameter view")},
        {compareButton, tr("Compares two files")}, {compareLabel, tr("Compares two files")},
        {sendDirectlyBox, tr("Exports the edited parameters immediately to controlcard if checked")},
        {minLabel, tr("Minimum limit of the parameter selected in the view")},
        {maxLabel, tr("Maximum limit of the parameter selected in the view")}};
    for (const auto &tip : tips)
        tip.first->setToolTip(tip.second);
}
