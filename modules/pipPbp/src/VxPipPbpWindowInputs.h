#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class VxInputSource;

/**
 * The inputs of the extra PiP and PbP windows on the bus: which inputs a window may show, and
 * a window's input written or read by the input-source module's names. The monitor addresses a
 * window by selecting it first (VCP 0xA5), then writes or reads its input (0x7E). The registers
 * go through the callbacks, so that the module counts every write of its own. Queue thread.
 */
class VxPipPbpWindowInputs
{
public:
    using RegisterWrite = std::function<bool(quint8 code, int value)>;
    using RegisterRead = std::function<bool(quint8 code, int &value)>;

    /** `inputSource` (not owned) may be null: then no input can be set or read. */
    VxPipPbpWindowInputs(VxInputSource *inputSource, RegisterWrite write, RegisterRead read);

    /** An input this monitor lists and can be addressed by code; any thread. */
    bool isUsableInput(const QString &name) const;
    /** Selects `window` (a VxPipPbp::WindowSelect); the sub window of two-window layouts is the second. */
    bool selectWindow(int window);
    /** Selects `window` and writes its input. */
    bool writeWindowSource(int window, const QString &name);
    /** Reads the input of the window selected last; `window` names it in warnings. */
    QString readSelectedWindowSource(int window, bool *ok);

private:
    VxInputSource *const m_inputSource;
    const RegisterWrite m_write;
    const RegisterRead m_read;
};
