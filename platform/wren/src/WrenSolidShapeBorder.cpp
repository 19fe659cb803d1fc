/*
 * Holds the colour and width of a shape's border and signals only when one changes.
 */
#include "WrenSolidShapeBorder.h"

#include <QtGlobal>

WrenSolidShapeBorder::WrenSolidShapeBorder(QObject *parent)
    : QObject(parent)
{
}

void WrenSolidShapeBorder::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
}

void WrenSolidShapeBorder::setWidth(qreal width)
{
    const qreal clamped = qMax<qreal>(0.0, width);
    // One is added because qFuzzyCompare() cannot usefully compare values with zero.
    if (qFuzzyCompare(m_width + 1.0, clamped + 1.0))
        return;
    m_width = clamped;
    Q_EMIT widthChanged();
}

#include "moc_WrenSolidShapeBorder.cpp"
