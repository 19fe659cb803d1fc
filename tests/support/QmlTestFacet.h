#pragma once

#include <QObject>

class QmlTestFixture;
class QmlTestMonitor;

/**
 * One facet of the QML test fixture, reachable from QML as a property of `fixture`
 * (`fixture.bus`, `fixture.clock`, ...): a small group of what a test controls or reads. The
 * fixture owns its facets and resets them between test functions.
 */
class QmlTestFacet : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestFacet(QmlTestFixture *fixture);

    /** Puts back what a test changed; called after the test's objects and monitors went. */
    virtual void reset() {}

protected:
    /** The test's monitor whose model is `model`; null for anything else. */
    QmlTestMonitor *testMonitor(QObject *model) const;
    /** Every monitor queue and the GUI queue run dry. */
    void drain() const;

private:
    QmlTestFixture *const m_fixture;
};
