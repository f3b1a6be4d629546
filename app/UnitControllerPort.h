#pragma once
// What the main window asks of its unit controller. The program hands it the
// real controller; tests hand it a recording stand-in.

class QTabWidget;

// The controller's widget (a QTabWidget) must also carry these signals, which
// the main window connects by name: newFileActionTriggered(),
// openFileActionTriggered(), saveFileActionTriggered(), printFileActionTriggered(),
// LFDriveActionTriggered(), LTDriveActionTriggered(), datFileInfoActionTriggered(),
// newAction(bool) ... LTDAction(bool), datFileInfoAction(bool), LangAction(bool),
// vxUISetLangCombo(uint), alertNotifcation(QString), bringAppToForeGround(),
// langTranslation(int) and raiseWidget().
class UnitControllerPort
{
public:
    virtual ~UnitControllerPort() = default;

    // The page shown in the application view; it also sends the signals above.
    virtual QTabWidget *widget() = 0;

    virtual bool closeFunction() = 0;
    virtual void applySavedSettings() = 0;
    virtual void setUserRole(int roleIndex) = 0;
    virtual bool isOscRecording() const = 0;
    virtual void onTabChange(int index) = 0;
    virtual void enableParamSettings() = 0;
    virtual void autoScanOnFirstEntry() = 0;
    virtual void onLangTranslation(int language) = 0;

    // Targets of the menu actions.
    virtual void showComparePrmScreen() = 0;
    virtual void preferencesSelected() = 0;
    virtual void customerDataSelected() = 0;
    virtual void commSettingsSelected() = 0;
};
