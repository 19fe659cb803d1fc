/*
 * Keeps one process-wide device model behind a mutex. An unset or empty model reads as
 * VistrelSim1,1, so setting an empty string brings that default back.
 */
#include "XPlatform.h"

#include <mutex>

namespace {

std::mutex &modelMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString &configuredModel()
{
    static QString model;
    return model;
}

} // namespace

QString XPlatform::deviceModel()
{
    std::lock_guard<std::mutex> lock(modelMutex());
    const QString &model = configuredModel();
    return model.isEmpty() ? QStringLiteral("VistrelSim1,1") : model;
}

void XPlatform::setDeviceModel(const QString &model)
{
    std::lock_guard<std::mutex> lock(modelMutex());
    configuredModel() = model;
}
