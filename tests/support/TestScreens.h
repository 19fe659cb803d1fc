#pragma once

#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>

class QScreen;

/**
 * The screens a test runs on, changed while it runs (Qt's offscreen platform; see
 * VxSimulatedScreens). What the test changes is put back when this object goes, so the next
 * test starts on the screens the program started with. A screen cannot be resized in place:
 * setScreens() replaces it, and QPointer<QScreen>s to the old one become null.
 */
class TestScreens
{
public:
    TestScreens();
    /** Puts back the screens there were when this object was made, if any were changed. */
    ~TestScreens();
    TestScreens(const TestScreens &) = delete;
    TestScreens &operator=(const TestScreens &) = delete;

    /** False (with a warning) when the platform cannot change screens; the tests then skip. */
    static bool isAvailable();
    /** Replaces every screen by these, in this order, the first primary. */
    bool setScreens(const QList<QRect> &geometries);
    /** Adds a screen behind the others. */
    bool addScreen(const QString &name, const QRect &geometry);
    bool removeScreen(const QString &name);
    /** The screen at `index` of QGuiApplication::screens(); null (with a warning) when there is none. */
    static QScreen *screenAt(int index);

private:
    QJsonObject m_original;
    bool m_changed = false;
};
