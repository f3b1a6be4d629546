// The Service password file read from real files: both line forms, line
// ends, refused contents and things that are not regular files.

#include "PasswordFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

using PasswordFile::Result;
// Registers Result with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(PasswordFile::Result)

namespace {
// The old form of "Ab1": codes 65, 98, 49 plus their positions.
const QByteArray kOldAb1 = "65 99 51";
// Uses a fixed salt and 1000 iterations, so a given password gives the same hash line in every
// run.
QByteArray hashOf(const QString &password) { return PasswordFile::hashLine(password, "0123456789abcdef", 1000); }
} // namespace

class TstPasswordFile : public QObject
{
    Q_OBJECT
private slots:
    void fileContents_data();
    void fileContents();
    void missingFileAndFolder();
    void fifoIsRefusedWithoutBlocking();
    void hashLineMatchesAnIndependentPbkdf2();
};

void TstPasswordFile::fileContents_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Result>("result");
    QTest::addColumn<bool>("oldForm");

    // Rows: oldForm says which line form the reader must report. Only the first line counts,
    // whether it ends in LF, CRLF or nothing. The old form is case-sensitive and needs the whole
    // password. An empty file or an empty first line reads as the old form and gives Mismatch, not
    // Invalid.
    QTest::newRow("old form, match") << kOldAb1 + "\n" << "Ab1" << Result::Match << true;
    QTest::newRow("old form, CRLF") << kOldAb1 + "\r\nsecond line\r\n" << "Ab1" << Result::Match << true;
    QTest::newRow("old form, no line end") << kOldAb1 << "Ab1" << Result::Match << true;
    QTest::newRow("old form, case differs") << kOldAb1 + "\n" << "ab1" << Result::Mismatch << true;
    QTest::newRow("old form, codes without positions") << QByteArray("65 98 49\n") << "Ab1" << Result::Mismatch << true;
    QTest::newRow("old form, prefix typed") << kOldAb1 + "\n" << "Ab" << Result::Mismatch << true;
    QTest::newRow("old form, two blanks read as 0") << QByteArray("65  \n") << QString::fromUtf16(u"A\uffff\ufffe")
                                                     << Result::Match << true;
    QTest::newRow("old form, non-number part") << QByteArray("65 9x 51\n") << "Ab1" << Result::Invalid << true;
    QTest::newRow("empty file") << QByteArray() << "" << Result::Mismatch << true;
    QTest::newRow("only a line end") << QByteArray("\n") << "" << Result::Mismatch << true;
    // Bytes from a zero byte onwards are ignored, so the line before it still matches.
    QTest::newRow("cut at a zero byte") << kOldAb1 + QByteArray("\0 77", 4) << "Ab1" << Result::Match << true;

    QTest::newRow("hash, match") << hashOf("Ab1") + "\n" << "Ab1" << Result::Match << false;
    QTest::newRow("hash, CRLF") << hashOf("Ab1") + "\r\n" << "Ab1" << Result::Match << false;
    QTest::newRow("hash, mismatch") << hashOf("Ab1") + "\n" << "Ab2" << Result::Mismatch << false;
    QTest::newRow("hash, empty typed") << hashOf("Ab1") << "" << Result::Mismatch << false;
    QTest::newRow("hash, non-ASCII password") << hashOf(QString::fromUtf16(u"Sch\u00fcssel")) << QString::fromUtf16(u"Sch\u00fcssel")
                                               << Result::Match << false;
    // Each malformed hash line is Invalid: an iteration count that is not plain digits or is too
    // large, a four-character key, a salt that is not hex, or a missing part.
    QTest::newRow("hash, iterations not a number") << QByteArray("pbkdf2-sha256$1e3$00$") + QByteArray(64, 'a')
                                                    << "x" << Result::Invalid << false;
    QTest::newRow("hash, too many iterations") << QByteArray("pbkdf2-sha256$999999999$00$") + QByteArray(64, 'a')
                                                << "x" << Result::Invalid << false;
    QTest::newRow("hash, key too short") << QByteArray("pbkdf2-sha256$10$00$abcd") << "x" << Result::Invalid << false;
    QTest::newRow("hash, salt not hex") << QByteArray("pbkdf2-sha256$10$zz$") + QByteArray(64, 'a') << "x"
                                        << Result::Invalid << false;
    QTest::newRow("hash, missing part") << QByteArray("pbkdf2-sha256$10$") + QByteArray(64, 'a') << "x"
                                        << Result::Invalid << false;
    // A file larger than maxFileSize is Invalid even when its first line would match.
    QTest::newRow("oversized") << kOldAb1 + "\n" + QByteArray(PasswordFile::maxFileSize, 'x') << "Ab1"
                               << Result::Invalid << false;
}

void TstPasswordFile::fileContents()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, typed);
    QFETCH(Result, result);
    QFETCH(bool, oldForm);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pwFile.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    const PasswordFile::Outcome outcome = PasswordFile::check(path, typed);
    QCOMPARE(outcome.result, result);
    // The form is compared in every row except hash-form rows that end Invalid, where these rows
    // do not pin the reported form.
    if (result != Result::Invalid || oldForm)
        QCOMPARE(outcome.oldForm, oldForm);
}

void TstPasswordFile::missingFileAndFolder()
{
    QTemporaryDir dir;
    // A missing file and a folder in the file's place both read as Missing.
    QCOMPARE(PasswordFile::check(dir.filePath(QStringLiteral("pwFile.txt")), QStringLiteral("x")).result, Result::Missing);
    // A folder in the file's place.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pwFile.txt")));
    QCOMPARE(PasswordFile::check(dir.filePath(QStringLiteral("pwFile.txt")), QStringLiteral("x")).result, Result::Missing);
}

void TstPasswordFile::fifoIsRefusedWithoutBlocking()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pwFile.txt"));
    // POSIX mkfifo creates a named pipe at the file's path.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    // No writer ever opens the FIFO: a blocking open would never return.
    QCOMPARE(PasswordFile::check(path, QStringLiteral("x")).result, Result::Missing);
    // Five seconds is a loose bound; a blocking open would never reach this line.
    QVERIFY(clock.elapsed() < 5000);
}

void TstPasswordFile::hashLineMatchesAnIndependentPbkdf2()
{
    // RFC 7914's PBKDF2-HMAC-SHA256 vector: P="passwd", S="salt", c=1, dkLen=64 (first 32 bytes).
    const QByteArray line = PasswordFile::hashLine(QStringLiteral("passwd"), "salt", 1);
    QCOMPARE(line, QByteArray("pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
}

QTEST_GUILESS_MAIN(TstPasswordFile)
#include "tst_passwordfile.moc"
