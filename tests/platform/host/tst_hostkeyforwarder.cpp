/*
 * Sends key events to a plain QWindow and checks what the HostKeyForwarder built on that window
 * makes VxPlatformNotifications emit through activeKeyEvent. The data rows pair a raw key and its
 * modifiers with the pair a listener must receive, and one test slot runs once per row. The
 * notifications object is a shared instance, so each run creates its own window, forwarder and spy
 * before it sends the event.
 */
#include "HostKeyForwarder.h"

#include <VxPlatformNotifications.h>

#include <QKeyEvent>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestHostKeyForwarder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressesReachTheKeyListener_data();
    void pressesReachTheKeyListener();
    void releasesAreNotPresses();
};

void TestHostKeyForwarder::pressesReachTheKeyListener_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("expectedKey");
    QTest::addColumn<Qt::KeyboardModifiers>("expectedModifiers");

    const Qt::KeyboardModifiers altCtrl = Qt::AltModifier | Qt::ControlModifier;
    QTest::newRow("a colour-mode combination") << int(Qt::Key_3) << altCtrl << false << int(Qt::Key_3) << altCtrl;
    QTest::newRow("held down") << int(Qt::Key_3) << altCtrl << true << int(Qt::Key_3) << altCtrl;
    // Shift turns the 1 key into Key_Exclam on a US layout. The listener must get Key_1 back, with
    // Shift still among the modifiers.
    QTest::newRow("shifted digit arrives as the digit")
        << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::MetaModifier | Qt::ShiftModifier) << false << int(Qt::Key_1)
        << Qt::KeyboardModifiers(Qt::MetaModifier | Qt::ShiftModifier);
    QTest::newRow("keypad bit dropped") << int(Qt::Key_5)
                                        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << false
                                        << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestHostKeyForwarder::pressesReachTheKeyListener()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, expectedKey);
    QFETCH(Qt::KeyboardModifiers, expectedModifiers);

    QWindow window;
    HostKeyForwarder forwarder(&window);
    QSignalSpy spy(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeKeyEvent);

    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    // sendEvent delivers before it returns, so the checks need no event loop.
    QCoreApplication::sendEvent(&window, &press);

    QCOMPARE(spy.count(), 1);
    // The signal's arguments come in the order modifiers, key, auto-repeat.
    QCOMPARE(spy.first().at(0).value<Qt::KeyboardModifiers>(), expectedModifiers);
    QCOMPARE(spy.first().at(1).value<Qt::Key>(), Qt::Key(expectedKey));
    QCOMPARE(spy.first().at(2).toBool(), autoRepeat);
    QCOMPARE(forwarder.forwardedCount(), 1);
}

void TestHostKeyForwarder::releasesAreNotPresses()
{
    QWindow window;
    HostKeyForwarder forwarder(&window);
    QSignalSpy spy(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeKeyEvent);

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_3, Qt::AltModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &release);

    // Delivery was synchronous, so a signal emitted while the release was handled would already be
    // counted.
    QCOMPARE(spy.count(), 0);
}

VISTREL_TEST_MAIN(TestHostKeyForwarder)
#include "tst_hostkeyforwarder.moc"
