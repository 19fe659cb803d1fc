/*
 * Passes monitor lookups and drains on to the fixture, which is also the QObject parent that
 * deletes the facet.
 */
#include "QmlTestFacet.h"

#include "QmlTestFixture.h"

QmlTestFacet::QmlTestFacet(QmlTestFixture *fixture)
    : QObject(fixture)
    , m_fixture(fixture)
{
}

QmlTestMonitor *QmlTestFacet::testMonitor(QObject *model) const
{
    return m_fixture->testMonitor(model);
}

void QmlTestFacet::drain() const
{
    m_fixture->drain();
}

#include "moc_QmlTestFacet.cpp"
