// The translation catalogues are complete: every text the translation tool
// finds in the translated source folders has a finished, non-empty
// translation in the catalogue of every language.

#include "SetLanguage.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString translation;
    QString type;      // "unfinished", "obsolete", "vanished" or empty
    QString comment;   // the translator's comment
};

using Key = QPair<QString, QString>;   // context, source

// Reads a .ts file into context/source -> message; false on a parse error.
bool readTs(const QString &path, QHash<Key, Message> &out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    QXmlStreamReader xml(&f);
    QString context, source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                message = Message();
            else if (name == QLatin1String("source"))
                source = xml.readElementText();
            else if (name == QLatin1String("translatorcomment"))
                message.comment = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.insert({context, source}, message);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

} // namespace

class TstCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();

private:
    QTemporaryDir m_dir;
    QHash<Key, Message> m_sources;
};

void TstCatalogues::initTestCase()
{
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const QString &folder : QStringLiteral(VELKOR_TRANSLATED_FOLDERS).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        args << QStringLiteral(VELKOR_SOURCE_DIR "/") + folder;
    const QString ts = m_dir.filePath(QStringLiteral("sources.ts"));
    args << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELKOR_LUPDATE), args);
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QCOMPARE(lupdate.exitCode(), 0);
    QString error;
    QVERIFY2(readTs(ts, m_sources, &error), qPrintable(error));
    QVERIFY(m_sources.size() > 50);
}

void TstCatalogues::complete_data()
{
    QTest::addColumn<QString>("catalogue");
    for (uint i = 1; i < SetLanguage::LanguageCount; ++i) {
        const char *name = SetLanguage::language(i).catalogue + 1;
        QTest::newRow(name) << QStringLiteral(VELKOR_TS_DIR "/") + QLatin1String(name) + QStringLiteral(".ts");
    }
}

void TstCatalogues::complete()
{
    QFETCH(QString, catalogue);
    QHash<Key, Message> messages;
    QString error;
    QVERIFY2(readTs(catalogue, messages, &error), qPrintable(catalogue + QStringLiteral(": ") + error));
    QStringList problems;
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        const Key &key = it.key();
        const QString where = key.first + QStringLiteral(" \"") + key.second + QLatin1Char('"');
        const auto found = messages.constFind(key);
        if (found == messages.cend())
            problems << QStringLiteral("missing: ") + where;
        else if (found->translation.isEmpty() || !found->type.isEmpty())
            problems << QStringLiteral("not translated: ") + where;
        // A translation that reads like its source says so in a comment.
        else if (found->translation == key.second && found->comment != QLatin1String("same"))
            problems << QStringLiteral("left in English: ") + where;
    }
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
