#pragma once

// The parameter-set report: the parameter tree as one HTML table under a
// three-row customer header, and its PDF and paper outputs.

#include <QString>

class CustomerData;
class QWidget;
class TreeItem;

namespace ParameterReport {

// What the print dialog asks for.
enum PrintMode {
    AllParameters = 2,     // every item
    WithoutReadOnly = 3,   // no read-only item
    ChangedValues = 4      // items with a changed value, none read-only
};

// The whole report of the items below root. At user level 1 the items the
// description file hides at the basic level are left out.
QString ParameterReportHtml(int printMode, const TreeItem *root, const CustomerData *customerData,
                            const QString &unitName, int userLevel, const QString &driveVersion);

// Writes the report into fileName (A4 portrait); false, with one warning,
// when the file could not be written.
bool SaveParameterReportPdf(const QString &fileName, int printMode, const TreeItem *root,
                            const CustomerData *customerData, const QString &unitName, int userLevel,
                            const QString &driveVersion, QWidget *parent = nullptr);
// Prints the report on the printer chosen in the print dialog; false only
// when printing failed (a cancelled dialog is no failure).
bool PrintParameterReport(int printMode, const TreeItem *root, const CustomerData *customerData,
                          const QString &unitName, int userLevel, const QString &driveVersion,
                          QWidget *parent = nullptr);

// Makes TreeModel::SaveParametersPdf and TreeModel::PrintParameters use the
// two outputs above. Further calls change nothing.
void installReportHooks();

} // namespace ParameterReport
