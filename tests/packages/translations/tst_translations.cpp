// The translations each package ships (its "<Package>_translations" bundle), and the host's own
// ("vistrel-host_translations", the texts of its window, controls and popups), checked against the
// source texts of their English .ts: every text has a translation in every language, and each
// translation keeps the placeholders and rich-text tags of its source.

#include <PackageTestSupport.h>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QStringList kPackages = {"OstraPackage", "FenwelPackage", "LudraPackage", "ZimbaPackage"};
/// The host's own bundle: its .ts files live with the host, its .qm files in the host's QML library.
const QString kHostBundle = QStringLiteral("vistrel-host");
const QStringList kLanguages = {"cs", "de", "en", "es", "fr", "hr", "hu", "it", "ja",
                                "ko", "nl", "pl", "pt", "ro", "ru", "sv", "zh", "zh_TW"};
// Counts that reach every plural form of the shipped languages (one; few; many; 11-14; 21...).
const QList<int> kPluralSamples = {0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 111};

struct SourceText
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
    bool numerus = false;
};

QString translationsFolder(const QString &package)
{
    if (package == kHostBundle)
        return QStringLiteral(VISTREL_SOURCE_DIR "/platform/host/translations");
    return QStringLiteral(VISTREL_SOURCE_DIR "/packages/%1/resources/translations").arg(package);
}

/// Every message of the package's English .ts (the texts lupdate found in its QML and C++).
QList<SourceText> readSourceTexts(const QString &package)
{
    QFile file(translationsFolder(package) + QStringLiteral("/%1_en.ts").arg(package));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SourceText> texts;
    QXmlStreamReader xml(&file);
    QByteArray context;
    SourceText text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            texts.append(text);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("message"))
            text = SourceText{context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
        else if (xml.name() == QLatin1String("source"))
            text.source = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("comment"))
            text.comment = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("translation"))
            xml.skipCurrentElement();
    }
    return texts;
}

/// The placeholders ("%1", "%L2", "%n") and the rich-text tags of a text, sorted: a translation
/// may reorder them where its language needs to, but not lose, add or change one.
QStringList markersOf(const QString &text)
{
    static const QRegularExpression markers(QStringLiteral("%L?\\d+|%n|<[^<>]+>"));
    QStringList found;
    for (const QRegularExpressionMatch &match : markers.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

/// Every rendering a text can take: one, or one per plural form reached by the sample counts.
QStringList renderings(const QTranslator &translator, const SourceText &text)
{
    if (!text.numerus)
        return {translator.translate(text.context, text.source,
                                     text.comment.isEmpty() ? nullptr : text.comment.constData())};
    QStringList forms;
    for (int count : kPluralSamples) {
        const QString form = translator.translate(text.context, text.source,
                                                  text.comment.isEmpty() ? nullptr : text.comment.constData(), count);
        if (!forms.contains(form))
            forms.append(form);
    }
    return forms;
}

bool hasTranslationMemory(const QString &language)
{
    return language == QLatin1String("en")
           || QFileInfo::exists(QStringLiteral(VISTREL_SOURCE_DIR "/tools/translations/%1.json").arg(language));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void translationsKeepPlaceholdersAndTags_data();
    void translationsKeepPlaceholdersAndTags();

private:
    static void addPackageLanguageRows();
    bool loadTranslator(QTranslator &translator, const QString &package, const QString &language) const;
};

void TestTranslations::initTestCase()
{
    // Loading a package plug-in registers its resource bundles, the translations among them.
    for (const QString &package : kPackages) {
        QPluginLoader *loader = PackageTestSupport::pluginLoader(package + QStringLiteral("_Qml.so"), this);
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        QVERIFY2(!readSourceTexts(package).isEmpty(), qPrintable(package + " has no English source texts"));
    }
    // As loading the host's QML library (the one its controls come from) does for the host.
    auto *hostLibrary = new QLibrary(QStringLiteral(VISTREL_QML_LIBRARY), this);
    QVERIFY2(hostLibrary->load(), qPrintable(hostLibrary->errorString()));
    QVERIFY2(!readSourceTexts(kHostBundle).isEmpty(), "the host has no English source texts");
}

void TestTranslations::addPackageLanguageRows()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("language");
    for (const QString &package : kPackages + QStringList{kHostBundle}) {
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(package + ' ' + language)) << package << language;
    }
}

bool TestTranslations::loadTranslator(QTranslator &translator, const QString &package, const QString &language) const
{
    // The path the host loads for "--locale <language>".
    return translator.load(QStringLiteral(":/%1/translations/%1_%2.qm").arg(package, language));
}

void TestTranslations::everyTextIsTranslated_data()
{
    addPackageLanguageRows();
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    // A language counts from the moment its translations are written (tools/translations/<lang>.json);
    // update-translations.sh then fills the .ts files from them.
    if (!hasTranslationMemory(language))
        QSKIP("no translations written for this language yet");
    QTranslator translator;
    QVERIFY(loadTranslator(translator, package, language));

    QStringList untranslated;
    for (const SourceText &text : readSourceTexts(package)) {
        for (const QString &rendering : renderings(translator, text)) {
            if (rendering.trimmed().isEmpty())
                untranslated.append(QString::fromUtf8(text.context + ": " + text.source));
        }
    }
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable("untranslated:\n  " + untranslated.join("\n  ")));
}

void TestTranslations::translationsKeepPlaceholdersAndTags_data()
{
    addPackageLanguageRows();
}

void TestTranslations::translationsKeepPlaceholdersAndTags()
{
    QFETCH(QString, package);
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(loadTranslator(translator, package, language));

    QStringList mismatches;
    for (const SourceText &text : readSourceTexts(package)) {
        const QStringList expected = markersOf(QString::fromUtf8(text.source));
        for (const QString &rendering : renderings(translator, text)) {
            if (!rendering.isEmpty() && markersOf(rendering) != expected)
                mismatches.append(QString::fromUtf8(text.context + ": " + text.source) + " -> " + rendering);
        }
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable("placeholders or tags differ:\n  " + mismatches.join("\n  ")));
}

VISTREL_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
