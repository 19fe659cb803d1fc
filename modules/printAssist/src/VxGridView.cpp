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
    auto *node = oldNode ? static_cast<VxGridNode *>(oldNode) : new VxGridNode;
    const VxGridNode::Lines lines = currentLines();
    // A drag keeps the lines as they are and moves them with their transforms; a line more or
    // less at the far end of one axis leaves the other axis's lines, and their batch, untouched.
    if (!node->showsVerticalLines(lines))
        drawLines(node->verticalLines(), QStringLiteral("verticalLine"), lines.verticalCount, m_spacingX, true);
    if (!node->showsHorizontalLines(lines))
        drawLines(node->horizontalLines(), QStringLiteral("horizontalLine"), lines.horizontalCount, m_spacingY,
                  false);
    node->setShown(lines);
    node->shiftTo(m_shiftX, m_shiftY);
    return node;
}

VxGridNode::Lines VxGridView::currentLines() const
{
    VxGridNode::Lines lines;
    lines.size = size();
    lines.spacingX = m_spacingX;
    lines.spacingY = m_spacingY;
    lines.verticalCount = lineCount(width(), m_shiftX, m_spacingX);
    lines.horizontalCount = lineCount(height(), m_shiftY, m_spacingY);
    lines.colour = strokeColor();
    lines.width = strokeWidth();
    lines.pixelRatio = NanoPainter::itemPixelRatio(const_cast<VxGridView *>(this));
    lines.antialiased = antialiasing();
    return lines;
}

void VxGridView::drawLines(QSGNode *group, const QString &name, int count, double spacing, bool vertical)
{
    // One path and one stroke per line, so each line is its own geometry node.
    NanoPainter painter(this, group, 0.0f);
    const NanoBrush brush(strokeColor());
    for (int i = 0; i < count; ++i) {
        painter.beginPath(name);
        painter.setStrokeWidth(strokeWidth());
        painter.setStrokeBrush(brush);
        const double at = i * spacing;
        painter.moveTo(vertical ? QPointF(at, 0) : QPointF(0, at));
        painter.lineTo(vertical ? QPointF(at, height()) : QPointF(width(), at));
        painter.stroke();
    }
    painter.updatePaintNode(nullptr);
}
