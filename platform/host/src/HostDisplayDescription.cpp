/*
 * Turns a JSON description into a display state by laying it over a base state, and supplies the
 * built-in description of a simulated monitor. A result counts only as a whole: if its parts
 * contradict each other, the base comes back unchanged. The built-in description uses the same
 * keys, so it can be applied in the same way.
 */
#include "HostDisplayDescription.h"

#include <QJsonArray>
#include <QtDebug>

VxDisplayState HostDisplayDescription::apply(const VxDisplayState &base, const QJsonObject &description)
{
    if (description.isEmpty())
        return base;
    // The changes go into a separate state, so base is still intact to return if the check fails.
    const VxDisplayState state = base.changedBy(description.toVariantMap());
    if (!state.isConsistent()) {
        qWarning() << "[HostDisplayDescription] ignoring a display description that does not hold together"
                      " (mode in force not offered, scaling not offered or an odd rotation)";
        return base;
    }
    return state;
}

QJsonObject HostDisplayDescription::defaultDescription(int ordinal)
{
    struct Size
    {
        int width;
        int height;
        bool hidpi;
    };
    const bool uhd = ordinal % 2 == 0;
    // Keep the largest size first: the 75 Hz mode below is built from the first entry.
    const QList<Size> sizes =
        uhd ? QList<Size>{{3840, 2160, false}, {3200, 1800, false}, {2560, 1440, false}, {2560, 1440, true},
                          {1920, 1080, false}, {1920, 1080, true},  {1600, 900, false},  {1600, 900, true},
                          {1280, 720, false},  {1280, 720, true},   {1024, 768, false}}
            : QList<Size>{{2560, 1440, false}, {2048, 1152, false}, {1920, 1080, false}, {1600, 900, false},
                          {1280, 720, false},  {1280, 720, true},   {1024, 576, true},   {800, 600, false}};
    QJsonArray modes;
    for (const Size &size : sizes) {
        modes.append(QJsonObject{{QStringLiteral("width"), size.width},
                                 {QStringLiteral("height"), size.height},
                                 {QStringLiteral("frequency"), 60},
                                 {QStringLiteral("hidpi"), size.hidpi}});
    }
    // A faster mode the panel also lists; the resolution list leaves it out at 60 Hz.
    modes.append(QJsonObject{{QStringLiteral("width"), sizes.first().width},
                             {QStringLiteral("height"), sizes.first().height},
                             {QStringLiteral("frequency"), 75},
                             {QStringLiteral("hidpi"), false}});
    // This has to match an entry of sizes, HiDPI flag included, or the mode in force is not among
    // the modes: ordinal 0 gives 1920x1080 with HiDPI, ordinal 1 gives 2560x1440 without.
    const Size current = uhd ? Size{1920, 1080, true} : Size{2560, 1440, false};
    return QJsonObject{
        {QStringLiteral("modes"), modes},
        {QStringLiteral("width"), current.width},
        {QStringLiteral("height"), current.height},
        {QStringLiteral("frequency"), 60},
        {QStringLiteral("hidpi"), current.hidpi},
        {QStringLiteral("scalings"), uhd ? QJsonArray{100, 125, 150, 175, 200} : QJsonArray{100, 125, 150}},
        {QStringLiteral("scaling"), 100}};
}
