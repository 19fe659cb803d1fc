/*
 * Runs the Telcora module and its device-matched store against a simulated monitor and checks
 * which ICC profile ends up installed, what is stored and which usage events are recorded. init()
 * connects a fresh monitor; a test then stores settings, computer model or lock file as needed and
 * calls start(), which sets the colour mode and starts the module. Settings meant to be loaded
 * have to be stored before start(). The outcome is read through installed(), iccCalls(),
 * telcoraEvents() and the stored settings. For the calibration application's lock, a second
 * process holds a real lock file in a temporary folder of the test's own.
 */
#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxAppleColorSync.h>
#include <VxDataCollection.h>
#include <VxIccFolder.h>
#include <VxPlatform.h>
#include <VxTelcora.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XPlatform.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpColorMode = 0xDC;
constexpr int Brevan = 0x0F; // allows device matching
constexpr int Srgb = 0x0A;
constexpr int DisplayP3 = 0x22;
const QString LockName = QStringLiteral("Hexamo.lock");

// The trailing slash is part of the result: callers append file names directly, and
// defaultIccFolderUrl() is compared with it included.
QString modelFolder(const QString &model)
{
    return VxIccFolder::rootPath() + QLatin1Char('/') + model + QLatin1Char('/');
}

// Keeps both setIccProfile and uninstallIccProfile, since both contain "IccProfile(". The list is
// a local copy, so filtering leaves the platform's record alone.
QStringList iccCalls()
{
    QStringList calls = VxPlatform::instance()->calls();
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const QString &call) { return !call.contains(QLatin1String("IccProfile(")); }),
                calls.end());
    return calls;
}

QList<VxUsageEvent> telcoraEvents()
{
    return UsageEventFilter().module(QStringLiteral("VxTelcora")).events();
}

// All three fields have to match in the same event. The source separates a user's action from a
// restored or first-connection state, which otherwise look alike.
bool hasEvent(int action, const QString &value, int source)
{
    const auto events = telcoraEvents();
    return std::any_of(events.begin(), events.end(), [&](const VxUsageEvent &event) {
        return event.action == action && event.value == value && event.source == source;
    });
}

// The calibration application's stand-in: a process holding the lock file.
class LockHolder
{
public:
    // Succeeds once the other process has printed "locked", which it does after taking the lock.
    // On return the file therefore exists and is held. If the process cannot get the lock it exits
    // without printing, and the wait for output fails.
    bool start(const QString &path)
    {
        m_process.start(QStringLiteral(TELCORA_LOCKHOLDER), {path});
        return m_process.waitForStarted() && m_process.waitForReadyRead() && m_process.readAll().startsWith("locked");
    }
    // A killed process cannot remove its lock file, so this leaves one behind that names a dead
    // holder.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    ~LockHolder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            // The holder waits for the end of its input; closing the channel lets it return from
            // main() and remove the lock file. Killing it is the fallback if it does not finish in
            // time. After an earlier kill() the process is no longer running and this block is
            // skipped.
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished())
                kill();
        }
    }

private:
    QProcess m_process;
};

} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so fixture, platform
// record, events and lock file start afresh. The temporary folder from initTestCase() is the part
// that lasts for the whole run.
class TestTelcora : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCopiesThePackagedProfiles();
    void laterStartsLeaveTheFolderAlone_data();
    void laterStartsLeaveTheFolderAlone();
    void modelWithoutPackagedFolderGetsEmptyFolders();
    void unwritableDestinationIsLoggedAndSkipped();

    void colorModeChangeInstallsWhileOn_data();
    void colorModeChangeInstallsWhileOn();
    void switchingOnInstallsAndReports();
    void pickedFileIsRecordedAndComesBackAfterRestart();
    void resetStoresTheDefaultIdentifier();
    void noColorModeTouchesNothing();
    void hostileIdentifiersInstallAndRecordNothing_data();
    void hostileIdentifiersInstallAndRecordNothing();
    void hostileRecordsAreNotLoaded();
    void linksLeadingOutAreNeitherLoadedNorInstalled();
    void refusedProfileLeavesEverythingAsItWas();
    void genericModelInstallsNothingOfTheBorrowedFolder();
    void firstConnectionReportsFromTheInitialSync();

    void probeFindsTheCalibrationApplication_data();
    void probeFindsTheCalibrationApplication();
    void colorModeChangeProbesBeforeInstalling();
    void monitorNotCurrentDoesNotPoll();

    void autoDeviceFollowsThisComputer_data();
    void autoDeviceFollowsThisComputer();
    void applyCategoryChoosesInOrder_data();
    void applyCategoryChoosesInOrder();
    void switchingDeviceMatchingOffWhileActive();
    void pausedStoreInstallsNothing();
    void storeAndModuleTakeTurnsWithTheColorMode();
    void hostileDeviceRowsInstallNothing();
    void brokenTablesAnswerSafely();
    void modelWithoutGeneralProfile();

private:
    VxTelcora *start(const QString &model = QStringLiteral("OS27Q1"), int colorMode = Srgb);
    // Asks the fixture anew on each call, so a test that uses rebuild() does not hold on to the
    // module from before it.
    VxTelcora *telcora() const { return m_fixture->module<VxTelcora>(); }
    void setColorMode(const QString &name);
    // What the platform reports for the connected monitor, as opposed to currentIccProfile(),
    // which is what the colour mode believes. An empty answer means nothing is installed.
    QString installed() const { return VxPlatform::instance()->iccProfile(m_fixture->info()); }
    QString lockPath() const { return QDir(QDir::tempPath()).absoluteFilePath(LockName); }

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestTelcora::initTestCase()
{
    // The lock file lives in the system's temporary folder: give the test its own.
    m_tmp = std::make_unique<QTemporaryDir>();
    // Set before the fixture and lock holders come into play, as lockPath() is derived from this
    // folder.
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
    // If Qt did not follow the variable, lockPath() would lie in the system's shared folder, where
    // init() deletes the file. A failure here keeps Qt Test from running the tests. The canonical
    // path is used because the temporary folder may be reached through a link.
    QCOMPARE(QDir::tempPath(), QDir(m_tmp->path()).canonicalPath());
}

void TestTelcora::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    // The monitor first: stored settings go to its section.
    m_fixture->setMonitor(QStringLiteral("OS27Q1"), QStringLiteral("SN01"));
    // The platform and the recorded events are cleared after the monitor is connected, so tests do
    // not see traces of that step.
    VxPlatform::instance()->reset();
    VxDataCollection::clearRecordedEvents();
    XPlatform::setDeviceModel({});
    // A test with a killed holder leaves its lock file behind, which the next test must not find.
    QFile::remove(lockPath());
}

void TestTelcora::cleanup()
{
    // The fixture goes first, so the module no longer exists when the computer model is cleared.
    m_fixture.reset();
    XPlatform::setDeviceModel({});
}

VxTelcora *TestTelcora::start(const QString &model, int colorMode)
{
    // init() has already connected OS27Q1, and a test may have connected its own model before
    // storing settings. The monitor is replaced only if the model differs.
    if (model != m_fixture->info()->modelName)
        m_fixture->setMonitor(model, QStringLiteral("SN01"));
    // Written before the start so that the initial sync reads this colour mode.
    m_fixture->simulator()->setRegister(VcpColorMode, colorMode, 0xFFFF);
    m_fixture->addModule<VxTelcora>();
    m_fixture->start();
    return telcora();
}

// Switches the mode by its display name, such as "Display-P3", and lets the simulated monitor
// follow. A failed check returns from this helper, not from the calling test, which goes on
// although it is marked as failed.
void TestTelcora::setColorMode(const QString &name)
{
    VxVCPNode *mode = m_fixture->model()->getColorModeByName(name);
    QVERIFY(mode);
    m_fixture->model()->setColorMode(mode);
    // The mode is compared after settling, because the change has to travel through the monitor
    // before the model can be relied on.
    m_fixture->settle();
    QCOMPARE(m_fixture->model()->colorMode(), mode);
}

// --- the copy of the packaged profiles ---

void TestTelcora::firstStartCopiesThePackagedProfiles()
{
    start();
    const QString folder = modelFolder(QStringLiteral("OS27Q1"));
    // The list mixes files of the model's folder with files of its AppleColorSync sub-folder, so a
    // copy that stays at the top level would be noticed.
    for (const QString &file :
         {QStringLiteral("OS27Q1.icm"), QStringLiteral("sRGB Profile.icc"), QStringLiteral("Display P3.icc"),
          QStringLiteral("AppleColorSync/General.icc"), QStringLiteral("AppleColorSync/Liquid Retina XDR.icc")}) {
        QFileInfo copy(folder + file);
        QVERIFY2(copy.isFile(), qPrintable(file));
        // Files copied out of the Qt resources are read-only; the owner's write permission has to
        // be added for the profile to be replaceable later.
        QVERIFY2(copy.permissions() & QFile::WriteOwner, qPrintable(file));
        // Compares sizes, not contents; a copy that was cut short would show here.
        QCOMPARE(QFile(copy.filePath()).size(), QFile(":/iccProfiles/OS27Q1/" + file).size());
    }
    QVERIFY(QFileInfo(VxIccFolder::rootPath() + "/User Upload").isDir());
    QCOMPARE(telcora()->defaultIccFolderUrl(), QUrl::fromLocalFile(folder));
}

void TestTelcora::laterStartsLeaveTheFolderAlone_data()
{
    QTest::addColumn<QString>("change");     // what happened to the folder between the starts
    QTest::addColumn<bool>("expectReplace"); // the profile is replaced and uninstalled

    QTest::newRow("unchanged") << QString() << false;
    QTest::newRow("package brought new bytes") << QStringLiteral("changed bytes") << true;
    QTest::newRow("user's own file in the model folder") << QStringLiteral("user file") << false;
}

void TestTelcora::laterStartsLeaveTheFolderAlone()
{
    QFETCH(QString, change);
    QFETCH(bool, expectReplace);
    start();
    const QString profile = modelFolder("OS27Q1") + "sRGB Profile.icc";
    const QString userFile = modelFolder("OS27Q1") + "Calibrated.icc";
    if (change == "changed bytes") {
        QFile file(profile);
        // WriteOnly empties the file, so it ends up as the 16 bytes of "an older profile" and
        // differs from the packaged one in size. The file is closed at the end of the block,
        // before the restart reads it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older profile");
    } else if (change == "user file") {
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    // Forgets the calls of the first start, so that an uninstall found below belongs to the
    // restart.
    VxPlatform::instance()->clearCalls();

    m_fixture->rebuild();

    QCOMPARE(QFile(profile).size(), QFile(":/iccProfiles/OS27Q1/sRGB Profile.icc").size());
    // The call is expected in the row with changed bytes and must be absent in the others: an
    // unchanged profile is not uninstalled, and neither does a file of the user's lead to it.
    QCOMPARE(
        iccCalls().contains("uninstallIccProfile(" + VxPlatform::idOf(m_fixture->info()) + ",OS27Q1/sRGB Profile.icc)"),
        expectReplace);
    // The model's folder holds three packaged files at its top level, and Calibrated.icc makes
    // four. AppleColorSync is a folder, which QDir::Files leaves out.
    if (change == "user file")
        QVERIFY(QFile::exists(userFile));
    // Nothing is left beside the profiles (a replace writes its new bytes next to the old file).
    QCOMPARE(QDir(modelFolder("OS27Q1")).entryList(QDir::Files).size(), change == "user file" ? 4 : 3);
}

void TestTelcora::modelWithoutPackagedFolderGetsEmptyFolders()
{
    // The package has no folder for this model, so there is nothing to copy. The model and user
    // folders must exist all the same, because files can be picked from them.
    start(QStringLiteral("OS-Generic"));
    QVERIFY(QFileInfo(modelFolder("OS-Generic")).isDir());
    QVERIFY(QDir(modelFolder("OS-Generic")).isEmpty());
    QVERIFY(QFileInfo(VxIccFolder::rootPath() + "/User Upload").isDir());
}

void TestTelcora::unwritableDestinationIsLoggedAndSkipped()
{
    // A folder where a profile belongs: it can be neither copied over nor replaced.
    QVERIFY(QDir().mkpath(modelFolder("OS27Q1") + "sRGB Profile.icc"));
    // An info message, not a warning, is expected. The test fails if it does not come, which
    // proves that the copy was tried.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("replace icc file: .*sRGB Profile.icc result: false"));
    start();
    QVERIFY(QFileInfo(modelFolder("OS27Q1") + "sRGB Profile.icc").isDir());
    // One file that cannot be written does not stop the remaining ones from being copied.
    QVERIFY(QFileInfo(modelFolder("OS27Q1") + "Display P3.icc").isFile());
    // The profile was not replaced, so there is no reason to uninstall it.
    QVERIFY(!iccCalls().join(' ').contains("uninstallIccProfile"));
}

// --- applying the colour mode's profile ---

void TestTelcora::colorModeChangeInstallsWhileOn_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("expected"); // the system profile after switching to Display-P3

    QTest::newRow("on") << true << QStringLiteral("OS27Q1/Display P3.icc");
    QTest::newRow("off keeps the last one") << false << QString();
}

void TestTelcora::colorModeChangeInstallsWhileOn()
{
    QFETCH(bool, state);
    QFETCH(QString, expected);
    // With the package's version on record this is not a first connection. The difference shows in
    // the on/off event, which has SOURCE_RESTORE in switchingOnInstallsAndReports() and
    // SOURCE_FIRST_CONNECTION in firstConnectionReportsFromTheInitialSync().
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), state);
    start();
    QCOMPARE(telcora()->state(), state);
    // Checked before the switch as well: when on, the start already installs the profile of the
    // current mode; when off, the system has none, and that is what "keeps the last one" amounts
    // to here.
    QCOMPARE(installed(), state ? QStringLiteral("OS27Q1/sRGB Profile.icc") : QString());

    setColorMode(QStringLiteral("Display-P3"));
    QCOMPARE(installed(), expected);
}

void TestTelcora::switchingOnInstallsAndReports()
{
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), false);
    start();
    QVERIFY(hasEvent(VxTelcora::ActionOnOff, "off", VxDataCollection::SOURCE_RESTORE));
    // Created after the start, so signals sent while the stored state was loaded are not counted.
    QSignalSpy changed(telcora(), &VxTelcora::stateChanged);

    telcora()->setState(true);

    QCOMPARE(changed.size(), 1);
    // Switching on installs the profile of the mode that is already active, without waiting for
    // the next mode change.
    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    QCOMPARE(m_fixture->storedModuleSetting("VxTelcora", "state").toBool(), true);
    QVERIFY(hasEvent(VxTelcora::ActionOnOff, "on", VxDataCollection::SOURCE_USER));
}

void TestTelcora::pickedFileIsRecordedAndComesBackAfterRestart()
{
    start();
    const QString upload = VxIccFolder::rootPath() + "/User Upload/Calibrated.icc";
    // Copied after start(), which creates the User Upload folder; QFile::copy() does not make
    // missing folders.
    QVERIFY(QFile::copy(":/iccProfiles/OS27Q1/sRGB Profile.icc", upload));

    telcora()->setSystemIccProfile(QUrl::fromLocalFile(upload));

    QCOMPARE(installed(), QStringLiteral("User Upload/Calibrated.icc"));
    // Records are stored per colour mode under "record/" and the mode's name, and hold the
    // identifier relative to the ICC folder, not the full path.
    QCOMPARE(m_fixture->storedModuleSetting("VxTelcora", "record/sRGB").toString(),
             QStringLiteral("User Upload/Calibrated.icc"));
    QVERIFY(hasEvent(VxTelcora::ActionUpdateFile, "update_file", VxDataCollection::SOURCE_USER));

    // Leaving sRGB and resetting the platform removes what could be left over from the pick. The
    // file seen after the restart can then come from nothing but the stored record.
    setColorMode(QStringLiteral("Display-P3"));
    VxPlatform::instance()->reset();
    m_fixture->rebuild();
    setColorMode(QStringLiteral("sRGB"));
    QCOMPARE(m_fixture->model()->colorMode()->currentIccProfile(), QStringLiteral("User Upload/Calibrated.icc"));
    QCOMPARE(installed(), QStringLiteral("User Upload/Calibrated.icc"));
}

void TestTelcora::resetStoresTheDefaultIdentifier()
{
    // The record names a file other than the mode's default, so the reset has something to change.
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("record/sRGB"), QStringLiteral("OS27Q1/OS27Q1.icm"));
    start();
    QCOMPARE(installed(), QStringLiteral("OS27Q1/OS27Q1.icm"));

    telcora()->resetToDefaultIccProfile();

    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    // The reset writes the default identifier over the record; the key is not removed.
    QCOMPARE(m_fixture->storedModuleSetting("VxTelcora", "record/sRGB").toString(),
             QStringLiteral("OS27Q1/sRGB Profile.icc"));
}

void TestTelcora::noColorModeTouchesNothing()
{
    m_fixture->setAutoSync(false); // the colour mode is never read
    start();
    QVERIFY(!m_fixture->model()->colorMode());
    // Clears what the start itself did, so the list below shows the two calls alone.
    VxPlatform::instance()->clearCalls();

    telcora()->setSystemIccProfile(QUrl::fromLocalFile(modelFolder("OS27Q1") + "Display P3.icc"));
    telcora()->resetToDefaultIccProfile();

    QVERIFY(iccCalls().isEmpty());
    // isValid() is false when the key was never written, which is stricter than finding an empty
    // string.
    QVERIFY(!m_fixture->storedModuleSetting("VxTelcora", "record/sRGB").isValid());
}

void TestTelcora::hostileIdentifiersInstallAndRecordNothing_data()
{
    QTest::addColumn<QString>("path"); // relative to the ICC folder, or absolute with a leading "/"

    QTest::newRow("climbs out of the ICC folder") << QStringLiteral("OS27Q1/../../secret.icc");
    // Inside the ICC folder, but neither in this model's folder nor in the user's.
    QTest::newRow("another model's folder") << QStringLiteral("OS24F1/sRGB Profile.icc");
    // Begins with a permitted folder, so checking the start of the text would not be enough.
    QTest::newRow("user folder climbing into the model") << QStringLiteral("User Upload/../OS24F1/x.icc");
    // Files are taken from the user folder directly, not from folders below it.
    QTest::newRow("sub-folder of the user folder") << QStringLiteral("User Upload/deep/x.icc");
    // Lies right in the ICC folder, outside both permitted folders.
    QTest::newRow("the database file") << QStringLiteral("appleColorSync.db");
    QTest::newRow("outside entirely") << QStringLiteral("/etc/hosts");
}

void TestTelcora::hostileIdentifiersInstallAndRecordNothing()
{
    QFETCH(QString, path);
    start();
    VxPlatform::instance()->clearCalls();
    VxDataCollection::clearRecordedEvents();
    // A leading slash marks a full path; the other rows are placed under the ICC folder.
    const QString local = path.startsWith('/') ? path : VxIccFolder::rootPath() + '/' + path;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not installed"));

    telcora()->setSystemIccProfile(QUrl::fromLocalFile(local));

    // The four checks cover the places where a pick leaves its mark: the platform, the stored
    // record, the colour mode's current profile and the usage events. A refused pick must leave
    // none.
    QVERIFY(iccCalls().isEmpty());
    QVERIFY(!m_fixture->storedModuleSetting("VxTelcora", "record/sRGB").isValid());
    QCOMPARE(m_fixture->model()->colorMode()->currentIccProfile(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    QVERIFY(telcoraEvents().isEmpty());
}

void TestTelcora::hostileRecordsAreNotLoaded()
{
    // Stored before the start, since records are read when the module loads.
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("record/sRGB"), QStringLiteral("../../../etc/passwd"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring a stored profile"));
    start();
    QCOMPARE(m_fixture->model()->colorMode()->currentIccProfile(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    // The bad record does not leave the mode without a profile: the default is kept and installed.
    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
}

void TestTelcora::linksLeadingOutAreNeitherLoadedNorInstalled()
{
    // A file of the user folder by name, somewhere else in truth.
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.icc"));
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "acsp" at byte 36 is the signature of an ICC profile header. The file looks like a
        // profile by its contents, so the refusal has to come from where the link leads.
        file.write(QByteArray(36, 'x') + "acsp");
    }
    const QString userFolder = VxIccFolder::rootPath() + QStringLiteral("/User Upload");
    // start() has not run yet, so the folder it would create is made by hand for the link to go
    // into.
    QVERIFY(QDir().mkpath(userFolder));
    const QString link = userFolder + QStringLiteral("/secret.icc");
    QVERIFY(QFile::link(secret, link));
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("record/sRGB"), QStringLiteral("User Upload/secret.icc"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring a stored profile"));
    start();
    QCOMPARE(m_fixture->model()->colorMode()->currentIccProfile(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));

    // From here the same link is tried by the second route, as a file picked by the user. The
    // traces of the start are cleared so that the checks see this attempt alone.
    VxPlatform::instance()->clearCalls();
    VxDataCollection::clearRecordedEvents();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not installed"));
    telcora()->setSystemIccProfile(QUrl::fromLocalFile(link));

    QVERIFY(iccCalls().isEmpty());
    QCOMPARE(m_fixture->storedModuleSetting("VxTelcora", "record/sRGB").toString(),
             QStringLiteral("User Upload/secret.icc")); // as it was: nothing new recorded
    QCOMPARE(m_fixture->model()->colorMode()->currentIccProfile(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    QVERIFY(telcoraEvents().isEmpty());
}

void TestTelcora::refusedProfileLeavesEverythingAsItWas()
{
    start();
    // Set after the start, so the sRGB profile is already in place and the refusal meets the new
    // pick alone.
    VxPlatform::instance()->setFailing(true);
    VxDataCollection::clearRecordedEvents();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the system refused the profile"));

    telcora()->setSystemIccProfile(QUrl::fromLocalFile(modelFolder("OS27Q1") + "Display P3.icc"));

    VxPlatform::instance()->setFailing(false);
    // Display P3.icc is a permitted file, so the identifier is accepted and the system is asked.
    // The record, the current profile and the event have to wait for its answer; done earlier,
    // they would name a profile that is not installed.
    QVERIFY(!m_fixture->storedModuleSetting("VxTelcora", "record/sRGB").isValid());
    QCOMPARE(m_fixture->model()->colorMode()->currentIccProfile(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    QVERIFY(telcoraEvents().isEmpty());
}

void TestTelcora::genericModelInstallsNothingOfTheBorrowedFolder()
{
    // The generic model's modes name the borrowed model's files, which are not its own.
    m_fixture->setMonitor(QStringLiteral("OS-Generic"), QStringLiteral("SN01"));
    // Stored after setMonitor(), so it lands in the generic monitor's section. start() then sees
    // that the model matches and does not connect it again.
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the model and user folders"));
    start(QStringLiteral("OS-Generic"));
    QVERIFY(installed().isEmpty());
    // Refusing the profile does not switch the module off.
    QVERIFY(telcora()->state());
}

void TestTelcora::firstConnectionReportsFromTheInitialSync()
{
    // No connected version is stored here, so the start counts as the first connection.
    start();
    QVERIFY(hasEvent(VxTelcora::ActionOnOff, "on", VxDataCollection::SOURCE_FIRST_CONNECTION));
    VxDataCollection::clearRecordedEvents();
    // After the record is cleared, simulated time passes to show that the event is not sent a
    // second time.
    m_fixture->advance(10000);
    QVERIFY(!hasEvent(VxTelcora::ActionOnOff, "on", VxDataCollection::SOURCE_FIRST_CONNECTION));
}

// --- the calibration application's lock ---

void TestTelcora::probeFindsTheCalibrationApplication_data()
{
    QTest::addColumn<QString>("holder"); // who left the lock file
    QTest::addColumn<bool>("paused");

    QTest::newRow("no lock file") << QStringLiteral("none") << false;
    // A process that still runs holds the lock, so Telcora has to stand back.
    QTest::newRow("held by a live process") << QStringLiteral("live") << true;
    QTest::newRow("left by a killed process") << QStringLiteral("killed") << false;
    // Without a record naming a holder, only the file's age tells a leftover from one being written.
    QTest::newRow("empty, left long ago") << QStringLiteral("empty old") << false;
    QTest::newRow("unreadable record, left long ago") << QStringLiteral("garbage old") << false;
    QTest::newRow("empty, just made") << QStringLiteral("empty fresh") << true;
}

void TestTelcora::probeFindsTheCalibrationApplication()
{
    QFETCH(QString, holder);
    QFETCH(bool, paused);
    // Declared at the top so that it lives to the end of the test: the lock is still held while
    // the results are checked, and the destructor then releases it.
    LockHolder application;
    if (holder == "live" || holder == "killed")
        QVERIFY(application.start(lockPath()));
    if (holder == "killed")
        application.kill();
    if (holder.startsWith("empty") || holder.startsWith("garbage")) {
        QFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // Either two lines that are no lock record or no bytes at all.
        lock.write(holder.startsWith("garbage") ? QByteArray("not a\nlock record\n") : QByteArray());
        QVERIFY(lock.flush()); // a later write would date the file anew
        // For "old" the time is 3600 seconds back, an hour; for "fresh" it is the present. Both
        // files name no holder, so this time is what separates them.
        const QDateTime written = QDateTime::currentDateTime().addSecs(holder.endsWith("old") ? -3600 : 0);
        QVERIFY(lock.setFileTime(written, QFileDevice::FileModificationTime));
    }
    QByteArray leftBehind;
    // The contents are taken before the module starts, to be compared once the probe has run.
    if (holder != "none") {
        QFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        leftBehind = lock.readAll();
    }

    start();
    // Lets the repeated probe run, so that a wrong answer given later than the start would show
    // too.
    m_fixture->advance(10000);

    QCOMPARE(telcora()->paused(), paused);
    // The probe only looks: whatever was there stays as it was.
    QCOMPARE(QFile::exists(lockPath()), holder != "none");
    // A probe that took the lock to test it would write its own record into the file, and the
    // bytes would differ.
    if (holder != "none") {
        QFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readAll(), leftBehind);
    }
    // The trailing star also catches helper files named after the lock, so the probe must not
    // leave one beside it.
    QVERIFY(QDir(QDir::tempPath()).entryList({"*.lock*"}, QDir::Files).size() == (holder != "none" ? 1 : 0));
}

void TestTelcora::colorModeChangeProbesBeforeInstalling()
{
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), true);
    start();
    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
    // The lock appears after the start, and the test does not call advance(). The pause has to
    // come from a probe made as part of the colour mode change.
    LockHolder application;
    QVERIFY(application.start(lockPath()));

    setColorMode(QStringLiteral("Display-P3"));

    QVERIFY(telcora()->paused());
    // Still the sRGB profile: the probe came before the installation, not after it.
    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));
}

void TestTelcora::monitorNotCurrentDoesNotPoll()
{
    start();
    telcora()->setSyncEnable(false); // the tile binds it to the monitor being the current one
    LockHolder application;
    QVERIFY(application.start(lockPath()));
    // The same span after which probeFindsTheCalibrationApplication() expects a live lock to be
    // noticed.
    m_fixture->advance(10000);
    QVERIFY(!telcora()->paused());
}

// --- the device-matched store ---

void TestTelcora::autoDeviceFollowsThisComputer_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QString>("profile");

    // The stored choice is "AUTO" and not the computer's own id, while the installed profile is
    // the one mapped to that computer.
    QTest::newRow("a Mac in the table") << QStringLiteral("MacBookPro18,3") << int(VxAppleColorSync::DeviceMacBook)
                                        << QStringLiteral("AUTO")
                                        << QStringLiteral("OS27Q1/AppleColorSync/Liquid Retina XDR.icc");
    // Without a row for the computer, the store falls back to the "Unknown" device and its general
    // profile.
    QTest::newRow("a computer not in the table")
        << QStringLiteral("VistrelSim1,1") << int(VxAppleColorSync::DeviceOther) << QStringLiteral("Unknown")
        << QStringLiteral("OS27Q1/AppleColorSync/General.icc");
}

void TestTelcora::autoDeviceFollowsThisComputer()
{
    QFETCH(QString, computer);
    QFETCH(int, category);
    QFETCH(QString, deviceId);
    QFETCH(QString, profile);
    // Set before the start, because the store chooses its device while starting.
    XPlatform::setDeviceModel(computer);
    // Brevan is the mode that allows device matching; in sRGB the store would not be active.
    start(QStringLiteral("OS27Q1"), Brevan);
    VxAppleColorSync *store = telcora()->appleColorSync();

    QVERIFY(store->enabled());
    QVERIFY(store->active());
    QCOMPARE(int(store->deviceCategory()), category);
    QCOMPARE(store->deviceId(), deviceId);
    QCOMPARE(installed(), profile);
    const QVariantList macs = store->devices(VxAppleColorSync::DeviceMacBook);
    QVERIFY(!macs.isEmpty());
    const bool offersAuto = macs.first().toMap().value("id") == "AUTO";
    // The auto entry has to be present exactly when the computer is a MacBook in the table. If
    // offered, it stands first in the list.
    QCOMPARE(offersAuto, category == VxAppleColorSync::DeviceMacBook);
    if (offersAuto)
        QCOMPARE(macs.first().toMap().value("name").toString(), QStringLiteral("Auto (MacBook Pro (14-inch, 2021))"));
}

void TestTelcora::applyCategoryChoosesInOrder_data()
{
    QTest::addColumn<QString>("storedChoice"); // "deviceIdUnderCategory/DeviceIPad" left by an earlier run
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("expected");

    // A choice stored for the category wins over the comparison of profiles.
    QTest::newRow("stored choice") << QStringLiteral("A2696") << int(VxAppleColorSync::DeviceIPad)
                                   << QStringLiteral("A2696");
    // MacBookPro18,1 is the device at the start. Nothing is stored for the iPads, so the one that
    // shares its profile is taken.
    QTest::newRow("same profile as the current device")
        << QString() << int(VxAppleColorSync::DeviceIPad) << QStringLiteral("A2378");
    QTest::newRow("no device shares the profile: first row")
        << QString() << int(VxAppleColorSync::DeviceIPhone) << QStringLiteral("A2890");
    QTest::newRow("other devices") << QString() << int(VxAppleColorSync::DeviceOther) << QStringLiteral("Unknown");
}

void TestTelcora::applyCategoryChoosesInOrder()
{
    QFETCH(QString, storedChoice);
    QFETCH(int, category);
    QFETCH(QString, expected);
    // An empty choice is not stored at all, so those rows run without the key instead of with an
    // empty value.
    if (!storedChoice.isEmpty())
        m_fixture->storeModuleSetting<VxTelcora>("AppleColorSync/deviceIdUnderCategory/DeviceIPad", storedChoice);
    // The device in use before the change, whose profile the second step of the choice compares
    // with.
    m_fixture->storeModuleSetting<VxTelcora>("AppleColorSync/deviceId", QStringLiteral("MacBookPro18,1"));
    start(QStringLiteral("OS27Q1"), Brevan);
    VxAppleColorSync *store = telcora()->appleColorSync();

    store->applyCategory(VxAppleColorSync::Device(category));

    QCOMPARE(store->deviceId(), expected);
    QCOMPARE(int(store->deviceCategory()), category);
    // The chosen device is stored too, so the next start continues with it.
    QCOMPARE(m_fixture->storedModuleSetting("VxTelcora", "AppleColorSync/deviceId").toString(), expected);
}

void TestTelcora::switchingDeviceMatchingOffWhileActive()
{
    m_fixture->storeModuleSetting<VxTelcora>("AppleColorSync/deviceId", QStringLiteral("A2890"));
    // Stored as off, so that the check for state() further down shows a change.
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), false);
    start(QStringLiteral("OS27Q1"), Brevan);
    VxAppleColorSync *store = telcora()->appleColorSync();
    QVERIFY(store->active());
    QCOMPARE(installed(), QStringLiteral("OS27Q1/AppleColorSync/Super Retina XDR.icc"));
    VxPlatform::instance()->clearCalls();

    store->setState(false);

    QVERIFY(!store->active());
    // Telcora is on afterwards, although off was stored: with the store out of the way, the module
    // has the colour mode's profile to install.
    QVERIFY(telcora()->state());
    const QString monitor = VxPlatform::idOf(m_fixture->info());
    // The whole list is compared, so the order counts: first the model's general device profile,
    // then the colour mode's own one. The second has to be last, as it is the one that stays
    // installed.
    QCOMPARE(iccCalls(), (QStringList{"setIccProfile(" + monitor + ",OS27Q1/AppleColorSync/General.icc)",
                                      "setIccProfile(" + monitor + ",OS27Q1/OS27Q1.icm)"}));
}

void TestTelcora::pausedStoreInstallsNothing()
{
    LockHolder application;
    QVERIFY(application.start(lockPath()));
    // The store starts switched off, so that setState(true) below is a real change.
    m_fixture->storeModuleSetting<VxTelcora>("AppleColorSync/state", false);
    start(QStringLiteral("OS27Q1"), Brevan);
    // Gives the probe time to find the lock; the pause is checked before anything else is tried.
    m_fixture->advance(10000);
    QVERIFY(telcora()->paused());
    VxPlatform::instance()->clearCalls();

    telcora()->appleColorSync()->setState(true);
    telcora()->appleColorSync()->setDeviceId(QStringLiteral("A2377"));

    // The pause holds back the installation, not the setting: the store is active and has taken
    // the device, but the platform was not called.
    QVERIFY(telcora()->appleColorSync()->active());
    QVERIFY(iccCalls().isEmpty());
}

void TestTelcora::hostileDeviceRowsInstallNothing()
{
    // One SQL fragment goes in as the computer's model and another as the stored device. Both
    // reach lookups in the device table, the first built to match each row and the second to
    // delete the table.
    XPlatform::setDeviceModel(QStringLiteral("x' OR '1'='1"));
    m_fixture->storeModuleSetting<VxTelcora>("AppleColorSync/deviceId", QStringLiteral("'; DROP TABLE device; --"));
    start(QStringLiteral("OS27Q1"), Brevan);
    VxAppleColorSync *store = telcora()->appleColorSync();
    QCOMPARE(store->deviceId(), QStringLiteral("Unknown"));
    // The table still answers, so the stored text was not run.
    QVERIFY(!store->devices(VxAppleColorSync::DeviceIPad).isEmpty());

    // A row naming a file outside the model's device folder installs nothing.
    {
        // Opened by name on the connection the store uses, and closed again so the store finds it
        // as before.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("AppleColorSync"), false);
        QVERIFY(db.open());
        // From OS27Q1/AppleColorSync the two steps up lead to OS24F1/sRGB Profile.icc. That is
        // within the ICC folder but belongs to another model, so the limit has to be the model's
        // device folder.
        QSqlQuery(db).exec("UPDATE icc_mapping SET icc_profile = '../../OS24F1/sRGB Profile.icc' "
                           "WHERE model = 'OS27Q1' AND device_id = 'A2890'");
        db.close();
    }
    VxPlatform::instance()->clearCalls();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the model's device folder"));
    store->setDeviceId(QStringLiteral("A2890"));
    QVERIFY(iccCalls().isEmpty());
}

void TestTelcora::brokenTablesAnswerSafely()
{
    m_fixture->storeModuleSetting<VxTelcora>("AppleColorSync/deviceId", QStringLiteral("A2890"));
    start(QStringLiteral("OS27Q1"), Brevan);
    VxAppleColorSync *store = telcora()->appleColorSync();
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("AppleColorSync"), false);
        QVERIFY(db.open());
        // Both tables are dropped after a normal start, so the store works with a device already
        // chosen while its queries begin to fail.
        QVERIFY(QSqlQuery(db).exec("DROP TABLE icc_mapping"));
        QVERIFY(QSqlQuery(db).exec("DROP TABLE device"));
        db.close();
    }
    VxPlatform::instance()->clearCalls();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to query auto device"));
    // A failed query counts as "not supported", just as the failed device list below comes back
    // empty.
    QVERIFY(!store->isAutoSupported(VxAppleColorSync::DeviceIPhone));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to query devices"));
    QVERIFY(store->devices(VxAppleColorSync::DeviceIPhone).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to query device category"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fail to query icc profile"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing installed"));
    // One call logs three warnings: for the category, for the profile, and for the missing
    // installation that follows from them.
    store->setDeviceId(QStringLiteral("A2377"));
    // A failed lookup does not reset the category; it is still the one of A2890. That differs from
    // an id without a row, which gives DeviceOther in modelWithoutGeneralProfile().
    QCOMPARE(int(store->deviceCategory()), int(VxAppleColorSync::DeviceIPhone)); // stays as it was
    QVERIFY(iccCalls().isEmpty());
}

void TestTelcora::modelWithoutGeneralProfile()
{
    // OS34W1 ships no general row: this computer (not in the table) has nothing to install.
    m_fixture->setMonitor(QStringLiteral("OS34W1"), QStringLiteral("SN01"));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), true);
    // The pattern names the Unknown device, so it forbids the warning for the fallback chosen at
    // the start without catching the one expected for A9999 later.
    QTest::failOnWarning(QRegularExpression("nothing installed: OS34W1 Unknown"));
    start(QStringLiteral("OS34W1"), Brevan);
    VxAppleColorSync *store = telcora()->appleColorSync();
    QVERIFY(store->active());
    // The store is active and has settled on a device, yet nothing is installed, because this
    // model has no row for it.
    QCOMPARE(store->deviceId(), QStringLiteral("Unknown"));
    QVERIFY(installed().isEmpty());

    // The user's choice of a device the table does not know warns that nothing happened.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing installed: OS34W1 A9999"));
    store->setDeviceId(QStringLiteral("A9999"));
    QVERIFY(installed().isEmpty());
    QCOMPARE(int(store->deviceCategory()), int(VxAppleColorSync::DeviceOther));

    // A device with a row for this model works right after the two that had none, so the earlier
    // misses leave nothing behind.
    store->setDeviceId(QStringLiteral("A2890"));
    QCOMPARE(installed(), QStringLiteral("OS34W1/AppleColorSync/Super Retina XDR.icc"));
}

void TestTelcora::storeAndModuleTakeTurnsWithTheColorMode()
{
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxTelcora>(QStringLiteral("state"), true);
    start(QStringLiteral("OS27Q1"), Brevan);
    QVERIFY(telcora()->appleColorSync()->active());
    QCOMPARE(installed(), QStringLiteral("OS27Q1/AppleColorSync/General.icc"));
    // The general profile is installed by now; clearing the record makes the list below start with
    // the first mode change.
    VxPlatform::instance()->clearCalls();

    // Device matching is not allowed in sRGB, so the store becomes inactive and Telcora installs
    // the profile itself.
    setColorMode(QStringLiteral("sRGB")); // the store stands back: the mode's own profile at once
    QVERIFY(!telcora()->appleColorSync()->active());
    QCOMPARE(installed(), QStringLiteral("OS27Q1/sRGB Profile.icc"));

    setColorMode(QStringLiteral("Brevan")); // the store decides again; Telcora installs nothing itself
    QCOMPARE(installed(), QStringLiteral("OS27Q1/AppleColorSync/General.icc"));
    // Brevan's own profile is never installed while the store decides.
    const QString monitor = VxPlatform::idOf(m_fixture->info());
    // Seeing the right profile at the end would not be enough, as Brevan's own one could have been
    // installed for a moment before it. The record of calls rules that out.
    QVERIFY(!iccCalls().contains("setIccProfile(" + monitor + ",OS27Q1/OS27Q1.icm)"));
    QCOMPARE(iccCalls().last(), "setIccProfile(" + monitor + ",OS27Q1/AppleColorSync/General.icc)");
}

VISTREL_TEST_MAIN(TestTelcora)
#include "tst_telcora.moc"
