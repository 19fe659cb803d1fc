/*
 * Drives the simulated platform services and owns the temporary ICC folder. The GUI-thread rule
 * rests on warning text: one pattern serves both to fail a test and to excuse an expected warning.
 */
#include "QmlTestPlatform.h"

#include <VxPlatform.h>
#include <VxPlatformNotifications.h>

#include <QKeyCombination>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QRegularExpression &wrongThreadWarning()
{
    static const QRegularExpression pattern(QStringLiteral("belongs on the GUI thread"));
    return pattern;
}
} // namespace

QmlTestPlatform::QmlTestPlatform(QmlTestFixture *fixture)
    : QmlTestFacet(fixture)
{
}

QmlTestPlatform::~QmlTestPlatform() = default;

QStringList QmlTestPlatform::calls() const
{
    return VxPlatform::instance()->calls();
}

void QmlTestPlatform::pressKey(int modifiers, int key, bool autoRepeat)
{
    VxPlatformNotifications::instance()->pressKey(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)),
                                                  autoRepeat);
    drain();
}

void QmlTestPlatform::useTemporaryIccFolder()
{
    // Calling this again deletes the previous folder with its files.
    m_iccFolder = std::make_unique<QTemporaryDir>();
    VxPlatform::instance()->setIccFolder(m_iccFolder->path());
}

void QmlTestPlatform::armThreadRule()
{
    // Qt Test drops this when a test function ends, so it has to be armed for each one.
    QTest::failOnWarning(wrongThreadWarning());
}

void QmlTestPlatform::expectWrongThreadCall()
{
    // Excuses a single warning, and the test fails if it never comes; two wrong calls need two of
    // these.
    QTest::ignoreMessage(QtWarningMsg, wrongThreadWarning());
}

void QmlTestPlatform::reset()
{
    VxPlatform::instance()->reset();
    m_iccFolder.reset();
}

#include "moc_QmlTestPlatform.cpp"
