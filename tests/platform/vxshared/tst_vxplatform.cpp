/*
 * Drives the simulated platform services through the calls an application makes, then checks the
 * values they keep, the signals they send and the calls they log. The services are process-wide
 * instances, so their state passes from one test to the next unless something clears it. Before
 * each test the platform instance is reset and a new built-in monitor is made. The KVM, Focus and
 * application table tests clear their own service where leftovers would matter. Data-driven tests
 * take their inputs and expected results from the function with the same name ending in _data.
 */
#include "TestMonitor.h"
#include "TestMonitorModel.h"

#include <FocusModeInfo.h>
#include <VxMediaDevices.h>
#include <VxFrontApplication.h>
#include <VxKvm.h>
#include <VxPlatform.h>
#include <VxPlatformFocusMode.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxQuickWindow.h>
#include <VxServerLocation.h>
#include <VxUtils.h>

#include <XClock.h>
#include <XDispatch.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QMimeData>
#include <QThread>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

class TestVxPlatform : public QObject
{
    Q_OBJECT

private:
    // Holds the settings and the ICC folder. It is a member and not a local because both are used
    // by several tests, and the directory is deleted when its object is destroyed.
    QTemporaryDir m_dir;
    QSharedPointer<MonitorInfo> m_info;

private Q_SLOTS:
    // Qt Test runs this once, before the first init(). If the directory cannot be created, the
    // failed check here stops the whole run, so no test goes on with settings in an invalid place.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TestMonitor::useTemporarySettings(m_dir);
    }

    // Qt Test runs this before each test function and also before each data row, so no row sees
    // the brightness, profile or call log of the row before. Only VxPlatform is reset here; the
    // other service instances keep their state.
    void init()
    {
        VxPlatform::instance()->reset();
        m_info = TestMonitor::makeInfo(QStringLiteral("P1"));
        m_info->connection = MonitorInfo::Connection::BuiltIn;
    }

    void builtInBrightness_data()
    {
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("read");
        QTest::newRow("in range") << 0.37 << 0.37;
        QTest::newRow("above 1 is clamped") << 1.4 << 1.0;
        QTest::newRow("below 0 is clamped") << -0.2 << 0.0;
    }

    // The log and the stored value differ on purpose: the call is logged with the value as asked
    // for, while the value read back is limited to 0..1. For the row 1.4 the log holds
    // "setMonitorBrightness(display-P1,1.4)" and the reading is 1.0. Writing a value out of range
    // still counts as a success.
    void builtInBrightness()
    {
        QFETCH(double, written);
        QFETCH(double, read);
        VxPlatform *platform = VxPlatform::instance();
        QVERIFY(platform->setMonitorBrightness(m_info, written));
        QCOMPARE(platform->getMonitorBrightness(m_info), read);
        QVERIFY(platform->calls().contains(QStringLiteral("setMonitorBrightness(display-P1,%1)").arg(written)));
    }

    // A write that fails must leave the old value in place: 0.5 is stored, the refused 0.9 changes
    // nothing, and 0.5 is read back. An empty monitor pointer is refused with a warning, even when
    // the platform is not set to fail.
    void brightnessFailuresAndNotifications()
    {
        VxPlatform *platform = VxPlatform::instance();
        platform->setMonitorBrightness(m_info, 0.5);
        platform->setFailing(true);
        QVERIFY(!platform->setMonitorBrightness(m_info, 0.9));
        QCOMPARE(platform->getMonitorBrightness(m_info), 0.5);
        platform->setFailing(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a monitor"));
        QVERIFY(!platform->setMonitorBrightness({}, 0.5));

        QSignalSpy changed(VxPlatformNotifications::instance(), &VxPlatformNotifications::systemBrightnessChanged);
        platform->changeBrightnessFromSystem(m_info, 0.8);
        QCOMPARE(changed.count(), 0); // nobody asked for notifications yet
        platform->registerBrightnessChangeNotifications(m_info);
        // Uses another value than the 0.8 before it, so this is a real change. Registration does
        // not report earlier changes afterwards: the count is 1 here, not 2.
        platform->changeBrightnessFromSystem(m_info, 0.6);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(platform->getMonitorBrightness(m_info), 0.6);
    }

    void iccProfilesStayInsideTheIccFolder_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("packaged profile") << "VXTEST1/sRGB Profile.icc" << true;
        QTest::newRow("leaves the folder") << "../outside.icc" << false;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("missing file") << "VXTEST1/missing.icc" << false;
        QTest::newRow("empty") << "" << false;
    }

    // Each row sets a profile, reads it back and uninstalls it. A refused identifier must give
    // false both times and leave no profile recorded. An accepted one is recorded exactly as it
    // was given, relative to the ICC folder, and is gone after uninstalling.
    void iccProfilesStayInsideTheIccFolder()
    {
        QFETCH(QString, identifier);
        QFETCH(bool, accepted);
        const QString folder = m_dir.path() + QStringLiteral("/icc");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/VXTEST1")));
        QFile profile(folder + QStringLiteral("/VXTEST1/sRGB Profile.icc"));
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.close();
        // This file really exists, right beside the icc folder, so "../outside.icc" points to
        // something that can be found. The row therefore shows that a profile is refused for where
        // it lies; the missing file has a row of its own.
        QFile outside(m_dir.path() + QStringLiteral("/outside.icc"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();

        VxPlatform *platform = VxPlatform::instance();
        platform->setIccFolder(folder);
        // The folder was set without a slash at its end, but the URL must have one. Without it,
        // resolving a relative name against the URL would replace "icc" instead of looking inside
        // it.
        QCOMPARE(platform->iccFolderUrl(), QUrl::fromLocalFile(folder + QLatin1Char('/')));
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ICC profile"));
        QCOMPARE(platform->setIccProfile(m_info, identifier), accepted);
        QCOMPARE(platform->iccProfile(m_info), accepted ? identifier : QString());
        QCOMPARE(platform->uninstallIccProfile(m_info, identifier), accepted);
        QCOMPARE(platform->iccProfile(m_info), QString());
    }

    void windowsKeystrokesAndSettings()
    {
        VxPlatform *platform = VxPlatform::instance();
        VxQuickWindow window;
        // The two flags added here do not include the frameless one, so the check below shows that
        // it comes from windowFlags().
        window.setWindowFlags(platform->windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
        QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));
        window.setWindowFlag(Qt::WindowStaysOnTopHint, false);
        QVERIFY(!window.flags().testFlag(Qt::WindowStaysOnTopHint));
        platform->setWindowLayer(&window, 3);
        platform->setWindowJoinActiveSpaces(&window, true);
        QCOMPARE(platform->windowLayer(&window), 3);
        QVERIFY(platform->windowJoinsActiveSpaces(&window));

        QList<VxPlatform::Keystroke> keystrokes;
        // The hook writes to a local list by reference, so it must not be called once this
        // function has returned. The list is compared as a whole, which checks the order of the
        // keystrokes as well as their number.
        platform->setKeystrokeHook([&keystrokes](VxPlatform::Keystroke k) { keystrokes.append(k); });
        platform->simulateCopy();
        platform->simulatePaste();
        QCOMPARE(keystrokes, (QList<VxPlatform::Keystroke>{VxPlatform::Keystroke::Copy, VxPlatform::Keystroke::Paste}));

        // Opening the settings is only a request and grants nothing by itself. The grant is given
        // by a separate call, as a user would do it in the system's panel.
        QVERIFY(!platform->isFullDiskAccessGranted());
        platform->openFullDiskAccessSettings();
        platform->setFullDiskAccessGranted(true);
        QVERIFY(platform->isFullDiskAccessGranted());
        QVERIFY(platform->calls().contains(QStringLiteral("openFullDiskAccessSettings()")));

        QVERIFY(!platform->setHdrEnabled(m_info, true)); // not supported
        platform->setHdrSupported(m_info, true);
        QVERIFY(platform->setHdrEnabled(m_info, true));
        QVERIFY(platform->isHdrEnabled(m_info));
    }

    // What an overlay keeps of a frame where it is cut (no compositing manager): the pixels at
    // least half covered, in logical pixels.
    void coveredRegionOfAFrame_data()
    {
        QTest::addColumn<QImage>("frame");
        QTest::addColumn<QRegion>("expected");
        // Builds a transparent image and paints white rectangles of the given alpha into it. The
        // fill comes first because a new QImage has undefined pixels, and the colour is
        // premultiplied because the format stores it that way. Rectangles are in device pixels
        // whatever the ratio; where they overlap, the later one replaces the earlier one.
        const auto frame = [](QSize size, const QList<QPair<QRect, int>> &fills, qreal ratio = 1) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            for (const auto &[rect, alpha] : fills) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        image.setPixel(x, y, qPremultiply(qRgba(255, 255, 255, alpha)));
                }
            }
            image.setDevicePixelRatio(ratio);
            return image;
        };
        QTest::newRow("nothing drawn") << frame({8, 8}, {}) << QRegion();
        QTest::newRow("a filled rectangle, one band")
            << frame({10, 10}, {{QRect(2, 3, 4, 5), 255}}) << QRegion(2, 3, 4, 5);
        // Alpha 60 of 255 is about 24 % and is dropped. Alpha 127 is 49.8 %, just under an exact
        // half, and has to be kept, since painting at half opacity can round down to it. A limit
        // of 128 would lose such lines.
        QTest::newRow("a faint edge left out, a half-transparent line kept")
            << frame({10, 4}, {{QRect(1, 0, 1, 4), 60}, {QRect(4, 0, 1, 4), 127}, {QRect(7, 0, 2, 4), 255}})
            << (QRegion(4, 0, 1, 4) + QRegion(7, 0, 2, 4));
        QTest::newRow("a cross: bands that differ")
            << frame({9, 9}, {{QRect(4, 0, 1, 9), 255}, {QRect(0, 4, 9, 1), 255}})
            << (QRegion(4, 0, 1, 9) + QRegion(0, 4, 9, 1));
        // At ratio 2 the 8x8 image is 4x4 logical pixels. Device pixel (3,3) halves to logical
        // (1,1), which is kept although only one of its four device pixels is covered. Device
        // pixels (6,0) and (7,0) both halve to (3,0), so they give one logical pixel and not two.
        QTest::newRow("twice as many device pixels: a logical pixel shows from one of them")
            << frame({8, 8}, {{QRect(3, 3, 1, 1), 255}, {QRect(6, 0, 2, 1), 255}}, 2)
            << (QRegion(1, 1, 1, 1) + QRegion(3, 0, 1, 1));
    }

    void coveredRegionOfAFrame()
    {
        QFETCH(QImage, frame);
        QFETCH(QRegion, expected);
        QCOMPARE(VxQuickWindow::coveredRegion(frame), expected);
    }

    // The host says which settings panel the simulated system would have opened.
    void systemSettingsPanelsAreAnnounced()
    {
        using Panel = VxPlatformNotifications::SettingsPanel;
        // One spy is enough although the requests go to two services, because both announce the
        // panel through the same notifications object. The signals are checked in the order of the
        // calls.
        QSignalSpy spy(VxPlatformNotifications::instance(), &VxPlatformNotifications::systemSettingsOpened);
        VxPlatform::instance()->openDisplaySettings();
        VxMediaDevices::instance()->openSystemSettings();
        VxPlatform::instance()->openFullDiskAccessSettings();
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).value<Panel>(), Panel::Display);
        QCOMPARE(spy.at(1).at(0).value<Panel>(), Panel::Sound);
        QCOMPARE(spy.at(2).at(0).value<Panel>(), Panel::FullDiskAccess);
    }

    void keyEventsArriveUnshifted_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("reported");
        QTest::newRow("Shift+1") << int(Qt::Key_Exclam) << int(Qt::Key_1);
        QTest::newRow("Shift+/") << int(Qt::Key_Question) << int(Qt::Key_Slash);
        QTest::newRow("Shift+=") << int(Qt::Key_Plus) << int(Qt::Key_Equal);
        QTest::newRow("a letter stays") << int(Qt::Key_K) << int(Qt::Key_K);
    }

    // Sends the key as Shift changes it on a US layout and expects the key that is printed
    // unshifted, so Shift+1 comes in as Key_Exclam and goes out as Key_1. Letters have the same
    // key code with and without Shift. Argument 1 of the signal is the key and argument 2 says
    // whether it is pressed.
    void keyEventsArriveUnshifted()
    {
        QFETCH(int, pressed);
        QFETCH(int, reported);
        QSignalSpy spy(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeKeyEvent);
        VxPlatformNotifications::instance()->pressKey(QKeyCombination(Qt::ShiftModifier, Qt::Key(pressed)), true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(1).value<Qt::Key>(), Qt::Key(reported));
        QCOMPARE(spy.first().at(2).toBool(), true);
    }

    void activeApplicationAndPrograms()
    {
        VxPlatformProgram *program = VxPlatformProgram::instance();
        program->clearApplications();
        program->registerApplication(QStringLiteral("com.example.editor"), QStringLiteral("Editor"),
                                     QUrl::fromLocalFile(QStringLiteral("/Applications/Editor.app")));
        QString seenId;
        QSignalSpy spy(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppChanged);
        // The id is looked up inside the slot, while the signal is being delivered, so nothing
        // here relies on the application pointer staying valid afterwards. The slot writes to the
        // local seenId and its context is the test object, which outlives this function. It
        // therefore has to be disconnected before the function returns.
        auto connection = connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppChanged, this,
                                  [&](NSRunningApplication *app) { seenId = program->appId(app); });
        VxPlatformNotifications::instance()->activateApplication(QStringLiteral("com.example.editor"));
        disconnect(connection);
        QCOMPARE(seenId, QStringLiteral("com.example.editor"));
        QCOMPARE(program->appDisplayName(QStringLiteral("com.example.editor")), QStringLiteral("Editor"));
        QCOMPARE(program->appId(QUrl::fromLocalFile(QStringLiteral("/Applications/Editor.app"))),
                 QStringLiteral("com.example.editor"));
        // Nothing was registered under this path, so there is no id for it. A display name is
        // treated differently: an unknown id is returned as its own name, so a caller has
        // something to show.
        QCOMPARE(program->appId(QUrl::fromLocalFile(QStringLiteral("/Applications/Other.app/"))), QString());
        QCOMPARE(program->appDisplayName(QStringLiteral("unknown.id")), QStringLiteral("unknown.id"));

        // Arguments stay arguments: nothing is handed to a shell.
        QVERIFY(program->launch(QStringLiteral("open"), {QStringLiteral("-a"), QStringLiteral("Editor; rm -rf ~")}));
        QCOMPARE(program->launches().last(), QStringLiteral("open -a Editor; rm -rf ~"));
    }

    // Only what the system starts as an application has an identifier; anything else the user
    // points at is no application and is never mapped or reported.
    void applicationIdOfAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("id");

        const QString none;
        QTest::newRow("a program") << "editor"
                                   << "#!/bin/sh\n"
                                   << true << "editor";
        QTest::newRow("a desktop entry") << "org.maker.Player.desktop"
                                         << "[Desktop Entry]\n"
                                         << false << "org.maker.Player";
        QTest::newRow("a document") << "notes.txt"
                                    << "text" << false << none;
        QTest::newRow("a path to nothing") << "Missing.app" << none << false << none;
        QTest::newRow("a folder") << "Folder.app/" << none << false << none;
    }

    // Name and content decide what is put on disk: a name ending in a slash becomes a folder,
    // empty content creates nothing, and anything else becomes a file. The id comes from the file
    // name: an executable "editor" gives "editor", and "org.maker.Player.desktop" loses its suffix
    // and gives "org.maker.Player" without needing the execute permission.
    void applicationIdOfAFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(bool, executable);
        QFETCH(QString, id);
        VxPlatformProgram *program = VxPlatformProgram::instance();
        program->clearApplications();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
            file.close();
            // The permissions are set in full rather than added to those of the new file, so the
            // execute permission depends on the row alone.
            QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
            if (executable)
                permissions |= QFileDevice::ExeOwner;
            QVERIFY(file.setPermissions(permissions));
        }

        QCOMPARE(program->appId(QUrl::fromLocalFile(path)), id);
        // The table knows its applications wherever they are.
        program->registerApplication(QStringLiteral("com.maker.Known"), QStringLiteral("Known"),
                                     QUrl::fromLocalFile(path));
        // Holds for every row, also for the document, the folder and the path to nothing: a
        // registered path is answered from the table before the file itself counts.
        QCOMPARE(program->appId(QUrl::fromLocalFile(path)), QStringLiteral("com.maker.Known"));
        // Empties the table so that the last two lookups cannot be answered from it. A web address
        // gets no id even though its path ends in "editor", the name that gives an id in the first
        // row, and an empty URL gets none either.
        program->clearApplications();
        QCOMPARE(program->appId(QUrl(QStringLiteral("https://example.com/editor"))), QString());
        QCOMPARE(program->appId(QUrl()), QString());
    }

    void focusModes()
    {
        VxPlatformFocusMode *focus = VxPlatformFocusMode::instance();
        QSignalSpy config(focus, &VxPlatformFocusMode::configChanged);
        focus->setModes(
            {{QStringLiteral("work"), QStringLiteral("Work")}, {QStringLiteral("sleep"), QStringLiteral("Sleep")}});
        focus->setCurrentMode(QStringLiteral("work"));
        QVERIFY(focus->isFocusModeOn());
        QCOMPARE(focus->currentFocusModeId(), QStringLiteral("work"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown Focus mode"));
        // An unknown id is refused with a warning and the mode stays "work". Only an empty id, as
        // in the next call, turns Focus off.
        focus->setCurrentMode(QStringLiteral("party"));
        QCOMPARE(focus->currentFocusModeId(), QStringLiteral("work"));
        focus->setCurrentMode(QString());
        QVERIFY(!focus->isFocusModeOn());
        // Four calls were made on the service and three signals came: the refused "party" changed
        // nothing, so it must not be announced.
        QCOMPARE(config.count(), 3);
        const QList<FocusModeInfo *> modes = focus->focusModeList();
        QCOMPARE(modes.size(), 2);
        QCOMPARE(modes.at(1)->name(), QStringLiteral("Sleep"));
        // The caller owns the objects in the returned list and has to delete them.
        qDeleteAll(modes);
    }

    // The hooks behind the Focus mirror's faults: a missed notification, a stale id, a fresh start.
    void focusModeHooks()
    {
        VxPlatformFocusMode *focus = VxPlatformFocusMode::instance();
        // The service may still hold modes set by another test, so this one starts from an empty
        // state. The spy is created only after the set-up, so its count starts at 0 and has to
        // stay there.
        focus->reset();
        focus->setModes(
            {{QStringLiteral("work"), QStringLiteral("Work")}, {QStringLiteral("sleep"), QStringLiteral("Sleep")}});
        focus->setCurrentMode(QStringLiteral("work"));
        QSignalSpy config(focus, &VxPlatformFocusMode::configChanged);

        focus->switchModeSilently(QStringLiteral("sleep"));
        QCOMPARE(focus->currentFocusModeId(), QStringLiteral("sleep"));
        focus->switchModeSilently(QString());
        QVERIFY(!focus->isFocusModeOn());
        QCOMPARE(focus->currentFocusModeId(), QString());
        QCOMPARE(config.count(), 0);

        // Focus has been off since the last silent switch, and the id was empty a moment ago. With
        // the stale id turned on, the service names the last mode that was active, "sleep", and
        // not "work", which came before it.
        focus->setReportsStaleId(true);
        QCOMPARE(focus->currentFocusModeId(), QStringLiteral("sleep"));

        focus->setGrantRequired(true);
        // The reset must clear the required grant, the modes and the stale id together, or "sleep"
        // would still be reported below. It sends no signal either, so a test that watches
        // configChanged does not count it.
        focus->reset();
        QVERIFY(!focus->grantRequired());
        QVERIFY(focus->focusModeList().isEmpty());
        QCOMPARE(focus->currentFocusModeId(), QString());
        QCOMPARE(config.count(), 0);
    }

    void mediaDevicesAndLocation()
    {
        VxMediaDevices *devices = VxMediaDevices::instance();
        QSignalSpy outputs(devices, &QMediaDevices::audioOutputsChanged);
        devices->setOutputs({{"BuiltInSpeakerDevice", QStringLiteral("MacBook Speakers")},
                             {"monitor-1", QStringLiteral("VXTEST1 Speakers")}},
                            "BuiltInSpeakerDevice");
        QCOMPARE(outputs.count(), 1);
        QVERIFY(devices->setDefaultAudioOutputDevice(QByteArray("monitor-1")));
        QCOMPARE(devices->defaultOutputId(), QByteArray("monitor-1"));
        // There is one signal for the new table and one for the new default. A change of the
        // default output is announced by the same audioOutputsChanged signal, although the list of
        // outputs stays the same.
        QCOMPARE(outputs.count(), 2);
        QVERIFY(devices->deviceDisplayName(devices->defaultOutputId()).contains(QStringLiteral("VXTEST1")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no audio output"));
        QVERIFY(!devices->setDefaultAudioOutputDevice(QByteArray("gone")));
        QSignalSpy volume(devices, &VxMediaDevices::systemVolumeChanged);
        // The volume is limited to 100, and the change is announced once.
        devices->setSystemVolume(140);
        QCOMPARE(devices->systemVolume(), 100);
        QCOMPARE(volume.count(), 1);

        // QML's view: entries {id, name} whose id keeps every byte, and the same calls by entry.
        const QByteArray oddId("\xff\x01id", 4);
        devices->setOutputs(
            {{"BuiltInSpeakerDevice", QStringLiteral("MacBook Speakers")}, {oddId, QStringLiteral("Odd")}},
            "no-such-output");
        QCOMPARE(devices->defaultOutputId(), QByteArray()); // an id outside the table is no default
        const QVariantList entries = devices->property("audioOutputs").toList();
        QCOMPARE(entries.size(), 2);
        const QVariantMap odd = entries.at(1).toMap();
        // Byte 0xff is not valid UTF-8, so an id that went through a QString on its way to QML and
        // back would come out changed and match no output.
        QCOMPARE(VxMediaDevices::idOfEntry(odd), oddId);
        QCOMPARE(devices->deviceDisplayName(odd), QStringLiteral("Odd"));
        QVERIFY(devices->setDefaultAudioOutputDevice(odd));
        QCOMPARE(devices->property("defaultAudioOutput").toMap().value("name").toString(), QStringLiteral("Odd"));
        // An entry is looked up by its id alone. This one has the name of a real output but no id,
        // so it finds nothing.
        QCOMPARE(devices->deviceDisplayName(QVariantMap{{"name", "Odd"}}), QString());

        // From another thread the table changes at once, the signal comes on the GUI thread.
        QList<QThread *> signalled;
        QObject receiver;
        // With a direct connection the lambda runs in the thread that emits, so the recorded
        // thread shows where the signal came from. An automatic connection would be queued to the
        // receiver's thread and would always show the GUI thread. The receiver is declared after
        // the list, so it is destroyed first and the connection ends before the list goes.
        connect(
            devices, &QMediaDevices::audioOutputsChanged, &receiver,
            [&signalled] { signalled.append(QThread::currentThread()); }, Qt::DirectConnection);
        std::unique_ptr<QThread> worker(QThread::create([devices] { devices->setOutputs({}, {}); }));
        worker->start();
        QVERIFY(worker->wait());
        // Checked before any event is processed: the table is already empty although the signal is
        // still waiting for the event loop. After processEvents() exactly one signal has arrived.
        QVERIFY(devices->outputs().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(signalled, QList<QThread *>{qApp->thread()});

        QSignalSpy location(VxServerLocation::instance(), &VxServerLocation::locationStatusChanged);
        VxServerLocation::instance()->setLocation(VxServerLocation::Known, 47.5, 8.7);
        QCOMPARE(location.count(), 1);
        QCOMPARE(VxServerLocation::instance()->latitude(), 47.5);
    }

    void smartKvmService()
    {
        VxKvm *kvm = VxKvm::instance();
        kvm->reset();
        QSignalSpy moved(kvm, &VxKvm::kvmChanged);
        QSignalSpy located(kvm, &VxKvm::deviceLocationChanged);

        // Setting the same place twice is announced once, since the second call changes nothing.
        kvm->setKvmDeviceLocation(VxKvm::RightLocation);
        kvm->setKvmDeviceLocation(VxKvm::RightLocation);
        QCOMPARE(located.count(), 1);
        kvm->setKvmDeviceLocation(VxKvm::KvmDeviceLocation(7)); // not a place: ignored
        QCOMPARE(kvm->getKvmDeviceLocation(), VxKvm::RightLocation);

        // Only an active service with the other side connected hands the keyboard over.
        kvm->simulateEdgeCrossing();
        kvm->setKvmType(VxKvm::KvmTypeFull);
        kvm->loadLibrary();
        kvm->activate();
        kvm->simulateEdgeCrossing();
        QCOMPARE(moved.count(), 0);
        kvm->setConnected(true);
        kvm->simulateEdgeCrossing();
        QCOMPARE(moved.count(), 1);
        kvm->deactivate();
        kvm->simulateEdgeCrossing();
        QCOMPARE(moved.count(), 1);

        QSignalSpy driver(kvm, &VxKvm::isDriverInstalledChanged);
        kvm->installDriver();
        QVERIFY(kvm->isDriverInstalled());
        QCOMPARE(driver.count(), 1);
        // The log starts anew at reset(), so the first entry is the first call this test made
        // after it. The place is logged by its enum name.
        QCOMPARE(kvm->calls().first(), QStringLiteral("setKvmDeviceLocation(RightLocation)"));
        kvm->reset();
    }

    // One owner at a time: a claim takes the service over, and a release ends a session only when
    // it comes from the owner.
    void smartKvmServiceOwner()
    {
        VxKvm *kvm = VxKvm::instance();
        kvm->reset();
        QObject first;
        QObject second;
        QSignalSpy owners(kvm, &VxKvm::ownerChanged);

        kvm->claim(&first);
        // A second claim by the same owner changes nothing and is not announced, so the count
        // below is 1.
        kvm->claim(&first);
        kvm->activate();
        QCOMPARE(owners.count(), 1);
        QVERIFY(kvm->isOwnedBy(&first));
        kvm->claim(&second); // taken over: the session runs on, now the second one's
        QCOMPARE(owners.count(), 2);
        QCOMPARE(kvm->owner(), &second);
        QVERIFY(!kvm->isOwnedBy(&first));
        QVERIFY(kvm->isActive());

        // Clears the log so that it shows only what the releases do. A refused release must
        // neither end the session nor leave a log entry, and the release by the owner must log
        // exactly one "deactivate()".
        kvm->clearCalls();
        QVERIFY(!kvm->release(&first));
        QVERIFY(!kvm->release(nullptr));
        QVERIFY(kvm->isActive());
        QCOMPARE(kvm->owner(), &second);
        QVERIFY(kvm->calls().isEmpty());
        QCOMPARE(owners.count(), 2);

        QVERIFY(kvm->release(&second));
        QVERIFY(!kvm->isActive());
        QCOMPARE(kvm->owner(), nullptr);
        QCOMPARE(kvm->calls(), QStringList{QStringLiteral("deactivate()")});
        QCOMPARE(owners.count(), 3);
        QVERIFY(!kvm->release(&second)); // nothing left to end

        // An owner that goes without releasing leaves no dangling owner behind.
        {
            QObject gone;
            kvm->claim(&gone);
        }
        QCOMPARE(kvm->owner(), nullptr);
        kvm->reset();
    }

    // When the owner lets go, the service is offered to the waiting module turned on last (a
    // claim or a first standBy is a turning on); a waiting module's release offers nothing while
    // a session runs.
    void smartKvmServiceOffersItselfToTheOneTurnedOnLast()
    {
        VxKvm *kvm = VxKvm::instance();
        kvm->reset();
        QObject a;
        QObject b;
        QObject c;
        QSignalSpy offers(kvm, &VxKvm::offered);
        // Takes the oldest offer out of the spy and returns the module it names, or null if there
        // is none. Because the offer is removed, a later isEmpty() sees only offers made since.
        const auto offeredTo = [&offers]() -> QObject * {
            return offers.isEmpty() ? nullptr : offers.takeFirst().at(0).value<QObject *>();
        };

        kvm->claim(&a);  // started first
        kvm->standBy(&b); // started on while a's session runs
        kvm->standBy(&c);
        kvm->standBy(&b); // already waiting: keeps its place
        QVERIFY(!kvm->release(&c));
        QVERIFY(offers.isEmpty());
        // After its release c had lost its place, so it now joins behind b and the order is b, c.
        // The last one is offered the service first, which is why c gets it when a lets go.
        kvm->standBy(&c); // turned on again: now the last
        QVERIFY(kvm->release(&a));
        QCOMPARE(offeredTo(), &c);
        kvm->claim(&c);
        // An offer alone hands nothing over; c had to claim the service. When a now takes it, c
        // goes back to waiting, and so it is offered the service again after a releases it.
        kvm->claim(&a); // turned on again, takes the session
        QVERIFY(kvm->release(&a));
        QCOMPARE(offeredTo(), &c);
        QVERIFY(!kvm->release(&c)); // turned off before it claimed: the next one is offered it
        QCOMPARE(offeredTo(), &b);
        {
            QObject gone;
            kvm->standBy(&gone);
            // Once b owns the service, only the object about to be destroyed is waiting, since a
            // and c have released. Its destruction has to take it off the list, or the release
            // below would offer the service to a deleted object.
            kvm->claim(&b);
        }
        QVERIFY(kvm->release(&b));
        QVERIFY(offers.isEmpty()); // the one left went without a word: none is offered it
        QCOMPARE(kvm->owner(), nullptr);
        kvm->reset();
    }

    void mimeDataCopies()
    {
        QMimeData original;
        original.setText(QStringLiteral("hello"));
        original.setData(QStringLiteral("application/x-custom"), QByteArray("\x01\x02", 2));
        // The caller owns the copy. Both a standard and a custom format are set, and the custom
        // one holds bytes that are not text, so a copy that carried over only the text would not
        // compare equal.
        std::unique_ptr<QMimeData> copy(VxUtils::copyMimeData(&original));
        QVERIFY(VxUtils::isMimeDataEqual(&original, copy.get()));
        copy->setText(QStringLiteral("changed"));
        QVERIFY(!VxUtils::isMimeDataEqual(&original, copy.get()));
        // Copying null gives an empty object and not null, so the result can be used without a
        // check. In a comparison, null equals null but not data that has content.
        std::unique_ptr<QMimeData> empty(VxUtils::copyMimeData(nullptr));
        QVERIFY(empty->formats().isEmpty());
        QVERIFY(VxUtils::isMimeDataEqual(nullptr, nullptr));
        QVERIFY(!VxUtils::isMimeDataEqual(&original, nullptr));
    }

    void frontApplicationKeystrokes_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QStringList>("pasted");

        const QString before = QStringLiteral("on the clipboard before");
        QTest::newRow("copy of a selection") << true << false << "selected"
                                             << "selected" << QStringList{};
        QTest::newRow("copy of a selection from a worker") << true << true << "selected"
                                                           << "selected" << QStringList{};
        QTest::newRow("copy with nothing selected") << true << false << "" << before << QStringList{};
        QTest::newRow("paste takes the clipboard") << false << false << "selected" << before << QStringList{before};
        QTest::newRow("paste from a worker") << false << true << "selected" << before << QStringList{before};
    }

    // A copy moves the selection to the clipboard; a paste leaves the clipboard alone and records
    // its text as pasted. With nothing selected the old text stays on the clipboard, but the
    // keystroke still counts as a copy, so copyCount() is 1 in that row too.
    void frontApplicationKeystrokes()
    {
        QFETCH(bool, copy);
        QFETCH(bool, fromWorker);
        QFETCH(QString, selection);
        QFETCH(QString, clipboardAfter);
        QFETCH(QStringList, pasted);

        QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard before"));
        VxPlatform *platform = VxPlatform::instance();
        VxFrontApplication *front = platform->frontApplication();
        // An empty selection is simply not set. That row relies on init() having cleared what the
        // row before had selected.
        if (!selection.isEmpty())
            front->setSelectedText(selection);
        const auto press = [platform, copy] { copy ? platform->simulateCopy() : platform->simulatePaste(); };

        if (fromWorker) {
            // The worker waits for the GUI thread to touch the clipboard; sync() lets it.
            XDispatch worker(QStringLiteral("Keystrokes"));
            worker.post(nullptr, QStringLiteral("press"), press);
            worker.sync();
        } else {
            press();
        }

        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
        QCOMPARE(front->pastedTexts(), pasted);
        QCOMPARE(front->copyCount(), copy ? 1 : 0);
        // The front application object survives the reset, so the pointer taken earlier can still
        // be used; only its selection and its pastes are cleared.
        platform->reset();
        QCOMPARE(front->selection(), VxFrontApplication::Content());
        QCOMPARE(front->pastes().size(), 0);
    }

    void packageNames()
    {
        FakeClock clock;
        // Declared before the model, so the fake clock is still in place while the model is
        // destroyed.
        FakeClock::Scope scope(clock);
        TestMonitorModel model(nullptr, TestMonitor::makeInfo(QStringLiteral("P2")));
        // Waits for the work the model has queued, so the checks do not run alongside it.
        model.dispatch()->sync();
        // A class of the test program, and a platform class owned by the program's model.
        QCOMPARE(VxUtils::packageName(&model), QStringLiteral("TestPackage"));
        QObject *platformOwned = model.shortcutActions().first();
        QCOMPARE(VxUtils::packageName(platformOwned), QStringLiteral("TestPackage"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no package is known"));
        QCOMPARE(VxUtils::packageName(VxPlatform::instance()), QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("null object"));
        QCOMPARE(VxUtils::packageName(nullptr), QString());
    }
};

// The tests use the clipboard, a Qt Quick window and the event loop, so they need a full GUI
// application and cannot run with a core application only.
VISTREL_TEST_MAIN(TestVxPlatform)
#include "tst_vxplatform.moc"
