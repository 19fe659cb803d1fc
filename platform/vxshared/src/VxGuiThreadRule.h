#pragma once

#include <QString>

class QThread;

/**
 * The ruling for display setters, window calls and the smart-KVM service: they change what the
 * user sees, so they belong on the GUI thread. A call from elsewhere still runs (the stand-in
 * must not hide a module's fault by refusing it) but leaves a warning the test fixtures fail on.
 */
class VxGuiThreadRule
{
public:
    /** True when there is no application yet or the caller runs on its thread. */
    static bool isOnGuiThread();
    /** Warns, naming `service` and `call`, when the caller is not on the GUI thread. */
    static void check(const char *service, const QString &call);
    /** The text every such warning carries; fixtures look for it. */
    static const char *warningText();
};
