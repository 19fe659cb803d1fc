#pragma once

#include <VxMonitorModel.h>

class VxShortcuts;

/**
 * The twin package's monitor model: a shortcuts module of its own series ("KeysTwin"), whose
 * defaults tests ask through defaultShortcut().
 */
class KeysTwinMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "KeysTwin")

public:
    KeysTwinMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);

    /** The default combination text this package's shortcuts module gives action `name`. */
    Q_INVOKABLE QString defaultShortcut(int name) const;

private:
    VxShortcuts *m_shortcuts = nullptr;
};
