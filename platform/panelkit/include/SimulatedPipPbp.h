#pragma once

#include "PanelkitExport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

class SimulatedMonitor;

/**
 * The picture-in-picture and picture-by-picture function of a simulated monitor, as its
 * firmware answers the bus:
 * - VCP 0x7D: 0 (off) or one of the offered layouts (1 PiP, 2 PbP, 5 PbP x4, 6 5:9, 7 3:1, 8 2:1);
 * - VCP 0xA5: a write-only latch choosing the window that the next 0x7E access addresses
 *   (0x200 the sub window, which is also the second window of the four-window layout, 0x400 the
 *   third, 0x800 the fourth; 0x100 names the sub window too, 0 deselects);
 * - VCP 0x7E: the input code the selected window shows; without a selected window it fails;
 * - VCP 0x80: PiP size in bits 0 to 7 (0 to 2), corner in bits 8 to 15 (0 to 3);
 * - VCP 0xF5: the PbP audio source, 4 (main window) or 5 (sub window), where the model offers it;
 * - VCP 0x7F: writing 1 while the function is on swaps the main input (0x60) with the sub
 *   window's; while it is off the monitor refuses it.
 * The registers 0x7D, 0x80 and 0xF5 live in the monitor's register file, so the on-screen menu is
 * played with SimulatedMonitor::setValue(); the window inputs are changed here.
 */
class PANELKIT_EXPORT SimulatedPipPbp
{
public:
    static constexpr quint8 VcpMode = 0x7D;
    static constexpr quint8 VcpWindowSelect = 0xA5;
    static constexpr quint8 VcpWindowSource = 0x7E;
    static constexpr quint8 VcpSwap = 0x7F;
    static constexpr quint8 VcpPipSizePosition = 0x80;
    static constexpr quint8 VcpAudioSource = 0xF5;
    static constexpr int SubWindow = 0x200;

    /** What an extended schema offers: the layout values it switches on, and the audio choice. */
    struct Offer
    {
        QList<int> modes;
        bool audioSource = false;
        bool isEmpty() const { return modes.isEmpty(); }
    };
    static Offer offerOf(const QByteArray &extendedSchemaXml);

    /**
     * Gives `monitor` the registers and hooks of `offer`; the extra windows start on the
     * monitor's inputs `inputs` after the first (the main one), repeating when there are fewer.
     */
    SimulatedPipPbp(SimulatedMonitor *monitor, const Offer &offer, const QList<int> &inputs);

    /** The input code window `window` (0x200, 0x400, 0x800; 0x100 is 0x200) shows. */
    int windowSource(int window) const;
    /** The on-screen menu puts input `code` in window `window`. */
    void setWindowSource(int window, int code);
    /** The window the last 0xA5 write chose; 0 when none. */
    int selectedWindow() const;
    /** Makes every 0x7E read of `window` fail (true) or answer again. */
    void setWindowReadFailing(int window, bool failing);

private:
    static int windowKey(int window);
    bool selectWindow(int value);
    bool readSelectedSource(int &current, int &maximum);
    bool writeSelectedSource(int code);
    bool swap(int value);

    SimulatedMonitor *const m_monitor; // owns this object
    QList<int> m_inputs;               // codes a window may show
    mutable QMutex m_mutex;
    int m_selected = 0;
    QHash<int, int> m_sources; // window -> input code
    QHash<int, bool> m_failingReads;
};
