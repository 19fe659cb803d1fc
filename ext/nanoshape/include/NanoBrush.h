#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>

struct NVGpaint;

/**
 * How the vector painter colours a fill or stroke: a solid colour, a linear, box or
 * radial gradient, or an image pattern. A value type; copies are independent.
 */
class NanoBrush
{
public:
    /** A transparent solid brush: draws nothing visible. */
    NanoBrush();
    NanoBrush(const QColor &color);
    NanoBrush(Qt::GlobalColor color);
    /** A brush with the given paint record and no image. */
    explicit NanoBrush(const NVGpaint &paint);
    NanoBrush(const NanoBrush &other);
    NanoBrush(NanoBrush &&other) noexcept;
    ~NanoBrush();
    NanoBrush &operator=(const NanoBrush &other);
    NanoBrush &operator=(NanoBrush &&other) noexcept;

    /** Blends from `startColor` at `start` to `endColor` at `end`, in item pixels. */
    static NanoBrush linearGradient(const QColor &startColor, const QColor &endColor, const QPointF &start,
                                    const QPointF &end);
    /** `innerColor` inside the rounded rectangle, fading to `outerColor` over `feather` pixels at its edge. */
    static NanoBrush boxGradient(const QColor &innerColor, const QColor &outerColor, const QRectF &rect, float radius,
                                 float feather);
    /** `innerColor` inside `innerRadius` of `center`, `outerColor` beyond `outerRadius`. */
    static NanoBrush radialGradient(const QColor &innerColor, const QColor &outerColor, const QPointF &center,
                                    float innerRadius, float outerRadius);
    /**
     * `image` tiled from `rect` (the whole image when the rectangle is empty), turned by
     * `angle` degrees and drawn with `alpha` opacity.
     */
    static NanoBrush imagePattern(const QImage &image, const QRectF &rect, float angle, float alpha);

    /** The paint record handed to the drawing core. */
    const NVGpaint &paint() const { return *m_paint; }
    /** The image an image pattern samples; null for colours and gradients. */
    const QImage &image() const { return m_image; }

    bool operator==(const NanoBrush &other) const;
    bool operator!=(const NanoBrush &other) const { return !(*this == other); }

private:
    NVGpaint *m_paint = nullptr;
    QImage m_image;
};
