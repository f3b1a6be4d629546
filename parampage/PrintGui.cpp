// The parameter print dialog: its panel, the choice of rows and output, and
// OK, which prints or saves through the tree model.

#include "PrintGui.h"

#include "CustomerData.h"
#include "ParameterReport.h"
#include "TreeModel.h"
#include "VXButton.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

PrintGui::PrintGui(QWidget *parent)
    : VxDialog(parent)
    , font9(QStringLiteral("Arial"), 9)
    , font8Bold(QStringLiteral("Arial"), 8, 75)
    , font9Bold(QStringLiteral("Arial"), 9, 75)
{
    // The report hooks are installed on each construction, before any widget is built.
    ParameterReport::installReportHooks();
    const QString noBorder = QStringLiteral("border-width:0px");

    panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("printPanel"));
    titleLabel = new QLabel(panel);
    titleLabel->setStyleSheet(QStringLiteral("color:#367bb9;border-width:0px;font-weight:600"));
    titleLabel->setFont(font9Bold);

    choiceBox = new QGroupBox(panel);
    choiceBox->setStyleSheet(noBorder);
    pdfBox = new QCheckBox(panel);
    pdfBox->setObjectName(QStringLiteral("pdfBox"));
    pdfBox->setStyleSheet(noBorder);
    pdfBox->setFont(font9);
    readOnlyBox = new QCheckBox(choiceBox);
    readOnlyBox->setObjectName(QStringLiteral("readOnlyBox"));
    // With All selected and read-only parameters included by default, printMode returns
    // AllParameters on first opening.
    readOnlyBox->setChecked(true);
    allButton = new QRadioButton(choiceBox);
    allButton->setObjectName(QStringLiteral("allButton"));
    allButton->setChecked(true);
    // readOnlyBox and allButton share the borderless style and the 9-point font; changedButton
    // gets only the font.
    for (QWidget *w : {static_cast<QWidget *>(readOnlyBox), static_cast<QWidget *>(allButton)}) {
        w->setStyleSheet(noBorder);
        w->setFont(font9);
    }
    changedButton = new QRadioButton(choiceBox);
    changedButton->setObjectName(QStringLiteral("changedButton"));
    changedButton->setFont(font9);

    // readOnlyBox sits beside All, the choice it qualifies.
    auto *allRow = new QHBoxLayout;
    allRow->addWidget(allButton);
    allRow->addWidget(readOnlyBox);
    auto *choices = new QVBoxLayout(choiceBox);
    choices->addLayout(allRow);
    choices->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    choices->addWidget(changedButton);

    okButton = new VXButton(QStringLiteral("Small OK"), panel);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new VXButton(QStringLiteral("Small Cancel"), panel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(titleLabel);
    panelLayout->addWidget(pdfBox);
    panelLayout->addWidget(choiceBox);
    panelLayout->addLayout(buttons);
    // The panel has a fixed size of 240 × 180, and the dialog is fixed to the same size so no
    // margin shows around it.
    panel->setFixedSize(240, 180);
    panel->setStyleSheet(QStringLiteral(
        "background-color:rgb(223, 223, 223);border-style: solid;border-width:2px;border-color:#b9baba"));

    setFixedSize(panel->size());
    // font8Bold and font9Bold were built with weight 75, which is bold.
    setFont(font8Bold);

    connect(okButton, &QPushButton::clicked, this, &PrintGui::vxUISlotOkClciked);
    connect(cancelButton, &QPushButton::clicked, this, &PrintGui::vxUISlotcancelClciked);
    connect(allButton, &QRadioButton::clicked, this, &PrintGui::vxUIAllRbClicked);
    connect(changedButton, &QRadioButton::clicked, this, &PrintGui::vxUIchangeonlyRbClicked);
    // Sets the texts at once. The language number is not used; every text comes from tr.
    onLangTranslation(0);
}

PrintGui::~PrintGui()
{
    qDebug() << "ENTERED IN PRINTGUI DESTRUCTOR";
}

// The setters only store what they are given. Model and customer data are held through QPointer,
// so they read as null once those objects are deleted, and the dialog never deletes them itself.
void PrintGui::setTreeModel(TreeModel *model) { treeModel = model; }
void PrintGui::setCustomerData(CustomerData *data) { customerData = data; }
void PrintGui::setFileName(const QString &name) { unitName = name; }
void PrintGui::setDriveVersion(const QString &version) { driveVersion = version; }
void PrintGui::setUserLevel(int level) { userLevel = level; }

// Changed Values takes priority over the read-only box, which keeps its checked state while
// disabled. With All selected, the box chooses between all parameters and those without read-only
// ones.
int PrintGui::printMode() const
{
    if (changedButton->isChecked())
        return ParameterReport::ChangedValues;
    return readOnlyBox->isChecked() ? ParameterReport::AllParameters : ParameterReport::WithoutReadOnly;
}

void PrintGui::vxUISlotOkClciked()
{
    // The dialog closes before output starts, so it is gone while the file prompt or the print
    // runs.
    close();
    // Reached without a unit (or after its model went): nothing to print.
    if (!treeModel)
        return;
    const int mode = printMode();
    // PDF output asks for a file name first. A cancelled prompt returns an empty name, and then
    // nothing is saved.
    if (pdfBox->isChecked()) {
        const QString fileName = VxPrompt::instance().saveFileName(parentWidget(), tr("Save pdf file"), QString(),
                                                                   QObject::tr("(*.pdf)"));
        if (fileName.isEmpty())
            return;
        // The user level is passed on unsigned, like in the print call below.
        treeModel->SaveParametersPdf(fileName, mode, customerData, unitName, uint(userLevel), driveVersion);
        return;
    }
    treeModel->PrintParameters(mode, customerData, unitName, uint(userLevel), driveVersion);
}

void PrintGui::vxUISlotcancelClciked()
{
    close();
}

// Showing and enabling the box undoes both vxUIchangeonlyRbClicked and vxUIReadOnlyRbClicked.
void PrintGui::vxUIAllRbClicked()
{
    readOnlyBox->show();
    readOnlyBox->setEnabled(true);
}

void PrintGui::vxUIchangeonlyRbClicked()
{
    readOnlyBox->setEnabled(false);
}

// Hides the box; vxUIAllRbClicked shows it again.
void PrintGui::vxUIReadOnlyRbClicked()
{
    readOnlyBox->hide();
}

void PrintGui::onLangTranslation(int)
{
    titleLabel->setText(tr("Printer Option"));
    choiceBox->setTitle(QString());
    pdfBox->setText(tr("Save As Pdf"));
    readOnlyBox->setText(tr("With ReadOnly"));
    allButton->setText(tr("All"));
    changedButton->setText(tr("Changed Values"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Print"));
}
