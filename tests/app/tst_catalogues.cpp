// The translation catalogues are complete: every text the translation tool
// finds in a translated source folder has a finished, non-empty translation
// in that folder's catalogue of every language, and the language's built
// catalogue, merged from all folders, carries it.

#include "SetLanguage.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file, as readTs collects it.
struct Message
{
    QString translation;
    QStringList numerusForms;   // plural forms of a %n text
    bool numerus = false;
    QString type;               // "unfinished", "obsolete", "vanished" or empty
    QString comment;            // the translator's comment
};

// A message's identity: its context, its source text and the .ts comment element, the same three
// values QTranslator::translate looks up.
struct Key
{
    QString context, source, disambiguation;
    bool operator==(const Key &o) const
    {
        return context == o.context && source == o.source && disambiguation == o.disambiguation;
    }
};
// Offset seeds make the order of the fields count: with a single seed, context "A" with source "B"
// and context "B" with source "A" would hash alike.
uint qHash(const Key &k, uint seed = 0)
{
    return ::qHash(k.context, seed) ^ ::qHash(k.source, seed + 1) ^ ::qHash(k.disambiguation, seed + 2);
}

using Messages = QHash<Key, Message>;

// Reads a .ts file; false on a parse error.
bool readTs(const QString &path, Messages &out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Key key;
    Message message;
    // A <name> element sets the context for the messages that follow it. Each <message> start
    // resets the message and key, the child elements fill them, and the </message> end stores the
    // pair, with a later duplicate key replacing the earlier entry.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                key = Key{context, QString(), QString()};
            } else if (name == QLatin1String("source")) {
                key.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                key.disambiguation = xml.readElementText();
            } else if (name == QLatin1String("translatorcomment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plural translation holds <numerusform> children, which readElementText would
                // not accept, so only its type is read here and the forms are gathered one by one
                // below.
                if (!message.numerus)
                    message.translation = xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.numerusForms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.insert(key, message);
        }
    }
    // A parse error makes atEnd true, which ends the loop, and it is reported here; messages read
    // before it stay in out.
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

QStringList translatedFolders()
{
    // A comma-separated list fixed at build time; empty parts are dropped, so "a,,b" gives two
    // folders.
    return QStringLiteral(VELKOR_TRANSLATED_FOLDERS).split(QLatin1Char(','), Qt::SkipEmptyParts);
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
    QHash<QString, Messages> m_sources;   // per folder
};

// Runs lupdate over each translated folder into a fresh .ts in the temporary directory and keeps
// its messages as that folder's source texts. Slashes become underscores, so folder "x/y" writes
// x_y.ts.
void TstCatalogues::initTestCase()
{
    QVERIFY(!translatedFolders().isEmpty());
    for (const QString &folder : translatedFolders()) {
        const QString ts = m_dir.filePath(QString(folder).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELKOR_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(VELKOR_SOURCE_DIR "/") + folder, QStringLiteral("-ts"), ts});
        // Waits up to 60 s; a timeout reports the process error.
        QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
        QCOMPARE(lupdate.exitCode(), 0);
        QString error;
        Messages &sources = m_sources[folder];
        QVERIFY2(readTs(ts, sources, &error), qPrintable(error));
        // A folder with no texts fails too, since it would otherwise pass every check without
        // testing anything.
        QVERIFY2(!sources.isEmpty(), qPrintable(folder + QStringLiteral(" has no texts to translate")));
    }
}

void TstCatalogues::complete_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    for (const QString &folder : translatedFolders()) {
        // Index 0 is skipped: in the language test, choosing it runs without a translator, so it
        // has no catalogue to check.
        for (uint i = 1; i < SetLanguage::LanguageCount; ++i) {
            // The name without its first character is the file base shared by the folder's .ts and
            // the built .qm.
            const QString language = QLatin1String(SetLanguage::language(i).catalogue + 1);
            QTest::newRow(qPrintable(folder + QLatin1Char(' ') + language)) << folder << language;
        }
    }
}

// Each source text must be in the folder's catalogue, be finished and non-empty, differ from its
// source unless its translator comment is "same", and come back from the built catalogue. Problems
// are gathered instead of failing on the first, so one run lists them all.
void TstCatalogues::complete()
{
    QFETCH(QString, folder);
    QFETCH(QString, language);
    const QString catalogue =
        QStringLiteral(VELKOR_SOURCE_DIR "/") + folder + QStringLiteral("/translations/") + language + QStringLiteral(".ts");
    Messages messages;
    QString error;
    QVERIFY2(readTs(catalogue, messages, &error), qPrintable(catalogue + QStringLiteral(": ") + error));
    QTranslator built;
    // QTranslator::load also tries the name with .qm added, so the language's merged catalogue
    // must have been built into that folder.
    QVERIFY2(built.load(language, QStringLiteral(VELKOR_CATALOGUE_DIR)), qPrintable(language));

    QStringList problems;
    const Messages &sources = m_sources.value(folder);
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        const Key &key = it.key();
        const QString where = key.context + QStringLiteral(" \"") + key.source + QLatin1Char('"');
        const auto found = messages.constFind(key);
        if (found == messages.cend()) {
            problems << QStringLiteral("missing: ") + where;
            continue;
        }
        // A plural message counts as empty when it has no forms or any one form is empty.
        const bool empty = found->numerus
                               ? found->numerusForms.isEmpty() || found->numerusForms.contains(QString())
                               : found->translation.isEmpty();
        // Any type mark, whether unfinished, obsolete or vanished, counts as not translated.
        if (empty || !found->type.isEmpty()) {
            problems << QStringLiteral("not translated: ") + where;
            continue;
        }
        // A translation that reads like its source says so in a comment.
        if (!found->numerus && found->translation == key.source && found->comment != QLatin1String("same")) {
            problems << QStringLiteral("left in English: ") + where;
            continue;
        }
        const QByteArray context = key.context.toUtf8(), source = key.source.toUtf8(),
                         disambiguation = key.disambiguation.toUtf8();
        // A missing disambiguation is passed as null; n = 1 makes a plural message pick one of its
        // forms, and -1 marks a plain text.
        const QString shown = built.translate(context.constData(), source.constData(),
                                              disambiguation.isEmpty() ? nullptr : disambiguation.constData(),
                                              found->numerus ? 1 : -1);
        // For a plural message the returned text need only be one of the forms, since n = 1
        // selects just one.
        if (found->numerus ? !found->numerusForms.contains(shown) : shown != found->translation)
            problems << QStringLiteral("not in the built catalogue: ") + where;
    }
    // Sorted so that the report does not follow the hash's iteration order.
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// QCoreApplication is enough, because no widgets are built.
QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
