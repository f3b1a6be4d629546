#pragma once

// The oscilloscope page's "Print" options dialog: target (printer or PDF)
// and content (analog, digital, both graphs, or the operational report),
// handed on as two codes; its choices stay between openings.

#include "VxDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class VXButton;

class OscPrintGui : public VxDialog
{
    Q_OBJECT
public:
    // The two codes of vxUIOscilloscopePrinting.
    enum Target { TargetPdf = 1, TargetPrinter = 2 };
    enum Content { ContentAnalog = 1, ContentDigital = 2, ContentBoth = 3, ContentOperational = 4 };

    explicit OscPrintGui(QWidget *parent = nullptr);
    ~OscPrintGui() override;

    QLabel *heading = nullptr;
    QRadioButton *graphButton = nullptr;
    QCheckBox *pdfBox = nullptr;
    QCheckBox *analogBox = nullptr;
    QCheckBox *digitalBox = nullptr;
    QRadioButton *operationalButton = nullptr;
    // Kept hidden and unchecked: no print reads it.
    QCheckBox *pebbBox = nullptr;
    VXButton *okButton = nullptr;
    VXButton *cancelButton = nullptr;
    QWidget *contentWidget = nullptr;
    QGroupBox *outerFrame = nullptr;
    QGroupBox *innerFrame = nullptr;

signals:
    void vxUIOscilloscopePrinting(int target, int content);

public slots:
    void vxUISlotOkbtnClciked();
    void vxUISlotcancelbtnClciked();
    void vxUIGraphRbClicked();
    void vxUIOppRbClicked();
    void onLangTranslation(int language);
};
