#pragma once

#include <QLibrary>

/// A package plug-in opened as a plain library, so a test can call its plug-in entry the way
/// the host's loader does, as often and from as many threads as it likes.
class PackageLibrary
{
public:
    /// The plug-in at `fileName`; nothing is loaded until load().
    explicit PackageLibrary(const QString &fileName);

    /// Loads the library, which registers its resources and types; false with errorString() on failure.
    bool load();
    /// Why the last load failed.
    QString errorString() const;

    /// The package object the plug-in entry hands out: the kept one, or a new one once the last
    /// was deleted. Null if the library has no plug-in entry.
    QObject *instance();

private:
    using InstanceFunction = QObject *(*)();

    QLibrary m_library;
    InstanceFunction m_instance = nullptr; // resolved on first use
};
