/*
 * Every overridden request except isOscRecording appends its name, followed by its argument when
 * it has one, to calls, which gives tests the order in which the window made them. closeAnswer and
 * recording are the public fields tests set for the two answers. applySavedSettings also sends
 * savedLanguage through vxUISetLangCombo when it is 0 or more. onLangTranslation hands on to
 * ControllerPlaceholder after recording.
 */
#pragma once
// A stand-in unit controller for the main window's tests: records what the
// window asks of it and answers closeFunction and isOscRecording as told.

#include "ControllerPlaceholder.h"

#include <QStringList>

class RecordingController : public ControllerPlaceholder
{
    Q_OBJECT
public:
    QStringList calls;
    bool closeAnswer = true;
    bool recording = false;
    int savedLanguage = -1;   // emitted as the saved language when >= 0

    bool closeFunction() override { calls << QStringLiteral("closeFunction"); return closeAnswer; }
    void applySavedSettings() override
    {
        calls << QStringLiteral("applySavedSettings");
        if (savedLanguage >= 0)
            emit vxUISetLangCombo(static_cast<uint>(savedLanguage));
    }
    void setUserRole(int role) override { calls << QStringLiteral("setUserRole %1").arg(role); }
    bool isOscRecording() const override { return recording; }
    void onTabChange(int index) override { calls << QStringLiteral("onTabChange %1").arg(index); }
    void enableParamSettings() override { calls << QStringLiteral("enableParamSettings"); }
    void autoScanOnFirstEntry() override { calls << QStringLiteral("autoScanOnFirstEntry"); }
    void onLangTranslation(int language) override
    {
        calls << QStringLiteral("onLangTranslation %1").arg(language);
        // The base class's own retranslation still runs; the language test reads its tab text
        // afterwards.
        ControllerPlaceholder::onLangTranslation(language);
    }
    void showComparePrmScreen() override { calls << QStringLiteral("showComparePrmScreen"); }
    void preferencesSelected() override { calls << QStringLiteral("preferencesSelected"); }
    void customerDataSelected() override { calls << QStringLiteral("customerDataSelected"); }
    void commSettingsSelected() override { calls << QStringLiteral("commSettingsSelected"); }
};
