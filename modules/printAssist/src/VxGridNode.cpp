#include "VxGridNode.h"

#include <QMatrix4x4>
#include <QSGTransformNode>

namespace {

QSGTransformNode *ownedTransform()
{
    auto *node = new QSGTransformNode;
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

bool VxGridNode::Lines::operator==(const Lines &other) const
{
    return size == other.size && spacingX == other.spacingX && spacingY == other.spacingY
        && verticalCount == other.verticalCount && horizontalCount == other.horizontalCount && colour == other.colour
        && width == other.width && pixelRatio == other.pixelRatio && antialiased == other.antialiased;
}

VxGridNode::VxGridNode()
    : m_verticalLines(ownedTransform())
    , m_horizontalLines(ownedTransform())
{
    appendChildNode(m_verticalLines);
    appendChildNode(m_horizontalLines);
}

void VxGridNode::setShown(const Lines &lines)
{
    m_lines = lines;
    m_drawn = true;
}

void VxGridNode::shiftTo(double x, double y)
{
    translate(m_verticalLines, x, 0.0);
    translate(m_horizontalLines, 0.0, y);
}
