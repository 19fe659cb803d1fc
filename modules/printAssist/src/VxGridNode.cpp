#include "VxGridNode.h"

#include <QMatrix4x4>
#include <QSGTransformNode>

namespace {

template <typename Node>
Node *ownedGridChild()
{
    auto *node = new Node;
    node->setFlag(QSGNode::OwnedByParent, true);
    return node;
}

void translate(QSGTransformNode *node, double x, double y)
{
    QMatrix4x4 matrix;
    matrix.translate(float(x), float(y));
    if (node->matrix() != matrix)
        node->setMatrix(matrix);
}

} // namespace

bool VxGridNode::Lines::looksLike(const Lines &other) const
{
    return size == other.size && colour == other.colour && width == other.width && pixelRatio == other.pixelRatio
        && antialiased == other.antialiased;
}

VxGridNode::VxGridNode()
    : m_allLinesDown(ownedGridChild<QSGTransformNode>())
    , m_verticalLinesAcross(ownedGridChild<QSGTransformNode>())
    , m_horizontalLines(ownedGridChild<QSGNode>())
{
    appendChildNode(m_allLinesDown);
    // The vertical lines first, so the horizontal ones are drawn over them.
    m_allLinesDown->appendChildNode(m_verticalLinesAcross);
    m_allLinesDown->appendChildNode(m_horizontalLines);
}

QSGNode *VxGridNode::verticalLines() const
{
    return m_verticalLinesAcross;
}

bool VxGridNode::showsVerticalLines(const Lines &lines) const
{
    return m_drawn && m_lines.looksLike(lines) && m_lines.spacingX == lines.spacingX
        && m_lines.verticalCount == lines.verticalCount;
}

bool VxGridNode::showsHorizontalLines(const Lines &lines) const
{
    return m_drawn && m_lines.looksLike(lines) && m_lines.spacingY == lines.spacingY
        && m_lines.horizontalCount == lines.horizontalCount;
}

void VxGridNode::setShown(const Lines &lines)
{
    m_lines = lines;
    m_drawn = true;
}

void VxGridNode::shiftTo(double x, double y)
{
    // The two vertical offsets cancel, so the vertical lines keep the height they were drawn at.
    translate(m_allLinesDown, 0.0, y);
    translate(m_verticalLinesAcross, x, -y);
}
