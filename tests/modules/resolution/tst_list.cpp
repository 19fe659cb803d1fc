// The resolution list's pure steps: the text form, filtering and de-duplicating the platform's
// modes, the sort and the thinning for DDC/CI monitors.

#include <VxResolution.h>
#include <VxResolutionInfo.h>

#include "TestProgram.h"
#include <QtTest>

#include <memory>

namespace {

// A plain value copy of a mode. The tables compare these instead of VxResolutionInfo pointers,
// which would compare by address and say nothing about the content.
struct ModeDescription
{
    QSize size;
    // The defaults let a test write a size alone, as the sort and thinning tests do, and still get
    // a complete 60 Hz standard mode.
    int frequency = 60;
    bool hidpi = false;
};

bool operator==(const ModeDescription &a, const ModeDescription &b)
{
    return a.size == b.size && a.frequency == b.frequency && a.hidpi == b.hidpi;
}

// The modes are created with new and have no owner, so each test must delete them, or cleanup()
// finds them still alive.
QList<VxResolutionInfo *> makeModes(const QList<ModeDescription> &descriptions)
{
    QList<VxResolutionInfo *> modes;
    for (const ModeDescription &description : descriptions)
        modes.append(new VxResolutionInfo(description.size, description.frequency, description.hidpi));
    return modes;
}

QList<ModeDescription> descriptionsOf(const QList<VxResolutionInfo *> &modes)
{
    QList<ModeDescription> descriptions;
    for (const VxResolutionInfo *mode : modes)
        descriptions.append({mode->size(), mode->frequency(), mode->hidpiSupport()});
    return descriptions;
}

QList<QSize> sizesOf(const QList<VxResolutionInfo *> &modes)
{
    QList<QSize> sizes;
    for (const VxResolutionInfo *mode : modes)
        sizes.append(mode->size());
    return sizes;
}

// Each step adds 128x72, which is itself 16:9, so the ratio stays exact: index 1 gives 1408x792,
// index 10 gives 2560x1440.
QList<QSize> sixteenByNine(int count)
{
    // Distinct 16:9 sizes from 1280x720 up, ascending.
    QList<QSize> sizes;
    for (int i = 0; i < count; ++i)
        sizes.append(QSize(1280 + 16 * 8 * i, 720 + 9 * 8 * i));
    return sizes;
}

} // namespace

// Needed to carry QList<ModeDescription> through the data tables as a column type. It has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ModeDescription)

namespace QTest {
// Makes a failed comparison print a mode such as "2560x1440@60 HiDPI". Qt Test releases the
// returned text with delete[], hence the qstrdup copy.
template<>
char *toString(const ModeDescription &description)
{
    return qstrdup(QStringLiteral("%1x%2@%3%4")
                       .arg(description.size.width())
                       .arg(description.size.height())
                       .arg(description.frequency)
                       .arg(description.hidpi ? QStringLiteral(" HiDPI") : QString())
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestResolutionList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row, so a mode left alive is
    // reported against the row that leaked it.
    void cleanup() { QCOMPARE(VxResolutionInfo::liveInstances(), 0); }

    void readsTheTextForm_data();
    void readsTheTextForm();
    void writesTheTextForm();
    void filtersAndDeduplicates_data();
    void filtersAndDeduplicates();
    void sortsByPixelCountThenWidth();
    void thinsDdcLists_data();
    void thinsDdcLists();
};

void TestResolutionList::readsTheTextForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");

    QTest::newRow("plain") << "1920x1080" << QSize(1920, 1080);
    QTest::newRow("blanks at both ends") << "  2560x1440 \t" << QSize(2560, 1440);
    // An unreadable number turns only its own half into 0. A wrong number of parts instead gives
    // the invalid size -1x-1, as the next rows show.
    QTest::newRow("blank inside a number") << "19 20x1080" << QSize(0, 1080);
    QTest::newRow("capital X is no separator") << "1920X1080" << QSize(-1, -1);
    QTest::newRow("three parts") << "1x2x3" << QSize(-1, -1);
    QTest::newRow("one part") << "1920" << QSize(-1, -1);
    QTest::newRow("empty text") << "" << QSize(-1, -1);
    QTest::newRow("empty parts read as 0") << "x" << QSize(0, 0);
    QTest::newRow("non-numeric width") << "abcx1080" << QSize(0, 1080);
    // The x is taken as the separator, leaving the parts "0" and "10".
    QTest::newRow("hexadecimal is no decimal") << "0x10" << QSize(0, 10);
    QTest::newRow("width overflows 32 bits") << "4294967296x1080" << QSize(0, 1080);
    // Cut down to 32 bits this height would be 1215752191, so the expected 0 shows that overflow
    // is rejected, not wrapped.
    QTest::newRow("height overflows 32 bits") << "1920x99999999999" << QSize(1920, 0);
    QTest::newRow("largest 32-bit value") << "2147483647x1" << QSize(2147483647, 1);
}

void TestResolutionList::readsTheTextForm()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QCOMPARE(VxResolution::fromString(text), size);
}

void TestResolutionList::writesTheTextForm()
{
    QCOMPARE(VxResolution::toString(QSize(1920, 1080)), QStringLiteral("1920x1080"));
    QCOMPARE(VxResolution::toString(QSize(-1, -1)), QStringLiteral("-1x-1"));
    QCOMPARE(VxResolution::fromString(VxResolution::toString(QSize(3008, 1692))), QSize(3008, 1692));
}

void TestResolutionList::filtersAndDeduplicates_data()
{
    QTest::addColumn<QList<ModeDescription>>("modes");
    QTest::addColumn<int>("refreshRate");
    QTest::addColumn<QList<ModeDescription>>("kept");

    const ModeDescription qhdHidpi{QSize(2560, 1440), 60, true};
    const ModeDescription qhd{QSize(2560, 1440), 60, false};
    const ModeDescription fhd{QSize(1920, 1080), 60, false};
    const ModeDescription fhd75{QSize(1920, 1080), 75, false};
    const ModeDescription hd75{QSize(1280, 720), 75, false};
    const ModeDescription fhd50Hidpi{QSize(1920, 1080), 50, true};

    QTest::newRow("HiDPI first wins") << QList<ModeDescription>{qhdHidpi, fhd, qhd} << 60
                                      << QList<ModeDescription>{qhdHidpi, fhd};
    // The HiDPI mode takes over index 0 instead of being appended, so the result keeps the order
    // in which sizes first appeared.
    QTest::newRow("HiDPI second takes the first one's place")
        << QList<ModeDescription>{qhd, fhd, qhdHidpi} << 60 << QList<ModeDescription>{qhdHidpi, fhd};
    QTest::newRow("first of two standard modes wins")
        << QList<ModeDescription>{fhd, ModeDescription{QSize(1920, 1080), 50, false}} << 60
        << QList<ModeDescription>{fhd};
    QTest::newRow("faster than the monitor is dropped")
        << QList<ModeDescription>{fhd75, hd75, qhd} << 60 << QList<ModeDescription>{qhd};
    QTest::newRow("rate 0 drops nothing for its rate")
        << QList<ModeDescription>{fhd75, hd75, qhd} << 0 << QList<ModeDescription>{fhd75, hd75, qhd};
    // The rate check has to come before the HiDPI preference. Otherwise the 75 Hz mode would push
    // out the 60 Hz one and then be dropped itself, and 1920x1080 would vanish from the list.
    QTest::newRow("dropped fast HiDPI does not displace")
        << QList<ModeDescription>{fhd, ModeDescription{QSize(1920, 1080), 75, true}} << 60
        << QList<ModeDescription>{fhd};
    // HiDPI outranks refresh rate: the 50 Hz mode displaces the 75 Hz one of the same size.
    QTest::newRow("slower HiDPI replaces")
        << QList<ModeDescription>{fhd75, fhd50Hidpi} << 0 << QList<ModeDescription>{fhd50Hidpi};
    QTest::newRow("nothing offered") << QList<ModeDescription>{} << 60 << QList<ModeDescription>{};
}

void TestResolutionList::filtersAndDeduplicates()
{
    QFETCH(QList<ModeDescription>, modes);
    QFETCH(int, refreshRate);
    QFETCH(QList<ModeDescription>, kept);

    const QList<VxResolutionInfo *> given = makeModes(modes);
    QList<VxResolutionInfo *> dropped;
    const QList<VxResolutionInfo *> result = VxResolution::filterAndDedup(given, dropped, refreshRate);

    QCOMPARE(descriptionsOf(result), kept);
    // Every mode lands in exactly one of the two lists, so the caller can delete all of them.
    QCOMPARE(result.size() + dropped.size(), given.size());
    // On two bools, != is an exclusive or: it fails when a mode is in both lists, which would be
    // deleted twice, and when it is in neither, which would leak.
    for (VxResolutionInfo *mode : given)
        QVERIFY(result.contains(mode) != dropped.contains(mode));
    qDeleteAll(result);
    qDeleteAll(dropped);
}

void TestResolutionList::sortsByPixelCountThenWidth()
{
    // 1600x900 and 1440x1000 have the same pixel count; the narrower one comes first every time.
    QList<VxResolutionInfo *> list =
        makeModes({{QSize(50000, 50000)}, {QSize(1600, 900)}, {QSize(1280, 720)}, {QSize(1440, 1000)}});
    // 50000 x 50000 is 2500000000 pixels. A signed 32-bit product would wrap to -1794967296 and
    // put the largest mode first.
    VxResolution::sortByPixelCount(list);
    // 50000 x 50000 overflows 32 bits: it must still sort last.
    QCOMPARE(sizesOf(list), (QList<QSize>{QSize(1280, 720), QSize(1440, 1000), QSize(1600, 900), QSize(50000, 50000)}));
    qDeleteAll(list);
}

void TestResolutionList::thinsDdcLists_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<QSize>>("kept");

    // 1024x576 is exactly 16:9, so only the size floor removes it. 1366x768 is above the floor but
    // slightly off the ratio: 1366 * 9 is 12294, 768 * 16 is 12288.
    QTest::newRow("other ratio and below 1280x720 go")
        << QList<QSize>{QSize(1024, 576), QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}
        << QList<QSize>{QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)};
    // 1024x768 is taller than 720 but narrower than 1280, so enough height alone does not keep a
    // mode.
    QTest::newRow("largest below the floor empties the list")
        << QList<QSize>{QSize(800, 600), QSize(1024, 768)} << QList<QSize>{};
    const QList<QSize> ten = sixteenByNine(10);
    QTest::newRow("ten stay ten") << ten << ten;
    const QList<QSize> eleven = sixteenByNine(11);
    // Indexes 0 to 8 plus the last, 10, make ten entries; only index 9, 2432x1368, falls out.
    QList<QSize> elevenPicked = eleven.mid(0, 9);
    elevenPicked.append(eleven.last());
    QTest::newRow("eleven: step 1, the last kept") << eleven << elevenPicked;
    const QList<QSize> many = sixteenByNine(25);
    QList<QSize> manyPicked;
    // Indexes 0, 2, up to 16 give nine entries and index 24 is the tenth. Indexes 18, 20 and 22
    // are passed over so that the largest size still fits.
    for (int i = 0; i <= 16; i += 2)
        manyPicked.append(many.at(i));
    manyPicked.append(many.last());
    QTest::newRow("twenty-five: every second, then the last") << many << manyPicked;
    QTest::newRow("empty") << QList<QSize>{} << QList<QSize>{};
}

void TestResolutionList::thinsDdcLists()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<QSize>, kept);

    QList<ModeDescription> descriptions;
    for (const QSize &size : sizes)
        descriptions.append({size});
    QList<VxResolutionInfo *> list = makeModes(descriptions);
    // Works on the list in place and deletes what it removes, unlike filterAndDedup, which hands
    // the dropped modes back to the caller. Only the survivors are left to delete below.
    VxResolution::limitResolutionCount(list, VxResolution::MaximumListLength);

    QCOMPARE(sizesOf(list), kept);
    // What was thinned away is deleted, not leaked.
    QCOMPARE(VxResolutionInfo::liveInstances(), int(kept.size()));
    qDeleteAll(list);
}

VISTREL_TEST_GUILESS_MAIN(TestResolutionList)
#include "tst_list.moc"
