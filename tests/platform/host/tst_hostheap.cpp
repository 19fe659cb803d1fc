// The host's heap at the start: grown once, on huge pages where the kernel gives them on request.

#include "HostHeap.h"

#include <QFile>
#include "TestProgram.h"
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <thread>

#include <cstdio>

#include <malloc.h>
#include <sys/mman.h>

class TestHostHeap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heapGrowsAheadOnHugePages();
};

namespace {

// The flags of the heap's mappings in /proc/self/smaps, one line each ("VmFlags: rd wr ...").
QList<QByteArray> heapFlags()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> flags;
    bool inHeap = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QByteArray firstWord = line.left(line.indexOf(' '));
        if (!firstWord.endsWith(':')) // "<start>-<end> rw-p ... [heap]": a mapping begins
            inHeap = line.endsWith("[heap]");
        else if (inHeap && firstWord == "VmFlags:")
            flags.append(line);
    }
    return flags;
}

// The resident size of the heap's mappings, in KiB.
qint64 heapResidentKib()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    qint64 kib = 0;
    bool inHeap = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QByteArray firstWord = line.left(line.indexOf(' '));
        if (!firstWord.endsWith(':'))
            inHeap = line.endsWith("[heap]");
        else if (inHeap && firstWord == "Rss:")
            kib += line.simplified().split(' ').value(1).toLongLong();
    }
    return kib;
}

// How many arenas glibc's allocator has: malloc_info() describes each as a <heap nr="...">.
int arenaCount()
{
    char *text = nullptr;
    std::size_t size = 0;
    FILE *stream = open_memstream(&text, &size);
    if (!stream)
        return 0;
    malloc_info(0, stream);
    std::fclose(stream);
    const int count = QByteArray(text, qsizetype(size)).count("<heap nr=");
    std::free(text);
    return count;
}

// Whether this kernel populates memory on request (MADV_POPULATE_WRITE, Linux 5.14).
bool kernelPopulates()
{
    constexpr std::size_t length = 4096;
    void *page = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return false;
    const bool populates = madvise(page, length, 23 /* MADV_POPULATE_WRITE */) == 0;
    munmap(page, length);
    return populates;
}

} // namespace

void TestHostHeap::heapGrowsAheadOnHugePages()
{
    if (!HostHeap::glibcAllocates()) {
        QVERIFY(!HostHeap::reserveOnHugePages()); // another allocator: the heap stays as it is
        QSKIP("glibc's allocator does not serve this process (a sanitizer's does)");
    }
    if (!HostHeap::hugePagesOnRequest()) {
        QVERIFY(!HostHeap::reserveOnHugePages());
        QSKIP("this kernel gives no huge pages on request");
    }
    const int arenasBefore = arenaCount();
    const qint64 residentBefore = heapResidentKib();
    QVERIFY(HostHeap::reserveOnHugePages(16 << 20));
    const QList<QByteArray> flags = heapFlags();
    const bool advised = std::any_of(flags.cbegin(), flags.cend(),
                                     [](const QByteArray &line) { return line.split(' ').contains("hg"); });
    QVERIFY2(advised, flags.join('\n').constData());
    // A worker backs the start of the reserve before anything is written there. (Without a
    // 2 MiB boundary in the first megabytes of the reserve, a few pages less.)
    if (kernelPopulates())
        QTRY_VERIFY_WITH_TIMEOUT(heapResidentKib() - residentBefore >= 12 * 1024, 5000);

    // A thread started afterwards allocates from an arena there is, not from one of its own.
    std::thread([] { std::free(std::malloc(1024)); }).join();
    QCOMPARE(arenaCount(), arenasBefore);

    // The heap serves as before, across the reserve and beyond it.
    std::vector<char *> blocks;
    for (int i = 0; i < 4096; ++i) {
        blocks.push_back(static_cast<char *>(std::malloc(8 * 1024)));
        QVERIFY(blocks.back());
        std::memset(blocks.back(), i & 0xff, 8 * 1024);
    }
    for (int i = 0; i < 4096; ++i)
        QCOMPARE(blocks[i][8 * 1024 - 1], char(i & 0xff));
    for (char *block : blocks)
        std::free(block);
}

VISTREL_TEST_GUILESS_MAIN(TestHostHeap)
#include "tst_hostheap.moc"
