#include "PageProbe.h"

#include <QCoreApplication>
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
    // Rendering one frame runs the polish of every layout, list and positioner.
    QCoreApplication::processEvents();
    if (window)
        window->grabWindow();
}
