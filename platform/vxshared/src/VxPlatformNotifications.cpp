#include "VxPlatformNotifications.h"

#include <QHash>

VxPlatformNotifications *VxPlatformNotifications::instance()
{
    static VxPlatformNotifications *notifications = new VxPlatformNotifications; // process lifetime
    return notifications;
}

VxPlatformNotifications::VxPlatformNotifications(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<NSRunningApplication *>();
    qRegisterMetaType<Qt::KeyboardModifiers>();
    qRegisterMetaType<Qt::Key>();
}

void VxPlatformNotifications::activateApplication(const QString &bundleIdentifier, const QString &name,
                                                  const QUrl &url)
{
    // The previous object stays alive until the signal has been handled.
    std::unique_ptr<NSRunningApplication> previous = std::move(m_activeApplication);
    m_activeApplication = std::make_unique<NSRunningApplication>(bundleIdentifier, name, url);
    Q_EMIT activeAppChanged(m_activeApplication.get());
}

void VxPlatformNotifications::pressKey(QKeyCombination combination, bool autoRepeat)
{
    Q_EMIT activeKeyEvent(combination.keyboardModifiers(), unshiftedKey(combination.key()), autoRepeat);
}

Qt::Key VxPlatformNotifications::unshiftedKey(Qt::Key key)
{
    static const QHash<int, Qt::Key> unshifted{
        {Qt::Key_Exclam, Qt::Key_1},       {Qt::Key_At, Qt::Key_2},          {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4},       {Qt::Key_Percent, Qt::Key_5},     {Qt::Key_AsciiCircum, Qt::Key_6},
        {Qt::Key_Ampersand, Qt::Key_7},    {Qt::Key_Asterisk, Qt::Key_8},    {Qt::Key_ParenLeft, Qt::Key_9},
        {Qt::Key_ParenRight, Qt::Key_0},   {Qt::Key_Underscore, Qt::Key_Minus}, {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft}, {Qt::Key_BraceRight, Qt::Key_BracketRight},
        {Qt::Key_Bar, Qt::Key_Backslash},  {Qt::Key_Colon, Qt::Key_Semicolon}, {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
        {Qt::Key_Less, Qt::Key_Comma},     {Qt::Key_Greater, Qt::Key_Period}, {Qt::Key_Question, Qt::Key_Slash},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
    };
    return unshifted.value(key, key);
}
