// The oscilloscope print options dialog: layout, the choice rules and texts.

#include "OscPrintGui.h"

#include "OscDialogPlacement.h"
#include "VXButton.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns a new 10-pixel vertical gap on each call, because a layout takes ownership of an item
// added to it and one spacer can't sit in two places.
QSpacerItem *gap10() { return new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Minimum); }

// Creates a child of type T with no border and the dialog's font; used for the group boxes, radio
// buttons and check boxes alike.
template <typename T>
T *choice(QWidget *parent, const QFont &font)
{
    auto *w = new T(parent);
    w->setStyleSheet(QStringLiteral("border-width:0px"));
    w->setFont(font);
    return w;
}

} // namespace

OscPrintGui::OscPrintGui(QWidget *parent)
    : VxDialog(parent)
{
    const QFont font(QStringLiteral("Arial"), 9);
    contentWidget = new QWidget(this);
    // The dialog later fixes its own size to this widget's size, so these two numbers size the
    // whole dialog.
    contentWidget->setFixedSize(220, 240);
    contentWidget->setStyleSheet(QStringLiteral(
        "background-color:rgb(223, 223, 223);border-style: solid;border-width:1px;border-color:#b9baba"));

    heading = new QLabel(contentWidget);
    heading->setStyleSheet(QStringLiteral("color:black;border-width:0px;color:#367bb9"));
    heading->setFont(QFont(QStringLiteral("Arial"), 9, 75));
    // innerFrame sits inside outerFrame, so the analog and digital boxes appear grouped under the
    // Graph choice.
    outerFrame = choice<QGroupBox>(contentWidget, font);
    innerFrame = choice<QGroupBox>(outerFrame, font);
    // Graph and Operational both have outerFrame as parent, so Qt's auto-exclusive radio buttons
    // let only one of them be checked at a time.
    graphButton = choice<QRadioButton>(outerFrame, font);
    pdfBox = choice<QCheckBox>(contentWidget, font);
    analogBox = choice<QCheckBox>(innerFrame, font);
    // Both graph types start checked, so choosing Graph and pressing OK without touching them
    // sends ContentBoth.
    analogBox->setChecked(true);
    digitalBox = choice<QCheckBox>(innerFrame, font);
    digitalBox->setChecked(true);
    operationalButton = choice<QRadioButton>(outerFrame, font);
    // Operational is the starting choice: OK on an untouched dialog emits (TargetPrinter,
    // ContentOperational), that is (2, 4).
    operationalButton->setChecked(true);
    pebbBox = choice<QCheckBox>(outerFrame, font);
    pebbBox->hide();
    okButton = new VXButton(QStringLiteral("Small OK"), contentWidget);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new VXButton(QStringLiteral("Small Cancel"), contentWidget);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto *content = new QVBoxLayout(contentWidget);
    content->addWidget(heading);
    content->addWidget(pdfBox);
    content->addItem(gap10());
    content->addWidget(outerFrame);
    content->addItem(gap10());
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    content->addLayout(buttons);

    auto *outer = new QVBoxLayout(outerFrame);
    outer->addWidget(graphButton);
    auto *inner = new QHBoxLayout(innerFrame);
    inner->addWidget(analogBox);
    inner->addWidget(digitalBox);
    outer->addWidget(innerFrame);
    outer->addItem(gap10());
    auto *operationalRow = new QHBoxLayout;
    operationalRow->addWidget(operationalButton);
    operationalRow->addWidget(pebbBox);
    outer->addLayout(operationalRow);

    setFixedSize(contentWidget->size());
    // Fills every text before the dialog is first shown.
    onLangTranslation(0);
    vxOscCentreOnDesktop(parent);

    connect(okButton, &QPushButton::clicked, this, &OscPrintGui::vxUISlotOkbtnClciked);
    connect(cancelButton, &QPushButton::clicked, this, &OscPrintGui::vxUISlotcancelbtnClciked);
    connect(graphButton, &QRadioButton::clicked, this, &OscPrintGui::vxUIGraphRbClicked);
    connect(operationalButton, &QRadioButton::clicked, this, &OscPrintGui::vxUIOppRbClicked);
}

OscPrintGui::~OscPrintGui() = default;

void OscPrintGui::vxUISlotOkbtnClciked()
{
    // The PDF box alone picks the target: 1 when checked, 2 when not.
    const int target = pdfBox->isChecked() ? TargetPdf : TargetPrinter;
    // Content stays operational unless Graph is checked; then the boxes decide, e.g. only Digital
    // checked gives ContentDigital (2).
    int content = ContentOperational;
    if (graphButton->isChecked()) {
        if (analogBox->isChecked() && digitalBox->isChecked()) {
            content = ContentBoth;
        } else if (analogBox->isChecked()) {
            content = ContentAnalog;
        } else if (digitalBox->isChecked()) {
            content = ContentDigital;
        } else {
            // With neither box checked, warn and return without emitting, so the dialog stays open
            // for another choice.
            VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"),
                                         tr("Please Select Graph Type Analog/Digital "));
            return;
        }
    }
    // The print runs inside this emission; the dialog closes after it.
    emit vxUIOscilloscopePrinting(target, content);
    close();
}

void OscPrintGui::vxUISlotcancelbtnClciked()
{
    // Emits nothing and leaves every checked state as it is.
    close();
}

void OscPrintGui::vxUIGraphRbClicked()
{
    // Sets both radio states by hand on top of their auto-exclusivity, and hides pebbBox again;
    // vxUIOppRbClicked never shows it.
    pebbBox->hide();
    operationalButton->setChecked(false);
    graphButton->setChecked(true);
}

void OscPrintGui::vxUIOppRbClicked()
{
    operationalButton->setChecked(true);
    graphButton->setChecked(false);
}

// The int argument is not read; tr() uses whatever translator is installed at the call, so calling
// this again after a language switch refreshes every text.
void OscPrintGui::onLangTranslation(int)
{
    heading->setText(tr("Printer Option"));
    pdfBox->setText(tr("Save As Pdf"));
    graphButton->setText(tr("Graph"));
    analogBox->setText(tr("Analog"));
    digitalBox->setText(tr("Digital"));
    pebbBox->setText(tr("WithPebb"));
    operationalButton->setText(tr("Operational"));
    setWindowTitle(tr("Print"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
}
