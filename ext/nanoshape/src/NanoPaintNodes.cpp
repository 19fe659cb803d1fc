/*
 * Turns a paint into the uniform block that the material's shader reads, and recolours nodes of an
 * existing scene graph without rebuilding their geometry. A recolour looks for the material by
 * name among the root's direct children, rewrites the paint part of a copy of its block, replaces
 * the texture and marks the nodes that draw with it.
 */
#include "NanoPaintNodes.h"

#include "NanoBrush.h"
#include "NanoVg.h"

#include <QtCore/QDebug>
#include <QtQuick/QQuickItem>
#include <QtQuick/QSGGeometryNode>

#include <algorithm>
#include <cstring>

namespace {

// Half-transparent red (1, 0, 0, 0.5) is stored as (0.5, 0, 0, 0.5).
void premultiplied(const NVGcolor &color, float *out)
{
    out[0] = color.r * color.a;
    out[1] = color.g * color.a;
    out[2] = color.b * color.a;
    out[3] = color.a;
}

NanoMaterial *painterMaterialOf(QSGNode *node)
{
    if (node->type() != QSGNode::GeometryNodeType)
        return nullptr;
    QSGMaterial *material = static_cast<QSGGeometryNode *>(node)->material();
    if (!material || material->type() != NanoMaterial::materialType())
        return nullptr;
    return static_cast<NanoMaterial *>(material);
}

} // namespace

namespace NanoPaintNodes {

void fillInfo(NanoMaterial::UniformBuffer &info, const NVGpaint &paint)
{
    premultiplied(paint.innerColor, info.innerColor);
    premultiplied(paint.outerColor, info.outerColor);
    info.extent[0] = paint.extent[0];
    info.extent[1] = paint.extent[1];
    if (paint.image != 0) {
        info.type = 2;
    } else {
        info.radius = paint.radius;
        // The shader divides by the feather.
        info.feather = std::max(1.0f, paint.feather);
        // Compared after premultiplying, so two fully transparent colours of different hue count
        // as equal and give the plain type 0.
        info.type = std::memcmp(info.innerColor, info.outerColor, sizeof info.innerColor) != 0 ? 1 : 0;
    }
    float inverse[6];
    nvgTransformInverse(inverse, paint.xform);
    // Three columns of four floats: the six affine terms in pairs, each column padded to four,
    // with the 1 in the third.
    const float matrix[12] = {inverse[0], inverse[1], 0.0f,       0.0f,       inverse[2], inverse[3],
                              0.0f,       0.0f,       inverse[4], inverse[5], 1.0f,       0.0f};
    std::copy(matrix, matrix + 12, info.paintMatrix);
}

void updateMaterial(QQuickWindow *window, NanoMaterial *material, NanoMaterial::UniformBuffer &info,
                    const NVGpaint &paint, const QImage &image)
{
    fillInfo(info, paint);
    material->setTextureImage(window, image);
    material->setInfo(info);
}

bool updatePaintNodeBrush(QQuickItem *item, QSGNode *node, const QString &name, const NanoBrush &brush)
{
    if (!node || !item || name.isEmpty() || !item->window() || node->childCount() == 0)
        return false;
    // Someone else's child means the root is not the painter's alone: leave all of it as it is.
    for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        if (!painterMaterialOf(child)) {
            qWarning() << "[NanoPainter] a child that the painter did not make was found; nothing recoloured";
            return false;
        }
    }
    for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        NanoMaterial *material = painterMaterialOf(child);
        if (material->name() != name)
            continue;
        // Starting from the current block keeps the stroke multiplier, threshold and edge flag,
        // which fillInfo() does not write.
        NanoMaterial::UniformBuffer info = material->info();
        updateMaterial(item->window(), material, info, brush.paint(), brush.image());
        // Siblings may share this material and each needs its own dirty mark. Those before `child`
        // carry other names, so the walk can start here.
        for (QSGNode *sharing = child; sharing; sharing = sharing->nextSibling()) {
            if (painterMaterialOf(sharing) == material)
                sharing->markDirty(QSGNode::DirtyMaterial);
        }
        return true;
    }
    return false;
}

} // namespace NanoPaintNodes
