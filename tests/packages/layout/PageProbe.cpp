#include "PageProbe.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>

bool PageProbe::shownOnScreen(const QQuickItem *item)
{
    // A popup's window that was never opened has no size to lay its texts out in.
    if (!item->window() || !item->window()->isVisible())
        return false;
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || qFuzzyIsNull(it->opacity()))
            return false;
    }
    return true;
}

QString PageProbe::declarationOf(QQuickItem *item)
{
    QString where = QString::fromLatin1(item->metaObject()->className());
    if (QQmlContext *context = qmlContext(item)) {
        where = context->baseUrl().fileName();
        const QString id = context->nameForObject(item);
        if (!id.isEmpty())
            where += QLatin1Char(' ') + id;
    }
    if (!item->objectName().isEmpty())
        where += QStringLiteral(" \"%1\"").arg(item->objectName());
    return where;
}

void PageProbe::forceLayout(QQuickWindow *window)
{
    // Rendering one frame runs the polish of every layout, list and positioner. A shown window
    // renders it as the display asks for it; grabbing one (for a window never shown) also copies
    // the whole picture out.
    QCoreApplication::processEvents();
    if (!window)
        return;
    if (window->isExposed()) {
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &frame);
    } else {
        window->grabWindow();
    }
}

QObject *PageProbe::openPageOf(QQuickItem *tile)
{
    // A tile of a function the monitor lacks opens none.
    const QVariant supported = tile ? tile->property("functionSupported") : QVariant();
    auto *component = tile && (!supported.isValid() || supported.toBool())
                          ? qobject_cast<QQmlComponent *>(tile->property("page").value<QObject *>())
                          : nullptr;
    if (!component)
        return nullptr;
    QObject *object = component->createWithInitialProperties(
        {{QStringLiteral("width"), hostPageWidth}, {QStringLiteral("height"), hostPageHeight}},
        component->creationContext());
    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page)
        return object;
    page->setParentItem(tile->window()->contentItem());
    QCoreApplication::processEvents();
    forceLayout(page->window());
    page->setWidth(qBound(hostPageWidth, page->implicitWidth(), qreal(page->window()->width())));
    return page;
}

QList<QQuickItem *> PageProbe::shownItemsOf(QQuickItem *root, const char *className)
{
    return shownItemsOf(root, [className](const QQuickItem *item) { return item->inherits(className); });
}

QList<QQuickItem *> PageProbe::shownItemsOf(QQuickItem *root, const std::function<bool(const QQuickItem *)> &matches)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    forceLayout(root->window());
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        if (matches(item)) {
            if (shownOnScreen(item))
                found.append(item);
        } else {
            pending += item->childItems();
        }
    }
    return found;
}
