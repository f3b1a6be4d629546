// The wait dialog's close protocol: which ways out ask the job to stop,
// and that the caller's own close after a finished job does not.

#include "ProgressBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Each slot builds its own ProgressBar, so no dialog state carries over from one test to the next.
class TstProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void waysOut_data();
    void waysOut();
    void closeAllowedHoldsForOneClose();
    void callerCloseEndsExec();
    void messageIsPlainTextAndResetByLanguage();
};

// Each row pairs a way of leaving the dialog with how many cancelClicked signals it must emit and
// whether the dialog must still be visible afterwards. Escape and other keys neither cancel nor
// close. CloseAction closes without cancelling.
void TstProgressBar::waysOut_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("Cancel button") << "cancel" << 1 << false;
    QTest::newRow("Return") << "return" << 1 << false;
    QTest::newRow("keypad Enter") << "enter" << 1 << false;
    QTest::newRow("Escape") << "escape" << 0 << true;
    QTest::newRow("other key") << "x" << 0 << true;
    QTest::newRow("title bar or outside close") << "close" << 1 << false;
    QTest::newRow("CloseAction") << "closeAction" << 0 << false;
}

void TstProgressBar::waysOut()
{
    // Any action string not matched by the earlier branches falls through to the final else, which
    // is how the "closeAction" row reaches CloseAction.
    QFETCH(QString, action);
    QFETCH(int, cancels);
    QFETCH(bool, stillOpen);
    ProgressBar dialog;
    QSignalSpy spy(&dialog, &ProgressBar::cancelClicked);
    dialog.show();
    // Waits until the window is exposed, so the simulated clicks and key presses reach a shown
    // dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (action == QLatin1String("cancel"))
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    else if (action == QLatin1String("return"))
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (action == QLatin1String("enter"))
        QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
    else if (action == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (action == QLatin1String("x"))
        QTest::keyClick(&dialog, Qt::Key_X);
    else if (action == QLatin1String("close"))
        dialog.close();
    else
        dialog.CloseAction();

    QCOMPARE(spy.count(), cancels);
    QCOMPARE(dialog.isVisible(), stillOpen);
}

// The first close after CloseAction emits no cancel. The second show and plain close emit one, so
// the allowance from CloseAction covers a single close only.
void TstProgressBar::closeAllowedHoldsForOneClose()
{
    ProgressBar dialog;
    QSignalSpy spy(&dialog, &ProgressBar::cancelClicked);
    dialog.show();
    dialog.CloseAction();
    QCOMPARE(spy.count(), 0);
    dialog.show();
    dialog.close();
    QCOMPARE(spy.count(), 1);
}

// The controller's routine at the end of a job: disconnect, reset, close.
void TstProgressBar::callerCloseEndsExec()
{
    ProgressBar dialog;
    int jobCancels = 0;
    QObject job;
    // The job only counts cancels that reach it through this connection.
    auto link = connect(&dialog, &ProgressBar::cancelClicked, &job, [&] { ++jobCancels; });
    dialog.setRange(0, 9);
    dialog.setValue(4);
    auto *bar = dialog.findChild<QProgressBar *>();
    // A zero-delay timer runs the controller's routine inside exec()'s event loop, so exec()
    // returns only if the caller's close ends it; otherwise the test never reaches its checks.
    QTimer::singleShot(0, &dialog, [&] {
        QCOMPARE(bar->value(), 4);
        disconnect(link);
        dialog.setValue(0);
        dialog.close();
    });
    dialog.exec();
    QCOMPARE(jobCancels, 0);
    // setValue(0) resets the bar's value while the 0..9 range from setRange stays.
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), 9);
    QVERIFY(!dialog.isVisible());
}

// setMessageText must show markup and line breaks literally. onLangTranslation(2) then replaces
// the message and the window title with that language's fixed texts.
void TstProgressBar::messageIsPlainTextAndResetByLanguage()
{
    ProgressBar dialog;
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("messageLabel"));
    const QString text = QStringLiteral(" <b>Pump</b>\nParameters Loading from Drive");
    dialog.setMessageText(text);
    QCOMPARE(message->textFormat(), Qt::PlainText);
    QCOMPARE(message->text(), text);
    dialog.onLangTranslation(2);
    QCOMPARE(message->text(), QStringLiteral("Parameters are importing in to the parameter window."));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Progress"));
}

QTEST_MAIN(TstProgressBar)
#include "tst_progressbar.moc"
