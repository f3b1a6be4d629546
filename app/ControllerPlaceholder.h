/*
 * Implements UnitControllerPort by being the view itself: widget() returns this, closeFunction
 * always reports true, isOscRecording false, and most other port calls do nothing. Only
 * enableParamSettings and onLangTranslation have bodies in the source file, the first emitting
 * false on seven action signals and the second renaming the tabs. The other signals are declared,
 * but the shown code of this class does not emit them.
 */
#pragma once
// The application view of a build without the unit controller: its six
// tabs, empty, and the controller's signals, none of which is ever sent.

#include "UnitControllerPort.h"

#include <QTabWidget>

class ControllerPlaceholder : public QTabWidget, public UnitControllerPort
{
    Q_OBJECT
public:
    explicit ControllerPlaceholder(QWidget *parent = nullptr);

    QTabWidget *widget() override { return this; }
    bool closeFunction() override { return true; }
    void applySavedSettings() override {}
    void setUserRole(int) override {}
    bool isOscRecording() const override { return false; }
    void onTabChange(int) override {}
    void enableParamSettings() override;
    void autoScanOnFirstEntry() override {}
    void onLangTranslation(int) override;
    void showComparePrmScreen() override {}
    void preferencesSelected() override {}
    void customerDataSelected() override {}
    void commSettingsSelected() override {}

signals:
    void newFileActionTriggered();
    void openFileActionTriggered();
    void saveFileActionTriggered();
    void printFileActionTriggered();
    void LFDriveActionTriggered();
    void LTDriveActionTriggered();
    void datFileInfoActionTriggered();
    void bringAppToForeGround();
    // These seven are the signals enableParamSettings emits, always with false.
    void newAction(bool);
    void openAction(bool);
    void saveAction(bool);
    void printAction(bool);
    void compareAction(bool);
    void LFDAction(bool);
    void LTDAction(bool);
    void LangAction(bool);
    void vxUISetLangCombo(uint);
    void alertNotifcation(QString);
    void langTranslation(int);
    void raiseWidget();
    void datFileInfoAction(bool);

private:
    void retranslate();
};
