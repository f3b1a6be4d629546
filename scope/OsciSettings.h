#pragma once

// The oscilloscope's display "Settings" dialog: plot background grey level,
// curve width and grid. Every choice is signalled at once; the dialog's
// controls are the program's record of these settings.

#include "VxDialog.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class VXButton;

class OsciSettings : public VxDialog
{
    Q_OBJECT
public:
    explicit OsciSettings(QWidget *parent = nullptr);
    ~OsciSettings() override;

    // Start-up restore of the saved settings through the controls: grey
    // level, curve width (0 thin, else fat) and grid, each reaching the
    // page through its signal.
    void applySavedSettings(int grey, int lineWidth, bool grid);
    // What the exit save stores.
    int greyLevel() const;
    int lineWidthCode() const;   // 0 thin, 1 fat
    bool gridShown() const;

    QLabel *heading = nullptr;
    QLabel *backgroundLabel = nullptr;
    QLabel *lineWidthLabel = nullptr;
    QLabel *gridLabel = nullptr;
    QPushButton *blackButton = nullptr;
    QPushButton *whiteButton = nullptr;
    VXButton *okButton = nullptr;
    QRadioButton *thinButton = nullptr;
    QRadioButton *fatButton = nullptr;
    QRadioButton *yesButton = nullptr;
    QRadioButton *noButton = nullptr;
    QSlider *colorBar = nullptr;
    QWidget *lineWidthFrame = nullptr;
    QWidget *gridFrame = nullptr;
    QWidget *contentWidget = nullptr;

signals:
    void vxUISigWhiteClrClicked();
    void vxUISigBlackClrClicked();
    void vxUISigThinBtnClicked();
    void vxUISigFatBtnClicked();
    void vxUISigYesGridClicked(int grey);
    void vxUISigNoGridClicked();
    void vxUISigColorBarMoved(int grey);

public slots:
    void vxUISlotWhiteClrClicked();
    void vxUISlotBlackClrClicked();
    void vxUISlotThinBtnClicked();
    void vxUISlotFatBtnClicked();
    void vxUISlotColorBarMoved(int value);
    void vxUISlotYesGridClicked();
    void vxUISlotNoGridClicked();
    void vxUISlotOkClciked();
    void onLangTranslation(int language);
};
