#pragma once

#include "VxSharedExport.h"

#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>

/**
 * The screens of the simulated system, changed while the program runs: under Qt's offscreen
 * platform, screens are added, removed and replaced through its "setConfiguration" resource,
 * and QGuiApplication announces them as a real system's would (screenAdded, screenRemoved,
 * the primary screen). A screen cannot change its geometry in place: it goes and a new one
 * comes. Its available geometry equals its geometry. On every other platform nothing changes
 * and the calls return false.
 */
class VXSHARED_EXPORT VxSimulatedScreens
{
public:
    /** True when the platform lets screens change (the offscreen platform). */
    static bool isAvailable();
    /** The platform's screen description ({"screens": [{name, x, y, width, height, ...}], ...}). */
    static QJsonObject configuration();
    /** Applies a screen description as a whole; false when screens cannot change here. */
    static bool setConfiguration(const QJsonObject &configuration);

    /**
     * Replaces every screen by the given ones, in that order, the first primary. A screen whose
     * name and geometry stay keeps its QScreen. False (nothing changed) for an empty list, an
     * empty geometry or a platform without simulated screens.
     */
    static bool setScreens(const QList<QRect> &geometries);
    /** Adds a screen `name` with `geometry` behind the others; false when the name is taken. */
    static bool addScreen(const QString &name, const QRect &geometry);
    /** Removes the screen `name`; false when there is none or it is the last one. */
    static bool removeScreen(const QString &name);
    /** The name setScreens() gives the screen at `index` with `geometry`. */
    static QString nameFor(int index, const QRect &geometry);

    /**
     * Reads "WxH+X+Y,WxH+X+Y,..." (as --screens takes it) into geometries. False with `error`
     * set for an empty list, a malformed entry or a size outside 1..16384.
     */
    static bool parseScreenList(const QString &text, QList<QRect> *geometries, QString *error);
};
