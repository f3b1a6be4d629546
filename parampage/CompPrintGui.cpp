// The comparison print dialog: its panel, OK and Cancel.

#include "CompPrintGui.h"

#include "VXButton.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The dialog takes the frame's fixed 180 by 100 size; the visible texts are set after the wiring
// and set again on each language change.
CompPrintGui::CompPrintGui(QWidget *parent)
    : VxDialog(parent)
    , checkBoxFont(QStringLiteral("Arial"), 9)
{
    frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("compPrintFrame"));
    frame->setFixedSize(180, 100);
    frame->setStyleSheet(QStringLiteral(
        "background-color:rgb(223, 223, 223);border-style: solid;border-width:2px;border-color:#b9baba"));

    pdfBox = new QCheckBox(frame);
    pdfBox->setObjectName(QStringLiteral("pdfBox"));
    pdfBox->setStyleSheet(QStringLiteral("border-width:0px"));
    pdfBox->setFont(checkBoxFont);
    okButton = new VXButton(QStringLiteral("Small OK"), frame);
    okButton->setObjectName(QStringLiteral("okButton"));
    // As the default button, Enter in the dialog triggers OK and so the print.
    okButton->setDefault(true);
    cancelButton = new VXButton(QStringLiteral("Small Cancel"), frame);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *column = new QVBoxLayout(frame);
    column->addWidget(pdfBox);
    column->addLayout(buttons);

    setFixedSize(frame->size());
    connect(okButton, &QPushButton::clicked, this, &CompPrintGui::vxUISlotOkbtnClciked);
    connect(cancelButton, &QPushButton::clicked, this, &CompPrintGui::vxUISlotcancelbtnClciked);

    pdfBox->setText(tr("Save As Pdf"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Print"));
}

CompPrintGui::~CompPrintGui()
{
    qDebug() << "ENETERD IN COMPRINT GUI";
}

void CompPrintGui::vxUISlotOkbtnClciked()
{
    // The comparison dialog prints inside this emission, before we close.
    emit vxUiComparisonPrint(pdfBox->isChecked() ? 1 : 0);
    close();
}

void CompPrintGui::vxUISlotcancelbtnClciked()
{
    // Cancel closes without emitting vxUiComparisonPrint, so nothing is printed.
    close();
}

// The language index is ignored; tr supplies the texts of whatever translation is installed.
void CompPrintGui::onLangTranslation(int)
{
    pdfBox->setText(tr("Save As Pdf"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("cancel"));
    setWindowTitle(tr("Print"));
}
