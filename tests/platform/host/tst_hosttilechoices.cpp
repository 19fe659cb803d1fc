// Which tiles the host's window shows: widgets a package hides by default stay hidden until the
// user shows them, and the user's choice is kept in the host's settings.

#include "HostTileChoices.h"

#include <QSettings>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

namespace {

const QString Package = QStringLiteral("FenwelPackage");
const QUrl DirectSearch(QStringLiteral("qrc:///FenwelPackage/qml/FenwelPackage/Widgets/VxDirectSearchWidget.qml"));
const QUrl Brightness(QStringLiteral("qrc:///FenwelPackage/qml/FenwelPackage/Widgets/VxBrightnessWidget.qml"));
const QUrl Volume(QStringLiteral("qrc:///FenwelPackage/qml/FenwelPackage/Widgets/VxVolumeWidget.qml"));
// The tiles the package has, as setHidden() is told. A URL outside this list is refused.
const QList<QUrl> Widgets{Brightness, Volume, DirectSearch};

} // namespace

// Each test, and each data row that opens a file, uses a settings file of its own in one temporary
// folder, so no stored choice leaks into another case.
class TestHostTileChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packageHidesByName_data();
    void packageHidesByName();
    void userChoiceOutlivesTheRun();
    void storedChoiceReplacesTheDefaults_data();
    void storedChoiceReplacesTheDefaults();
    void unknownTileChangesNothing();

private:
    QString settingsFile(const QString &name) const { return m_folder.filePath(name + QStringLiteral(".ini")); }

    QTemporaryDir m_folder;
};

void TestHostTileChoices::packageHidesByName_data()
{
    QTest::addColumn<QStringList>("defaultHidden");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("widget name") << QStringList{"VxDirectSearchWidget"} << true;
    QTest::newRow("file name") << QStringList{"VxDirectSearchWidget.qml"} << true;
    QTest::newRow("whole URL") << QStringList{DirectSearch.toString()} << true;
    QTest::newRow("another widget") << QStringList{"VxVolumeWidget"} << false;
    // The entry contains the tile's whole name, so a substring match in that direction would hide
    // the wrong tile.
    QTest::newRow("a longer name") << QStringList{"VxDirectSearchWidgetPlus"} << false;
    QTest::newRow("nothing hidden") << QStringList{} << false;
    QTest::newRow("empty entry") << QStringList{""} << false;
}

// Asks the same question twice: of the static rule, and of an object whose settings file was never
// written, where isHidden() has only the package's defaults to go by.
void TestHostTileChoices::packageHidesByName()
{
    QFETCH(QStringList, defaultHidden);
    QFETCH(bool, hidden);
    const HostTileChoices choices(settingsFile(QTest::currentDataTag()));
    QCOMPARE(HostTileChoices::hiddenByDefault(defaultHidden, DirectSearch), hidden);
    QCOMPARE(choices.isHidden(Package, defaultHidden, DirectSearch), hidden);
}

void TestHostTileChoices::userChoiceOutlivesTheRun()
{
    const QStringList defaults{"VxDirectSearchWidget"};
    const QString file = settingsFile("outlives");
    {
        HostTileChoices choices(file);
        QVERIFY(choices.setHidden(Package, defaults, Widgets, DirectSearch, false));
        QVERIFY(!choices.isHidden(Package, defaults, DirectSearch));
        // The return value tells whether anything changed, so repeating a choice gives false.
        QVERIFY(!choices.setHidden(Package, defaults, Widgets, DirectSearch, false)); // no change
        // This must build on the choice stored above. Starting again from the defaults would hide
        // Direct Search once more, which the checks on nextRun would catch.
        QVERIFY(choices.setHidden(Package, defaults, Widgets, Volume, true));
    }
    // The first object is gone by now, so this one can learn the choices only through the
    // settings.
    const HostTileChoices nextRun(file);
    QVERIFY(!nextRun.isHidden(Package, defaults, DirectSearch));
    QVERIFY(nextRun.isHidden(Package, defaults, Volume));
    QVERIFY(!nextRun.isHidden(Package, defaults, Brightness));
    QVERIFY(!nextRun.isHidden(QStringLiteral("OstraPackage"), {}, Volume)); // another package's tiles stay
}

void TestHostTileChoices::storedChoiceReplacesTheDefaults_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("directSearchHidden");
    QTest::addColumn<bool>("volumeHidden");
    // A stored empty value is a choice too: Direct Search is shown although the package hides it.
    QTest::newRow("every tile shown") << QVariant(QString()) << false << false;
    QTest::newRow("one name") << QVariant(QStringLiteral("VxVolumeWidget")) << false << true;
    // The blank before the second name must not keep it from matching.
    QTest::newRow("a list written by hand")
        << QVariant(QStringList{"VxVolumeWidget", " VxDirectSearchWidget"}) << true << true;
}

// Writes the value with plain QSettings instead of setHidden(), which also ties the class to this
// key and to the INI format.
void TestHostTileChoices::storedChoiceReplacesTheDefaults()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, directSearchHidden);
    QFETCH(bool, volumeHidden);
    // The row "one name" gets the file stored-one-name.ini.
    const QString file = settingsFile(QStringLiteral("stored-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    {
        // QSettings writes pending values when it is destroyed, so this block has to end before
        // the file is read.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("tiles/FenwelPackage/hidden"), stored);
    }
    const HostTileChoices choices(file);
    // The defaults passed here hide Direct Search in each row, so a false result shows that the
    // stored value replaces them and is not merged with them.
    QCOMPARE(choices.isHidden(Package, {"VxDirectSearchWidget"}, DirectSearch), directSearchHidden);
    QCOMPARE(choices.isHidden(Package, {"VxDirectSearchWidget"}, Volume), volumeHidden);
}

void TestHostTileChoices::unknownTileChangesNothing()
{
    const QString file = settingsFile("unknown");
    HostTileChoices choices(file);
    // Has to come before the call. The test also fails if the warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no tile"));
    QVERIFY(!choices.setHidden(Package, {"VxDirectSearchWidget"}, Widgets,
                               QUrl(QStringLiteral("qrc:///Elsewhere/VxNoSuchWidget.qml")), true));
    QVERIFY(choices.isHidden(Package, {"VxDirectSearchWidget"}, DirectSearch));
    // A refused choice must leave nothing behind, since a stored value would replace the package's
    // defaults in later runs.
    QVERIFY(!QFile::exists(file));
}

VISTREL_TEST_GUILESS_MAIN(TestHostTileChoices)
#include "tst_hosttilechoices.moc"
