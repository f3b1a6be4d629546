/*
 * A push button whose look is chosen by a kind string given at construction. The constructor
 * matches the kind against fixed lists and sets a gradient stylesheet, a fixed size and a bold
 * Arial font; an unlisted kind keeps the default look. Mouse press and release change the icon
 * size and swap to the pressed or plain gradient, and release emits clicked itself. Entering and
 * leaving the button swap hover icons for the three view kinds while their shown flags are false,
 * and set the cursor for "Quit".
 */
#include "VXButton.h"

#include "VelkorResources.h"

#include <QIcon>
#include <QMouseEvent>
#include <QStringList>

namespace {

// Exact, case-sensitive match of the whole kind text.
bool inList(const QString &kind, const QStringList &list) { return list.contains(kind); }

const QStringList &blueFixed80() { static const QStringList l = {"Login", "Continue"}; return l; }
const QStringList &greyFixed80()
{
    static const QStringList l = {"Reset", "Cancel", "OK", "Print", "Compare", "Connect",
                                  "Remove", "Disconnect", "Download", "Quit", "Save1"};
    return l;
}
const QStringList &greySmall()
{
    static const QStringList l = {"Small Cancel", "Small OK", "Small Reset", "Small Close",
                                  "Small Apply", "Small Add", "Small Remove"};
    return l;
}
const QStringList &blueSmall() { static const QStringList l = {"Small Connect", "Small Browse", "Small Confirm"}; return l; }

// Icon side length in pixels while the button is held down and after it is let go.
struct IconSizes
{
    QStringList kinds;
    int pressed;
    int released;
};

// The first row whose kinds contain the button's kind decides its icon size; kinds in no row keep
// their icon size.
const QList<IconSizes> &iconRows()
{
    static const QList<IconSizes> rows = {
        {{"Analog View", "Digital View", "Analog/Digital View"}, 20, 25},
        {{"Load", "Save", "Print1"}, 20, 25},
        {{"Back", "Back 2", "Forward", "Forward 2"}, 18, 20},
        {{"Zoom In", "Zoom Out"}, 23, 25},
    };
    return rows;
}

// A kind's press faces come only from these two lists, checked blue first. A kind in neither keeps
// its stylesheet through press and release.
const QStringList &bluePressKinds() { static const QStringList l = {"Login", "Continue", "Start Scan", "Small Connect"}; return l; }
const QStringList &greyPressKinds()
{
    static const QStringList l = {"Cancel", "Reset", "Compare", "OK", "Print", "Connect", "Download",
                                  "Quit", "Disconnect", "Remove", "Save1", "Small Cancel", "Small OK",
                                  "Small Reset", "Small Apply", "Small Add", "Small Remove", "Small Rename",
                                  "Small Browse", "Small Confirm", "Small Compare", "Small Print"};
    return l;
}

} // namespace

// Each face is built once on first use and returned by reference. The pressed variant reverses the
// gradient's stop colours.
const QString &VXButton::blueFace()
{
    static const QString s = QStringLiteral(
        "color:#195e9d;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #ffffff, stop: 1 "
        "#b6dbfc);border-color:#779ab9;border-width:1px;border-radius:5px;border-style:solid");
    return s;
}

const QString &VXButton::bluePressedFace()
{
    static const QString s = QStringLiteral(
        "color:#195e9d;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #b6dbfc, stop: 1 "
        "#ffffff);border-color:#779ab9;border-width:1px;border-radius:5px;border-style:solid");
    return s;
}

const QString &VXButton::greyFace()
{
    static const QString s = QStringLiteral(
        "color:#636363;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 white, stop: 1 "
        "lightgray);border-color:rgb(137,137,137);border-width:1px;border-radius:5px;border-style:solid");
    return s;
}

const QString &VXButton::greyPressedFace()
{
    static const QString s = QStringLiteral(
        "color:#636363;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 lightgray, stop: 1 "
        "white);border-color:rgb(137,137,137);border-width:1px;border-radius:5px;border-style:solid");
    return s;
}

// Carries padding because the button that uses it fixes only its height, so its width follows the
// text plus padding.
const QString &VXButton::paddedGreyFace()
{
    static const QString s = QStringLiteral(
        "padding:6px 10px; color:#636363;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 "
        "white, stop: 1 lightgray);border-color:rgb(137,137,137);border-width:1px;border-radius:5px;"
        "border-style:solid");
    return s;
}

// Weight 75 on the QFont scale is bold. The checks run in order and the first match wins, so a
// kind belongs in only one list.
VXButton::VXButton(const QString &kind, QWidget *parent)
    : QPushButton(parent)
    , m_font(QStringLiteral("Arial"), 9, 75)
    , m_kind(kind)
{
    velkorInitResources();

    QString face;
    QSize size;
    bool heightOnly = false;
    if (inList(kind, blueFixed80())) {
        face = blueFace();
        size = QSize(80, 25);
    } else if (kind == QLatin1String("Start Scan")) {
        face = blueFace();
        size = QSize(110, 25);
    } else if (kind == QLatin1String("Download All New")) {
        face = paddedGreyFace();
        size = QSize(0, 25);
        // Width is left free; only the height is fixed at 25.
        heightOnly = true;
    } else if (inList(kind, greyFixed80())) {
        face = greyFace();
        size = QSize(80, 25);
    } else if (inList(kind, greySmall())) {
        face = greyFace();
        size = QSize(75, 20);
    } else if (kind == QLatin1String("Small Rename")) {
        face = greyFace();
        size = QSize(90, 20);
    } else if (inList(kind, blueSmall())) {
        face = blueFace();
        size = QSize(85, 20);
    } else {
        // An unknown kind leaves without stylesheet, size or font, but the mouse handlers still
        // act on it.
        return;
    }
    setStyleSheet(face);
    if (heightOnly)
        setFixedHeight(size.height());
    else
        setFixedSize(size);
    setFont(m_font);
}

VXButton::~VXButton() = default;

void VXButton::applyMouseState(bool pressed)
{
    for (const IconSizes &row : iconRows()) {
        if (row.kinds.contains(m_kind)) {
            const int side = pressed ? row.pressed : row.released;
            setIconSize(QSize(side, side));
            break;
        }
    }
    if (inList(m_kind, bluePressKinds()))
        setStyleSheet(pressed ? bluePressedFace() : blueFace());
    else if (inList(m_kind, greyPressKinds()))
        setStyleSheet(pressed ? greyPressedFace() : greyFace());
}

// The base QPushButton handler is not called, so the button's own pressed and click tracking never
// starts. The press look and icon size come only from applyMouseState.
void VXButton::mousePressEvent(QMouseEvent *event)
{
    applyMouseState(true);
    event->accept();
}

void VXButton::mouseReleaseEvent(QMouseEvent *event)
{
    applyMouseState(false);
    event->accept();
    // Emitted on every release, wherever the pointer is, because the base class is bypassed and
    // cannot emit clicked.
    emit clicked(false);
}

// The hover icon is shown only while the matching shown flag is false, and leaveEvent restores the
// plain icon under the same condition. For "Quit" the cursor is an arrow inside the button and a
// wait cursor after leaving it.
void VXButton::enterEvent(QEvent *)
{
    if (m_kind == QLatin1String("Quit"))
        setCursor(Qt::ArrowCursor);
    else if (m_kind == QLatin1String("Analog View") && !m_analogShown)
        setIcon(QIcon(QStringLiteral(":/analogwtp.png")));
    else if (m_kind == QLatin1String("Digital View") && !m_digitalShown)
        setIcon(QIcon(QStringLiteral(":/digitalwtp.png")));
    else if (m_kind == QLatin1String("Analog/Digital View") && !m_analogDigitalShown)
        setIcon(QIcon(QStringLiteral(":/analogdigitalwtp.png")));
}

void VXButton::leaveEvent(QEvent *)
{
    if (m_kind == QLatin1String("Quit"))
        setCursor(Qt::WaitCursor);
    else if (m_kind == QLatin1String("Analog View") && !m_analogShown)
        setIcon(QIcon(QStringLiteral(":/analogwtd.png")));
    else if (m_kind == QLatin1String("Digital View") && !m_digitalShown)
        setIcon(QIcon(QStringLiteral(":/digitalwtd.png")));
    else if (m_kind == QLatin1String("Analog/Digital View") && !m_analogDigitalShown)
        setIcon(QIcon(QStringLiteral(":/analogdigitalwtd.png")));
}
