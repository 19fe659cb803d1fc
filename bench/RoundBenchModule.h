#pragma once

#include <VxModelModuleInterface.h>

#include <QHash>
#include <QList>

#include <atomic>
#include <cstdint>

/**
 * A feature module as small as a real one gets: its periodic sync reads a few VCP codes, one
 * sync task per code, and hands a value over to the GUI thread only when the monitor changed
 * it; its control writes the first code from the front of the queue, as a slider does.
 * Several of them on one monitor make a periodic round of a realistic length.
 */
class RoundBenchModule : public VxModelModuleInterface
{
    Q_OBJECT

public:
    /** What the modules of one monitor did on the bus; shared by them, read by the benchmark. */
    struct Progress
    {
        std::atomic<int> readsStarted{0};           // sync reads that went to the bus (or are on it)
        std::atomic<int> readsFinished{0};          // sync reads the bus answered
        std::atomic<std::int64_t> writeStartNs{-1}; // steady clock when the newest control write went to the bus
        std::atomic<int> readsFinishedAtWrite{-1};  // readsFinished at that moment
    };

    /** A module syncing `codes` (the first one is its control); `progress` outlives the module. */
    RoundBenchModule(VxMonitorModel *model, const QList<quint8> &codes, Progress *progress);

    /** The value the module holds for `code`: the last one read or written; -1 before any. */
    int value(quint8 code) const { return m_values.value(code, -1); }

    /**
     * The user moves the module's control to `level`: written to the first code from the front
     * of the monitor's queue (a newer move replaces a waiting one) and kept once the monitor took it.
     */
    void setLevel(int level);

    /** One sync task per code; a read that finds the held value changes nothing. */
    VxSyncTasks *syncPeriodically() override;

private:
    void readCode(quint8 code, int held);
    void writeLevel(int level);
    void keep(quint8 code, int value);

    const QList<quint8> m_codes;
    Progress *const m_progress;
    QHash<quint8, int> m_values; // GUI thread only: tasks see the value held when their list was built
};
