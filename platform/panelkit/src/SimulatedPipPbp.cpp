/*
 * Gives a simulated monitor extra windows by seeding its registers and hooking those that depend
 * on other state. A schema is first reduced to an offer of layouts, which the constructor turns
 * into allowed register values. From then on the monitor drives the object: a write to the select
 * register picks a window, and later reads and writes of the source register act on that window.
 * The source table, the selection and the failure flags share one mutex.
 */
#include "SimulatedPipPbp.h"

#include "SimulatedMonitor.h"

#include <QMutexLocker>
#include <QXmlStreamReader>

namespace {

constexpr quint8 VcpMainWindowInput = 0x60; // the input source register, which shows in the main window
constexpr int LastLayout = 8;
constexpr int MaxSizePosition = 0x0303;
constexpr int StartSizePosition = 0x0200; // small, upper left
constexpr int AudioMainWindow = 4;
constexpr int AudioSubWindow = 5;
constexpr int WindowKeys[] = {0x200, 0x400, 0x800};

// The match is exact and case-sensitive. 0 stands for an unknown type, which offerOf() drops.
int layoutOfType(QStringView type)
{
    if (type == QLatin1String("PIP"))
        return 1;
    if (type == QLatin1String("PBP"))
        return 2;
    if (type == QLatin1String("PBPx4"))
        return 5;
    if (type == QLatin1String("PBP 5:9"))
        return 6;
    if (type == QLatin1String("PBP 3:1"))
        return 7;
    if (type == QLatin1String("PBP 2:1"))
        return 8;
    return 0;
}

// Packs the position into the high byte and the size into the low one: position 3 with size 2
// gives 0x0302, the largest of the twelve values.
QList<int> sizePositionValues()
{
    QList<int> values;
    for (int position = 0; position <= 3; ++position) {
        for (int size = 0; size <= 2; ++size)
            values.append(size | (position << 8));
    }
    return values;
}

} // namespace

SimulatedPipPbp::Offer SimulatedPipPbp::offerOf(const QByteArray &extendedSchemaXml)
{
    Offer offer;
    QXmlStreamReader xml(extendedSchemaXml);
    // Malformed XML ends the loop as well, because atEnd() turns true on an error; what was
    // gathered up to there is still returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("Value")) != QLatin1String("on"))
            continue;
        const QStringView category = attributes.value(QLatin1String("Category"));
        if (category == QLatin1String("PIP PBP Lumetra")) {
            const int layout = layoutOfType(attributes.value(QLatin1String("Type")));
            if (layout && !offer.modes.contains(layout))
                offer.modes.append(layout);
        } else if (category == QLatin1String("PbpAudioSourceEnable")) {
            offer.audioSource = true;
        }
    }
    return offer;
}

SimulatedPipPbp::SimulatedPipPbp(SimulatedMonitor *monitor, const Offer &offer, const QList<int> &inputs)
    : m_monitor(monitor)
    , m_inputs(inputs)
{
    // Mode 0 stays allowed whatever the offer holds: layouts 1 and 2 give {0, 1, 2}, and an empty
    // offer leaves just 0.
    QList<int> modes{0};
    modes.append(offer.modes);
    m_monitor->setRegister(VcpMode, 0, LastLayout);
    m_monitor->setAllowedValues(VcpMode, modes);
    m_monitor->setRegister(VcpPipSizePosition, StartSizePosition, MaxSizePosition);
    m_monitor->setAllowedValues(VcpPipSizePosition, sizePositionValues());
    if (offer.audioSource) {
        m_monitor->setRegister(VcpAudioSource, AudioMainWindow, AudioSubWindow);
        m_monitor->setAllowedValues(VcpAudioSource, {AudioMainWindow, AudioSubWindow});
    }
    // The extra windows show the inputs after the main one.
    for (int index = 0; index < 3; ++index) {
        // The modulo wraps around: with three inputs the windows get those at 1, 2 and 0, and with
        // a single input they all show that one.
        const int code = m_inputs.isEmpty() ? 0 : m_inputs.at((index + 1) % m_inputs.size());
        m_sources.insert(WindowKeys[index], code);
    }
    // The hooks capture this, so they may only run while this object is alive.
    m_monitor->setWriteHook(VcpWindowSelect, [this](int value) { return selectWindow(value); });
    m_monitor->setReadHook(VcpWindowSource,
                           [this](int &current, int &maximum) { return readSelectedSource(current, maximum); });
    m_monitor->setWriteHook(VcpWindowSource, [this](int value) { return writeSelectedSource(value); });
    m_monitor->setWriteHook(VcpSwap, [this](int value) { return swap(value); });
}

int SimulatedPipPbp::windowKey(int window)
{
    // 0x100 is an alias: both values must reach the same table entry.
    return window == 0x100 ? SubWindow : window;
}

int SimulatedPipPbp::windowSource(int window) const
{
    QMutexLocker lock(&m_mutex);
    return m_sources.value(windowKey(window), 0);
}

void SimulatedPipPbp::setWindowSource(int window, int code)
{
    QMutexLocker lock(&m_mutex);
    // An unknown window is ignored, so the table gains no entry. The code itself is not checked
    // against the inputs, unlike in writeSelectedSource().
    if (m_sources.contains(windowKey(window)))
        m_sources.insert(windowKey(window), code);
}

int SimulatedPipPbp::selectedWindow() const
{
    QMutexLocker lock(&m_mutex);
    return m_selected;
}

void SimulatedPipPbp::setWindowReadFailing(int window, bool failing)
{
    QMutexLocker lock(&m_mutex);
    // Affects only reads through the register hook; windowSource() still returns the stored code.
    m_failingReads.insert(windowKey(window), failing);
}

bool SimulatedPipPbp::selectWindow(int value)
{
    QMutexLocker lock(&m_mutex);
    // A refused value leaves the earlier selection in place, while 0 clears it.
    if (value != 0 && !m_sources.contains(windowKey(value)))
        return false;
    m_selected = value == 0 ? 0 : windowKey(value);
    return true;
}

bool SimulatedPipPbp::readSelectedSource(int &current, int &maximum)
{
    QMutexLocker lock(&m_mutex);
    if (m_selected == 0 || m_failingReads.value(m_selected))
        return false;
    current = m_sources.value(m_selected);
    maximum = 0xFF;
    return true;
}

bool SimulatedPipPbp::writeSelectedSource(int code)
{
    QMutexLocker lock(&m_mutex);
    if (m_selected == 0 || !m_inputs.contains(code))
        return false;
    m_sources.insert(m_selected, code);
    return true;
}

// Exchanges the inputs of the main window and SubWindow: main 15 and sub 17 become main 17 and sub
// 15. Refused while the mode is 0.
bool SimulatedPipPbp::swap(int value)
{
    // Register reads take the monitor's lock: never while holding ours.
    if (value != 1 || m_monitor->value(VcpMode, 0) == 0)
        return false;
    const int mainInput = m_monitor->value(VcpMainWindowInput, 0);
    int subInput = 0;
    {
        QMutexLocker lock(&m_mutex);
        subInput = m_sources.value(SubWindow);
        m_sources.insert(SubWindow, mainInput);
    }
    // The inner block has already released the mutex here.
    m_monitor->setValue(VcpMainWindowInput, subInput);
    return true;
}
