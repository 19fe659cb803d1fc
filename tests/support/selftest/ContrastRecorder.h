#pragma once

#include <VxModelModuleInterface.h>

#include <QMutex>
#include <QStringList>

#include <atomic>

/**
 * A module that keeps the monitor's contrast (VCP 0x12) as a package module would: it loads the
 * stored value, writes it back at start-up, and adopts the monitor's value when it syncs. It
 * notes which start-up operations ran, in order, and on which thread.
 */
class ContrastRecorder : public VxModelModuleInterface
{
    Q_OBJECT

public:
    static constexpr quint8 VcpContrast = 0x12;

    explicit ContrastRecorder(VxMonitorModel *model);

    /** The operations the model called, oldest first ("loadSettings", "applyValues@queue", ...). */
    QStringList calls() const;
    /** The contrast the module holds; -1 until loaded or read. */
    int contrast() const { return m_contrast; }

    void loadSettings() override;
    void applyValues() override;
    void syncAtBeginning() override;

private:
    void note(const QString &operation);

    mutable QMutex m_callsMutex;
    QStringList m_calls;
    std::atomic<int> m_contrast{-1};
};
