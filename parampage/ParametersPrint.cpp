// The parameter page's Print: fills the print dialog with the shown unit's
// model, customer data, name, drive version and user level, and shows it.

#include "Parameters.h"

#include "CustomerData.h"
#include "PrintGui.h"
#include "TreeModel.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

void Parameters::vxUISlotPrintBtnClicked()
{
    printButton->setIcon(QIcon(QStringLiteral(":/print_default.png")));
    // The File menu reaches this slot too; without a shown unit there is nothing to print.
    if (!pageTreeModel)
        return;
    showParametersTab();
    auto *dialog = qobject_cast<PrintGui *>(printDialog.data());
    if (!dialog)
        return;
    dialog->setDriveVersion(pageUnitInfo.value(11));
    dialog->setTreeModel(pageTreeModel);
    if (pageUnitInfo.value(18).contains(QLatin1String(".dat"))) {
        loadCustomerDataForPrint();
        dialog->setCustomerData(fileCustomerData);
    } else {
        dialog->setCustomerData(sharedCustomerData);
    }
    dialog->setUserLevel(userLevel);
    dialog->setFileName(csvFileLabel->text());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->geometry().center());
        dialog->move(frame.topLeft());
    }
    dialog->show();
}

void Parameters::loadCustomerDataForPrint()
{
    if (!fileCustomerData)
        fileCustomerData = new CustomerData(this);
    fileCustomerData->setReadOnlyMode();
    fileCustomerData->setCustomerInfo(pageTreeModel ? pageTreeModel->DatCustomerInfo() : CustomerInfoRecord());
}
