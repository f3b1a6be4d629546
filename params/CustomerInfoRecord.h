#pragma once

#include <QString>
#include <QStringList>

// Customer and site data that go with a parameter set, in the order in
// which ".dat" files and "settings.set" store them.
struct CustomerInfoRecord
{
    QString companyName;
    QString street1;
    QString street2;
    QString location;
    QString city;
    QString country;
    QString telephone;
    QString contact;
    QString projectName;
    QString application;
    QString commissionedBy;
    QString serialNo;

    static constexpr int FieldCount = 12;

    // The twelve values in record order.
    QStringList toList() const;
    // Takes up to twelve values in record order; missing ones stay empty.
    static CustomerInfoRecord fromList(const QStringList &values);

    bool operator==(const CustomerInfoRecord &other) const { return toList() == other.toList(); }
    bool operator!=(const CustomerInfoRecord &other) const { return !(*this == other); }
};
