/*
 * Builds the paint records that colour fills and strokes. Solid colours are filled in here,
 * gradients and patterns by the nvg functions, and each brush keeps its own heap copy. That
 * pointer is never null, not even in a moved-from brush, so copying, comparing and paint()
 * dereference it unchecked. An image pattern carries its pixels beside the record.
 */
#include "NanoBrush.h"

#include "NanoVg.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

NVGcolor toNvgColor(const QColor &color)
{
    return nvgRGBAf(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

// Both colours are equal, so any blend between them gives the same colour; the zeroed rest leaves
// no image set.
NVGpaint solidPaint(const QColor &color)
{
    NVGpaint paint{};
    nvgTransformIdentity(paint.xform);
    paint.radius = 0.0f;
    paint.feather = 1.0f;
    paint.innerColor = toNvgColor(color);
    paint.outerColor = paint.innerColor;
    return paint;
}

} // namespace

NanoBrush::NanoBrush()
    : NanoBrush(QColor(Qt::transparent))
{
}

NanoBrush::NanoBrush(const QColor &color)
    : m_paint(new NVGpaint(solidPaint(color)))
{
}

NanoBrush::NanoBrush(Qt::GlobalColor color)
    : NanoBrush(QColor(color))
{
}

NanoBrush::NanoBrush(const NVGpaint &paint)
    : m_paint(new NVGpaint(paint))
{
}

NanoBrush::NanoBrush(const NanoBrush &other)
    : m_paint(new NVGpaint(*other.m_paint))
    , m_image(other.m_image)
{
}

// The paint is copied, not taken, so the source still owns a valid record and can be read or
// assigned afterwards.
NanoBrush::NanoBrush(NanoBrush &&other) noexcept
    : m_paint(new NVGpaint(*other.m_paint))
    , m_image(std::move(other.m_image))
{
}

NanoBrush::~NanoBrush()
{
    delete m_paint;
}

NanoBrush &NanoBrush::operator=(const NanoBrush &other)
{
    if (this != &other) {
        *m_paint = *other.m_paint;
        m_image = other.m_image;
    }
    return *this;
}

NanoBrush &NanoBrush::operator=(NanoBrush &&other) noexcept
{
    // Swapping hands the old record to `other`, whose destructor frees it; moving a brush onto
    // itself changes nothing.
    std::swap(m_paint, other.m_paint);
    m_image.swap(other.m_image);
    return *this;
}

NanoBrush NanoBrush::linearGradient(const QColor &startColor, const QColor &endColor, const QPointF &start,
                                    const QPointF &end)
{
    return NanoBrush(nvgLinearGradient(nullptr, float(start.x()), float(start.y()), float(end.x()), float(end.y()),
                                       toNvgColor(startColor), toNvgColor(endColor)));
}

NanoBrush NanoBrush::boxGradient(const QColor &innerColor, const QColor &outerColor, const QRectF &rect, float radius,
                                 float feather)
{
    return NanoBrush(nvgBoxGradient(nullptr, float(rect.x()), float(rect.y()), float(rect.width()),
                                    float(rect.height()), radius, feather, toNvgColor(innerColor),
                                    toNvgColor(outerColor)));
}

NanoBrush NanoBrush::radialGradient(const QColor &innerColor, const QColor &outerColor, const QPointF &center,
                                    float innerRadius, float outerRadius)
{
    return NanoBrush(nvgRadialGradient(nullptr, float(center.x()), float(center.y()), innerRadius, outerRadius,
                                       toNvgColor(innerColor), toNvgColor(outerColor)));
}

NanoBrush NanoBrush::imagePattern(const QImage &image, const QRectF &rect, float angle, float alpha)
{
    QRectF area = rect;
    // Written as negations so that a NaN size also counts as empty. A 0 x 0 rectangle with a 64 x
    // 32 image becomes (0, 0, 64, 32).
    if (!(area.width() > 0) || !(area.height() > 0))
        area = QRectF(0, 0, image.width(), image.height());
    // Every image is handle 1: the material takes the pixels from the brush itself.
    NanoBrush brush(nvgImagePattern(nullptr, float(area.x()), float(area.y()), float(area.width()),
                                    float(area.height()), nvgDegToRad(angle), 1, alpha));
    brush.m_image = image;
    return brush;
}

bool NanoBrush::operator==(const NanoBrush &other) const
{
    if (this == &other)
        return true;
    // The images must be compared too: every pattern has handle 1, so two records can match while
    // the pixels differ. Records compare byte by byte, so 0.0 and -0.0 count as different.
    return m_image == other.m_image && std::memcmp(m_paint, other.m_paint, sizeof(NVGpaint)) == 0;
}
