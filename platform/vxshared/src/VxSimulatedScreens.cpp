/*
 * Changes the screens of Qt's offscreen platform at run time by reading its JSON configuration,
 * editing the "screens" array and handing the whole object back. Setting, adding and removing
 * screens all build on configuration() and end in setConfiguration(). Their checks come before
 * that hand-over, so a refused request leaves the screens as they were. parseScreenList() touches
 * no screen: it turns text into rectangles that pass the same size check as setScreens().
 */
#include "VxSimulatedScreens.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtDebug>
#include <qpa/qplatformnativeinterface.h>

namespace {

using ConfigurationGetter = QJsonObject (*)(QPlatformNativeInterface *);
using ConfigurationSetter = void (*)(const QJsonObject &, QPlatformNativeInterface *);

// Upper limit for either side, shared by the size check and the error text of parseScreenList().
constexpr int kLargestSide = 16384;

QPlatformNativeInterface *nativeInterface()
{
    // The cast gives null both without an application object and with a console-only one, so the
    // GUI calls after it run only when a GUI application exists.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}

QJsonObject screenEntry(const QString &name, const QRect &geometry)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("x"), geometry.x()},
                       {QStringLiteral("y"), geometry.y()},
                       {QStringLiteral("width"), geometry.width()},
                       {QStringLiteral("height"), geometry.height()},
                       {QStringLiteral("logicalDpi"), 96},
                       {QStringLiteral("logicalBaseDpi"), 96},
                       {QStringLiteral("dpr"), 1}};
}

bool isSensible(const QRect &geometry)
{
    return geometry.width() >= 1 && geometry.height() >= 1 && geometry.width() <= kLargestSide
           && geometry.height() <= kLargestSide;
}

} // namespace

bool VxSimulatedScreens::isAvailable()
{
    QPlatformNativeInterface *native = nativeInterface();
    return native && native->nativeResourceForIntegration("setConfiguration") != nullptr;
}

QJsonObject VxSimulatedScreens::configuration()
{
    QPlatformNativeInterface *native = nativeInterface();
    void *getter = native ? native->nativeResourceForIntegration("configuration") : nullptr;
    // The platform plugin hands out its function as an untyped pointer. The compiler cannot check
    // the cast, so the alias must match the plugin's signature exactly.
    return getter ? reinterpret_cast<ConfigurationGetter>(getter)(native) : QJsonObject();
}

bool VxSimulatedScreens::setConfiguration(const QJsonObject &configuration)
{
    QPlatformNativeInterface *native = nativeInterface();
    void *setter = native ? native->nativeResourceForIntegration("setConfiguration") : nullptr;
    if (!setter) {
        qWarning() << "[VxSimulatedScreens] screens can change only under the offscreen platform, not"
                   << QGuiApplication::platformName();
        return false;
    }
    reinterpret_cast<ConfigurationSetter>(setter)(configuration, native);
    return true;
}

// Index 0 with a 1920x1080 rectangle at (0, 0) gives "Screen 1 1920x1080+0+0". The plus signs are
// literal, so an x of -1920 appears as "+-1920".
QString VxSimulatedScreens::nameFor(int index, const QRect &geometry)
{
    // The geometry is part of the name, so a screen that moves or resizes is a new screen.
    return QStringLiteral("Screen %1 %2x%3+%4+%5")
        .arg(index + 1)
        .arg(geometry.width())
        .arg(geometry.height())
        .arg(geometry.x())
        .arg(geometry.y());
}

bool VxSimulatedScreens::setScreens(const QList<QRect> &geometries)
{
    if (geometries.isEmpty()) {
        qWarning() << "[VxSimulatedScreens] a system needs at least one screen";
        return false;
    }
    QJsonArray screens;
    for (int i = 0; i < geometries.size(); ++i) {
        // One unusable rectangle refuses the whole list; nothing has been handed to the platform
        // yet.
        if (!isSensible(geometries.at(i))) {
            qWarning() << "[VxSimulatedScreens] ignoring screens with an unusable geometry" << geometries.at(i);
            return false;
        }
        screens.append(screenEntry(nameFor(i, geometries.at(i)), geometries.at(i)));
    }
    // Starting from the current object keeps its other settings, while insert() replaces the old
    // screen list.
    QJsonObject config = configuration();
    config.insert(QStringLiteral("screens"), screens);
    return setConfiguration(config);
}

bool VxSimulatedScreens::addScreen(const QString &name, const QRect &geometry)
{
    QJsonObject config = configuration();
    QJsonArray screens = config.value(QStringLiteral("screens")).toArray();
    // Names have to stay unique because removeScreen() finds a screen by name alone and stops at
    // the first match.
    for (const QJsonValue &screen : screens) {
        if (screen.toObject().value(QStringLiteral("name")).toString() == name) {
            qWarning() << "[VxSimulatedScreens] there is a screen" << name << "already";
            return false;
        }
    }
    if (!isSensible(geometry)) {
        qWarning() << "[VxSimulatedScreens] ignoring a screen with an unusable geometry" << geometry;
        return false;
    }
    screens.append(screenEntry(name, geometry));
    config.insert(QStringLiteral("screens"), screens);
    return setConfiguration(config);
}

bool VxSimulatedScreens::removeScreen(const QString &name)
{
    // On another platform the configuration is empty, so the loop finds nothing and the call ends
    // in the "no screen" warning without reaching setConfiguration().
    QJsonObject config = configuration();
    QJsonArray screens = config.value(QStringLiteral("screens")).toArray();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens.at(i).toObject().value(QStringLiteral("name")).toString() != name)
            continue;
        if (screens.size() == 1) {
            qWarning() << "[VxSimulatedScreens] the last screen stays:" << name;
            return false;
        }
        // Removing shifts the later entries down, which does no harm here because the loop is left
        // right away.
        screens.removeAt(i);
        config.insert(QStringLiteral("screens"), screens);
        return setConfiguration(config);
    }
    qWarning() << "[VxSimulatedScreens] no screen" << name << "to remove";
    return false;
}

bool VxSimulatedScreens::parseScreenList(const QString &text, QList<QRect> *geometries, QString *error)
{
    // Both offsets need a sign: "1920x1080-1920+0" gives a 1920x1080 rectangle at (-1920, 0),
    // while "1920x1080" alone does not match. The digit limits keep each number well within an
    // int.
    static const QRegularExpression entry(QStringLiteral("^(\\d{1,5})x(\\d{1,5})([+-]\\d{1,6})([+-]\\d{1,6})$"));
    QList<QRect> parsed;
    // Empty parts are dropped, so a trailing comma is accepted; a part holding only spaces is kept
    // and then refused.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QRegularExpressionMatch match = entry.match(part.trimmed());
        const QRect geometry = match.hasMatch() ? QRect(match.captured(3).toInt(), match.captured(4).toInt(),
                                                        match.captured(1).toInt(), match.captured(2).toInt())
                                                : QRect();
        // Text that did not match became a null rectangle of width 0, so this one check covers
        // both bad syntax and sides such as 0 or 16385.
        if (!isSensible(geometry)) {
            if (error)
                *error = QStringLiteral("\"%1\" is not a screen of the form WxH+X+Y (sides 1 to %2)")
                             .arg(part.trimmed())
                             .arg(kLargestSide);
            return false;
        }
        parsed.append(geometry);
    }
    if (parsed.isEmpty()) {
        if (error)
            *error = QStringLiteral("no screen given");
        return false;
    }
    // Written only after every part has passed, so a failure leaves the caller's list untouched. A
    // null pointer makes the call a mere check.
    if (geometries)
        *geometries = parsed;
    return true;
}
