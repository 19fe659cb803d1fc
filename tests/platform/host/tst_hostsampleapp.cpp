/*
 * Shows a HostSampleApp window and drives it from both sides: a geometry set through
 * VxPlatformProgram must reach it only under its own application id, and mouse input on its title
 * bar must come out as signals of VxPlatformNotifications. Both platform objects are shared
 * instances, so each test makes its own window and waits until it is exposed before it acts.
 */
#include "HostSampleApp.h"

#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QtTest>

// The sample application window of vistrel-host: moved by the platform, its drags reported.
class TestHostSampleApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsSetApplicationGeometry_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<bool>("moves");
        QTest::newRow("the sample application") << HostSampleApp::appId() << true;
        QTest::newRow("another application") << "com.example.editor" << false;
    }

    void followsSetApplicationGeometry()
    {
        QFETCH(QString, appId);
        QFETCH(bool, moves);
        HostSampleApp window;
        window.setGeometry(10, 10, 480, 320);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A separate object that shares only the id with the window's application, so the match
        // cannot rest on the pointer.
        NSRunningApplication app(appId, appId, QUrl());
        const QRect target(960, 0, 960, 540);
        VxPlatformProgram::instance()->setApplicationGeometry(&app, QRectF(target));
        QCOMPARE(window.geometry(), moves ? target : QRect(10, 10, 480, 320));
    }

    void titleBarDragsAreReported()
    {
        HostSampleApp window;
        window.setGeometry(100, 100, 480, 320);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy dragged(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppDragged);
        QSignalSpy released(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppReleased);

        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(&window, QPoint(60, 30));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 30));
        // How many drag signals one move yields is left open, but the release must be reported
        // exactly once.
        QVERIFY(dragged.count() >= 1);
        QCOMPARE(dragged.last().at(0).value<NSRunningApplication *>(), window.application());
        QCOMPARE(released.count(), 1);

        // A press below the title bar is the application's own business.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(20, 200));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(20, 200));
        // The count still includes the title bar drag, so staying at 1 means that the press at y
        // 200 added nothing.
        QCOMPARE(released.count(), 1);
    }
};

VISTREL_TEST_MAIN(TestHostSampleApp)
#include "tst_hostsampleapp.moc"
