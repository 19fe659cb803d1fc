#pragma once

#include "WrenExport.h"

#include <QString>

/** Facts about the computer the host runs on. */
class WREN_EXPORT XPlatform
{
public:
    /** The computer's model identifier, family name and version such as "VistrelSim1,1". */
    static QString deviceModel();
    /** Sets the identifier deviceModel() answers (host command line, tests); empty restores the default. */
    static void setDeviceModel(const QString &model);

private:
    XPlatform() = delete;
};
