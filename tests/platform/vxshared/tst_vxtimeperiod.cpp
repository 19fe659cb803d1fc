#include "VxTimePeriod.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

/** Periods of the schedules: what lies inside, when they next begin or end, and their stored form. */
class TestVxTimePeriod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inPeriodAndNextCheckTime_data();
    void inPeriodAndNextCheckTime();
    void storedForm_data();
    void storedForm();
    void modifySignalsOnlyChanges();
};

namespace {

// 2026-01-05 is a Monday.
QDateTime at(int day, const QString &time)
{
    return QDateTime(QDate(2026, 1, day), QTime::fromString(time, QStringLiteral("hh:mm")));
}

VxTimePeriod *periodOf(const QString &start, const QString &end, const QList<int> &days, QObject *parent)
{
    auto *period = new VxTimePeriod(parent);
    period->modify(QTime::fromString(start, QStringLiteral("hh:mm")), QTime::fromString(end, QStringLiteral("hh:mm")),
                   days);
    return period;
}

} // namespace

void TestVxTimePeriod::inPeriodAndNextCheckTime_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QDateTime>("next");

    const QList<int> weekdays{1, 2, 3, 4, 5};
    QTest::newRow("before the start on a chosen day") << "09:00" << "18:00" << weekdays << at(5, "08:00") << false
                                                      << at(5, "09:00");
    QTest::newRow("the start belongs to the period") << "09:00" << "18:00" << weekdays << at(5, "09:00") << true
                                                     << at(5, "18:00");
    QTest::newRow("the end does not") << "09:00" << "18:00" << weekdays << at(5, "18:00") << false << at(6, "09:00");
    QTest::newRow("Friday evening waits for Monday") << "09:00" << "18:00" << weekdays << at(9, "19:00") << false
                                                     << at(12, "09:00");
    QTest::newRow("a day not chosen") << "09:00" << "18:00" << QList<int>{3} << at(5, "10:00") << false
                                      << at(7, "09:00");
    QTest::newRow("Sunday is day 7") << "10:00" << "12:00" << QList<int>{7} << at(11, "11:00") << true
                                     << at(11, "12:00");
    QTest::newRow("past midnight, evening part") << "22:00" << "06:00" << QList<int>{5} << at(9, "23:00") << true
                                                 << at(10, "06:00");
    QTest::newRow("past midnight, the next morning belongs to the start's day")
        << "22:00" << "06:00" << QList<int>{5} << at(10, "05:59") << true << at(10, "06:00");
    QTest::newRow("past midnight, the chosen day's own morning is outside")
        << "22:00" << "06:00" << QList<int>{5} << at(9, "05:00") << false << at(9, "22:00");
    QTest::newRow("no days: never inside, no check time") << "09:00" << "18:00" << QList<int>{} << at(5, "10:00")
                                                          << false << QDateTime();
    QTest::newRow("start equal to end is empty") << "09:00" << "09:00" << weekdays << at(5, "09:00") << false
                                                 << QDateTime();
    QTest::newRow("an invalid time") << "09:00" << "18:00" << weekdays << QDateTime() << false << QDateTime();
}

void TestVxTimePeriod::inPeriodAndNextCheckTime()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QList<int>, days);
    QFETCH(QDateTime, time);
    QFETCH(bool, inside);
    QFETCH(QDateTime, next);
    QObject owner;
    const VxTimePeriod *period = periodOf(start, end, days, &owner);

    QCOMPARE(period->inPeriod(time), inside);
    QCOMPARE(period->nextCheckTime(time), next);
}

void TestVxTimePeriod::storedForm_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("loaded"); // the stored form of what was loaded
    QTest::addColumn<bool>("warns");

    const QByteArray empty = R"({"days":[],"endTime":"00:00","startTime":"00:00"})";
    QTest::newRow("round trip") << QByteArray(R"({"days":[1,3],"endTime":"06:00","startTime":"22:30"})")
                                << QByteArray(R"({"days":[1,3],"endTime":"06:00","startTime":"22:30"})") << false;
    QTest::newRow("days come sorted, once each") << QByteArray(R"({"days":[5,1,5],"endTime":"18:00","startTime":"09:00"})")
                                                 << QByteArray(R"({"days":[1,5],"endTime":"18:00","startTime":"09:00"})")
                                                 << false;
    QTest::newRow("a day outside 1 to 7") << QByteArray(R"({"days":[0],"endTime":"18:00","startTime":"09:00"})")
                                          << empty << true;
    QTest::newRow("a day that is no number") << QByteArray(R"({"days":["1"],"endTime":"18:00","startTime":"09:00"})")
                                             << empty << true;
    QTest::newRow("a time that is no time") << QByteArray(R"({"days":[1],"endTime":"25:00","startTime":"09:00"})")
                                            << empty << true;
    QTest::newRow("members missing") << QByteArray("{}") << empty << true;
}

void TestVxTimePeriod::storedForm()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, loaded);
    QFETCH(bool, warns);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using an empty period")));
    QObject owner;

    const VxTimePeriod *period = VxTimePeriod::fromJsonObject(QJsonDocument::fromJson(stored).object(), &owner);

    QCOMPARE(period->parent(), &owner);
    QCOMPARE(QJsonDocument(period->toJsonObject()).toJson(QJsonDocument::Compact), loaded);
}

void TestVxTimePeriod::modifySignalsOnlyChanges()
{
    VxTimePeriod period;
    QSignalSpy modified(&period, &VxTimePeriod::modified);

    period.modify(QTime(9, 0), QTime(18, 0), {1, 2});
    period.modify(QTime(9, 0), QTime(18, 0), {2, 1});   // the same days
    period.modify(QTime(9, 0, 30), QTime(18, 0), {1, 2}); // seconds are not kept
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused times")));
    period.modify(QTime(), QTime(18, 0), {1});

    QCOMPARE(modified.count(), 1);
    QCOMPARE(period.days(), (QList<int>{1, 2}));
    QCOMPARE(period.startTime(), QTime(9, 0));
}

QTEST_GUILESS_MAIN(TestVxTimePeriod)
#include "tst_vxtimeperiod.moc"
