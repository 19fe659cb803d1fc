#pragma once

#include "NanoBrush.h"
#include "NanoMaterial.h"
#include "NanoPainter.h"
#include "NanoPainterCall.h"
#include "NanoVg.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QTransform>

#include <functional>
#include <utility>
#include <vector>

class QQuickItem;
class QSGGeometry;
class QSGGeometryNode;
class QSGMaterial;
class QSGNode;

/** The painter's state and the render back end the drawing core hands its vertices to. */
class NanoPainterPrivate
{
public:
    using VertexRun = std::pair<const NVGvertex *, int>;
    using Filler = std::function<void(NVGvertex *vertices, quint32 *indices)>;

    NanoPainterPrivate(QQuickItem *item, QSGNode *node, float pixelRatio, bool recording);
    ~NanoPainterPrivate();

    void reset(QSGNode *node, bool recording);
    /** Takes the root's materials for reuse and starts reusing its children from the first. */
    void beginUpdate(QSGNode *node);
    /** Finishes the frame: flushes, drops what was not reused, returns the root. */
    QSGNode *endUpdate(QSGNode *node);
    void applyTransform();
    void beginPath(const QString &name);
    float pixelRatio();

    void onRenderFill(const NVGpaint &paint, float fringe, const NVGpath *paths, int count);
    void onRenderFillConvex(const NVGpaint &paint, float fringe, const NVGpath *paths, int count);
    void onRenderStroke(const NVGpaint &paint, float fringe, float strokeWidth, const NVGpath *paths, int count);
    void onRenderFlush();
    /** A fill or stroke to record, with the painter's current composite and the image of `brush`. */
    NanoPainterCall recordedCall(const QString &name, const NVGpaint &paint, const NanoBrush &brush, float fringe,
                                 float strokeWidth) const;

    NVGcontext *m_context = nullptr;
    NVGparams m_params{};
    QPointer<QQuickItem> m_item;
    QSGNode *m_root = nullptr;
    // The root was made here and nobody else holds it yet.
    bool m_rootCreated = false;
    float m_pixelRatio = 0.0f;
    bool m_recording = true;

    QString m_pathName;
    QTransform m_transform;
    double m_miterLimit = 10.0;
    Qt::PenCapStyle m_capStyle = Qt::FlatCap;
    Qt::PenJoinStyle m_joinStyle = Qt::MiterJoin;
    double m_strokeWidth = 1.0;
    NanoBrush m_strokeBrush = NanoBrush(Qt::black);
    NanoBrush m_fillBrush = NanoBrush(Qt::white);
    NanoPainter::Composite m_compositeOperation = NanoPainter::SourceOver;
    // Dashes in units of the stroke width; the pixel lengths last handed to the core.
    double m_dashOffset = 0.0;
    QList<double> m_dashPattern;
    std::vector<float> m_dashLengths;
    bool m_dashesChanged = false;

    QList<NanoPainterCall> m_calls;
    QSGNode *m_nextReusable = nullptr;
    QList<QSGMaterial *> m_freeMaterials;
    NanoMaterial *m_material = nullptr;
    bool m_materialAttached = false;
    // The material of the last fill or stroke this frame, which the next one with the same name
    // and paint shares, so that the renderer draws both in one batch.
    NanoMaterial *m_lastMaterial = nullptr;

private:
    void beginUpdateVertexData(const QString &name, NanoPainter::Composite operation, const NVGpaint &paint,
                               const QImage &image, float fringe, float strokeWidth, float strokeThreshold);
    void updateVertexData(const QTriangleSet &triangles);
    void updateVertexData(int mode, const std::vector<VertexRun> &runs);
    void updateVertexData(int mode, int vertexCount, int indexCount, const Filler &filler);
    void updateVertexDataForFill(const NVGpath *paths, int count);
    void updateVertexDataForStroke(const NVGpath *paths, int count);
    void endUpdateVertexData();
    /** True when a fill or stroke called `name` with `info` can draw with the last one's material. */
    bool sharesLastMaterial(const QString &name, NanoPainter::Composite operation, const QImage &image,
                            float strokeWidth, const NanoMaterial::UniformBuffer &info) const;
    QSGGeometryNode *nextNode(int vertexCount, int indexCount);
    static QSGGeometry *newGeometry(int vertexCount, int indexCount, int indexType);
    /** Gives each material on the free list back to a node that uses it, or deletes it. */
    void returnFreeMaterials();
    QTriangleSet triangulateCommands() const;
    bool antiAliased() const;
};
