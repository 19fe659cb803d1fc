/*
 * Collects the direct children of a scene graph node that carry geometry, skipping other kinds and
 * treating null as childless.
 */
#include "PainterTestScene.h"

#include <QtQuick/QSGGeometryNode>

QList<QSGGeometryNode *> geometryChildren(QSGNode *root)
{
    QList<QSGGeometryNode *> children;
    for (QSGNode *child = root ? root->firstChild() : nullptr; child; child = child->nextSibling()) {
        if (child->type() == QSGNode::GeometryNodeType)
            children.append(static_cast<QSGGeometryNode *>(child));
    }
    return children;
}
