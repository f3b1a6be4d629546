#pragma once

// The comparison's print dialog ("Print"): printer or PDF file; OK hands the
// choice to the comparison dialog, which prints.

#include "VxDialog.h"

#include <QFont>

class QCheckBox;
class VXButton;

class CompPrintGui : public VxDialog
{
    Q_OBJECT
public:
    explicit CompPrintGui(QWidget *parent = nullptr);
    ~CompPrintGui() override;

signals:
    // 1 when "Save As Pdf" is ticked, else 0.
    void vxUiComparisonPrint(int toPdf);

public slots:
    void vxUISlotOkbtnClciked();
    void vxUISlotcancelbtnClciked();
    void onLangTranslation(int language);

private:
    QFont checkBoxFont;
    QCheckBox *pdfBox = nullptr;
    VXButton *okButton = nullptr;
    VXButton *cancelButton = nullptr;
    QWidget *frame = nullptr;
};
