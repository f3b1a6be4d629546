// One PEBB's frame and signal table inside the PEBB view; it shows what the
// view writes and reports every click with its PEBB number.

#include "TreeView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// Both pebbNoText and pebbNo come from number, and the frame title is the translated "PEBB "
// prefix followed by that number: for example, number 3 gives "PEBB 3".
TreeView::TreeView(int number, QWidget *parent)
    : QWidget(parent), font9(QStringLiteral("Arial"), 9), font8Bold(QStringLiteral("Arial"), 8, 75),
      pebbNoText(QString::number(number)), pebbNo(number)
{
    setStyleSheet(QStringLiteral("background-color:white"));
    mainLayout = new QVBoxLayout(this);

    titleText = tr("PEBB ") + pebbNoText;
    frame = new QGroupBox(titleText);
    frame->setStyleSheet(QStringLiteral("background-color:transparent"));
    frame->setFixedHeight(75);
    buildLabel = new QLabel;
    typeLabel = new QLabel;
    buildValueLabel = new QLabel;
    typeValueLabel = new QLabel;
    // All four labels share the 9-point font. Only the two value labels are left-aligned, and
    // their stretch factor of 1 gives them the spare width of their row.
    for (QLabel *l : {buildLabel, typeLabel, buildValueLabel, typeValueLabel})
        l->setFont(font9);
    for (QLabel *l : {buildValueLabel, typeValueLabel})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *buildLayout = new QHBoxLayout;
    buildLayout->addWidget(buildLabel);
    buildLayout->addWidget(buildValueLabel, 1);
    typeLayout = new QHBoxLayout;
    typeLayout->addWidget(typeLabel);
    typeLayout->addWidget(typeValueLabel, 1);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(buildLayout);
    frameLayout->addLayout(typeLayout);
    mainLayout->addWidget(frame);

    // The model starts with no rows and five columns, one for each title written by setTexts. This
    // class never adds rows itself.
    pebbModel = new QStandardItemModel(0, 5, this);
    pebbTable = new QTableView;
    pebbTable->setModel(pebbModel);
    pebbTable->setAlternatingRowColors(true);
    pebbTable->setStyleSheet(QStringLiteral("background-color:white"));
    // Widths are in column order: SC 35, Value 140, then Unit, Min and Max at 65 each.
    const int widths[5] = {35, 140, 65, 65, 65};
    for (int c = 0; c < 5; ++c)
        pebbTable->setColumnWidth(c, widths[c]);
    pebbTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pebbTable->verticalHeader()->setDefaultSectionSize(18);
    pebbTable->verticalHeader()->hide();
    pebbTable->horizontalHeader()->setHighlightSections(false);
    pebbTable->horizontalHeader()->setSectionsClickable(false);
    mainLayout->addWidget(pebbTable);

    // This must come after pebbModel is created, because setTexts writes the header data into it.
    setTexts();
    connect(pebbTable, &QTableView::clicked, this, &TreeView::vxUISlotPEBBViewClicked);
}

void TreeView::setTexts()
{
    buildLabel->setText(tr("PBuC Build :"));
    typeLabel->setText(tr("PEBB Type :"));
    const QString titles[5] = {tr("SC"), tr("Value"), tr(" Unit"), tr("Min"), tr("Max")};
    for (int c = 0; c < 5; ++c) {
        pebbModel->setHeaderData(c, Qt::Horizontal, titles[c], Qt::EditRole);
        pebbModel->setHeaderData(c, Qt::Horizontal, font8Bold, Qt::FontRole);
    }
}

// Passes on the clicked cell together with this view's PEBB number, so one receiver can tell
// several tables apart.
void TreeView::vxUISlotPEBBViewClicked(const QModelIndex &index)
{
    emit vxUISigPEBBViewClicked(index, pebbNo);
}

// The language number is not used: calling tr again inside setTexts already picks up the installed
// translation.
void TreeView::onLangTranslation(int)
{
    setTexts();
}
