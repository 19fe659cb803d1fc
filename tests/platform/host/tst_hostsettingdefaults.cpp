// What the host takes when nothing names it: Direct Search's engine addresses and the locale
// that formats dates and day names.

#include "HostSettingDefaults.h"

#include <VxDirectSearch.h>
#include <XEnvironment.h>

#include <QUrl>
#include "TestProgram.h"
#include <QtTest>

// Defaults and overrides are static state of XEnvironment, so what one test sets would be seen by
// the next. Qt Test calls cleanup() after each test function and each data row, even after a
// failed check.
class TestHostSettingDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everySearchEngineOpensAPublicPage_data();
    void everySearchEngineOpensAPublicPage();
    void settingsNameAnotherAddress();
    void formattingFollowsTheInterfaceLanguage_data();
    void formattingFollowsTheInterfaceLanguage();
};

void TestHostSettingDefaults::cleanup()
{
    XEnvironment::clearDefaults();
    XEnvironment::clearOverrides();
}

// The rows come from VxDirectSearch's own table, so an engine added there is tested without a
// change here.
void TestHostSettingDefaults::everySearchEngineOpensAPublicPage_data()
{
    QTest::addColumn<int>("engine");
    for (auto it = VxDirectSearch::_searchEngineToStringHash().cbegin();
         it != VxDirectSearch::_searchEngineToStringHash().cend(); ++it)
        QTest::newRow(qPrintable(it.value())) << int(it.key());
}

void TestHostSettingDefaults::everySearchEngineOpensAPublicPage()
{
    QFETCH(int, engine);
    HostSettingDefaults::apply();

    const QUrl address(XEnvironment::var(VxDirectSearch::environmentKey(VxDirectSearch::SearchEngine(engine))).toString());
    QCOMPARE(address.scheme(), QStringLiteral("https"));
    QVERIFY2(!address.host().isEmpty(), qPrintable(address.toString()));
}

// An override set after apply() must win over the default of the same key. The using.hdr choice
// must read as true although this test sets no value for it.
void TestHostSettingDefaults::settingsNameAnotherAddress()
{
    HostSettingDefaults::apply();
    XEnvironment::setOverride(QStringLiteral("google.url"), QStringLiteral("https://search.example/find"));

    QCOMPARE(XEnvironment::var(QStringLiteral("google.url")).toString(), QStringLiteral("https://search.example/find"));
    QVERIFY(XEnvironment::varDeviceChoice(QStringLiteral("using.hdr")));
}

void TestHostSettingDefaults::formattingFollowsTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("expected");

    QTest::newRow("--locale ja") << "ja" << QLocale::c() << "ja_JP";
    // The named language wins over the system's, and a bare "de" gains its territory.
    QTest::newRow("--locale de on a Russian system") << "de" << QLocale(QLocale::Russian) << "de_DE";
    QTest::newRow("the system's language") << "" << QLocale(QLocale::German) << "de_DE";
    // The C locale names no language, so it does not count as the system's choice.
    QTest::newRow("no LANG (C locale)") << "" << QLocale::c() << "en_US";
    // An unknown language falls back to en_US, not to the German system locale.
    QTest::newRow("unknown language") << "xx" << QLocale(QLocale::German) << "en_US";
}

void TestHostSettingDefaults::formattingFollowsTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, system);
    QFETCH(QString, expected);

    const QLocale locale = HostSettingDefaults::formattingLocale(language, system);
    QCOMPARE(locale.name(), expected);
    // The week-day buttons' names: the C locale's are digits ("7" for Sunday).
    QVERIFY(!locale.dayName(7, QLocale::NarrowFormat).front().isDigit());
}

VISTREL_TEST_GUILESS_MAIN(TestHostSettingDefaults)
#include "tst_hostsettingdefaults.moc"
