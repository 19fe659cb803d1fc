/*
 * Checks the two lists of labels that HostMonitorNames builds from pairs of model and serial
 * number, both in the order of the input. Titles carry a serial number wherever there is one,
 * while short names add it only if the model alone is ambiguous. Names that are still equal get a
 * #n suffix. One table feeds both calls, so each row holds the two expectations side by side.
 */
#include "HostMonitorNames.h"

#include "TestProgram.h"
#include <QTest>

using NamedMonitors = QList<HostMonitorNames::Monitor>;

class TestHostMonitorNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachMonitorHasANameOfItsOwn_data()
    {
        QTest::addColumn<NamedMonitors>("monitors");
        QTest::addColumn<QStringList>("titles");     // the Monitor menu's
        QTest::addColumn<QStringList>("shortNames"); // the speakers' monitor names

        QTest::newRow("two models") << NamedMonitors{{"OS27Q1", "SN1"}, {"OS24F1", "SN2"}}
                                    << QStringList{"OS27Q1 (SN1)", "OS24F1 (SN2)"} << QStringList{"OS27Q1", "OS24F1"};
        QTest::newRow("one model, two serial numbers")
            << NamedMonitors{{"OS27Q1", "SN1"}, {"OS27Q1", "SN2"}} << QStringList{"OS27Q1 (SN1)", "OS27Q1 (SN2)"}
            << QStringList{"OS27Q1 (SN1)", "OS27Q1 (SN2)"};
        QTest::newRow("no serial number") << NamedMonitors{{"OS27Q1", ""}} << QStringList{"OS27Q1"}
                                          << QStringList{"OS27Q1"};
        QTest::newRow("two monitors without a serial number")
            << NamedMonitors{{"OS27Q1", ""}, {"OS27Q1", ""}} << QStringList{"OS27Q1 #1", "OS27Q1 #2"}
            << QStringList{"OS27Q1 #1", "OS27Q1 #2"};
        // SN1 cannot separate the two OS27Q1 entries, so they are numbered #1 and #2 in input
        // order. The OS24F1 between them neither gets a number nor uses one up.
        QTest::newRow("two monitors with one serial number")
            << NamedMonitors{{"OS27Q1", "SN1"}, {"OS24F1", "SN9"}, {"OS27Q1", "SN1"}}
            << QStringList{"OS27Q1 (SN1) #1", "OS24F1 (SN9)", "OS27Q1 (SN1) #2"}
            << QStringList{"OS27Q1 (SN1) #1", "OS24F1", "OS27Q1 (SN1) #2"};
        // The models already differ, so the short names leave the shared SN1 out.
        QTest::newRow("two models with one serial number")
            << NamedMonitors{{"OS27Q1", "SN1"}, {"OS24F1", "SN1"}} << QStringList{"OS27Q1 (SN1)", "OS24F1 (SN1)"}
            << QStringList{"OS27Q1", "OS24F1"};
        // Outside input: a model may read like a numbered one.
        QTest::newRow("a model named like a numbered one")
            << NamedMonitors{{"OS27Q1", ""}, {"OS27Q1", ""}, {"OS27Q1 #1", ""}}
            << QStringList{"OS27Q1 #2", "OS27Q1 #3", "OS27Q1 #1"} << QStringList{"OS27Q1 #2", "OS27Q1 #3", "OS27Q1 #1"};
    }
    void eachMonitorHasANameOfItsOwn()
    {
        QFETCH(NamedMonitors, monitors);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, shortNames);
        QCOMPARE(HostMonitorNames::titles(monitors), titles);
        QCOMPARE(HostMonitorNames::shortNames(monitors), shortNames);
    }
};

VISTREL_TEST_MAIN(TestHostMonitorNames)

#include "tst_hostmonitornames.moc"
