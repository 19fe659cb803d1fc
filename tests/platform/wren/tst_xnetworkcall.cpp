#include "LogCapture.h"

#include <LoopbackServer.h>

#include "XClock.h"
#include "XDispatch.h"
#include "XNetworkCall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

constexpr int kIoWaitMs = 5000; // safety net for loopback I/O, never a schedule

/** A JSON object of exactly `size` bytes. */
QByteArray jsonOfSize(int size)
{
    const QByteArray frame = R"({"pad":""})";
    return QByteArray(frame).insert(8, QByteArray(qMax(0, size - int(frame.size())), 'x'));
}

/** What the callback received, and how often. */
struct Outcome
{
    int calls = 0;
    int code = 12345;
    QString message;
    QJsonObject reply;
};

/** Every log line of the test, to prove secrets stay out of it. */
} // namespace

class TestXNetworkCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void replies_data();
    void replies();
    void optionsArePercentEncodedIntoTheQuery();
    void timeoutWhenTheServerNeverAnswers();
    void connectionRefusedIsANetworkError();
    void insecureUrlsAreRefusedWithoutARequest_data();
    void insecureUrlsAreRefusedWithoutARequest();
    void secretsNeverReachTheLog_data();
    void secretsNeverReachTheLog();
    void redactedHidesEveryPartThatMayBeSecret_data();
    void redactedHidesEveryPartThatMayBeSecret();
    void deletingTheCallFromItsCallbackIsSafe_data();
    void deletingTheCallFromItsCallbackIsSafe();
    void redirectsFollowTheUrlRule_data();
    void redirectsFollowTheUrlRule();
    void repliesAreCappedInSize_data();
    void repliesAreCappedInSize();

private:
    /**
     * Runs `call` to its end: callback and `finished` both seen. With `runOutTimeout` the
     * server never answers, and the clock is moved past the timeout once the request is in.
     */
    void runToEnd(XNetworkCall &call, Outcome &outcome, bool runOutTimeout = false);

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope;
    std::unique_ptr<LoopbackServer> m_server;
};

void TestXNetworkCall::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestXNetworkCall::init()
{
    m_clock = std::make_unique<FakeClock>();
    m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
    m_server = std::make_unique<LoopbackServer>();
    QVERIFY(m_server->start());
}

void TestXNetworkCall::cleanup()
{
    XDispatch::main()->sync();
    m_server.reset();
    m_clockScope.reset();
    m_clock.reset();
}

void TestXNetworkCall::runToEnd(XNetworkCall &call, Outcome &outcome, bool runOutTimeout)
{
    QSignalSpy finished(&call, &XNetworkCall::finished);
    call.execute([&outcome](int code, const QString &message, const QJsonObject &reply) {
        ++outcome.calls;
        outcome.code = code;
        outcome.message = message;
        outcome.reply = reply;
    });
    if (runOutTimeout) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests(), 1, kIoWaitMs);
        m_clock->advance(call.timeout());
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kIoWaitMs);
    // Running the timeout out afterwards must not call back a second time.
    m_clock->advance(call.timeout());
    XDispatch::main()->sync();
    QCOMPARE(outcome.calls, 1);
}

void TestXNetworkCall::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QJsonObject>("expectedReply");

    const QJsonObject forecast{{"cod", "200"}, {"list", QJsonArray{QJsonObject{{"sunrise", 1767600000}}}}};
    QTest::newRow("200 with a JSON object") << 200 << QJsonDocument(forecast).toJson() << 0 << forecast;
    QTest::newRow("401 bad key, body comes along") << 401 << QByteArray(R"({"cod":401,"message":"Invalid API key"})")
                                                   << 401 << QJsonObject{{"cod", 401}, {"message", "Invalid API key"}};
    QTest::newRow("404") << 404 << QByteArray(R"({"cod":"404"})") << 404 << QJsonObject{{"cod", "404"}};
    QTest::newRow("429 rate limit") << 429 << QByteArray(R"({"cod":429})") << 429 << QJsonObject{{"cod", 429}};
    QTest::newRow("500 with a non-JSON body") << 500 << QByteArray("<html>oops</html>") << 500 << QJsonObject();
    QTest::newRow("200 malformed JSON") << 200 << QByteArray(R"({"cod": )") << int(XNetworkCall::InvalidReply)
                                        << QJsonObject();
    QTest::newRow("200 JSON array is not an object")
        << 200 << QByteArray("[1,2]") << int(XNetworkCall::InvalidReply) << QJsonObject();
    QTest::newRow("200 empty body") << 200 << QByteArray() << int(XNetworkCall::InvalidReply) << QJsonObject();
}

void TestXNetworkCall::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, expectedCode);
    QFETCH(QJsonObject, expectedReply);

    m_server->answer(status, body);
    XNetworkCall call(m_server->url(), QStringLiteral("GET"));
    Outcome outcome;
    if (expectedCode != 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[XNetworkCall\\]")));
    runToEnd(call, outcome);
    QCOMPARE(outcome.code, expectedCode);
    QCOMPARE(outcome.reply, expectedReply);
    QCOMPARE(outcome.message.isEmpty(), expectedCode == 0);
    QCOMPARE(m_server->requestLine(), QByteArray("GET /data/2.5/forecast/daily HTTP/1.1"));
}

void TestXNetworkCall::optionsArePercentEncodedIntoTheQuery()
{
    m_server->answer(200, "{}");
    XNetworkCall call(m_server->url(), QStringLiteral("GET"));
    call.setOption(QStringLiteral("lat"), 48.85);
    call.setOption(QStringLiteral("lon"), -2);
    call.setOption(QStringLiteral("cnt"), QStringLiteral("16"));
    call.setOption(QStringLiteral("q"), QStringLiteral("a b&c=d/é#"));
    Outcome outcome;
    runToEnd(call, outcome);
    QCOMPARE(outcome.code, 0);
    QCOMPARE(m_server->requestLine(),
             QByteArray("GET /data/2.5/forecast/daily?lat=48.85&lon=-2&cnt=16&q=a%20b%26c%3Dd%2F%C3%A9%23 HTTP/1.1"));
}

void TestXNetworkCall::timeoutWhenTheServerNeverAnswers()
{
    m_server->answer(0, QByteArray());
    XNetworkCall call(m_server->url(), QStringLiteral("GET"));
    call.setTimeout(3000);
    QSignalSpy finished(&call, &XNetworkCall::finished);
    Outcome outcome;
    call.execute([&outcome](int code, const QString &message, const QJsonObject &) {
        ++outcome.calls;
        outcome.code = code;
        outcome.message = message;
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests(), 1, kIoWaitMs);

    m_clock->advance(2999);
    XDispatch::main()->sync();
    QCOMPARE(outcome.calls, 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("timed out after 3000 ms")));
    m_clock->advance(1);
    XDispatch::main()->sync();
    QCOMPARE(outcome.calls, 1);
    QCOMPARE(outcome.code, int(XNetworkCall::Timeout));
    QCOMPARE(finished.size(), 1);
    QTest::qWait(0); // the aborted reply's own finish must not call back again
    QCOMPARE(outcome.calls, 1);
}

void TestXNetworkCall::connectionRefusedIsANetworkError()
{
    const QUrl url = m_server->url();
    m_server.reset(); // nobody listens on that port any more
    XNetworkCall call(url, QStringLiteral("GET"));
    Outcome outcome;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("network error ConnectionRefusedError")));
    runToEnd(call, outcome);
    QCOMPARE(outcome.code, int(XNetworkCall::NetworkError));
    QVERIFY(outcome.message.contains(QStringLiteral("ConnectionRefusedError")));
    m_server = std::make_unique<LoopbackServer>();
}

void TestXNetworkCall::insecureUrlsAreRefusedWithoutARequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("plain http to a public host") << "http://api.example.com/data";
    QTest::newRow("plain http to a private address") << "http://192.168.1.10/data";
    QTest::newRow("ftp") << "ftp://127.0.0.1/data";
    QTest::newRow("local file") << "file:///etc/hosts";
    QTest::newRow("no host") << "https:///data";
    QTest::newRow("empty") << "";
}

void TestXNetworkCall::insecureUrlsAreRefusedWithoutARequest()
{
    QFETCH(QString, url);
    XNetworkCall call(QUrl(url), QStringLiteral("GET"));
    Outcome outcome;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused URL")));
    runToEnd(call, outcome);
    QCOMPARE(outcome.code, int(XNetworkCall::RefusedUrl));
    QCOMPARE(m_server->requests(), 0);
}

void TestXNetworkCall::secretsNeverReachTheLog_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("HTTP error") << "404";
    QTest::newRow("network error") << "refused";
    QTest::newRow("timeout") << "timeout";
    QTest::newRow("refused insecure URL") << "insecure";
    QTest::newRow("success") << "200";
}

void TestXNetworkCall::secretsNeverReachTheLog()
{
    QFETCH(QString, situation);
    const QString secret = QStringLiteral("s3cr3t-key-0123");

    QUrl url = m_server->url();
    if (situation == QLatin1String("404"))
        m_server->answer(404, R"({"cod":"404"})");
    else if (situation == QLatin1String("200"))
        m_server->answer(200, "{}");
    else if (situation == QLatin1String("timeout"))
        m_server->answer(0, QByteArray());
    else if (situation == QLatin1String("refused"))
        m_server.reset();
    else
        url = QUrl(QStringLiteral("http://api.example.com/data"));

    LogCapture capture;
    Outcome outcome;
    {
        XNetworkCall call(url, QStringLiteral("GET"));
        call.setOption(QStringLiteral("lat"), 1);
        call.setOption(QStringLiteral("APPID"), secret);
        QVERIFY(!XNetworkCall::redacted(call.requestUrl()).contains(secret));
        runToEnd(call, outcome, situation == QLatin1String("timeout"));
    }
    capture.stop();
    if (!m_server)
        m_server = std::make_unique<LoopbackServer>();

    const QString log = capture.text();
    QVERIFY2(!log.contains(secret), qPrintable(log));
    QVERIFY(!outcome.message.contains(secret));
    QVERIFY2(log.contains(QStringLiteral("APPID=***")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("lat=***")), qPrintable(log));
}

void TestXNetworkCall::redactedHidesEveryPartThatMayBeSecret_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing to hide") << "https://api.example.com/data"
                                     << "https://api.example.com/data";
    QTest::newRow("values of named items") << "https://api.example.com/data?lat=1&APPID=k3y"
                                           << "https://api.example.com/data?lat=***&APPID=***";
    QTest::newRow("empty value") << "https://api.example.com/data?APPID="
                                 << "https://api.example.com/data?APPID=***";
    QTest::newRow("item without a name") << "https://api.example.com/data?k3y&lat=1"
                                         << "https://api.example.com/data?***&lat=***";
    QTest::newRow("user and password") << "https://me:pa55@api.example.com/data"
                                       << "https://***:***@api.example.com/data";
    QTest::newRow("user alone") << "https://t0ken@api.example.com/data"
                                << "https://***@api.example.com/data";
    QTest::newRow("fragment") << "https://api.example.com/data#access_token=k3y"
                              << "https://api.example.com/data#***";
    QTest::newRow("all of them") << "https://me:pa55@api.example.com/data?k3y#k3y"
                                 << "https://***:***@api.example.com/data?***#***";
}

void TestXNetworkCall::redactedHidesEveryPartThatMayBeSecret()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(XNetworkCall::redacted(QUrl(url)), expected);
}

void TestXNetworkCall::deletingTheCallFromItsCallbackIsSafe_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("fromFinished"); // deleted by a receiver of finished() instead of the callback
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QString>("expectedWarning");
    QTest::newRow("success") << "200" << false << 0 << QString();
    QTest::newRow("HTTP error") << "404" << false << 404 << "HTTP 404";
    QTest::newRow("network error") << "refused" << false << int(XNetworkCall::NetworkError) << "network error";
    QTest::newRow("timeout") << "timeout" << false << int(XNetworkCall::Timeout) << "timed out";
    QTest::newRow("refused URL") << "insecure" << false << int(XNetworkCall::RefusedUrl) << "refused URL";
    QTest::newRow("success, from finished") << "200" << true << 0 << QString();
    QTest::newRow("HTTP error, from finished") << "404" << true << 404 << "HTTP 404";
}

void TestXNetworkCall::deletingTheCallFromItsCallbackIsSafe()
{
    QFETCH(QString, situation);
    QFETCH(bool, fromFinished);
    QFETCH(int, expectedCode);
    QFETCH(QString, expectedWarning);

    QUrl url = m_server->url();
    if (situation == QLatin1String("200"))
        m_server->answer(200, "{}");
    else if (situation == QLatin1String("404"))
        m_server->answer(404, "{}");
    else if (situation == QLatin1String("timeout"))
        m_server->answer(0, QByteArray());
    else if (situation == QLatin1String("refused"))
        m_server.reset();
    else
        url = QUrl(QStringLiteral("http://api.example.com/data"));
    if (!expectedWarning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(expectedWarning)));

    auto *call = new XNetworkCall(url, QStringLiteral("GET"));
    const QPointer<XNetworkCall> alive(call);
    Outcome outcome;
    if (fromFinished)
        connect(call, &XNetworkCall::finished, this, [call] { delete call; });
    call->execute([&outcome, call, fromFinished](int code, const QString &, const QJsonObject &) {
        ++outcome.calls;
        outcome.code = code;
        if (!fromFinished)
            delete call;
    });
    if (situation == QLatin1String("timeout")) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests(), 1, kIoWaitMs);
        m_clock->advance(15000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, kIoWaitMs);
    QVERIFY(alive.isNull());
    QCOMPARE(outcome.code, expectedCode);

    // Whatever the call left behind runs out without touching it.
    m_clock->advance(15000);
    XDispatch::main()->sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(outcome.calls, 1);
    if (!m_server)
        m_server = std::make_unique<LoopbackServer>();
}

void TestXNetworkCall::redirectsFollowTheUrlRule_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<int>("expectedRequests");
    QTest::newRow("to another path of the loopback server") << "/final" << 0 << 2;
    QTest::newRow("to plain http on another host")
        << "http://weather.invalid/data" << int(XNetworkCall::RefusedUrl) << 1;
    QTest::newRow("to plain http on a private address")
        << "http://192.168.1.10/data" << int(XNetworkCall::RefusedUrl) << 1;
    QTest::newRow("to ftp on loopback") << "ftp://127.0.0.1/data" << int(XNetworkCall::RefusedUrl) << 1;
    QTest::newRow("to a local file") << "file:///etc/hosts" << int(XNetworkCall::RefusedUrl) << 1;
}

void TestXNetworkCall::redirectsFollowTheUrlRule()
{
    QFETCH(QString, location);
    QFETCH(int, expectedCode);
    QFETCH(int, expectedRequests);
    m_server->answerAt("/start", {302, QByteArray(), "Location: " + location.toUtf8() + "\r\n", true});
    m_server->answerAt("/final", {200, R"({"cod":"200"})", QByteArray(), true});
    if (expectedCode != 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused redirect")));

    LogCapture capture;
    XNetworkCall call(m_server->url(QStringLiteral("/start")), QStringLiteral("GET"));
    call.setOption(QStringLiteral("APPID"), QStringLiteral("s3cr3t"));
    Outcome outcome;
    runToEnd(call, outcome);
    capture.stop();
    QCOMPARE(outcome.code, expectedCode);
    QCOMPARE(m_server->requests(), expectedRequests);
    QVERIFY2(!capture.text().contains(QStringLiteral("s3cr3t")), qPrintable(capture.text()));
}

void TestXNetworkCall::repliesAreCappedInSize_data()
{
    QTest::addColumn<int>("limit"); // 0: the default
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bodySize");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<int>("expectedCode");
    QTest::newRow("at the limit") << 1024 << 200 << 1024 << true << 0;
    QTest::newRow("over the limit, announced") << 1024 << 200 << 1025 << true << int(XNetworkCall::ReplyTooLarge);
    QTest::newRow("over the limit, unannounced")
        << 1024 << 200 << 64 * 1024 << false << int(XNetworkCall::ReplyTooLarge);
    QTest::newRow("error body over the limit") << 1024 << 500 << 4096 << true << int(XNetworkCall::ReplyTooLarge);
    QTest::newRow("a large forecast within the default") << 0 << 200 << 1024 * 1024 << false << 0;
    QTest::newRow("far over the default") << 0 << 200 << 32 * 1024 * 1024 << true << int(XNetworkCall::ReplyTooLarge);
}

void TestXNetworkCall::repliesAreCappedInSize()
{
    QFETCH(int, limit);
    QFETCH(int, status);
    QFETCH(int, bodySize);
    QFETCH(bool, announceLength);
    QFETCH(int, expectedCode);
    m_server->answerAt("/big", {status, jsonOfSize(bodySize), QByteArray(), announceLength});

    XNetworkCall call(m_server->url(QStringLiteral("/big")), QStringLiteral("GET"));
    if (limit > 0)
        call.setMaxReplySize(limit);
    if (expectedCode != 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reply larger than")));
    Outcome outcome;
    runToEnd(call, outcome);
    QCOMPARE(outcome.code, expectedCode);
    if (expectedCode == int(XNetworkCall::ReplyTooLarge))
        QVERIFY2(outcome.message.contains(QStringLiteral("larger than")), qPrintable(outcome.message));
    else
        QCOMPARE(outcome.reply.value("pad").toString().size(), bodySize - 10);
}

VISTREL_TEST_GUILESS_MAIN(TestXNetworkCall)
#include "tst_xnetworkcall.moc"
