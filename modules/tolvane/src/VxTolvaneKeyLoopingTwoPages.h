#pragma once

#include "VxTolvaneKeyLooping.h"

/**
 * The looping key of a model whose options of one category need more than the 16 bits of one
 * register value. Such a category spreads its options over two pages of VCP 0x51: page 1 is
 * the register's current-value field, page 2 its maximum-value field. Codes of 0x10000 and
 * more belong to page 2, in their upper 16 bits. A write sends page 1, then page 2 with the bit
 * below the category bit set, which is how the monitor tells the pages apart.
 *
 * It is the Looping key to the pages and the settings: same key, name and table rows.
 */
class VxTolvaneKeyLoopingTwoPages : public VxTolvaneKeyLooping
{
    Q_OBJECT

public:
    /** How long the monitor needs between the two page writes, in ms (the queue waits meanwhile). */
    static constexpr int PagePauseMs = 100;

    explicit VxTolvaneKeyLoopingTwoPages(VxTolvane *owner);

    /** Reads both fields of VCP 0x51 and takes over the assignment they make up. */
    void syncHwState(VxSyncTasks &tasks) override;

    /** True when an option of `category` lies on page 2. */
    bool isTwoPageCategory(const QString &category) const;
    /** The category's own bit: the highest bit of its options' codes (page-2 codes by their page bits); 0 without codes. */
    quint32 getCategoryBit(const QString &category) const;

protected:
    /** One write for a one-page category; two, 100 ms apart on the queue, for a two-page one. */
    bool applyFunc(const QString &category, const QStringList &values) override;
};
