#pragma once

#include "NanoPainter.h"

#include <QtGui/QImage>
#include <QtQuick/QSGMaterial>

class QQuickWindow;
class QSGTexture;

/**
 * The scene-graph material of every node the vector painter builds: the paint in the
 * layout the shader reads, the composite operation and the texture an image pattern samples.
 */
class NanoMaterial : public QSGMaterial
{
public:
    /** The paint as the shader's uniform block holds it after the matrix and opacity (112 bytes). */
    struct UniformBuffer
    {
        /** Inverse paint transform, three columns of four floats. */
        float paintMatrix[12] = {};
        /** Premultiplied colours. */
        float innerColor[4] = {};
        float outerColor[4] = {};
        float extent[2] = {};
        float radius = 0.0f;
        float feather = 0.0f;
        /** Scales the anti-aliasing mask so a fringe fades over one fringe width. */
        float strokeMultiply = 0.0f;
        /** Fragments whose mask is at or below this are discarded; -1 keeps all. */
        float strokeThreshold = 0.0f;
        /** 0 solid colour, 1 gradient, 2 image. */
        int type = 0;
        /** 1 when the item is anti-aliased. */
        int edgeAA = 0;

        bool operator==(const UniformBuffer &other) const;
        bool operator!=(const UniformBuffer &other) const { return !(*this == other); }
    };

    NanoMaterial();
    ~NanoMaterial() override;

    /** The path name with "_fill" or "_stroke": how recolouring finds the node again. */
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    float strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(float width) { m_strokeWidth = width; }
    NanoPainter::Composite compositeOperation() const { return m_compositeOperation; }
    void setCompositeOperation(NanoPainter::Composite operation) { m_compositeOperation = operation; }
    const UniformBuffer &info() const { return m_info; }
    void setInfo(const UniformBuffer &info) { m_info = info; }

    QSGTexture *texture() const { return m_texture; }
    bool ownsTexture() const { return m_ownsTexture; }
    /** Uses `texture`, deleting an owned predecessor; `owned` says whether this material deletes it. */
    void setTexture(QSGTexture *texture, bool owned);
    /**
     * Samples `image` in `window`; a null image, or one the window cannot upload, uses
     * the window's transparent dummy texture. The same image again changes nothing.
     */
    void setTextureImage(QQuickWindow *window, const QImage &image);

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    /** The transparent 4 x 4 texture of `window`, made on first need; null without a window. */
    static QSGTexture *dummyTexture(QQuickWindow *window);
    /** How many windows hold a dummy texture now. */
    static int dummyTextureCount();
    /** The one material type of this copy of the painter. */
    static QSGMaterialType *materialType();
    /** Materials alive now, in this copy of the painter. */
    static int liveCount();

private:
    NanoPainter::Composite m_compositeOperation = NanoPainter::SourceOver;
    QSGTexture *m_texture = nullptr;
    bool m_ownsTexture = false;
    // The image m_texture was made from; null for the dummy.
    QImage m_image;
    UniformBuffer m_info;
    QString m_name;
    float m_strokeWidth = 0.0f;
};

static_assert(sizeof(NanoMaterial::UniformBuffer) == 112, "the shader reads 112 bytes after the matrix");
