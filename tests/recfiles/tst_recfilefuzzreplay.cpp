// The recording loader's fuzz seeds replayed under the sanitizers: files named
// "ok_" load and answer every query, the others are refused.
#define VELKOR_FUZZ_REPLAY
#include "../fuzz/fuzz_recfile.cpp"

#include <QDir>
#include <QtTest>

class TstRecFileFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fuzzRecfileInit(); }
    void seeds_data();
    void seeds();
};

void TstRecFileFuzzReplay::seeds_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(RECFILE_SEEDS));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TstRecFileFuzzReplay::seeds()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const bool ok = fuzzRecfileOne(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    QCOMPARE(ok, QFileInfo(path).fileName().startsWith(QLatin1String("ok_")));
}

QTEST_GUILESS_MAIN(TstRecFileFuzzReplay)
#include "tst_recfilefuzzreplay.moc"
