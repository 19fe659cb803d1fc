#pragma once

#include "QmlTestFacet.h"

#include <QStringList>

#include <memory>

class QmlWarningRecorder;

/**
 * `fixture.log`: the warnings and errors logged (QML ones included), so that a test can fail on
 * any of them. Recording starts with the first monitor, created file or clear() of a test.
 */
class QmlTestLog : public QmlTestFacet
{
    Q_OBJECT

public:
    explicit QmlTestLog(QmlTestFixture *fixture);
    ~QmlTestLog() override;

    /** Warnings and errors logged since the last clear, oldest first. */
    Q_INVOKABLE QStringList messages() const;
    Q_INVOKABLE void clear();

    /** Makes the recorder; from the time logging runs, so that it sees messages before the test log does. */
    void start();
    /** Puts the recorder back on top of a message handler installed after it. */
    void ensureRecording();

    void reset() override { clear(); }

private:
    std::unique_ptr<QmlWarningRecorder> m_recorder;
};
