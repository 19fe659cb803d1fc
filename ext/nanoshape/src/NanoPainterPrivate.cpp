/*
 * Receives the tessellated paths from NanoVG's render callbacks and turns them into geometry nodes
 * under one root, reusing the children and materials of the previous update. When recording, the
 * callbacks store copies that the flush in endUpdate() replays; otherwise they write nodes
 * straight away. Each fill or stroke runs between beginUpdateVertexData(), which picks a material,
 * and endUpdateVertexData(), which gives it back if no node took it. During an update the old
 * materials sit in m_freeMaterials, owned by no node, so each path out of an update must hand them
 * back or delete them.
 */
#include "NanoPainterPrivate.h"

#include "NanoPaintNodes.h"

#include <QtCore/QDebug>
#include <QtGui/QPainterPath>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>

#include <cstring>

namespace {

constexpr int DrawTriangles = QSGGeometry::DrawTriangles;
constexpr int DrawTriangleStrip = QSGGeometry::DrawTriangleStrip;
constexpr int DrawTriangleFan = QSGGeometry::DrawTriangleFan;

NanoPainterPrivate *painterOf(void *uptr)
{
    return static_cast<NanoPainterPrivate *>(uptr);
}

// The drawing core's render callbacks: geometry goes to the painter, textures are
// never held (images reach the material through the brushes).
int renderCreate(void *)
{
    // Zero would tell the core that the back end failed, and no context would be made.
    return 1;
}
int renderCreateTexture(void *, int, int, int, int, const unsigned char *)
{
    return 1;
}
int renderDeleteTexture(void *, int)
{
    return 1;
}
int renderUpdateTexture(void *, int, int, int, int, int, const unsigned char *)
{
    return 1;
}
// No texture exists to be measured, so a fixed size is reported.
int renderGetTextureSize(void *, int, int *w, int *h)
{
    *w = 512;
    *h = 512;
    return 1;
}
void renderViewport(void *, float, float, float)
{
}
void renderCancel(void *)
{
}
void renderFlush(void *uptr)
{
    painterOf(uptr)->onRenderFlush();
}
void renderFill(void *uptr, NVGpaint *paint, NVGcompositeOperationState, NVGscissor *, float fringe, const float *,
                const NVGpath *paths, int count)
{
    painterOf(uptr)->onRenderFill(*paint, fringe, paths, count);
}
void renderStroke(void *uptr, NVGpaint *paint, NVGcompositeOperationState, NVGscissor *, float fringe,
                  float strokeWidth, const NVGpath *paths, int count)
{
    painterOf(uptr)->onRenderStroke(*paint, fringe, strokeWidth, paths, count);
}
void renderTriangles(void *, NVGpaint *, NVGcompositeOperationState, NVGscissor *, const NVGvertex *, int, float)
{
}
void renderDelete(void *)
{
}

// The node type must be tested first, since only a geometry node may be cast and asked for its
// material.
bool isPainterNode(QSGNode *node)
{
    if (node->type() != QSGNode::GeometryNodeType)
        return false;
    QSGMaterial *material = static_cast<QSGGeometryNode *>(node)->material();
    return material && material->type() == NanoMaterial::materialType();
}

} // namespace

// The callbacks must be in place before the context is created, because creation already calls
// renderCreate. The context keeps `this` as user pointer, so the object must stay at one address.
NanoPainterPrivate::NanoPainterPrivate(QQuickItem *item, QSGNode *node, float pixelRatio, bool recording)
    : m_item(item)
    , m_pixelRatio(pixelRatio)
{
    m_params.userPtr = this;
    m_params.edgeAntiAlias = antiAliased() ? 1 : 0;
    m_params.renderCreate = renderCreate;
    m_params.renderCreateTexture = renderCreateTexture;
    m_params.renderDeleteTexture = renderDeleteTexture;
    m_params.renderUpdateTexture = renderUpdateTexture;
    m_params.renderGetTextureSize = renderGetTextureSize;
    m_params.renderViewport = renderViewport;
    m_params.renderCancel = renderCancel;
    m_params.renderFlush = renderFlush;
    m_params.renderFill = renderFill;
    m_params.renderStroke = renderStroke;
    m_params.renderTriangles = renderTriangles;
    m_params.renderDelete = renderDelete;
    // The context works on its own copy of the parameters, so later changes go through
    // nvgInternalParams() and not through m_params.
    m_context = nvgCreateInternal(&m_params);
    reset(node, recording);
}

// Materials go back to their nodes before the root is deleted, so that the root's children delete
// them. A root that was passed in is not deleted here.
NanoPainterPrivate::~NanoPainterPrivate()
{
    if (m_material && !m_materialAttached)
        delete m_material;
    returnFreeMaterials();
    if (m_rootCreated)
        delete m_root;
    nvgDeleteInternal(m_context);
}

bool NanoPainterPrivate::antiAliased() const
{
    return m_item && m_item->antialiasing();
}

float NanoPainterPrivate::pixelRatio()
{
    if (m_pixelRatio > 1e-5f)
        return m_pixelRatio;
    if (!m_item || !m_item->window())
        return 1.0f;
    m_pixelRatio = NanoPainter::itemPixelRatio(m_item);
    return m_pixelRatio;
}

// Starts a new frame and drops unfinished work. Dash pattern, dash offset and pixel ratio survive;
// the other drawing state returns to its defaults.
void NanoPainterPrivate::reset(QSGNode *node, bool recording)
{
    nvgInternalParams(m_context)->edgeAntiAlias = antiAliased() ? 1 : 0;
    const float width = m_item ? float(m_item->width()) : 0.0f;
    const float height = m_item ? float(m_item->height()) : 0.0f;
    // The new frame puts the core's state back to its defaults. The members below must be set to
    // the same values, as the cap and join setters skip a style that they believe is already set.
    nvgBeginFrame(m_context, width, height, pixelRatio());
    m_pathName.clear();
    m_transform.reset();
    m_miterLimit = 10.0;
    m_capStyle = Qt::FlatCap;
    m_joinStyle = Qt::MiterJoin;
    m_strokeWidth = 1.0;
    m_strokeBrush = NanoBrush(Qt::black);
    m_fillBrush = NanoBrush(Qt::white);
    m_compositeOperation = NanoPainter::SourceOver;
    // A new frame starts the core without dashes: hand the kept pattern over again.
    m_dashesChanged = m_dashesChanged || !m_dashPattern.isEmpty();
    // Recorded calls that were never flushed are lost here.
    m_calls.clear();
    m_recording = recording;
    // A root made here that nobody took goes, with every material it still uses.
    returnFreeMaterials();
    if (m_rootCreated && m_root != node)
        delete m_root;
    m_root = nullptr;
    m_rootCreated = false;
    // A recording painter learns its node only in endUpdate(), so until then it has none to reuse.
    beginUpdate(recording ? nullptr : node);
}

// Gives each free material to the first child that still draws with it and deletes the rest. It
// reads the children of m_root, so it must run before m_root is changed or deleted. Only one child
// gets ownership even when several share the material, otherwise it would be deleted twice.
void NanoPainterPrivate::returnFreeMaterials()
{
    for (QSGMaterial *material : std::as_const(m_freeMaterials)) {
        QSGGeometryNode *user = nullptr;
        for (QSGNode *child = m_root ? m_root->firstChild() : nullptr; child && !user; child = child->nextSibling()) {
            if (child->type() == QSGNode::GeometryNodeType
                && static_cast<QSGGeometryNode *>(child)->material() == material)
                user = static_cast<QSGGeometryNode *>(child);
        }
        if (user)
            user->setFlag(QSGNode::OwnsMaterial, true);
        else
            delete material;
    }
    m_freeMaterials.clear();
}

// Takes the materials away from the children of `node` for reuse. The children still point at them
// until nextNode() assigns new ones, which is why an abandoned update must go through
// returnFreeMaterials().
void NanoPainterPrivate::beginUpdate(QSGNode *node)
{
    returnFreeMaterials();
    m_lastMaterial = nullptr;
    m_root = node;
    m_nextReusable = node ? node->firstChild() : nullptr;
    for (QSGNode *child = m_nextReusable; child; child = child->nextSibling()) {
        // A child that merely shares a material does not own it, so each material enters the list
        // once.
        if (!isPainterNode(child) || !(child->flags() & QSGNode::OwnsMaterial))
            continue;
        child->setFlag(QSGNode::OwnsMaterial, false);
        m_freeMaterials.append(static_cast<QSGGeometryNode *>(child)->material());
    }
}

// Finishes the frame and returns the root, which is null if none was passed in and nothing was
// drawn. When `node` is given but all drawing went to another root, `node` is deleted, so it must
// not be used afterwards.
QSGNode *NanoPainterPrivate::endUpdate(QSGNode *node)
{
    if (!m_item || !m_item->window()) {
        // Nothing can be drawn: every taken material goes back to its node.
        returnFreeMaterials();
        return node;
    }
    // The node has to be in place before nvgEndFrame(), since that triggers the flush which
    // replays the recorded calls into it.
    if (m_recording)
        beginUpdate(node);
    else if (node && node != m_root)
        delete node;
    nvgEndFrame(m_context);
    // Children from here on were not needed this time. If five nodes existed and three were drawn,
    // the last two go.
    while (m_nextReusable) {
        QSGNode *surplus = m_nextReusable;
        m_nextReusable = surplus->nextSibling();
        m_root->removeChildNode(surplus);
        delete surplus;
    }
    // No remaining node uses these. The surplus nodes had lost ownership in beginUpdate(), so
    // deleting them did not delete their materials.
    qDeleteAll(m_freeMaterials);
    m_freeMaterials.clear();
    m_lastMaterial = nullptr;
    QSGNode *root = m_root;
    // The caller owns the root from here.
    m_rootCreated = false;
    m_root = nullptr;
    return root;
}

// Hands over the six affine terms and leaves out the perspective ones, so a projective transform
// is drawn as its affine part.
void NanoPainterPrivate::applyTransform()
{
    nvgSetTransform(m_context, float(m_transform.m11()), float(m_transform.m12()), float(m_transform.m21()),
                    float(m_transform.m22()), float(m_transform.dx()), float(m_transform.dy()));
}

void NanoPainterPrivate::beginPath(const QString &name)
{
    m_pathName = name;
    nvgBeginPath(m_context);
}

// Chooses the material for the nodes of one fill or stroke: the previous one if it would look the
// same, else a free one, else a new one. A call to endUpdateVertexData() must follow.
void NanoPainterPrivate::beginUpdateVertexData(const QString &name, NanoPainter::Composite operation,
                                               const NVGpaint &paint, const QImage &image, float fringe,
                                               float strokeWidth, float strokeThreshold)
{
    // The fringe is a divisor below, so zero or less is replaced by 1.
    const float safeFringe = fringe > 0.0f ? fringe : 1.0f;
    NanoMaterial::UniformBuffer info;
    // Half the stroke plus half the fringe, counted in fringes: width 4 with fringe 1 gives 2.5.
    // Fills pass their fringe as the width and get 1.
    info.strokeMultiply = (0.5f * strokeWidth + 0.5f * safeFringe) / safeFringe;
    info.strokeThreshold = strokeThreshold;
    info.edgeAA = nvgInternalParams(m_context)->edgeAntiAlias ? 1 : 0;
    NanoPaintNodes::fillInfo(info, paint);
    if (sharesLastMaterial(name, operation, image, strokeWidth, info)) {
        // The nodes of this call draw with a material an earlier node owns.
        m_material = m_lastMaterial;
        // Marks the material as already owned, so that no node of this call takes ownership and
        // deletes it a second time.
        m_materialAttached = true;
        return;
    }
    m_materialAttached = false;
    // Taken from the front, in the order of the old nodes, so an unchanged drawing tends to give
    // each node its former material back.
    if (!m_freeMaterials.isEmpty())
        m_material = static_cast<NanoMaterial *>(m_freeMaterials.takeFirst());
    else
        m_material = new NanoMaterial;
    m_material->setName(name);
    m_material->setStrokeWidth(strokeWidth);
    m_material->setCompositeOperation(operation);
    m_material->setTextureImage(m_item ? m_item->window() : nullptr, image);
    m_material->setInfo(info);
}

// The name has to match too, or recolouring one path by name would also change the nodes of
// another. Width is compared apart because the material stores it outside the block.
bool NanoPainterPrivate::sharesLastMaterial(const QString &name, NanoPainter::Composite operation, const QImage &image,
                                            float strokeWidth, const NanoMaterial::UniformBuffer &info) const
{
    // An image pattern keeps its own texture; everything else the shader reads is in the block.
    return m_lastMaterial && image.isNull() && m_lastMaterial->name() == name
           && m_lastMaterial->compositeOperation() == operation && m_lastMaterial->strokeWidth() == strokeWidth
           && m_lastMaterial->info() == info;
}

// A material that no node took, as when the geometry was empty, returns to the free list for the
// next call. Only an attached one is remembered for sharing, since a node keeps it alive.
void NanoPainterPrivate::endUpdateVertexData()
{
    if (m_material && !m_materialAttached)
        m_freeMaterials.append(m_material);
    else if (m_material)
        m_lastMaterial = m_material;
    m_material = nullptr;
}

// Returns the next child to fill, reusing old ones in order so that node order stays drawing
// order. The root is made on first need, so drawing nothing creates no root.
QSGGeometryNode *NanoPainterPrivate::nextNode(int vertexCount, int indexCount)
{
    if (!m_root) {
        m_root = new QSGNode;
        m_rootCreated = true;
    }
    // Geometry without indices is labelled 16-bit: Qt's renderer merges only such geometry into
    // one draw call, and a grid's hundred lines would otherwise be a hundred draw calls.
    const int indexType = indexCount > 0 ? QSGGeometry::UnsignedIntType : QSGGeometry::UnsignedShortType;
    if (m_nextReusable && m_nextReusable->type() == QSGNode::GeometryNodeType) {
        auto *node = static_cast<QSGGeometryNode *>(m_nextReusable);
        m_nextReusable = m_nextReusable->nextSibling();
        // setMaterial() deletes the old material of a node that owns it, and that one may be free
        // or in use elsewhere. Clearing the flag first prevents this.
        node->setFlag(QSGNode::OwnsMaterial, false);
        node->setMaterial(m_material);
        // The index type is fixed when a QSGGeometry is built, so a node that changes between
        // indexed triangles and a strip needs new geometry, while a mere change of size does not.
        if (node->geometry()->indexType() == indexType)
            node->geometry()->allocate(vertexCount, indexCount);
        else
            node->setGeometry(newGeometry(vertexCount, indexCount, indexType));
        return node;
    }
    auto *node = new QSGGeometryNode;
    node->setGeometry(newGeometry(vertexCount, indexCount, indexType));
    node->setFlags(QSGNode::OwnedByParent | QSGNode::OwnsGeometry);
    node->setMaterial(m_material);
    // A child that is not a geometry node stops the reuse: new nodes go in front of it, and
    // endUpdate() removes it with the surplus.
    if (m_nextReusable)
        m_root->insertChildNodeBefore(node, m_nextReusable);
    else
        m_root->appendChildNode(node);
    return node;
}

QSGGeometry *NanoPainterPrivate::newGeometry(int vertexCount, int indexCount, int indexType)
{
    auto *geometry =
        new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), vertexCount, indexCount, indexType);
    geometry->setVertexDataPattern(QSGGeometry::StaticPattern);
    geometry->setIndexDataPattern(QSGGeometry::StaticPattern);
    return geometry;
}

// Common end of both routes: sizes a node, lets `filler` write straight into its buffers and marks
// it dirty. With no vertices no node is used and the material stays unattached.
void NanoPainterPrivate::updateVertexData(int mode, int vertexCount, int indexCount, const Filler &filler)
{
    if (vertexCount <= 0 || !m_material)
        return;
    QSGGeometryNode *node = nextNode(vertexCount, indexCount);
    QSGGeometry *geometry = node->geometry();
    geometry->setDrawingMode(QSGGeometry::DrawingMode(mode));
    geometry->markVertexDataDirty();
    if (indexCount >= 1)
        geometry->markIndexDataDirty();
    // A textured 2D point has the 16-byte layout of a core vertex.
    static_assert(sizeof(QSGGeometry::TexturedPoint2D) == sizeof(NVGvertex), "vertex layouts differ");
    filler(static_cast<NVGvertex *>(geometry->vertexData()), indexCount > 0 ? geometry->indexDataAsUInt() : nullptr);
    // The first node of a call owns the material and later ones borrow it. A fill with its fringe
    // makes two nodes, of which only the fill's deletes the material.
    node->setFlag(QSGNode::OwnsMaterial, !m_materialAttached);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    m_materialAttached = true;
}

void NanoPainterPrivate::updateVertexData(const QTriangleSet &triangles)
{
    // The triangulator's vertices are a flat list of x and y, so eight numbers make four vertices.
    const int vertexCount = int(triangles.vertices.size() / 2);
    const int indexCount = triangles.indices.size();
    updateVertexData(DrawTriangles, vertexCount, indexCount, [&](NVGvertex *vertices, quint32 *indices) {
        for (int i = 0; i < vertexCount; ++i) {
            // (0.5, 1) makes the shader's mask full.
            vertices[i] = NVGvertex{float(triangles.vertices[2 * i]), float(triangles.vertices[2 * i + 1]), 0.5f, 1.0f};
        }
        // Indices may come as 16 or 32 bits, depending on the triangulator. The node's are 32
        // bits, so short ones are widened one by one.
        if (triangles.indices.type() == QVertexIndexVector::UnsignedInt) {
            std::memcpy(indices, triangles.indices.data(), sizeof(quint32) * size_t(indexCount));
        } else {
            const auto *shortIndices = static_cast<const quint16 *>(triangles.indices.data());
            std::copy(shortIndices, shortIndices + indexCount, indices);
        }
    });
}

// Packs several runs into one strip and so one node. The geometry is sized before it is filled, so
// both loops must skip the same runs and count the same joins: runs of 4 and 3 vertices need 4 + 2
// + 3 = 9.
void NanoPainterPrivate::updateVertexData(int mode, const std::vector<VertexRun> &runs)
{
    int vertexCount = 0;
    for (const VertexRun &run : runs) {
        if (run.second <= 0)
            continue;
        if (vertexCount > 0)
            vertexCount += 2;
        vertexCount += run.second;
    }
    if (vertexCount == 0)
        return;
    const bool fan = mode == DrawTriangleFan;
    updateVertexData(fan ? DrawTriangleStrip : mode, vertexCount, 0, [&](NVGvertex *vertices, quint32 *) {
        NVGvertex *out = vertices;
        for (const VertexRun &run : runs) {
            if (run.second <= 0)
                continue;
            if (out != vertices) {
                // Two degenerate vertices join this run's strip to the last.
                const NVGvertex last = out[-1];
                *out++ = last;
                *out++ = run.first[0];
            }
            // Reordering keeps the fan's first vertex in front, so the join written above fits
            // both kinds of run.
            if (fan)
                out = NanoPainterCall::writeFanAsStrip(out, run.first, run.second);
            else
                out = std::copy(run.first, run.first + run.second, out);
        }
    });
}

void NanoPainterPrivate::updateVertexDataForFill(const NVGpath *paths, int count)
{
    std::vector<VertexRun> runs;
    for (int i = 0; i < count; ++i) {
        if (paths[i].nfill > 0)
            runs.emplace_back(paths[i].fill, paths[i].nfill);
    }
    updateVertexData(DrawTriangleFan, runs);
}

void NanoPainterPrivate::updateVertexDataForStroke(const NVGpath *paths, int count)
{
    std::vector<VertexRun> runs;
    for (int i = 0; i < count; ++i) {
        if (paths[i].nstroke > 0)
            runs.emplace_back(paths[i].stroke, paths[i].nstroke);
    }
    updateVertexData(DrawTriangleStrip, runs);
}

// Rebuilds the current path from the core's command list and triangulates it, for shapes that a
// fan cannot cover. A hole is cut only out of the subpaths before it, so the outer shape has to
// come first.
QTriangleSet NanoPainterPrivate::triangulateCommands() const
{
    const float *commands = nullptr;
    const int count = nvgInternalCommands(m_context, &commands);
    QPainterPath shape;
    QPainterPath subPath;
    bool hole = false;
    // A subpath is added or cut only once it is complete, because its winding command comes after
    // its points.
    auto flush = [&] {
        if (subPath.isEmpty())
            return;
        if (hole)
            shape = shape.subtracted(subPath);
        else
            shape.addPath(subPath);
        subPath = QPainterPath();
    };
    int i = 0;
    while (i < count) {
        // Commands are stored as floats: a code followed by its arguments, so a move takes 3
        // places and a curve 7.
        switch (int(commands[i])) {
        case NVG_MOVETO:
            flush();
            hole = false;
            subPath.moveTo(commands[i + 1], commands[i + 2]);
            i += 3;
            break;
        case NVG_LINETO:
            subPath.lineTo(commands[i + 1], commands[i + 2]);
            i += 3;
            break;
        case NVG_BEZIERTO:
            subPath.cubicTo(commands[i + 1], commands[i + 2], commands[i + 3], commands[i + 4], commands[i + 5],
                            commands[i + 6]);
            i += 7;
            break;
        case NVG_CLOSE:
            subPath.closeSubpath();
            i += 1;
            break;
        case NVG_WINDING:
            hole = int(commands[i + 1]) == NVG_HOLE;
            i += 2;
            break;
        // The length of an unknown command cannot be told, so reading ends here with what was
        // collected.
        default:
            i = count;
            break;
        }
    }
    flush();
    return qTriangulate(shape, QTransform(), 1, true);
}

// Picks the cheap route when every filled path is convex and solid, since a fan reordered as a
// strip covers only a convex outline. One hole or concave path sends the whole fill to the
// triangulator.
void NanoPainterPrivate::onRenderFill(const NVGpaint &paint, float fringe, const NVGpath *paths, int count)
{
    bool anyFill = false;
    bool allConvex = true;
    for (int i = 0; i < count; ++i) {
        if (paths[i].nfill <= 0)
            continue;
        anyFill = true;
        allConvex = allConvex && paths[i].convex && paths[i].winding == NVG_SOLID;
    }
    if (!anyFill)
        return;
    if (allConvex) {
        onRenderFillConvex(paint, fringe, paths, count);
        return;
    }
    const QString name = m_pathName + QStringLiteral("_fill");
    const bool withFringe = nvgInternalParams(m_context)->edgeAntiAlias != 0;
    const QTriangleSet triangles = triangulateCommands();
    if (!m_recording) {
        beginUpdateVertexData(name, m_compositeOperation, paint, m_fillBrush.image(), fringe, fringe, -1.0f);
        updateVertexData(triangles);
        // With antialiasing on, each path's stroke vertices hold the soft edge of the fill. They
        // go in a second node that shares the material.
        if (withFringe)
            updateVertexDataForStroke(paths, count);
        endUpdateVertexData();
        return;
    }
    NanoPainterCall call = recordedCall(name, paint, m_fillBrush, fringe, fringe);
    NanoPainterCall::Geometry filled;
    filled.mode = DrawTriangles;
    filled.triangles = triangles;
    call.geometries.append(filled);
    if (withFringe) {
        // The vertices are copied, because the recorded call outlives the path data passed to this
        // callback.
        NanoPainterCall::Geometry edge;
        for (int i = 0; i < count; ++i)
            edge.addVertexData(paths[i].stroke, paths[i].nstroke, false);
        if (!edge.vertices.empty())
            call.geometries.append(edge);
    }
    m_calls.append(call);
}

// Captures name, blend mode and image now, as the painter's state may change before the flush. The
// stroke threshold keeps its default of -1, the value that the direct route passes.
NanoPainterCall NanoPainterPrivate::recordedCall(const QString &name, const NVGpaint &paint, const NanoBrush &brush,
                                                 float fringe, float strokeWidth) const
{
    NanoPainterCall call;
    call.name = name;
    call.compositeOperation = m_compositeOperation;
    call.paint = paint;
    call.image = brush.image();
    call.fringeWidth = fringe;
    call.strokeWidth = strokeWidth;
    return call;
}

// The fans of all paths are joined into one strip and their edges into another, so the fill needs
// two nodes at most, however many paths it has.
void NanoPainterPrivate::onRenderFillConvex(const NVGpaint &paint, float fringe, const NVGpath *paths, int count)
{
    const QString name = m_pathName + QStringLiteral("_fill");
    const bool withFringe = nvgInternalParams(m_context)->edgeAntiAlias != 0;
    if (!m_recording) {
        beginUpdateVertexData(name, m_compositeOperation, paint, m_fillBrush.image(), fringe, fringe, -1.0f);
        updateVertexDataForFill(paths, count);
        if (withFringe)
            updateVertexDataForStroke(paths, count);
        endUpdateVertexData();
        return;
    }
    NanoPainterCall call = recordedCall(name, paint, m_fillBrush, fringe, fringe);
    NanoPainterCall::Geometry filled;
    for (int i = 0; i < count; ++i)
        filled.addVertexData(paths[i].fill, paths[i].nfill, true);
    call.geometries.append(filled);
    if (withFringe) {
        NanoPainterCall::Geometry edge;
        for (int i = 0; i < count; ++i)
            edge.addVertexData(paths[i].stroke, paths[i].nstroke, false);
        if (!edge.vertices.empty())
            call.geometries.append(edge);
    }
    m_calls.append(call);
}

void NanoPainterPrivate::onRenderStroke(const NVGpaint &paint, float fringe, float strokeWidth, const NVGpath *paths,
                                        int count)
{
    const QString name = m_pathName + QStringLiteral("_stroke");
    if (!m_recording) {
        beginUpdateVertexData(name, m_compositeOperation, paint, m_strokeBrush.image(), fringe, strokeWidth, -1.0f);
        updateVertexDataForStroke(paths, count);
        endUpdateVertexData();
        return;
    }
    NanoPainterCall call = recordedCall(name, paint, m_strokeBrush, fringe, strokeWidth);
    NanoPainterCall::Geometry strip;
    for (int i = 0; i < count; ++i)
        strip.addVertexData(paths[i].stroke, paths[i].nstroke, false);
    // A stroke without vertices is still recorded, but with no geometry, and the flush skips it.
    if (!strip.vertices.empty())
        call.geometries.append(strip);
    m_calls.append(call);
}

// Replays the recorded calls in order through the same steps as the direct route, so both give the
// same nodes. When drawing directly the list is empty and nothing happens.
void NanoPainterPrivate::onRenderFlush()
{
    // The list is emptied first, so a later flush cannot draw the calls twice. The local copy
    // keeps the vertices alive while the runs below point into them.
    const QList<NanoPainterCall> calls = std::exchange(m_calls, {});
    for (const NanoPainterCall &call : calls) {
        if (call.geometries.isEmpty())
            continue;
        beginUpdateVertexData(call.name, call.compositeOperation, call.paint, call.image, call.fringeWidth,
                              call.strokeWidth, call.strokeThreshold);
        for (const NanoPainterCall::Geometry &geometry : call.geometries) {
            if (geometry.mode == DrawTriangles)
                updateVertexData(geometry.triangles);
            else
                updateVertexData(DrawTriangleStrip,
                                 {VertexRun(geometry.vertices.data(), int(geometry.vertices.size()))});
        }
        endUpdateVertexData();
    }
}
