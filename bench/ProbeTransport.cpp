/*
 * A probe, when installed, runs to its end before the read or write is passed on, so its time
 * delays the transaction; the bus's result returns unchanged.
 */
#include "ProbeTransport.h"

#include <utility>

ProbeTransport::ProbeTransport(std::shared_ptr<DdcTransport> bus)
    : m_bus(std::move(bus))
{
}

void ProbeTransport::setProbe(Probe probe)
{
    m_probe = std::move(probe);
}

bool ProbeTransport::getVCP(quint8 code, int &current, int &maximum)
{
    if (m_probe)
        m_probe(code, false);
    return m_bus->getVCP(code, current, maximum);
}

bool ProbeTransport::setVCP(quint8 code, int value)
{
    if (m_probe)
        m_probe(code, true);
    return m_bus->setVCP(code, value);
}
