// The "Save Data" dialog as the engineer meets it through scripted file
// dialogs and questions, and the page's save request that fills it.

#include "../scope_record/ScopePageFixture.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "SaveData.h"
#include "ScriptedPrompt.h"
#include "VXButton.h"
#include "VelkorResources.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file shows up as a failed
// comparison rather than an error.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY inside a void helper returns only from the helper; a failed open is still recorded
// against the running test, and nothing is written.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The saves the dialog asked for, answering with `answer`.
struct SaveLog
{
    // One (path, comment) pair per call the dialog makes to the handler, in call order.
    QList<QPair<QString, QString>> calls;
    // Returned to the dialog on every call; a test sets it to false to act out a save that did not
    // write.
    bool answer = true;
    SaveData::SaveHandler handler()
    {
        // The handler captures this, so the log must outlive every call the dialog makes through
        // it.
        return [this](const QString &path, const QString &comment) {
            calls.append({path, comment});
            return answer;
        };
    }
};

// A dialog shown in save mode whose file dialog answers browseAnswer.
struct Shown
{
    // Members are built in declaration order, so the prompt and the host exist before the dialog
    // is constructed as the host's child.
    ScriptedPrompt prompt;
    QWidget host;
    SaveData dialog{&host};
    SaveLog saves;
    explicit Shown(const QString &browseAnswer)
    {
        // Only one answer is queued, so a test using Shown presses Browse once.
        prompt.enqueue(browseAnswer);
        // Empty date, start and stop texts; these tests only look at the path, the comment and the
        // buttons.
        dialog.vxUIPrepareSaveMode(QString(), QString(), QString(), saves.handler());
        dialog.show();
    }
};

// The connections table as rows of the three label texts.
QList<QStringList> connectionRows(const SaveData &dialog)
{
    QList<QStringList> rows;
    // Each cell is read from the label set as the cell's index widget, not from the model's data.
    for (int r = 0; r < dialog.connectionsModel->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c) {
            const auto *label = qobject_cast<QLabel *>(
                dialog.connectionsView->indexWidget(dialog.connectionsModel->index(r, c)));
            // A cell without a label reads "<no label>", so a failed comparison shows which cell
            // lacked one.
            cells << (label ? label->text() : QStringLiteral("<no label>"));
        }
        rows << cells;
    }
    return rows;
}

QStringList headers(const QStandardItemModel *model)
{
    QStringList h;
    for (int c = 0; c < model->columnCount(); ++c)
        h << model->headerData(c, Qt::Horizontal).toString();
    return h;
}

} // namespace

class TstSaveData : public QObject
{
    Q_OBJECT
private slots:
    // Loads the bundled resources once before any test runs.
    void initTestCase() { velkorInitResources(); }

    void browseAndSave_data();
    void browseAndSave();
    void failedSaveKeepsTheDialogOpen();
    void pathOfAnEarlierShowingNeverSaves();
    void detailsMode_data();
    void detailsMode();
    void keys();
    void languageChangeKeepsTheChosenPath();
    void saveRequestFillsTheDialog();
    void saveRequestWhileRecording();
    void saveRequestAsksTheRecordingSave();
};

// Each case scripts the file dialog's answers (one per Browse press, "" for
// a cancel) and the answers to the replace question, in the order asked.
void TstSaveData::browseAndSave_data()
{
    QTest::addColumn<bool>("pebb");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<int>("browsePresses");
    QTest::addColumn<QString>("expectedPath");   // relative to the folder; "" none
    QTest::addColumn<int>("questions");

    // The replace question's answers are queued as ints. browseAndSave turns only non-empty
    // strings into paths, so these pass through unchanged.
    const QVariant no = int(QMessageBox::No), yes = int(QMessageBox::Yes);
    // "run" becomes tmp/run, the dialog adds ".rec", no such file exists, so no question is asked:
    // one prompt call in all.
    QTest::newRow("run, no such file") << false << QStringList() << QVariantList{"run"} << 1 << "run.rec" << 0;
    // run.rec exists, so the replace question comes up; No leaves no path and OK stays off. That
    // is two prompt calls.
    QTest::newRow("run, run.rec exists, No") << false << QStringList{"run.rec"} << QVariantList{"run", no} << 1
                                             << "" << 1;
    QTest::newRow("run, run.rec exists, Yes") << false << QStringList{"run.rec"} << QVariantList{"run", yes} << 1
                                              << "run.rec" << 1;
    // The first Browse picks first.rec. The second picks run, the question is asked and answered
    // No, so first.rec stays chosen: 2 + 1 = 3 prompt calls.
    QTest::newRow("No keeps the earlier choice")
        << false << QStringList{"run.rec"} << QVariantList{"first", "run", no} << 2 << "first.rec" << 1;
    // A name typed with its extension gets no replace question here, even though run.rec exists.
    QTest::newRow("run.rec chosen as typed: the file dialog asked")
        << false << QStringList{"run.rec"} << QVariantList{"run.rec"} << 1 << "run.rec" << 0;
    // In pebb mode the added extension is .peb instead of .rec.
    QTest::newRow("pebb: run") << true << QStringList() << QVariantList{"run"} << 1 << "run.peb" << 0;
    // A name with another ending is kept as typed, and no question is asked although the file
    // exists.
    QTest::newRow("pebb: run.peb.old unchanged")
        << true << QStringList{"run.peb.old"} << QVariantList{"run.peb.old"} << 1 << "run.peb.old" << 0;
    // An empty answer is a cancelled file dialog; it leaves the earlier choice in place.
    QTest::newRow("cancelled second Browse keeps the first")
        << false << QStringList() << QVariantList{"first", ""} << 2 << "first.rec" << 0;
    QTest::newRow("cancelled only Browse") << false << QStringList() << QVariantList{""} << 1 << "" << 0;
}

void TstSaveData::browseAndSave()
{
    QFETCH(bool, pebb);
    QFETCH(QStringList, existing);
    QFETCH(QVariantList, answers);
    QFETCH(int, browsePresses);
    QFETCH(QString, expectedPath);
    QFETCH(int, questions);

    // The folder and any files written into it are removed when tmp goes out of scope.
    QTemporaryDir tmp;
    // Each existing file gets the content "old <name>", so the later check can prove Browse did
    // not overwrite it.
    for (const QString &name : existing)
        writeFile(tmp.filePath(name), "old " + name.toUtf8());
    ScriptedPrompt prompt;
    // Taken by value so a non-empty string can be replaced by its full path in the temporary
    // folder; an empty string stays empty and still means cancel.
    for (QVariant a : answers) {
        if (a.type() == QVariant::String && !a.toString().isEmpty())
            a = tmp.filePath(a.toString());
        prompt.enqueue(a);
    }

    QWidget host;
    SaveData dialog(&host);
    dialog.pebbFile = pebb;
    SaveLog saves;
    dialog.vxUIPrepareSaveMode("12/14/2026", "10:00:00:000", "10:01:00:000", saves.handler());
    dialog.show();
    for (int i = 0; i < browsePresses; ++i)
        QTest::mouseClick(dialog.browseButton, Qt::LeftButton);

    // The expected path is built from the same folder, so it can be compared directly with the
    // dialog's filePath.
    const QString expected = expectedPath.isEmpty() ? QString() : tmp.filePath(expectedPath);
    QCOMPARE(dialog.filePath, expected);
    QCOMPARE(dialog.okButton->isEnabled(), !expected.isEmpty());
    // With no path chosen, the edit shows the prompt text instead of a path.
    QCOMPARE(dialog.pathEdit->text(), expected.isEmpty() ? QStringLiteral("Press Browse to enter file name") : expected);
    const auto calls = prompt.calls();
    // Browse presses plus questions must equal all prompt calls, so any extra prompt fails the
    // test.
    QCOMPARE(calls.size(), browsePresses + questions);
    // The first call is always the file dialog; its title depends on pebb mode.
    QCOMPARE(calls.first().title, pebb ? QStringLiteral("Save pebb file") : QStringLiteral("Save rec file"));
    // Collects the texts of the message-kind calls only, which are the replace questions.
    const auto asked = [&] {
        QStringList texts;
        for (const auto &c : calls)
            if (c.kind == QLatin1String("message"))
                texts << c.text;
        return texts;
    }();
    QCOMPARE(asked.size(), questions);
    for (const QString &text : asked)
        QVERIFY2(text.startsWith(QStringLiteral("run.rec already exists")), qPrintable(text));
    // Browse never touches an existing file.
    for (const QString &name : existing)
        QCOMPARE(readAll(tmp.filePath(name)), "old " + name.toUtf8());

    // The spy is attached before OK is clicked so it records the emission from this click.
    QSignalSpy spy(&dialog, &SaveData::Savebtnclicked);
    // A two-line comment, to check that the line break reaches the handler unchanged.
    dialog.commentEdit->setPlainText(QStringLiteral("line 1\nline 2"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // Without a chosen path, OK must neither emit, nor call the handler, nor close the dialog.
    if (expected.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(saves.calls.isEmpty());
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), expected);
        // The signal's second argument is expected to be true after a successful save.
        QCOMPARE(spy.first().at(1).toBool(), true);
        QCOMPARE(saves.calls, (QList<QPair<QString, QString>>{{expected, QStringLiteral("line 1\nline 2")}}));
        // Only a save the handler reports as done hides the dialog.
        QVERIFY(!dialog.isVisible());
    }
}

void TstSaveData::failedSaveKeepsTheDialogOpen()
{
    // The folder is never created; the handler only records the call, so the path need not exist.
    Shown shown(QStringLiteral("/tmp/velkor-never/run"));
    SaveData &dialog = shown.dialog;
    SaveLog &saves = shown.saves;
    // The first OK press meets a failing save.
    saves.answer = false;
    QTest::mouseClick(dialog.browseButton, Qt::LeftButton);
    dialog.commentEdit->setPlainText(QStringLiteral("kept"));

    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(saves.calls.size(), 1);
    QVERIFY(dialog.isVisible());
    // After the failed save the chosen path (with ".rec" added), its display, the comment and the
    // enabled OK all remain, so the user can press OK again.
    QCOMPARE(dialog.filePath, QStringLiteral("/tmp/velkor-never/run.rec"));
    QCOMPARE(dialog.pathEdit->text(), dialog.filePath);
    QCOMPARE(dialog.commentEdit->toPlainText(), QStringLiteral("kept"));
    QVERIFY(dialog.okButton->isEnabled());

    // The same dialog, unchanged, now saves with the same path and comment and closes.
    saves.answer = true;
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(saves.calls.size(), 2);
    QCOMPARE(saves.calls.last(), qMakePair(QStringLiteral("/tmp/velkor-never/run.rec"), QStringLiteral("kept")));
    QVERIFY(!dialog.isVisible());
}

void TstSaveData::pathOfAnEarlierShowingNeverSaves()
{
    Shown shown(QStringLiteral("/tmp/velkor-never/first"));
    SaveData &dialog = shown.dialog;
    SaveLog &saves = shown.saves;
    QSignalSpy spy(&dialog, &SaveData::Savebtnclicked);
    QTest::mouseClick(dialog.browseButton, Qt::LeftButton);
    // Cancel hides the dialog with first.rec still chosen; the loop below shows that no later
    // showing inherits it.
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    // The next showing starts over: no path, OK off, Return does nothing.
    for (auto mode : {SaveData::Mode::Save, SaveData::Mode::Details}) {
        // Both preparing calls must clear the earlier path, whichever mode comes next.
        if (mode == SaveData::Mode::Save)
            dialog.vxUIPrepareSaveMode(QString(), QString(), QString(), saves.handler());
        else
            dialog.vxUIPrepareDetailsMode(false, saves.handler());
        dialog.show();
        QVERIFY(dialog.filePath.isEmpty());
        QVERIFY(!dialog.okButton->isEnabled());
        // Return on the path field, Enter on the dialog and a click on the disabled OK: none of
        // them may save or close.
        QTest::keyClick(dialog.pathEdit, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // Closed by hand so the next mode starts from a hidden dialog.
        dialog.close();
    }
    // Counted over both showings: no emission and no handler call at all.
    QCOMPARE(spy.count(), 0);
    QVERIFY(saves.calls.isEmpty());
}

void TstSaveData::detailsMode_data()
{
    // Whether a recording is loaded when details mode is prepared.
    QTest::addColumn<bool>("loaded");
    QTest::newRow("nothing loaded") << false;
    QTest::newRow("a recording loaded") << true;
}

void TstSaveData::detailsMode()
{
    QFETCH(bool, loaded);
    ScriptedPrompt prompt;
    QWidget host;
    SaveData dialog(&host);
    SaveLog saves;
    // A row left from an earlier use; preparing details mode must clear it while keeping the three
    // headers.
    dialog.vxUIAddConnectionRow("left over", "1", "x.csv");
    dialog.vxUIPrepareDetailsMode(loaded, saves.handler());
    QCOMPARE(dialog.connectionsModel->rowCount(), 0);
    QCOMPARE(headers(dialog.connectionsModel), (QStringList{"Unit", "Version", "Data File"}));
    // Details mode never offers Browse.
    QVERIFY(!dialog.browseButton->isEnabled());
    // OK is enabled only when a recording is loaded.
    QCOMPARE(dialog.okButton->isEnabled(), loaded);
    // The loader fills path, comment and rows.
    dialog.pathEdit->setText(QStringLiteral("/data/old.rec"));
    dialog.commentEdit->setPlainText(QStringLiteral("new comment"));
    dialog.show();
    // Return on the dialog reaches OK, the default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    if (loaded)
        QCOMPARE(saves.calls, (QList<QPair<QString, QString>>{{QString(), QStringLiteral("new comment")}}));
    else
        QVERIFY(saves.calls.isEmpty());
    // The dialog closes only when the save went ahead.
    QCOMPARE(dialog.isVisible(), !loaded);
    // Details mode opens no file dialog and asks no question.
    QVERIFY(prompt.calls().isEmpty());
}

void TstSaveData::keys()
{
    Shown shown(QStringLiteral("/tmp/velkor-never/run"));
    SaveData &dialog = shown.dialog;
    const SaveLog &saves = shown.saves;
    // Escape does not close the dialog, before or after a path is chosen.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.browseButton, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(saves.calls.isEmpty());
    // Return in the comment box is a line break; from a field it goes to
    // OK, the default button.
    QTest::keyClick(dialog.commentEdit, Qt::Key_Return);
    QVERIFY(saves.calls.isEmpty());
    // The path field passes Return to OK, which saves and closes.
    QTest::keyClick(dialog.pathEdit, Qt::Key_Return);
    QCOMPARE(saves.calls.size(), 1);
    QVERIFY(!dialog.isVisible());
}

void TstSaveData::languageChangeKeepsTheChosenPath()
{
    Shown shown(QStringLiteral("/tmp/velkor-never/run"));
    SaveData &dialog = shown.dialog;
    const SaveLog &saves = shown.saves;
    // No translator is installed, so the texts stay English. The check is only that retranslation
    // puts the prompt text back while no path is chosen.
    dialog.onLangTranslation(3);
    QCOMPARE(dialog.pathEdit->text(), QStringLiteral("Press Browse to enter file name"));
    QTest::mouseClick(dialog.browseButton, Qt::LeftButton);
    // After Browse, retranslation keeps the chosen path in the field instead of restoring the
    // prompt text.
    dialog.onLangTranslation(3);
    QCOMPARE(dialog.pathEdit->text(), QStringLiteral("/tmp/velkor-never/run.rec"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Data"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // value(0) gives an empty pair if no call was made, so a missing save fails the comparison
    // instead of crashing.
    QCOMPARE(saves.calls.value(0).first, QStringLiteral("/tmp/velkor-never/run.rec"));
}

namespace {

using PagePtr = std::unique_ptr<OscilloscopeWidget>;

// A unit record with the display name, version and description path; a
// short record stops before entry `size`.
QStringList unitInfo(const QString &name, const QString &version, const QString &path, int size = 19)
{
    // Nineteen empty entries, then 8 holds the path, 11 the version and 18 the name. mid(0, size)
    // cuts the record, so size 9 keeps entries 0 to 8 and drops the version and the name.
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[8] = path;
    info[11] = version;
    info[18] = name;
    return info.mid(0, size);
}

// Runs the page's save request; inspect runs while the dialog is open.
void runSaveRequest(OscilloscopeWidget *page, const std::function<void(SaveData *)> &inspect)
{
    // ran is set only if the zero timer fires while the request is still running, which needs an
    // event loop turning while the dialog is open, as a modal showing does.
    bool ran = false;
    QTimer::singleShot(0, page, [&] {
        inspect(page->saveDataDialog);
        ran = true;
        // Closing ends the showing, so the save request returns and the QVERIFY below can run.
        page->saveDataDialog->close();
    });
    page->vxUISlotSaveBtnClicked();
    QVERIFY(ran);
}

} // namespace

void TstSaveData::saveRequestFillsTheDialog()
{
    ScriptedPrompt prompt;
    PagePtr page = ScopeTest::buildPage();
    // The vector owns the devices; the page's lists only point at them.
    std::vector<std::unique_ptr<OscUnitDev>> devices;
    const auto add = [&](QList<OscUnitDev *> &list, const QStringList &info) {
        devices.emplace_back(new OscUnitDev(info));
        list << devices.back().get();
    };
    // Added TCP/IP first: the table still lists RS232, RS485, TCP/IP.
    add(page->tcpIpOscUnitDevList, unitInfo("VKC 40 (*.7)", "V4.0", "D:\\csv\\a.csv"));
    add(page->rs485OscUnitDevList, unitInfo("VKC 20 (3)", "V2.0", "D:/csv/a\\b.csv"));
    add(page->rs485OscUnitDevList, unitInfo("VKC 21 (4)", "V2.1", "/data/csv_file/"));
    add(page->rs232OscUnitDevList, unitInfo("VKC 10 (1)", "V1.0", "/data/csv_file/VKC10_V1.csv"));
    // A record cut after entry 8, with an empty path; its table row is expected to be three empty
    // texts.
    add(page->rs232OscUnitDevList, unitInfo("short", "", "", 9));
    page->recordDateText = QStringLiteral("12/14/2026");
    page->recordStartText = QStringLiteral("10:00:00:123");
    page->recordStopText = QStringLiteral("10:05:00:456");

    // An earlier showing with a chosen path and comment leaves nothing behind.
    prompt.enqueue(QStringLiteral("/tmp/velkor-never/old"));
    runSaveRequest(page.get(), [](SaveData *d) {
        QTest::mouseClick(d->browseButton, Qt::LeftButton);
        d->commentEdit->setPlainText(QStringLiteral("old comment"));
    });

    // The second showing must show the page's times, no path and no comment, and must be modal.
    runSaveRequest(page.get(), [](SaveData *d) {
        QCOMPARE(headers(d->connectionsModel), (QStringList{"Unit", "Version", "Data File"}));
        // The data file column shows the part after the last forward slash if there is one,
        // otherwise after the last backslash: "D:\\csv\\a.csv" gives "a.csv", "D:/csv/a\\b.csv"
        // gives "a\\b.csv", and "/data/csv_file/" gives an empty text.
        QCOMPARE(connectionRows(*d), (QList<QStringList>{{"VKC 10 (1)", "V1.0", "VKC10_V1.csv"},
                                                         {"", "", ""},
                                                         {"VKC 20 (3)", "V2.0", "a\\b.csv"},
                                                         {"VKC 21 (4)", "V2.1", ""},
                                                         {"VKC 40 (*.7)", "V4.0", "a.csv"}}));
        QCOMPARE(d->dateEdit->text(), QStringLiteral("12/14/2026"));
        QCOMPARE(d->startEdit->text(), QStringLiteral("10:00:00:123"));
        QCOMPARE(d->stopEdit->text(), QStringLiteral("10:05:00:456"));
        QCOMPARE(d->pathEdit->text(), QStringLiteral("Press Browse to enter file name"));
        QVERIFY(d->filePath.isEmpty());
        QVERIFY(d->commentEdit->toPlainText().isEmpty());
        QVERIFY(d->browseButton->isEnabled());
        QVERIFY(!d->okButton->isEnabled());
        QVERIFY(d->isModal());
    });

    // Without units only the headers remain.
    page->rs232OscUnitDevList.clear();
    page->rs485OscUnitDevList.clear();
    page->tcpIpOscUnitDevList.clear();
    runSaveRequest(page.get(), [](SaveData *d) { QCOMPARE(d->connectionsModel->rowCount(), 0); });
}

void TstSaveData::saveRequestWhileRecording()
{
    PagePtr page = ScopeTest::buildPage();
    page->recordDateText = QStringLiteral("12/14/2026");
    page->recordStartText = QStringLiteral("11:00:00:000");
    page->recordStopText = QStringLiteral("10:05:00:456");   // of the recording before
    // The page is recording and its automatic save timer runs, so the stop time is expected to
    // stay empty even though recordStopText holds a value.
    page->oscIdle = false;
    page->mpAutoSaveTimer->start();
    runSaveRequest(page.get(), [](SaveData *d) {
        QCOMPARE(d->startEdit->text(), QStringLiteral("11:00:00:000"));
        QVERIFY(d->stopEdit->text().isEmpty());
    });
    // At the stop the 30 s save has been stopped and the stop time is this recording's.
    page->mpAutoSaveTimer->stop();
    page->recordStopText = QStringLiteral("11:30:00:000");
    runSaveRequest(page.get(), [](SaveData *d) { QCOMPARE(d->stopEdit->text(), QStringLiteral("11:30:00:000")); });
}

void TstSaveData::saveRequestAsksTheRecordingSave()
{
    // The save button reaches the request; a save that does not write (here
    // a folder stands where the file would go) keeps the dialog open.
    QTemporaryDir tmp;
    // A folder named run.rec stands where the file would be written, so the save cannot write.
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("run.rec")));
    ScriptedPrompt prompt;
    // The Browse answer comes first; since run.rec exists the replace question follows and is
    // answered Yes.
    prompt.enqueue(tmp.filePath(QStringLiteral("run")));
    prompt.enqueue(int(QMessageBox::Yes));
    PagePtr page = ScopeTest::buildPage();
    // The button is enabled and the page shown so the simulated click reaches the button.
    page->mpSaveBtn->setEnabled(true);
    page->show();
    bool stayedOpen = false;
    // Runs inside the dialog's showing, started by the click below.
    QTimer::singleShot(0, page.get(), [&] {
        SaveData *d = page->saveDataDialog;
        QTest::mouseClick(d->browseButton, Qt::LeftButton);
        QSignalSpy spy(d, &SaveData::Savebtnclicked);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
        // True only if OK emitted once and the dialog is still open, meaning the save was tried
        // and failed.
        stayedOpen = spy.count() == 1 && d->isVisible();
        d->close();
    });
    QTest::mouseClick(page->mpSaveBtn, Qt::LeftButton);
    QVERIFY(stayedOpen);
    // The folder is still a folder, so the failed save replaced nothing.
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("run.rec"))).isDir());
}

QTEST_MAIN(TstSaveData)
#include "tst_savedata.moc"
