#pragma once

#include <VxModelModuleInterface.h>
#include <XClock.h>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QThread>
#include <QVariant>

/** One value a focus or restore action wrote: which property, what, when (clock ms) and whether on the GUI thread. */
struct ActionWrite
{
    QString property;
    QVariant value;
    qint64 atMs = 0;
    bool onGuiThread = false;
};

/** Every write of the modules below, in order; the tests clear it. */
inline QList<ActionWrite> &actionWrites()
{
    static QList<ActionWrite> writes;
    return writes;
}

inline void recordWrite(const QString &property, const QVariant &value)
{
    actionWrites().append({property, value, XClock::now(), QThread::currentThread() == qApp->thread()});
}

// Small stand-ins of the modules Mirovel drives, each declaring its focus-action title; they
// keep their values and record what actions write.

class LumetraTitleModule : public VxModelModuleInterface
{
    Q_OBJECT
    Q_CLASSINFO("VxActionTitle", "8")
    Q_PROPERTY(bool state READ state WRITE setState)

public:
    using VxModelModuleInterface::VxModelModuleInterface;
    bool state() const { return m_state; }
    void setState(bool state)
    {
        recordWrite(QStringLiteral("state"), state);
        m_state = state;
    }

private:
    bool m_state = false;
};

class LowBlueLightTitleModule : public VxModelModuleInterface
{
    Q_OBJECT
    Q_CLASSINFO("VxActionTitle", "9")
    Q_PROPERTY(int level READ level WRITE setLevel)
    Q_PROPERTY(bool circadianState READ circadianState WRITE setCircadianState)

public:
    using VxModelModuleInterface::VxModelModuleInterface;
    int level() const { return m_level; }
    void setLevel(int level)
    {
        recordWrite(QStringLiteral("level"), level);
        m_level = level;
    }
    bool circadianState() const { return m_circadianState; }
    void setCircadianState(bool on)
    {
        recordWrite(QStringLiteral("circadianState"), on);
        m_circadianState = on;
    }

private:
    int m_level = 0;
    bool m_circadianState = false;
};

class VolumeTitleModule : public VxModelModuleInterface
{
    Q_OBJECT
    Q_CLASSINFO("VxActionTitle", "4")
    Q_PROPERTY(int displayVolume READ displayVolume WRITE setDisplayVolume)

public:
    using VxModelModuleInterface::VxModelModuleInterface;
    int displayVolume() const { return m_volume; }
    void setDisplayVolume(int volume)
    {
        recordWrite(QStringLiteral("displayVolume"), volume);
        m_volume = volume;
    }

private:
    int m_volume = 50;
};
