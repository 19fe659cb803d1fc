#pragma once

#include "VxSharedExport.h"
#include "VxUsageEvent.h"

#include <QList>
#include <QObject>

/**
 * The usage-event vocabulary (action numbers and trigger sources) and the place usage
 * events go. This stand-in writes every event to the log and keeps the most recent
 * ones in a process-wide recorder that tests read.
 *
 * The enumerator names are also the names QML uses (`VxDataCollection.SOURCE_USER`,
 * `VxDataCollection.ACT_VOLUME`).
 */
class VXSHARED_EXPORT VxDataCollection
{
    Q_GADGET

public:
    /** Why a change happened. */
    enum Source {
        SOURCE_USER = 0,            ///< the user changed it
        SOURCE_SYNC = 1,            ///< the periodic sync read a change from the monitor
        SOURCE_EXIT = 2,            ///< reported as the application quits
        SOURCE_RESTORE = 3,         ///< stored values restored at start
        SOURCE_OTHER_FUNCTION = 4,  ///< another function (focus action, scenario) drove it
        SOURCE_FIRST_CONNECTION = 5 ///< first connection of this monitor with this package version
    };
    Q_ENUM(Source)

    /** The feature an event belongs to. */
    enum Action {
        ACT_TANDRI = 4,
        ACT_PARTITION = 5,
        ACT_AUTO_PIVOT = 6,
        ACT_PRINT_ASSIST = 7,
        ACT_PIP_PBP = 8,
        ACT_AUDIO_OUTPUT = 9,
        ACT_INPUT_SOURCE = 11,
        ACT_LOW_BLUE_LIGHT = 15,
        ACT_SHORTCUTS = 17,
        ACT_RESOLUTION = 21,
        ACT_FOCUS_SYNC = 22,
        ACT_SOFTWARE_DIMMING = 24,
        ACT_COLOR_WEAKNESS = 25,
        ACT_APPLICATION_MODE = 27,
        ACT_TANDRI_PLUS = 32,
        ACT_ICC_PROFILE = 33,
        ACT_TELCORA = 34,
        ACT_BRIGHTNESS = 35,
        ACT_HIDPI = 36,
        ACT_VOLUME = 37,
        ACT_AUDIO_MODE = 38,
        ACT_LUMETRA_PLUS = 39,
        ACT_LOW_BLUE_LIGHT_PLUS = 40,
        ACT_CIRCADIAN = 41,
        ACT_FOCUS_TIMER = 46,
        ACT_POWER_LED_INDICATOR = 47,
        ACT_INPUT_AUTO_SWITCH = 48,
        ACT_QUICK_INPUT_AUTO_SCAN = 49,
        ACT_ALWAYS_ON_POWER_CHARGING = 50,
        ACT_SCENARIO_STATISTICS = 51,
        ACT_DIRECT_SEARCH = 52,
        ACT_HDR = 53
    };
    Q_ENUM(Action)

    /** Logs `event` and keeps it in the recorder (thread-safe). */
    static void report(const VxUsageEvent &event);

    /** The recorded events, oldest first (at most the newest 10 000). */
    static QList<VxUsageEvent> recordedEvents();
    /** Forgets every recorded event. */
    static void clearRecordedEvents();
};
