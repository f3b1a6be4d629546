// Makes the unit controller of this build: the real controller once it offers
// everything the main window asks of it, else the empty application view.

#include "ControllerPlaceholder.h"
#include "VelkorEntry.h"

#include <QPointer>
#include <type_traits>
#include <utility>

#if __has_include("TabWidget.h")
#include "TabWidget.h"
#define VELKOR_HAS_TABWIDGET 1
#endif

namespace {

// Primary template: any type that does not match the specialisation below counts as lacking the
// port.
template<class T, class = void>
struct OffersThePort : std::false_type {};

// Chosen only when all twelve calls below compile on T with these argument shapes; the two queries
// must convert to bool and isOscRecording must be callable on a const T.
template<class T>
struct OffersThePort<T, std::void_t<
    decltype(bool(std::declval<T &>().closeFunction())),
    decltype(std::declval<T &>().applySavedSettings()),
    decltype(std::declval<T &>().setUserRole(0)),
    decltype(bool(std::declval<const T &>().isOscRecording())),
    decltype(std::declval<T &>().onTabChange(0)),
    decltype(std::declval<T &>().vxUISlotEnableParamSettings()),
    decltype(std::declval<T &>().autoScanOnFirstEntry()),
    decltype(std::declval<T &>().onLangTranslation(0)),
    decltype(std::declval<T &>().vxUISlotShowComparePrmScreen()),
    decltype(std::declval<T &>().vxUISlotPreferencesSelected()),
    decltype(std::declval<T &>().vxUISlotCustomerDataSelected()),
    decltype(std::declval<T &>().vxUISlotCommSettingsSelected())>> : std::true_type {};

// Forwards the port to the controller; the main window owns the controller widget.
template<class T>
class ControllerAdapter : public UnitControllerPort
{
public:
    // Holds a QPointer, so the adapter sees null once the controller widget is destroyed by its
    // owner.
    explicit ControllerAdapter(T *controller) : m_controller(controller) {}
    // Converts T* to QTabWidget*, which requires T to derive from QTabWidget; it returns null once
    // the controller is gone.
    QTabWidget *widget() override { return m_controller; }
    // The two bool queries return false once the controller is gone.
    bool closeFunction() override { return m_controller && m_controller->closeFunction(); }
    void applySavedSettings() override { m_controller->applySavedSettings(); }
    void setUserRole(int roleIndex) override { m_controller->setUserRole(roleIndex); }
    bool isOscRecording() const override { return m_controller && m_controller->isOscRecording(); }
    void onTabChange(int index) override { m_controller->onTabChange(index); }
    // Several port methods map to differently named vxUISlot members of the controller.
    void enableParamSettings() override { m_controller->vxUISlotEnableParamSettings(); }
    void autoScanOnFirstEntry() override { m_controller->autoScanOnFirstEntry(); }
    void onLangTranslation(int language) override { m_controller->onLangTranslation(language); }
    void showComparePrmScreen() override { m_controller->vxUISlotShowComparePrmScreen(); }
    void preferencesSelected() override { m_controller->vxUISlotPreferencesSelected(); }
    void customerDataSelected() override { m_controller->vxUISlotCustomerDataSelected(); }
    void commSettingsSelected() override { m_controller->vxUISlotCommSettingsSelected(); }

private:
    QPointer<T> m_controller;
};

// Logs a warning on every use, then returns a fresh placeholder view.
std::unique_ptr<UnitControllerPort> makePlaceholder()
{
    qWarning("This build has no complete unit controller: the application view stays empty");
    return std::make_unique<ControllerPlaceholder>();
}

template<class T>
std::unique_ptr<UnitControllerPort> makeFor()
{
    // Being if constexpr, the adapter branch is instantiated only for a type with the full port,
    // so a controller missing any member still builds and falls back to the placeholder; the
    // controller is created without a parent.
    if constexpr (OffersThePort<T>::value)
        return std::make_unique<ControllerAdapter<T>>(new T);
    else
        return makePlaceholder();
}

} // namespace

std::unique_ptr<UnitControllerPort> makeUnitController()
{
#ifdef VELKOR_HAS_TABWIDGET
    // TabWidget.h was found, so the choice now rests on whether TabWidget passes OffersThePort.
    return makeFor<TabWidget>();
#else
    return makePlaceholder();
#endif
}
