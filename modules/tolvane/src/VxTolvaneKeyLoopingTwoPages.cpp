/*
 * Spreads the options of a large category over two 16-bit halves and joins them again on a sync.
 * Writing sorts the codes by half and sends two values with a pause between them. Reading packs
 * both register fields into 32 bits, so that the base class can match whole codes.
 */
#include "VxTolvaneKeyLoopingTwoPages.h"

#include <XClock.h>

namespace {

constexpr quint32 FirstPageTwoCode = 0x10000;

quint32 highestBit(quint32 value)
{
    quint32 bit = 0;
    // Each round takes the lowest set bit and clears it, so the last one taken is the highest: 0xA
    // gives 2, then 8. Zero skips the loop and yields 0.
    while (value) {
        bit = value & ~(value - 1);
        value &= value - 1;
    }
    return bit;
}

} // namespace

VxTolvaneKeyLoopingTwoPages::VxTolvaneKeyLoopingTwoPages(VxTolvane *owner)
    : VxTolvaneKeyLooping(owner)
{
}

bool VxTolvaneKeyLoopingTwoPages::isTwoPageCategory(const QString &category) const
{
    for (int code : codes(category)) {
        if (quint32(code) >= FirstPageTwoCode)
            return true;
    }
    return false;
}

quint32 VxTolvaneKeyLoopingTwoPages::getCategoryBit(const QString &category) const
{
    quint32 bits = 0;
    for (const QString &option : options(category)) {
        const quint32 code = quint32(optionVcpValue(category, option).value_or(0));
        // Page 2 codes move down so that both pages share the same 16 bits. The highest bit wins,
        // so an option bit must not lie above the category bit.
        bits |= code >= FirstPageTwoCode ? code >> 16 : code;
    }
    return highestBit(bits);
}

bool VxTolvaneKeyLoopingTwoPages::applyFunc(const QString &category, const QStringList &values)
{
    if (!isTwoPageCategory(category))
        return VxTolvaneKeyLooping::applyFunc(category, values);
    quint32 page1 = 0;
    quint32 page2 = 0;
    for (const QString &value : values) {
        const quint32 code = quint32(optionVcpValue(category, value).value_or(0));
        if (code >= FirstPageTwoCode)
            page2 |= code >> 16;
        else
            page1 |= code;
    }
    const quint32 categoryBit = getCategoryBit(category);
    // With options 0x4001 and 0x40020000 the category bit is 0x4000: page 1 goes out as 0x4001 and
    // page 2 as 0x6002. If page 1 fails, page 2 is not sent.
    if (!owner()->setVCP(VcpLooping, int(page1 | categoryBit)))
        return false;
    // Still on the model's queue: no other write reaches the monitor between the pages.
    XClock::instance()->sleepFor(PagePauseMs);
    return owner()->setVCP(VcpLooping, int(page2 | (categoryBit >> 1) | categoryBit));
}

void VxTolvaneKeyLoopingTwoPages::syncHwState(VxSyncTasks &tasks)
{
    int current = 0;
    int maximum = 0;
    if (!owner()->getVCP(VcpLooping, current, maximum))
        return;
    const quint32 page1 = quint32(current) & 0xFFFF;
    // Fields of 0x4001 and 0x6002 join to 0x60024001.
    const quint32 both = page1 | ((quint32(maximum) & 0xFFFF) << 16);
    for (const QString &category : categories()) {
        QStringList selection;
        if (isTwoPageCategory(category)) {
            const quint32 categoryBit = getCategoryBit(category);
            // Page 1 always carries the category bit, also when every option lies on page 2.
            const quint32 pageMarks = ((categoryBit | (categoryBit >> 1)) << 16) | categoryBit;
            // For 0x60024001 the option codes explain 0x40024001; the marks 0x60004000 supply the
            // missing 0x20000000, the page bit that no option has to carry.
            selection = optionsMakingUp(category, both, pageMarks);
        } else {
            // A one-page category is written to the current field alone; the maximum field may
            // still hold the page 2 of an earlier two-page assignment.
            selection = optionsMakingUp(category, page1, 0);
        }
        if (!selection.isEmpty()) {
            adoptMask(tasks, category, selection);
            return;
        }
    }
    if (both != 0)
        warnUnmatchedReading(both, "looping pages");
}

#include "moc_VxTolvaneKeyLoopingTwoPages.cpp"
