/*
 * Wraps a warning recorder that exists only after start(); until then messages() is empty and
 * clearing does nothing.
 */
#include "QmlTestLog.h"

#include "QmlWarningRecorder.h"

QmlTestLog::QmlTestLog(QmlTestFixture *fixture)
    : QmlTestFacet(fixture)
{
}

QmlTestLog::~QmlTestLog() = default;

QStringList QmlTestLog::messages() const
{
    return m_recorder ? m_recorder->messages() : QStringList();
}

void QmlTestLog::clear()
{
    if (!m_recorder)
        return;
    // Going back on top of any later handler comes first, so the emptied list misses nothing
    // afterwards.
    m_recorder->ensureInstalled();
    m_recorder->clear();
}

void QmlTestLog::start()
{
    if (!m_recorder)
        m_recorder = std::make_unique<QmlWarningRecorder>();
}

void QmlTestLog::ensureRecording()
{
    if (m_recorder)
        m_recorder->ensureInstalled();
}

#include "moc_QmlTestLog.cpp"
