/*
 * Builds a customer and site dialog of twelve line edits, one per Field, each refusing ";" and
 * line breaks; four stay hidden and the other eight sit under Company, Project, Commissioned By
 * and Unit headings. Values move in and out one field at a time or as a whole CustomerInfoRecord
 * in Field order. saveCurrentValues snapshots the eight shown values before showing the dialog,
 * and Cancel writes that snapshot back only when it is complete, while OK keeps the edits.
 */
#include "CustomerData.h"

#include "FreeText.h"
#include "VXButton.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Object names by Field index; the twelve entries must follow the Field enumeration.
const char *const kEditNames[] = {"companyNameEdit", "street1Edit",     "street2Edit",      "locationEdit",
                                  "cityEdit",        "countryEdit",     "telephoneEdit",    "contactEdit",
                                  "projectNameEdit", "applicationEdit", "commissionedByEdit", "serialNoEdit"};
} // namespace

// Snapshot order: entry i of m_snapshot holds field i of this list, both when it is taken and when
// it is restored.
const std::array<CustomerData::Field, 8> &CustomerData::shownFields()
{
    static const std::array<Field, 8> fields = {CompanyName, Location,    City,           Country,
                                                ProjectName, Application, CommissionedBy, SerialNo};
    return fields;
}

// Fonts of weight 75 are bold on Qt's weight scale; the labels and edits all live in m_frame,
// which fillWithPanel receives once laid out.
CustomerData::CustomerData(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
{
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("customerDataFrame"));
    m_frame->setFixedSize(500, 550);
    m_frame->setStyleSheet(QStringLiteral(
        "background-color:#efefef;border-style: solid;border-width:1px;border-color:darkgray"));

    m_header = new QLabel(m_frame);
    m_header->setFont(m_font11);
    m_header->setStyleSheet(
        QStringLiteral("background-color:transparent;color:#367bb9;font-weight:530;border-width:0px"));

    // Makes one bold blue section heading; called once per section.
    auto section = [this]() {
        auto *l = new QLabel(m_frame);
        l->setFont(m_font9Bold);
        l->setStyleSheet(QStringLiteral("color:#367bb9;border-width:0px"));
        return l;
    };
    m_companySection = section();
    m_projectSection = section();
    m_commissionedSection = section();
    m_unitSection = section();

    // All twelve edits are built, the hidden ones too, so value() and setValue() work for every
    // Field below FieldCount.
    for (int i = 0; i < FieldCount; ++i) {
        auto *label = new QLabel(m_frame);
        label->setFont(m_font9);
        label->setFixedWidth(105);
        label->setStyleSheet(QStringLiteral("color:#636363;border-width:0px"));
        auto *edit = new QLineEdit(m_frame);
        edit->setObjectName(QLatin1String(kEditNames[i]));
        edit->setFont(m_font9);
        edit->setFixedWidth(300);
        edit->setStyleSheet(QStringLiteral(
            "background-color:white;color:#636363;border-width:1px;border-radius:2px;border-color:#b9baba"));
        // Typing or pasting that would add ";" or a line break is refused.
        edit->setValidator(new FreeTextValidator(edit));
        m_labels[i] = label;
        m_edits[i] = edit;
    }
    // Held values without a place in the window.
    for (Field f : {Street1, Street2, Telephone, Contact}) {
        m_labels[f]->hide();
        m_edits[f]->hide();
    }

    // The row layout has no parent until v->addLayout takes it.
    auto row = [this](Field f) {
        auto *h = new QHBoxLayout;
        h->setSpacing(6);
        h->addWidget(m_labels[f]);
        h->addWidget(m_edits[f]);
        h->addStretch(1);
        return h;
    };

    okCancelButtons(m_frame, m_okButton, m_cancelButton);

    auto *v = new QVBoxLayout(m_frame);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(6);
    v->addWidget(m_header);
    v->addWidget(separatorLine(m_frame));
    v->addWidget(m_companySection);
    v->addLayout(row(CompanyName));
    v->addLayout(row(Location));
    v->addLayout(row(City));
    v->addLayout(row(Country));
    v->addWidget(separatorLine(m_frame));
    v->addWidget(m_projectSection);
    v->addLayout(row(ProjectName));
    v->addLayout(row(Application));
    v->addWidget(separatorLine(m_frame));
    v->addWidget(m_commissionedSection);
    v->addLayout(row(CommissionedBy));
    v->addWidget(separatorLine(m_frame));
    v->addWidget(m_unitSection);
    v->addLayout(row(SerialNo));
    v->addStretch(1);
    v->addWidget(separatorLine(m_frame));
    auto *buttons = new QHBoxLayout;
    // A fixed 280-pixel spacer pushes OK and Cancel to the right.
    buttons->addSpacerItem(new QSpacerItem(280, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);
    v->addLayout(buttons);
    v->addSpacing(4);

    fillWithPanel(m_frame);

    // Every label and button must exist before retranslate sets their texts.
    retranslate();

    connect(m_okButton, &QPushButton::clicked, this, &CustomerData::vxUISlotOkBtnReleased);
    connect(m_cancelButton, &QPushButton::clicked, this, &CustomerData::vxUISlotCancelBtnReleased);
}

CustomerData::~CustomerData()
{
    qDebug() << "ENETERD IN CUSTOMER DATA DESTRUCTOR";
}

// f must be a real field; FieldCount would index past the twelve edits.
QString CustomerData::value(Field f) const { return m_edits[f]->text(); }

void CustomerData::setValue(Field f, const QString &v) { m_edits[f]->setText(v); }

QString CustomerData::getCompanyName() const { return value(CompanyName); }
QString CustomerData::getStreet1() const { return value(Street1); }
QString CustomerData::getStreet2() const { return value(Street2); }
QString CustomerData::getLocation() const { return value(Location); }
QString CustomerData::getCity() const { return value(City); }
QString CustomerData::getCountry() const { return value(Country); }
QString CustomerData::getTelephone() const { return value(Telephone); }
QString CustomerData::getContact() const { return value(Contact); }
QString CustomerData::getProjectName() const { return value(ProjectName); }
QString CustomerData::getApplication() const { return value(Application); }
QString CustomerData::getCommissionedBy() const { return value(CommissionedBy); }
QString CustomerData::getSerialNo() const { return value(SerialNo); }

void CustomerData::setCompanyName(const QString &v) { setValue(CompanyName, v); }
void CustomerData::setStreet1(const QString &v) { setValue(Street1, v); }
void CustomerData::setStreet2(const QString &v) { setValue(Street2, v); }
void CustomerData::setLocation(const QString &v) { setValue(Location, v); }
void CustomerData::setCity(const QString &v) { setValue(City, v); }
void CustomerData::setCountry(const QString &v) { setValue(Country, v); }
void CustomerData::setTelephone(const QString &v) { setValue(Telephone, v); }
void CustomerData::setContact(const QString &v) { setValue(Contact, v); }
void CustomerData::setProjectName(const QString &v) { setValue(ProjectName, v); }
void CustomerData::setApplication(const QString &v) { setValue(Application, v); }
void CustomerData::setCommissionedBy(const QString &v) { setValue(CommissionedBy, v); }
void CustomerData::setSerialNo(const QString &v) { setValue(SerialNo, v); }

// Collects all twelve values, the hidden ones too, in Field order for
// CustomerInfoRecord::fromList.
CustomerInfoRecord CustomerData::customerInfo() const
{
    QStringList values;
    for (int i = 0; i < FieldCount; ++i)
        values << value(Field(i));
    return CustomerInfoRecord::fromList(values);
}

void CustomerData::setCustomerInfo(const CustomerInfoRecord &info)
{
    // The list is read by Field index, so it needs at least twelve entries in that order; at() on
    // a shorter list is out of range.
    const QStringList values = info.toList();
    for (int i = 0; i < FieldCount; ++i)
        setValue(Field(i), values.at(i));
}

// Replaces any earlier snapshot with the eight shown values in shownFields order, then shows the
// dialog; the four hidden values are not in the snapshot.
void CustomerData::saveCurrentValues()
{
    m_snapshot.clear();
    for (Field f : shownFields())
        m_snapshot << value(f);
    show();
}

void CustomerData::setReadOnlyMode()
{
    // Covers the hidden edits too; nothing here makes them editable again.
    for (QLineEdit *e : m_edits)
        e->setReadOnly(true);
    m_cancelButton->hide();
}

// Keeps the current edits as they are; nothing is checked beyond the validators.
void CustomerData::vxUISlotOkBtnReleased()
{
    accept();
    emit vxUISigCustDataOkClicked();
}

void CustomerData::vxUISlotCancelBtnReleased()
{
    // Shown without a snapshot: nothing to put back.
    if (m_snapshot.size() == int(shownFields().size())) {
        // Writes snapshot entry i back to the i-th shown field; the hidden fields keep what they
        // hold.
        int i = 0;
        for (Field f : shownFields())
            setValue(f, m_snapshot.at(i++));
    }
    reject();
    emit vxUISigCustDataCancelClicked();
}

void CustomerData::onLangTranslation(int) { retranslate(); }

// Three labels read "Name"; the section heading above each row tells them apart.
void CustomerData::retranslate()
{
    setWindowTitle(tr("Customer Data"));
    m_header->setText(tr("Customer Data"));
    m_companySection->setText(tr("Company"));
    m_projectSection->setText(tr("Project"));
    m_commissionedSection->setText(tr("Commissioned By"));
    m_unitSection->setText(tr("Unit"));
    m_labels[CompanyName]->setText(tr("Name"));
    m_labels[Street1]->setText(tr("Street 1"));
    m_labels[Street2]->setText(tr("Street 2"));
    m_labels[Location]->setText(tr("Location"));
    m_labels[City]->setText(tr("City"));
    m_labels[Country]->setText(tr("Country"));
    m_labels[Telephone]->setText(tr("Telephone"));
    m_labels[Contact]->setText(tr("Contact"));
    m_labels[ProjectName]->setText(tr("Name"));
    m_labels[Application]->setText(tr("Application"));
    m_labels[CommissionedBy]->setText(tr("Name"));
    m_labels[SerialNo]->setText(tr("Serial No"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}
