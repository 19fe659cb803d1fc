#include "XLog.h"
#include "XPlatform.h"
#include "XQmlPlugin.h"

#include "TestProgram.h"
#include <QTest>

#include <thread>
#include <vector>

class TestXLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryNames_data();
    void categoryNames();
    void sameCategoryEveryTime();
    void oneCategoryUnderConcurrentFirstUse();
    void deviceModelDefaultsAndSetter();
    void qmlPluginBaseIsUsable();
};

void TestXLog::categoryNames_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with tag") << "SYNC"
                              << "corvane.ostrapackage.vxbrightness.SYNC";
    QTest::newRow("null tag") << QString() << "corvane.ostrapackage.vxbrightness";
    QTest::newRow("empty tag") << ""
                               << "corvane.ostrapackage.vxbrightness";
}

void TestXLog::categoryNames()
{
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    const QLoggingCategory &category =
        XLog::categoryFor(QStringLiteral("corvane.ostrapackage"), QStringLiteral("vxbrightness"), tag);
    QCOMPARE(QString::fromUtf8(category.categoryName()), expected);
}

void TestXLog::sameCategoryEveryTime()
{
    const QLoggingCategory &first = XLog::categoryFor("corvane.fenwelpackage", "vxbrightness", "APPLY");
    const QLoggingCategory &again = XLog::categoryFor(QStringLiteral("corvane.fenwelpackage"),
                                                      QStringLiteral("vxbrightness"), QStringLiteral("APPLY"));
    QCOMPARE(&first, &again);
    QVERIFY(&first != &XLog::categoryFor("corvane.ostrapackage", "vxbrightness", "APPLY"));
    QVERIFY(&first != &XLog::categoryFor("corvane.fenwelpackage", "vxbrightness", nullptr));
}

void TestXLog::oneCategoryUnderConcurrentFirstUse()
{
    std::vector<const QLoggingCategory *> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back(
            [&seen, i] { seen[i] = &XLog::categoryFor("corvane.zimbapackage", "vxbrightness", "SYNC"); });
    for (std::thread &thread : threads)
        thread.join();
    for (const QLoggingCategory *category : seen)
        QCOMPARE(category, seen.front());
}

void TestXLog::deviceModelDefaultsAndSetter()
{
    QCOMPARE(XPlatform::deviceModel(), QStringLiteral("VistrelSim1,1"));
    XPlatform::setDeviceModel(QStringLiteral("MacBookPro18,3"));
    QCOMPARE(XPlatform::deviceModel(), QStringLiteral("MacBookPro18,3"));
    XPlatform::setDeviceModel(QString());
    QCOMPARE(XPlatform::deviceModel(), QStringLiteral("VistrelSim1,1"));
}

void TestXLog::qmlPluginBaseIsUsable()
{
    QObject parent;
    auto *plugin = new XQmlPlugin(&parent);
    plugin->registerTypes("OstraPackage");
    plugin->initializeEngine(nullptr, "OstraPackage");
    QVERIFY(qobject_cast<QQmlExtensionPlugin *>(plugin));
}

VISTREL_TEST_GUILESS_MAIN(TestXLog)
#include "tst_xlog.moc"
