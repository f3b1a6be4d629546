#pragma once

#include "CustomerInfoRecord.h"
#include "VxDialog.h"

#include <QFont>
#include <QStringList>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class VXButton;

// The customer and site dialog. It holds the twelve values of a
// CustomerInfoRecord and shows eight of them (street 1, street 2, telephone
// and contact are reached only through the setters and getters). No value
// can take a ";" or a line break. Opened through saveCurrentValues(), Cancel
// puts back the eight shown values of that moment. A read-only instance
// shows the customer data of a parameter file.
class CustomerData : public VxDialog
{
    Q_OBJECT
public:
    explicit CustomerData(QWidget *parent = nullptr);
    ~CustomerData() override;

    QString getCompanyName() const;
    QString getStreet1() const;
    QString getStreet2() const;
    QString getLocation() const;
    QString getCity() const;
    QString getCountry() const;
    QString getTelephone() const;
    QString getContact() const;
    QString getProjectName() const;
    QString getApplication() const;
    QString getCommissionedBy() const;
    QString getSerialNo() const;

    void setCompanyName(const QString &v);
    void setStreet1(const QString &v);
    void setStreet2(const QString &v);
    void setLocation(const QString &v);
    void setCity(const QString &v);
    void setCountry(const QString &v);
    void setTelephone(const QString &v);
    void setContact(const QString &v);
    void setProjectName(const QString &v);
    void setApplication(const QString &v);
    void setCommissionedBy(const QString &v);
    void setSerialNo(const QString &v);

    // All twelve values at once, in record order.
    CustomerInfoRecord customerInfo() const;
    void setCustomerInfo(const CustomerInfoRecord &info);

    // Takes the snapshot of the eight shown values and shows the dialog.
    void saveCurrentValues();
    // Every edit read-only, Cancel hidden; for the rest of the instance's life.
    void setReadOnlyMode();

signals:
    void vxUISigCustDataOkClicked();
    void vxUISigCustDataCancelClicked();

public slots:
    void vxUISlotOkBtnReleased();
    void vxUISlotCancelBtnReleased();
    void onLangTranslation(int language);

private:
    enum Field {
        CompanyName, Street1, Street2, Location, City, Country,
        Telephone, Contact, ProjectName, Application, CommissionedBy, SerialNo, FieldCount
    };
    static const std::array<Field, 8> &shownFields();
    QString value(Field f) const;
    void setValue(Field f, const QString &v);
    void retranslate();

    QFont m_font9;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QFont m_font9Bold;
    std::array<QLineEdit *, FieldCount> m_edits{};
    std::array<QLabel *, FieldCount> m_labels{};
    QLabel *m_header = nullptr;
    QLabel *m_companySection = nullptr;
    QLabel *m_projectSection = nullptr;
    QLabel *m_commissionedSection = nullptr;
    QLabel *m_unitSection = nullptr;
    QFrame *m_frame = nullptr;
    QStringList m_snapshot;
    VXButton *m_okButton = nullptr;
    VXButton *m_cancelButton = nullptr;
};
