#pragma once
// The control-panel strip: the selected unit's name, run buttons, reference
// entry and source lists. The controller works its form widgets directly.

#include <QFont>
#include <QFrame>

class Ui_CtrlPanelFrame;

class CtrlPanelFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CtrlPanelFrame(QWidget *parent = nullptr);
    ~CtrlPanelFrame() override;

    Ui_CtrlPanelFrame *form() const { return m_form; }

    // Makes one entry of a source list choosable or greys it out; the
    // current entry stays. Indexes outside the list change nothing.
    void setRefSourceItemEnabled(bool enable, int index);
    void setRunSourceItemEnabled(bool enable, int index);

public slots:
    void onLangTranslation(int language);

private:
    Ui_CtrlPanelFrame *m_form = nullptr;
    QFont m_font;
};
