/*
 * Translates between input names and register codes for one extra window at a time. Writing
 * selects its window itself, whereas reading relies on an earlier selectWindow() call, since the
 * object does not remember which window is selected. Failures come back as false, or through `ok`.
 */
#include "VxPipPbpWindowInputs.h"

#include "VxPipPbp.h"

#include <VxInputSource.h>

#include <QDebug>
#include <QMetaEnum>

namespace {

constexpr quint8 WindowSelectCode = 0xA5;
constexpr quint8 WindowSourceCode = 0x7E;
// The monitor addresses the sub window of the two-window layouts as its second window.
constexpr int SubWindowSelectValue = VxPipPbp::WindowSelectPBP2;

QString windowText(int window)
{
    // valueToKey() gives null for a number outside the enumeration, so 0x300 is logged as "768".
    const char *key = QMetaEnum::fromType<VxPipPbp::WindowSelect>().valueToKey(window);
    return key ? QString::fromLatin1(key) : QString::number(window);
}

} // namespace

VxPipPbpWindowInputs::VxPipPbpWindowInputs(VxInputSource *inputSource, RegisterWrite write, RegisterRead read)
    : m_inputSource(inputSource)
    , m_write(std::move(write))
    , m_read(std::move(read))
{
}

bool VxPipPbpWindowInputs::isUsableInput(const QString &name) const
{
    // A name the monitor does not list would go out as input code 0, which shows nothing.
    return m_inputSource && m_inputSource->isListed(name) && VxInputSource::getSourceVCP(name) != 0;
}

bool VxPipPbpWindowInputs::selectWindow(int window)
{
    // WindowSelectPIPPBP (0x100) goes out as 0x200, the same value as PBP2; 0x400 and 0x800 pass
    // unchanged.
    const int latch = window == VxPipPbp::WindowSelectPIPPBP ? SubWindowSelectValue : window;
    if (m_write(WindowSelectCode, latch))
        return true;
    qWarning() << "[VxPipPbp] the monitor refused the window select" << windowText(window);
    return false;
}

bool VxPipPbpWindowInputs::writeWindowSource(int window, const QString &name)
{
    // Without a successful select, the input could land on whichever window was addressed before.
    if (!selectWindow(window))
        return false;
    // The name is not checked here, so callers need isUsableInput() first.
    if (m_write(WindowSourceCode, VxInputSource::getSourceVCP(name)))
        return true;
    qWarning() << "[VxPipPbp] the monitor refused input" << name << "for window" << windowText(window);
    return false;
}

QString VxPipPbpWindowInputs::readSelectedWindowSource(int window, bool *ok)
{
    *ok = false;
    int code = 0;
    if (!m_read(WindowSourceCode, code))
        return {};
    // A null input source yields an empty name and so ends like an unknown code, with `ok` false.
    const QString name = m_inputSource ? m_inputSource->getSourceFromVCPCode(code) : QString();
    if (name.isEmpty()) {
        qWarning() << "[VxPipPbp] window" << windowText(window) << "reports input code" << code
                   << "that no listed input carries; keeping its input";
        return {};
    }
    *ok = true;
    return name;
}
