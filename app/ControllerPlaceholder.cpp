// The application view of a build without the unit controller.

#include "ControllerPlaceholder.h"

#include <QLabel>

// Adds six centred label pages with blank titles; retranslate then names them, so the tab count
// must match its table of names.
ControllerPlaceholder::ControllerPlaceholder(QWidget *parent)
    : QTabWidget(parent)
{
    for (int i = 0; i < 6; ++i) {
        auto *page = new QLabel(this);
        page->setAlignment(Qt::AlignCenter);
        addTab(page, QString());
    }
    retranslate();
}

// Sends false on seven action signals through member-function pointers, one emit per entry.
void ControllerPlaceholder::enableParamSettings()
{
    // Nothing can be loaded or saved without units.
    for (auto signal : {&ControllerPlaceholder::newAction, &ControllerPlaceholder::openAction,
                        &ControllerPlaceholder::saveAction, &ControllerPlaceholder::printAction,
                        &ControllerPlaceholder::compareAction, &ControllerPlaceholder::LFDAction,
                        &ControllerPlaceholder::LTDAction})
        emit(this->*signal)(false);
}

void ControllerPlaceholder::onLangTranslation(int) { retranslate(); }

void ControllerPlaceholder::retranslate()
{
    const char *const names[] = {QT_TR_NOOP("Connect"), QT_TR_NOOP("Parameters"), QT_TR_NOOP("Oscilloscope"),
                                 QT_TR_NOOP("Status"), QT_TR_NOOP("Fault Logger"), QT_TR_NOOP("Logs")};
    // Relies on the constructor's six tabs: names has six entries, and the cast assumes each page
    // is a QLabel.
    for (int i = 0; i < count(); ++i) {
        setTabText(i, tr(names[i]));
        static_cast<QLabel *>(QTabWidget::widget(i))->setText(tr("This build of Velkor has no unit controller."));
    }
}
