/*
 * Tests VxContext::openExternalUrl() without starting a browser. init() replaces the opener with a
 * lambda that records each address and answers with m_browserAnswers, and installs a message
 * handler that captures the log; cleanup() undoes both after every row. The first test compares
 * the result, the addresses handed over and the log, and the second checks the externalUrlRefused
 * signal.
 */
#include <VxContext.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList g_openerMessages;
// Records messages of every type and does not pass them on, so the tests can count exactly what
// one call logged.
void recordOpenerMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_openerMessages.append(message);
}

} // namespace

// The host's one checked opener of web addresses: only http and https addresses with a host
// leave it, and nothing the user typed into a query reaches the log.
class TestOpenExternalUrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void onlyWebAddressesWithAHostOpen_data();
    void onlyWebAddressesWithAHostOpen();
    void theWindowHearsOfWhatDidNotOpen_data();
    void theWindowHearsOfWhatDidNotOpen();

private:
    QtMessageHandler m_previous = nullptr;
    QList<QUrl> m_opened; // what reached the opener, in place of the browser
    bool m_browserAnswers = true;
};

// VxContext is shared by all rows, so the opener and both records are reset each time. The handler
// goes in last, which keeps messages from the setup out of the count.
void TestOpenExternalUrl::init()
{
    m_opened.clear();
    m_browserAnswers = true;
    VxContext::instance()->setExternalUrlOpener([this](const QUrl &url) {
        m_opened.append(url);
        return m_browserAnswers;
    });
    g_openerMessages.clear();
    m_previous = qInstallMessageHandler(recordOpenerMessage);
}

// The opener's lambda captures this test object, so it must not stay behind in the shared
// VxContext.
void TestOpenExternalUrl::cleanup()
{
    qInstallMessageHandler(m_previous);
    VxContext::instance()->setExternalUrlOpener({});
}

void TestOpenExternalUrl::onlyWebAddressesWithAHostOpen_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("opens");

    // Every address in this table except the empty one contains "secret", so the log check below
    // has something to find if an address is written out.
    QTest::newRow("https") << QUrl(QStringLiteral("https://search.example/find?q=secret%20words")) << true;
    QTest::newRow("http") << QUrl(QStringLiteral("http://search.example/?q=secret")) << true;
    QTest::newRow("upper-case scheme") << QUrl(QStringLiteral("HTTPS://search.example/?q=secret")) << true;
    QTest::newRow("empty") << QUrl() << false;
    QTest::newRow("no scheme, no host") << QUrl(QStringLiteral("?q=secret")) << false;
    QTest::newRow("https without a host") << QUrl(QStringLiteral("https:///find?q=secret")) << false;
    QTest::newRow("script") << QUrl(QStringLiteral("javascript:alert('secret')")) << false;
    QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/passwd?q=secret")) << false;
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://files.example/?q=secret")) << false;
    QTest::newRow("custom scheme") << QUrl(QStringLiteral("vistrel://open?q=secret")) << false;
}

void TestOpenExternalUrl::onlyWebAddressesWithAHostOpen()
{
    QFETCH(QUrl, url);
    QFETCH(bool, opens);

    QCOMPARE(VxContext::instance()->openExternalUrl(url), opens);

    // A refused address must not reach the opener at all; returning false after handing it over
    // would fail here.
    QCOMPARE(m_opened, opens ? QList<QUrl>{url} : QList<QUrl>{});
    // An opened address logs nothing and a refused one exactly one message, so a refusal can be
    // noticed in the log without showing the query.
    QCOMPARE(g_openerMessages.size(), opens ? 0 : 1);
    for (const QString &message : std::as_const(g_openerMessages))
        QVERIFY2(!message.contains(QLatin1String("secret")), qPrintable(message));
}

void TestOpenExternalUrl::theWindowHearsOfWhatDidNotOpen_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("browserAnswers");
    QTest::addColumn<bool>("opened");

    const QUrl web(QStringLiteral("https://search.example/find?q=secret"));
    QTest::newRow("opened") << web << true << true;
    // The address passes the check and reaches the opener, which answers false; that must count as
    // not opened.
    QTest::newRow("no browser took it") << web << false << false;
    // The opener would answer true here, so a false result can only come from the address check.
    QTest::newRow("no web address") << QUrl(QStringLiteral("file:///etc/passwd")) << true << false;
}

void TestOpenExternalUrl::theWindowHearsOfWhatDidNotOpen()
{
    QFETCH(QUrl, url);
    QFETCH(bool, browserAnswers);
    QFETCH(bool, opened);
    m_browserAnswers = browserAnswers;
    QSignalSpy refused(VxContext::instance(), &VxContext::externalUrlRefused);

    QCOMPARE(VxContext::instance()->openExternalUrl(url), opened);

    // Both kinds of failure, a refused address and an opener that answers false, must emit the
    // signal exactly once.
    QCOMPARE(refused.count(), opened ? 0 : 1);
}

VISTREL_TEST_MAIN(TestOpenExternalUrl)
#include "tst_openexternalurl.moc"
