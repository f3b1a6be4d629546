#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

// The styled push button of the program's pages and dialogs. The kind given
// at construction ("OK", "Small Cancel", "Start Scan", "Analog View", ...)
// decides its face, fixed size and font, its look while a mouse button is
// held on it and its hover images; the form sets the caption.
//
// A mouse press is consumed by the button: it shows the pressed face (or a
// smaller icon) and emits nothing; the release restores the look and emits
// clicked(false), wherever the pointer is then and whichever mouse button
// was used. Keyboard activation takes the standard push-button path.
class VXButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VXButton(const QString &kind, QWidget *parent = nullptr);
    ~VXButton() override;

    QString kind() const { return m_kind; }

    // Which oscilloscope view is shown; read only when the pointer enters or
    // leaves the matching view button.
    void setAnalogViewFlag(bool shown) { m_analogShown = shown; }
    void setDigitalViewFlag(bool shown) { m_digitalShown = shown; }
    void setAnalogDigitalViewFlag(bool shown) { m_analogDigitalShown = shown; }

    // The five faces.
    static const QString &blueFace();
    static const QString &bluePressedFace();
    static const QString &greyFace();
    static const QString &greyPressedFace();
    static const QString &paddedGreyFace();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyMouseState(bool pressed);

    QFont m_font;
    const QString m_kind;
    bool m_analogShown = false;
    bool m_digitalShown = false;
    bool m_analogDigitalShown = false;
};
