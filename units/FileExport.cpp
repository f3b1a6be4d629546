// The file-export dialog: Mode and Unit lists, OK and Cancel.

#include "FileExport.h"

#include "VXButton.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const char *const kLabelStyle = "color:#636363;background-color:transparent;border-radius:0px;border-width:0px";
const char *const kListStyle =
    "color:#636363;background-color:white;border-radius:0px;border-width:1px;border-color:#b9baba;";

} // namespace

// The frame is fixed at the dialog's own 350 by 180 and the outer layout has no margin, so the
// frame covers the whole dialog. The mode list is filled in RS232, RS485, TCP/IP order, which
// gives ModeIndex 0, 1 and 2; the unit list starts empty until AddUnit fills it.
FileExport::FileExport(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QWidget(this);
    m_frame->setFixedSize(350, 180);
    m_frame->setStyleSheet(
        QStringLiteral("background-color:#efefef;border-style: solid;border-width:1px;border-color:darkgray"));
    outer->addWidget(m_frame, 3, Qt::AlignCenter);
    setFixedSize(350, 180);

    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(20, 20, 20, 20);
    m_title = new QLabel(m_frame);
    m_title->setStyleSheet(
        QStringLiteral("background-color:transparent;color:#367bb9;font-weight:530;border-width:0px"));
    m_title->setFont(m_font11);
    column->addWidget(m_title);
    column->addSpacing(10);

    // Captures by reference; each call writes a new label and list into the member pointers passed
    // in and appends one row to column.
    const auto addRow = [&](QLabel *&label, QComboBox *&list, const char *name, int width) {
        label = new QLabel(m_frame);
        label->setStyleSheet(QLatin1String(kLabelStyle));
        label->setFont(m_font9);
        list = new QComboBox(m_frame);
        list->setObjectName(QLatin1String(name));
        list->setStyleSheet(QLatin1String(kListStyle));
        list->setFont(m_font9);
        list->setFixedWidth(width);
        auto *row = new QHBoxLayout;
        row->addWidget(label, 1, Qt::AlignLeft);
        row->addWidget(list, 4, Qt::AlignLeft);
        column->addLayout(row);
    };
    addRow(m_modeLabel, m_modeList, "modeComboBox", 100);
    addRow(m_unitLabel, m_unitList, "unitComboBox", 180);
    m_modeList->addItems({QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCP/IP")});

    m_divider = new QLabel(m_frame);
    m_divider->setPixmap(QPixmap(QStringLiteral(":/bg_line.png")));
    m_divider->setStyleSheet(QStringLiteral("background-color:transparent;border-radius:0px;border-width:0px"));
    m_divider->setFixedHeight(30);
    column->addWidget(m_divider);

    auto *buttons = new QHBoxLayout;
    buttons->addSpacing(250);
    okCancelButtons(m_frame, m_okButton, m_cancelButton);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);

    // Sets the texts only after every labelled widget exists.
    retranslate();
    connect(m_okButton, &QPushButton::clicked, this, &FileExport::vxUISlotOkBtnReleased);
    connect(m_cancelButton, &QPushButton::clicked, this, &FileExport::vxUISlotCancelBtnReleased);
    // Connected after addItems, so the first entry becoming current during construction does not
    // reach indexChanged.
    connect(m_modeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FileExport::onCurrentIndexChanged);
}

FileExport::~FileExport()
{
    qDebug() << "ENETERD IN DESTRUCTOR OF FILEEXPORT";
}

int FileExport::ModeIndex() const { return m_modeList->currentIndex(); }
int FileExport::UnitIndex() const { return m_unitList->currentIndex(); }
void FileExport::AddUnit(const QString &caption) { m_unitList->addItem(caption); }
// After clearing, UnitIndex is -1 and OK no longer accepts until a unit is added again.
void FileExport::ClearUnits() { m_unitList->clear(); }

// Accepts only with at least one unit listed; OK on an empty unit list leaves IsAccepted false and
// chosenUnitIndex at -1, yet still emits the OK signal. The flag is set before close and the emit
// so receivers read the final answer.
void FileExport::vxUISlotOkBtnReleased()
{
    m_accepted = m_unitList->count() > 0;
    close();
    emit vxUISigFileExportOkClicked();
}

// Same order as OK: the answer is cleared, then the dialog closes, then the signal goes out.
void FileExport::vxUISlotCancelBtnReleased()
{
    m_accepted = false;
    close();
    emit vxUISigFileExportCancelClicked();
}

// Forwards the mode index unchanged; picking TCP/IP emits indexChanged(2).
void FileExport::onCurrentIndexChanged(int mode)
{
    emit indexChanged(mode);
}

void FileExport::showEvent(QShowEvent *event)
{
    m_accepted = false;
    VxDialog::showEvent(event);
}

void FileExport::onLangTranslation(int) { retranslate(); }

// The heading label and the window title carry the same text.
void FileExport::retranslate()
{
    m_title->setText(tr("File Export"));
    setWindowTitle(tr("File Export"));
    m_modeLabel->setText(tr("Mode"));
    m_unitLabel->setText(tr("Unit"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}
