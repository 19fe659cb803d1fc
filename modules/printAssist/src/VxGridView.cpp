#include "VxGridView.h"

#include <NanoBrush.h>
#include <NanoPainter.h>

#include <QDebug>
#include <QSGNode>

#include <cmath>

namespace {

bool isUsableSpacing(double spacing)
{
    return std::isfinite(spacing) && spacing > 0.0;
}

} // namespace

VxGridView::VxGridView(QQuickItem *parent)
    : WrenRectShape(parent)
{
    setFlag(ItemHasContents, true);
    // The lines replace the rectangle; its border only carries their colour and width.
    setShapeDrawn(false);
    connect(border(), &WrenSolidShapeBorder::colorChanged, this, &QQuickItem::update);
    connect(border(), &WrenSolidShapeBorder::widthChanged, this, &QQuickItem::update);
}

void VxGridView::setSpacings(double spacingX, double spacingY)
{
    if (!isUsableSpacing(spacingX) || !isUsableSpacing(spacingY))
        qWarning() << "[VxGridView] a grid spacing that is not a positive number shows no lines on its axis:"
                   << spacingX << spacingY;
    m_spacingX = spacingX;
    m_spacingY = spacingY;
    m_shiftX = 0.0;
    m_shiftY = 0.0;
    update();
}

void VxGridView::setShifts(double shiftX, double shiftY)
{
    if (!std::isfinite(shiftX) || !std::isfinite(shiftY))
        qWarning() << "[VxGridView] a grid shift that is not a finite number keeps its axis where it is:" << shiftX
                   << shiftY;
    if (std::isfinite(shiftX))
        m_shiftX = wrappedShift(shiftX, m_spacingX);
    if (std::isfinite(shiftY))
        m_shiftY = wrappedShift(shiftY, m_spacingY);
    update();
}

double VxGridView::wrappedShift(double shift, double spacing)
{
    if (!isUsableSpacing(spacing))
        return shift;
    if (shift < 0.0)
        return shift + std::ceil(-shift / spacing) * spacing;
    if (shift > spacing)
        return shift - std::floor(shift / spacing) * spacing;
    return shift;
}

int VxGridView::lineCount(double length, double shift, double spacing)
{
    if (!isUsableSpacing(spacing))
        return 0;
    const double lastIndex = std::trunc((length - shift) / spacing);
    if (!(lastIndex >= 0.0))
        return 0;
    if (lastIndex >= kMostLines) {
        qWarning() << "[VxGridView] the grid spacing" << spacing << "is too fine; only" << kMostLines
                   << "lines are drawn";
        return kMostLines;
    }
    return int(lastIndex) + 1;
}

QSGNode *VxGridView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (width() < 0 || height() < 0 || !isVisible()) {
        delete oldNode;
        return nullptr;
    }
    NanoPainter painter(this, oldNode, 0.0f);
    const NanoBrush brush(strokeColor());
    const int verticalLines = lineCount(width(), m_shiftX, m_spacingX);
    for (int i = 0; i < verticalLines; ++i) {
        painter.beginPath(QStringLiteral("verticalLine"));
        painter.setStrokeWidth(strokeWidth());
        painter.setStrokeBrush(brush);
        const double x = m_shiftX + i * m_spacingX;
        painter.moveTo(QPointF(x, 0));
        painter.lineTo(QPointF(x, height()));
        painter.stroke();
    }
    const int horizontalLines = lineCount(height(), m_shiftY, m_spacingY);
    for (int i = 0; i < horizontalLines; ++i) {
        painter.beginPath(QStringLiteral("horizontalLine"));
        painter.setStrokeWidth(strokeWidth());
        painter.setStrokeBrush(brush);
        const double y = m_shiftY + i * m_spacingY;
        painter.moveTo(QPointF(0, y));
        painter.lineTo(QPointF(width(), y));
        painter.stroke();
    }
    return painter.updatePaintNode(nullptr);
}
