/*
 * Qt Test checks of VXButton, built from a kind string that selects its style sheet face, fixed
 * size, font and pointer behaviour. Each `_data` function lists rows that the test of the same
 * name reads back with QFETCH, so one test body covers many kinds. Mouse presses swap faces or
 * shrink icons, and every release emits `clicked` without `pressed`/`released`, while the keyboard
 * keeps the ordinary button path. Enter and Leave events switch the view buttons' icons and the
 * Quit button's cursor. The two helpers compare icons by pixels and hand-build mouse events the
 * QTest shortcuts cannot produce.
 */
#include "VXButton.h"
#include "VelkorResources.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Icons are compared by rendering them at 32x32, so two QIcon objects loaded from the same file
// compare equal by their pixels.
QImage iconImage(const QIcon &icon) { return icon.pixmap(QSize(32, 32)).toImage(); }
QImage resourceImage(const QString &path) { return iconImage(QIcon(path)); }

// Builds a single raw mouse event so a test can choose each event's position, including a release
// outside the widget or a double-click without its own press.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // A release reports no buttons still held, while a press or double-click reports the button it
    // carries.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstVXButton : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test; later tests load icons from ":/" resource paths.
    void initTestCase() { velkorInitResources(); }
    void construction_data();
    void construction();
    void faceFollowsPressAndRelease_data();
    void faceFollowsPressAndRelease();
    void iconShrinksWhilePressed_data();
    void iconShrinksWhilePressed();
    void clickedOncePerRelease_data();
    void clickedOncePerRelease();
    void keyboardTakesTheStandardPath();
    void viewButtonsLightUpUnderThePointer_data();
    void viewButtonsLightUpUnderThePointer();
    void quitButtonCursor();
};

void TstVXButton::construction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QSize>("fixedSize");   // (-1, h): height only; invalid: none
    QTest::addColumn<bool>("styledFont");

    // A default QSize is (-1, -1), which is invalid; construction() reads it as "no fixed size".
    const QSize none;
    QTest::newRow("Login") << "Login" << VXButton::blueFace() << QSize(80, 25) << true;
    QTest::newRow("Continue") << "Continue" << VXButton::blueFace() << QSize(80, 25) << true;
    QTest::newRow("Start Scan") << "Start Scan" << VXButton::blueFace() << QSize(110, 25) << true;
    // Width -1 with height 25 marks a button whose height is fixed but whose width follows its
    // caption.
    QTest::newRow("Download All New") << "Download All New" << VXButton::paddedGreyFace() << QSize(-1, 25) << true;
    QTest::newRow("Cancel") << "Cancel" << VXButton::greyFace() << QSize(80, 25) << true;
    QTest::newRow("Save1") << "Save1" << VXButton::greyFace() << QSize(80, 25) << true;
    QTest::newRow("Quit") << "Quit" << VXButton::greyFace() << QSize(80, 25) << true;
    QTest::newRow("Small Cancel") << "Small Cancel" << VXButton::greyFace() << QSize(75, 20) << true;
    QTest::newRow("Small Close") << "Small Close" << VXButton::greyFace() << QSize(75, 20) << true;
    QTest::newRow("Small Rename") << "Small Rename" << VXButton::greyFace() << QSize(90, 20) << true;
    QTest::newRow("Small Browse") << "Small Browse" << VXButton::blueFace() << QSize(85, 20) << true;
    QTest::newRow("Small Connect") << "Small Connect" << VXButton::blueFace() << QSize(85, 20) << true;
    // Kinds are matched by exact text, so lower-case "ok" gets no face, size or styled font.
    QTest::newRow("lower-case ok") << "ok" << QString() << none << false;
    // Not every "Small" kind is styled: this one stays plain.
    QTest::newRow("Small Compare") << "Small Compare" << QString() << none << false;
    QTest::newRow("Back") << "Back" << QString() << none << false;
    QTest::newRow("Settings") << "Settings" << QString() << none << false;
}

void TstVXButton::construction()
{
    QFETCH(QString, kind);
    QFETCH(QString, face);
    QFETCH(QSize, fixedSize);
    QFETCH(bool, styledFont);

    QWidget parent;
    VXButton b(kind, &parent);
    QCOMPARE(b.parentWidget(), &parent);
    QCOMPARE(b.kind(), kind);
    QVERIFY(b.text().isEmpty());
    QCOMPARE(b.styleSheet(), face);
    // Only the (-1, -1) row lands here; (-1, 25) is also invalid but is caught by the next branch
    // because its height is set.
    if (!fixedSize.isValid() && fixedSize.width() == -1 && fixedSize.height() == -1) {
        QCOMPARE(b.minimumSize(), QSize(0, 0));
        QCOMPARE(b.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    } else if (fixedSize.width() < 0) {
        // Height is pinned, for example 25 for "Download All New", while the maximum width stays
        // unbounded.
        QCOMPARE(b.minimumHeight(), fixedSize.height());
        QCOMPARE(b.maximumHeight(), fixedSize.height());
        QCOMPARE(b.maximumWidth(), QWIDGETSIZE_MAX);
        // The width follows the caption.
        b.setText("Download all new descriptions");
        // The size hint for a long caption must be wider than the one for "New", which shows the
        // width is free.
        const int wide = b.sizeHint().width();
        b.setText("New");
        QVERIFY(b.sizeHint().width() < wide);
    } else {
        // Equal minimum and maximum sizes mean a fixed size, for example 80x25 for "Login" or
        // 75x20 for "Small Cancel".
        QCOMPARE(b.minimumSize(), fixedSize);
        QCOMPARE(b.maximumSize(), fixedSize);
    }
    // Styled rows must match family, point size and weight together; unstyled rows must miss at
    // least one of them.
    const bool arialBold9 = b.font().family() == "Arial" && b.font().pointSize() == 9 && b.font().weight() == 75;
    QCOMPARE(arialBold9, styledFont);
}

void TstVXButton::faceFollowsPressAndRelease_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("resting");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("released");

    // Each row gives the face at rest, while held, and after release.
    QTest::newRow("Login") << "Login" << VXButton::blueFace() << VXButton::bluePressedFace() << VXButton::blueFace();
    QTest::newRow("Small Connect") << "Small Connect" << VXButton::blueFace() << VXButton::bluePressedFace()
                                   << VXButton::blueFace();
    QTest::newRow("OK") << "OK" << VXButton::greyFace() << VXButton::greyPressedFace() << VXButton::greyFace();
    QTest::newRow("Small Remove") << "Small Remove" << VXButton::greyFace() << VXButton::greyPressedFace()
                                  << VXButton::greyFace();
    // These kinds rest blue but turn grey when pressed and stay grey after release.
    QTest::newRow("Small Browse turns grey") << "Small Browse" << VXButton::blueFace()
                                             << VXButton::greyPressedFace() << VXButton::greyFace();
    QTest::newRow("Small Confirm turns grey") << "Small Confirm" << VXButton::blueFace()
                                              << VXButton::greyPressedFace() << VXButton::greyFace();
    // An unstyled kind that gains a grey face on its first press.
    QTest::newRow("Small Print gets a face") << "Small Print" << QString() << VXButton::greyPressedFace()
                                             << VXButton::greyFace();
    // Some styled kinds never change face.
    QTest::newRow("Download All New keeps its face")
        << "Download All New" << VXButton::paddedGreyFace() << VXButton::paddedGreyFace()
        << VXButton::paddedGreyFace();
    QTest::newRow("Small Close keeps its face") << "Small Close" << VXButton::greyFace() << VXButton::greyFace()
                                                << VXButton::greyFace();
    QTest::newRow("lower-case ok has none") << "ok" << QString() << QString() << QString();
}

void TstVXButton::faceFollowsPressAndRelease()
{
    QFETCH(QString, kind);
    QFETCH(QString, resting);
    QFETCH(QString, pressed);
    QFETCH(QString, released);

    VXButton b(kind);
    // The button is shown before the synthetic mouse events are sent to it.
    b.show();
    QCOMPARE(b.styleSheet(), resting);
    QTest::mousePress(&b, Qt::LeftButton);
    QCOMPARE(b.styleSheet(), pressed);
    // The face changes, yet the button never enters the standard down state.
    QVERIFY(!b.isDown());
    QTest::mouseRelease(&b, Qt::LeftButton);
    QCOMPARE(b.styleSheet(), released);
    // A second click starts from the released face.
    QTest::mousePress(&b, Qt::LeftButton);
    QCOMPARE(b.styleSheet(), pressed);
    QTest::mouseRelease(&b, Qt::LeftButton);
    QCOMPARE(b.styleSheet(), released);
}

void TstVXButton::iconShrinksWhilePressed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("resting");
    QTest::addColumn<int>("pressed");

    // Resting and held icon edge in pixels: the Back and Forward kinds lose 2 (20 to 18), Zoom In
    // loses 2 (25 to 23), Save and Digital View lose 5 (25 to 20).
    QTest::newRow("Back") << "Back" << 20 << 18;
    QTest::newRow("Forward 2") << "Forward 2" << 20 << 18;
    QTest::newRow("Zoom In") << "Zoom In" << 25 << 23;
    QTest::newRow("Save") << "Save" << 25 << 20;
    QTest::newRow("Digital View") << "Digital View" << 25 << 20;
}

void TstVXButton::iconShrinksWhilePressed()
{
    QFETCH(QString, kind);
    QFETCH(int, resting);
    QFETCH(int, pressed);

    VXButton b(kind);
    // Any icon will do; only its size is checked.
    b.setIcon(QIcon(":/save_default.png"));
    b.setIconSize(QSize(resting, resting));
    b.show();
    QTest::mousePress(&b, Qt::LeftButton);
    QCOMPARE(b.iconSize(), QSize(pressed, pressed));
    QTest::mouseRelease(&b, Qt::LeftButton);
    QCOMPARE(b.iconSize(), QSize(resting, resting));
    // Icon-shrinking kinds have no face, so the style sheet stays empty through the press.
    QVERIFY(b.styleSheet().isEmpty());
}

void TstVXButton::clickedOncePerRelease_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    // Expected `clicked` counts per gesture: a right click and a release outside the button each
    // count once.
    QTest::newRow("left click") << "left" << 1;
    QTest::newRow("right click") << "right" << 1;
    QTest::newRow("released outside") << "outside" << 1;
    // Press, release, double-click, release gives two clicks: one for each release.
    QTest::newRow("double click") << "double" << 2;
}

void TstVXButton::clickedOncePerRelease()
{
    QFETCH(QString, gesture);
    QFETCH(int, clicks);

    VXButton b("OK");
    // Made checkable so the test can show that a click never toggles it.
    b.setCheckable(true);
    b.show();
    // Waits until the window is on screen before events are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QSignalSpy clicked(&b, &QAbstractButton::clicked);
    QSignalSpy pressed(&b, &QAbstractButton::pressed);
    QSignalSpy released(&b, &QAbstractButton::released);
    const QPoint inside = b.rect().center();

    if (gesture == "left") {
        QTest::mouseClick(&b, Qt::LeftButton, {}, inside);
    } else if (gesture == "right") {
        QTest::mouseClick(&b, Qt::RightButton, {}, inside);
    } else if (gesture == "outside") {
        sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, inside);
        QCOMPARE(clicked.count(), 0);
        // (-40, height + 40) lies left of and below the button, outside its rectangle.
        sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-40, b.height() + 40));
    } else {
        sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, inside);
        sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
        sendMouse(&b, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
        sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, inside);
    }
    QCOMPARE(clicked.count(), clicks);
    // Every `clicked` signal carries false as its checked argument.
    for (const QList<QVariant> &args : clicked)
        QCOMPARE(args.at(0).toBool(), false);
    // Mouse gestures never emit `pressed` or `released`, only `clicked`.
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(released.count(), 0);
    QVERIFY(!b.isChecked());
    // Each gesture leaves the grey resting face in place.
    QCOMPARE(b.styleSheet(), VXButton::greyFace());
}

// Space press and release emit `pressed`, `released` and `clicked` once each, with no face change
// and no icon shrink.
void TstVXButton::keyboardTakesTheStandardPath()
{
    VXButton b("OK");
    b.setIcon(QIcon(":/save_default.png"));
    b.setIconSize(QSize(25, 25));
    b.show();
    b.setFocus();
    QSignalSpy clicked(&b, &QAbstractButton::clicked);
    QSignalSpy pressed(&b, &QAbstractButton::pressed);
    QSignalSpy released(&b, &QAbstractButton::released);

    QTest::keyPress(&b, Qt::Key_Space);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(b.styleSheet(), VXButton::greyFace());
    QTest::keyRelease(&b, Qt::Key_Space);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(b.styleSheet(), VXButton::greyFace());
    QCOMPARE(b.iconSize(), QSize(25, 25));
}

void TstVXButton::viewButtonsLightUpUnderThePointer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("dim");
    // Each view kind pairs a lit icon, shown under the pointer, with a dim one.
    QTest::newRow("analog") << "Analog View" << ":/analogwtp.png" << ":/analogwtd.png";
    QTest::newRow("digital") << "Digital View" << ":/digitalwtp.png" << ":/digitalwtd.png";
    QTest::newRow("combined") << "Analog/Digital View" << ":/analogdigitalwtp.png" << ":/analogdigitalwtd.png";
}

void TstVXButton::viewButtonsLightUpUnderThePointer()
{
    QFETCH(QString, kind);
    QFETCH(QString, lit);
    QFETCH(QString, dim);
    // The two images must differ, or the swaps checked below could pass without any change.
    QVERIFY(resourceImage(lit) != resourceImage(dim));

    VXButton b(kind);
    b.setIcon(QIcon(dim));
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);

    // Enter shows the lit icon and Leave restores the dim one.
    QApplication::sendEvent(&b, &enter);
    QCOMPARE(iconImage(b.icon()), resourceImage(lit));
    QApplication::sendEvent(&b, &leave);
    QCOMPARE(iconImage(b.icon()), resourceImage(dim));

    // The shown view keeps the icon the page gave it; setting the flag alone changes nothing.
    b.setIcon(QIcon(lit));
    // Each view kind has its own flag setter; the combined kind uses the analog/digital one.
    if (kind == "Analog View")
        b.setAnalogViewFlag(true);
    else if (kind == "Digital View")
        b.setDigitalViewFlag(true);
    else
        b.setAnalogDigitalViewFlag(true);
    // With its flag set, the button keeps the lit icon on both Leave and Enter.
    QCOMPARE(iconImage(b.icon()), resourceImage(lit));
    QApplication::sendEvent(&b, &leave);
    QCOMPARE(iconImage(b.icon()), resourceImage(lit));
    QApplication::sendEvent(&b, &enter);
    QCOMPARE(iconImage(b.icon()), resourceImage(lit));

    // Other kinds ignore the pointer.
    VXButton other("Analog view");
    // "Analog view" differs from "Analog View" only in case, so Enter leaves its icon null.
    QApplication::sendEvent(&other, &enter);
    QVERIFY(other.icon().isNull());
}

void TstVXButton::quitButtonCursor()
{
    QWidget window;
    // The window's wait cursor is what the buttons show until they set their own.
    window.setCursor(Qt::WaitCursor);
    VXButton quit("Quit", &window);
    VXButton ok("OK", &window);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);

    QApplication::sendEvent(&quit, &enter);
    // Enter gives Quit its own arrow cursor; Leave drops it, so the inherited wait cursor shows
    // again.
    QVERIFY(quit.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(quit.cursor().shape(), Qt::ArrowCursor);
    QApplication::sendEvent(&quit, &leave);
    QCOMPARE(quit.cursor().shape(), Qt::WaitCursor);

    QApplication::sendEvent(&ok, &enter);
    // Other kinds never set a cursor of their own.
    QVERIFY(!ok.testAttribute(Qt::WA_SetCursor));
}

// Creates the application object and runs every private slot, each once per data row.
QTEST_MAIN(TstVXButton)
#include "tst_vxbutton.moc"
