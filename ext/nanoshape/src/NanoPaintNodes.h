#pragma once

#include "NanoMaterial.h"

struct NVGpaint;
class NanoBrush;
class QQuickItem;
class QQuickWindow;
class QSGNode;

/** Helpers the painter and its recolouring share. */
namespace NanoPaintNodes {

/** Fills `info` from `paint`: colours, gradient and the inverse paint matrix. */
void fillInfo(NanoMaterial::UniformBuffer &info, const NVGpaint &paint);

/** Fills `info` from `paint` (colours, gradient, inverse matrix), sets the texture and hands `info` to `material`. */
void updateMaterial(QQuickWindow *window, NanoMaterial *material, NanoMaterial::UniformBuffer &info,
                    const NVGpaint &paint, const QImage &image);

/** Applies `brush` to the first painter node under `node` whose material is called `name`. */
bool updatePaintNodeBrush(QQuickItem *item, QSGNode *node, const QString &name, const NanoBrush &brush);

} // namespace NanoPaintNodes
