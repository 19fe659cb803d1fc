/*
 * Answers whether a tile is hidden by looking for a stored choice first and falling back to the
 * package's default list. Reads go through storedChoice(), which fills a per-package cache on
 * first use, while setHidden() replaces the cached list and writes it through to the INI file. The
 * caches change even in const methods and have no lock, so calls on one instance must not overlap
 * between threads.
 */
#include "HostTileChoices.h"

#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

#include <algorithm>

HostTileChoices::HostTileChoices(const QString &settingsFile)
    : m_settingsFile(settingsFile)
{
}

QString HostTileChoices::widgetName(const QUrl &widget)
{
    // Cuts at the first dot, not the last: "Clock.ui.qml" gives "Clock".
    return widget.fileName().section(QLatin1Char('.'), 0, 0);
}

bool HostTileChoices::entryNames(const QString &entry, const QUrl &widget)
{
    const QString name = entry.trimmed();
    if (name.isEmpty())
        return false;
    // A slash marks a URL, which must match whole; an entry without one is compared with the last
    // path segment only.
    if (name.contains(QLatin1Char('/')))
        return QUrl(name) == widget || name == widget.toString();
    return name == widgetName(widget) || name == widget.fileName();
}

bool HostTileChoices::hiddenByDefault(const QStringList &defaultHidden, const QUrl &widget)
{
    return std::any_of(defaultHidden.cbegin(), defaultHidden.cend(),
                       [&](const QString &entry) { return entryNames(entry, widget); });
}

bool HostTileChoices::isHidden(const QString &package, const QStringList &defaultHidden, const QUrl &widget) const
{
    // A stored choice replaces the defaults entirely, even when it is empty, and matches by base
    // name alone.
    if (const QStringList *chosen = storedChoice(package))
        return chosen->contains(widgetName(widget));
    return hiddenByDefault(defaultHidden, widget);
}

bool HostTileChoices::setHidden(const QString &package, const QStringList &defaultHidden, const QList<QUrl> &widgets,
                                const QUrl &widget, bool hidden)
{
    if (!widgets.contains(widget)) {
        qWarning() << "[HostTileChoices]" << package << "has no tile" << widget.toString() << "; nothing changed";
        return false;
    }
    if (isHidden(package, defaultHidden, widget) == hidden)
        return false;
    // The first choice takes over the package's defaults, so the other tiles stay as they were.
    QStringList names;
    // With tiles A, B and C and B hidden by default, hiding C stores "B,C"; showing B afterwards
    // stores "C".
    for (const QUrl &url : widgets) {
        const bool hide = url == widget ? hidden : isHidden(package, defaultHidden, url);
        if (hide)
            names.append(widgetName(url));
    }
    m_choices.insert(package, names);
    m_read.insert(package, true);
    if (!m_settingsFile.isEmpty()) {
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        // A string, not a list: an empty list would read back as "no choice made".
        settings.setValue(settingsKey(package), names.join(QLatin1Char(',')));
        settings.sync();
        // A failed write only warns: the choice still holds in memory for this object's lifetime.
        if (settings.status() != QSettings::NoError)
            qWarning() << "[HostTileChoices] cannot write the tile choice to" << m_settingsFile;
    }
    return true;
}

const QStringList *HostTileChoices::storedChoice(const QString &package) const
{
    // The file is consulted once per package, so later edits to it go unnoticed by this object.
    if (!m_read.value(package) && !m_settingsFile.isEmpty() && QFileInfo::exists(m_settingsFile)) {
        const QSettings settings(m_settingsFile, QSettings::IniFormat);
        const QVariant stored = settings.value(settingsKey(package));
        if (stored.isValid()) {
            // Written as one string; a hand-edited file may hold a list ("a, b") instead.
            const QStringList entries = stored.typeId() == QMetaType::QStringList
                                            ? stored.toStringList()
                                            : stored.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            QStringList names;
            for (const QString &entry : entries) {
                if (!entry.trimmed().isEmpty())
                    names.append(entry.trimmed());
            }
            m_choices.insert(package, names);
        }
    }
    m_read.insert(package, true);
    const auto it = m_choices.constFind(package);
    // The pointer leads into m_choices, so use it before the next insert. Null means no choice; an
    // empty list means nothing is hidden.
    return it == m_choices.constEnd() ? nullptr : &*it;
}

QString HostTileChoices::settingsKey(const QString &package)
{
    return QStringLiteral("tiles/%1/hidden").arg(package);
}
