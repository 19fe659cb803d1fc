/*
 * Holds what a painted node needs for drawing: its paint, blend mode and texture, and the order
 * the renderer sorts it by. setTextureImage uploads an image into a texture the material owns, or
 * falls back to a transparent one that materials in the same window share unowned. Those shared
 * textures sit in one static table until the window's scene graph is invalidated or the window is
 * destroyed.
 */
#include "NanoMaterial.h"

#include "NanoMaterialShader.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGTexture>

#include <atomic>
#include <cstring>

namespace {

struct DummyTexture
{
    QSGTexture *texture = nullptr;
    QMetaObject::Connection invalidated;
    QMetaObject::Connection destroyed;
};

// One per window; touched in the render and update steps and from the window's signals.
QHash<QQuickWindow *, DummyTexture> &dummyTextures()
{
    static QHash<QQuickWindow *, DummyTexture> textures;
    return textures;
}

void dropDummyTexture(QQuickWindow *window)
{
    // Taking the entry out makes a second call harmless: it gets a default entry with a null
    // texture and no connections. Dropping both connections keeps them from piling up when the
    // window later gets a new dummy.
    const auto entry = dummyTextures().take(window);
    QObject::disconnect(entry.invalidated);
    QObject::disconnect(entry.destroyed);
    delete entry.texture;
}

std::atomic<int> &liveMaterials()
{
    static std::atomic<int> count{0};
    return count;
}

} // namespace

bool NanoMaterial::UniformBuffer::operator==(const UniformBuffer &other) const
{
    // The 28 four-byte values fill the 112 bytes without padding, so no stray bytes enter the
    // comparison.
    return std::memcmp(this, &other, sizeof(UniformBuffer)) == 0;
}

NanoMaterial::NanoMaterial()
{
    setFlag(Blending, true);
    ++liveMaterials();
}

NanoMaterial::~NanoMaterial()
{
    if (m_ownsTexture)
        delete m_texture;
    --liveMaterials();
}

int NanoMaterial::liveCount()
{
    return liveMaterials();
}

void NanoMaterial::setTexture(QSGTexture *texture, bool owned)
{
    // With the same pointer only the ownership changes; deleting the predecessor would destroy the
    // texture just passed in.
    if (texture == m_texture) {
        m_ownsTexture = owned;
        return;
    }
    if (m_ownsTexture)
        delete m_texture;
    m_texture = texture;
    m_ownsTexture = owned;
    m_image = QImage();
}

QSGTexture *NanoMaterial::dummyTexture(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    auto &textures = dummyTextures();
    const auto found = textures.constFind(window);
    if (found != textures.constEnd())
        return found->texture;
    QImage transparent(4, 4, QImage::Format_RGBA8888_Premultiplied);
    transparent.fill(Qt::transparent);
    QSGTexture *texture = window->createTextureFromImage(transparent);
    if (!texture)
        return nullptr;
    DummyTexture entry;
    entry.texture = texture;
    // Direct, because the signal comes from the render thread, where the texture must be deleted
    // while its graphics resources still exist.
    entry.invalidated = QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, window, [window] { dropDummyTexture(window); },
        Qt::DirectConnection);
    // A window destroyed without invalidating must not leave its texture for a later
    // window at the same address.
    entry.destroyed = QObject::connect(window, &QObject::destroyed, [window] { dropDummyTexture(window); });
    textures.insert(window, entry);
    return texture;
}

int NanoMaterial::dummyTextureCount()
{
    return int(dummyTextures().size());
}

void NanoMaterial::setTextureImage(QQuickWindow *window, const QImage &image)
{
    if (m_texture && image == m_image)
        return;
    QSGTexture *texture = nullptr;
    if (!image.isNull() && window)
        texture = window->createTextureFromImage(image);
    if (!texture) {
        setTexture(dummyTexture(window), false);
        return;
    }
    // setTexture clears m_image, so the image is recorded after it. On the fallback path m_image
    // stays null, and an image that failed to upload is tried again at the next call.
    setTexture(texture, true);
    m_image = image;
}

QSGMaterialType *NanoMaterial::materialType()
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialType *NanoMaterial::type() const
{
    return materialType();
}

QSGMaterialShader *NanoMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new NanoMaterialShader;
}

int NanoMaterial::compare(const QSGMaterial *other) const
{
    if (!other)
        return 1;
    if (other == this)
        return 0;
    // Never equal: each node keeps its own uniform block, so the renderer must not merge them.
    const auto *material = static_cast<const NanoMaterial *>(other); // same type: the renderer checked
    // Blend mode decides first, then texture, then address. SourceOver (0) against Lighter (8)
    // gives -1 and the swapped call 1, the consistent order a sort needs.
    if (m_compositeOperation != material->m_compositeOperation)
        return m_compositeOperation >= material->m_compositeOperation ? 1 : -1;
    if (m_texture != material->m_texture)
        return std::less<const void *>()(m_texture, material->m_texture) ? -1 : 1;
    return std::less<const void *>()(this, other) ? -1 : 1;
}
