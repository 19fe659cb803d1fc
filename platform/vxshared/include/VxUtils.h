#pragma once

#include "VxSharedExport.h"

#include <QString>

class QMimeData;
class QObject;

/**
 * Small platform helpers.
 *
 * Package names: four packages compile the same class names into one process, so a
 * package is told apart by the loaded file its code lives in. Each plug-in registers its
 * name with an address inside itself when it loads (VX_REGISTER_PACKAGE), and
 * packageName() finds the file of an object's meta-object.
 */
class VXSHARED_EXPORT VxUtils
{
public:
    /**
     * Tells the platform that the loaded file holding `addressInside` is package `name`.
     * Returns false (with a warning) when the address lies in no loaded file.
     */
    static bool registerPackage(const QString &name, const void *addressInside);
    /**
     * The package that owns `object`: the package whose file holds the object's class,
     * else the package of the monitor model the object belongs to; "" (with a warning)
     * when neither is known.
     */
    static QString packageName(const QObject *object);

    /** A deep copy of every format of `source`; the caller owns it. Null source gives an empty object. */
    static QMimeData *copyMimeData(const QMimeData *source);
    /** True when both hold the same formats with the same bytes (two nulls are equal). */
    static bool isMimeDataEqual(const QMimeData *a, const QMimeData *b);
    /** Gives the owner write permission on `path`; false when the file is missing or cannot be changed. */
    static bool extendWritePermission(const QString &path);
};

/** Registers the current plug-in (or program) as package `Name` when it loads. Several files
 *  compiled together (a unity build) may each say so: every use makes a flag of its own. */
#define VX_REGISTER_PACKAGE(Name) VX_REGISTER_PACKAGE_FLAG(Name, VX_PASTE(vx_package_registered_, __COUNTER__))
#define VX_REGISTER_PACKAGE_FLAG(Name, Flag) \
  namespace { \
  const bool Flag = [] { \
  static const char anchor = 0; \
  return VxUtils::registerPackage(QStringLiteral(#Name), &anchor); \
  }(); \
  }
#define VX_PASTE(a, b) VX_PASTE_NOW(a, b)
#define VX_PASTE_NOW(a, b) a##b
