#pragma once

// The parameter page's print dialog ("Printer Option"): printer or PDF, and
// which parameters to print; OK hands the choice to the tree model.

#include "VxDialog.h"

#include <QFont>
#include <QPointer>
#include <QString>

class CustomerData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class TreeModel;
class VXButton;

class PrintGui : public VxDialog
{
    Q_OBJECT
public:
    explicit PrintGui(QWidget *parent = nullptr);
    ~PrintGui() override;

    // What the page last set; neither pointer is owned.
    void setTreeModel(TreeModel *model);
    void setCustomerData(CustomerData *data);
    void setFileName(const QString &unitName);
    void setDriveVersion(const QString &version);
    void setUserLevel(int level);

    // 2 all parameters, 3 without read-only ones, 4 only changed values.
    int printMode() const;

public slots:
    void vxUISlotOkClciked();
    void vxUISlotcancelClciked();
    void vxUIAllRbClicked();
    void vxUIchangeonlyRbClicked();
    void vxUIReadOnlyRbClicked();
    void onLangTranslation(int language);

private:
    QString unitName;
    int userLevel = 1;
    QString driveVersion;
    QRadioButton *allButton = nullptr;
    QRadioButton *changedButton = nullptr;
    QGroupBox *choiceBox = nullptr;
    VXButton *okButton = nullptr;
    VXButton *cancelButton = nullptr;
    QFont font9;
    QFont font8Bold;
    QFont font9Bold;
    QCheckBox *readOnlyBox = nullptr;
    QCheckBox *pdfBox = nullptr;
    QLabel *titleLabel = nullptr;
    QWidget *panel = nullptr;
    QVBoxLayout *panelLayout = nullptr;
    QPointer<TreeModel> treeModel;
    QPointer<CustomerData> customerData;
};
