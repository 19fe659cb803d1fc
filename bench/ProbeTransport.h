#pragma once

#include <DdcTransport.h>

#include <functional>
#include <memory>

/**
 * A monitor's bus as its model sees it, with a look at every transaction as it goes to the bus:
 * benchmarks put it between a model and its simulated monitor to act at an exact point of a
 * round (the user posts a write while the k-th transaction is on the bus) and to time what follows.
 */
class ProbeTransport final : public DdcTransport
{
public:
    /** Called on the calling (queue) thread before the transaction starts. */
    using Probe = std::function<void(quint8 code, bool write)>;

    explicit ProbeTransport(std::shared_ptr<DdcTransport> bus);

    /** Installs `probe`, or removes it with an empty one; only while the model's queue is idle. */
    void setProbe(Probe probe);

    bool getVCP(quint8 code, int &current, int &maximum) override;
    bool setVCP(quint8 code, int value) override;

private:
    const std::shared_ptr<DdcTransport> m_bus;
    Probe m_probe;
};
