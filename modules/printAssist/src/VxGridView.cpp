/*
 * Turns the spacings, the dragged shift and the border's colour and width into a description of
 * lines that VxGridNode draws. The setters only keep values and request a repaint;
 * updatePaintNode() later gathers them through currentLines() and hands them to the node, which
 * skips the work when nothing changed.
 */
#include "VxGridView.h"

#include <QDebug>
#include <QQuickWindow>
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
    // Qt Quick calls updatePaintNode() only for items with this flag.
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
    // The old shift was wrapped to the old spacing, so it is dropped; a shift to be kept has to be
    // set after the spacings.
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
    // For a shift of -25 and a spacing of 10, three spacings are added and 5 results.
    if (shift < 0.0)
        return shift + std::ceil(-shift / spacing) * spacing;
    // A shift of 25 with a spacing of 10 becomes 5.
    if (shift > spacing)
        return shift - std::floor(shift / spacing) * spacing;
    return shift;
}

int VxGridView::lineCount(double length, double shift, double spacing)
{
    if (!isUsableSpacing(spacing))
        return 0;
    // A length of 100, a shift of 5 and a spacing of 10 give index 9, so ten lines from 5 to 95.
    const double lastIndex = std::trunc((length - shift) / spacing);
    // Written as a negation so that NaN also ends here.
    if (!(lastIndex >= 0.0))
        return 0;
    // Compared as a double, because converting a value too large for int is undefined.
    if (lastIndex >= kMostLines) {
        qWarning() << "[VxGridView] the grid spacing" << spacing << "is too fine; only" << kMostLines
                   << "lines are drawn";
        return kMostLines;
    }
    return int(lastIndex) + 1;
}

QSGNode *VxGridView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Returning null takes the grid out of the scene, so the old node is deleted first.
    if (width() < 0 || height() < 0 || !isVisible()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = oldNode ? static_cast<VxGridNode *>(oldNode) : new VxGridNode;
    node->setLines(currentLines());
    return node;
}

VxGridNode::Lines VxGridView::currentLines() const
{
    VxGridNode::Lines lines;
    lines.size = size();
    // The node rounds to device pixels of the window, so it needs the item's place there.
    lines.scenePosition = mapToScene(QPointF(0, 0));
    lines.shiftX = m_shiftX;
    lines.shiftY = m_shiftY;
    lines.spacingX = m_spacingX;
    lines.spacingY = m_spacingY;
    lines.verticalCount = lineCount(width(), m_shiftX, m_spacingX);
    lines.horizontalCount = lineCount(height(), m_shiftY, m_spacingY);
    lines.colour = strokeColor();
    lines.width = strokeWidth();
    lines.pixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return lines;
}

#include "moc_VxGridView.cpp"
