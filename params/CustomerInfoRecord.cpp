/*
 * Converts a customer record to and from a list of its twelve values in field order, the form used
 * to store and compare records.
 */
#include "CustomerInfoRecord.h"

QStringList CustomerInfoRecord::toList() const
{
    return {companyName, street1, street2, location, city, country,
            telephone, contact, projectName, application, commissionedBy, serialNo};
}

CustomerInfoRecord CustomerInfoRecord::fromList(const QStringList &values)
{
    CustomerInfoRecord r;
    // Uses the same field order as toList, so the two change together; values past the twelfth are
    // ignored.
    QString *fields[FieldCount] = {&r.companyName, &r.street1, &r.street2, &r.location,
                                   &r.city, &r.country, &r.telephone, &r.contact,
                                   &r.projectName, &r.application, &r.commissionedBy, &r.serialNo};
    for (int i = 0; i < FieldCount && i < values.size(); ++i)
        *fields[i] = values.at(i);
    return r;
}
