// Transforms, colours and paints: pure functions that need no context.

#include "NanoVg.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the length of the band a linear gradient is drawn as; large enough to cover any item.
constexpr float LinearReach = 1e5f;

// Value-initialising the paint leaves image, radius, feather and extent at zero for the caller to
// fill in. The matrix needs the explicit identity, since an all-zero one would collapse the plane
// to a point.
NVGpaint gradientPaint(NVGcolor inner, NVGcolor outer)
{
    NVGpaint paint{};
    nvgTransformIdentity(paint.xform);
    paint.innerColor = inner;
    paint.outerColor = outer;
    return paint;
}

} // namespace

void nvgTransformIdentity(float *dst)
{
    dst[0] = 1.0f;
    dst[1] = 0.0f;
    dst[2] = 0.0f;
    dst[3] = 1.0f;
    dst[4] = 0.0f;
    dst[5] = 0.0f;
}

void nvgTransformTranslate(float *dst, float tx, float ty)
{
    nvgTransformIdentity(dst);
    dst[4] = tx;
    dst[5] = ty;
}

void nvgTransformScale(float *dst, float sx, float sy)
{
    nvgTransformIdentity(dst);
    dst[0] = sx;
    dst[3] = sy;
}

void nvgTransformRotate(float *dst, float a)
{
    // The angle is in radians. A quarter turn sends the x axis to (0, 1) and the y axis to (-1,
    // 0).
    const float c = std::cos(a);
    const float s = std::sin(a);
    dst[0] = c;
    dst[1] = s;
    dst[2] = -s;
    dst[3] = c;
    dst[4] = 0.0f;
    dst[5] = 0.0f;
}

// Leaves in dst the transform that applies the old dst first and src second: moving by 10, then
// scaling by 2, gives dst[4] = 10 * 2 = 20. The even entries wait in temporaries because the odd
// ones still read the old values. dst and src must be different arrays.
void nvgTransformMultiply(float *dst, const float *src)
{
    const float t0 = dst[0] * src[0] + dst[1] * src[2];
    const float t2 = dst[2] * src[0] + dst[3] * src[2];
    const float t4 = dst[4] * src[0] + dst[5] * src[2] + src[4];
    dst[1] = dst[0] * src[1] + dst[1] * src[3];
    dst[3] = dst[2] * src[1] + dst[3] * src[3];
    dst[5] = dst[4] * src[1] + dst[5] * src[3] + src[5];
    dst[0] = t0;
    dst[2] = t2;
    dst[4] = t4;
}

// The opposite order to nvgTransformMultiply: src acts first, then the old dst.
void nvgTransformPremultiply(float *dst, const float *src)
{
    float result[6];
    std::copy(src, src + 6, result);
    nvgTransformMultiply(result, dst);
    std::copy(result, result + 6, dst);
}

int nvgTransformInverse(float *dst, const float *src)
{
    // Doubles limit cancellation between the two products. A scale of 0.0005 on both axes gives
    // 2.5e-7 and counts as singular: dst becomes the identity and the result is 0. A NaN passes
    // the first comparison, so isfinite has to catch it.
    const double det = double(src[0]) * src[3] - double(src[2]) * src[1];
    if (std::fabs(det) < 1e-6 || !std::isfinite(det)) {
        nvgTransformIdentity(dst);
        return 0;
    }
    const double inverse = 1.0 / det;
    // src must not be dst, because its entries are still read after the first writes.
    dst[0] = float(src[3] * inverse);
    dst[2] = float(-src[2] * inverse);
    dst[4] = float((double(src[2]) * src[5] - double(src[3]) * src[4]) * inverse);
    dst[1] = float(-src[1] * inverse);
    dst[3] = float(src[0] * inverse);
    dst[5] = float((double(src[1]) * src[4] - double(src[0]) * src[5]) * inverse);
    return 1;
}

void nvgTransformPoint(float *dstx, float *dsty, const float *xform, float srcx, float srcy)
{
    *dstx = srcx * xform[0] + srcy * xform[2] + xform[4];
    *dsty = srcx * xform[1] + srcy * xform[3] + xform[5];
}

float nvgDegToRad(float deg)
{
    return deg / 180.0f * NvgPi;
}

float nvgRadToDeg(float rad)
{
    return rad / NvgPi * 180.0f;
}

NVGcolor nvgRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    return NVGcolor{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

NVGcolor nvgRGBAf(float r, float g, float b, float a)
{
    return NVGcolor{r, g, b, a};
}

NVGpaint nvgLinearGradient(NVGcontext *, float sx, float sy, float ex, float ey, NVGcolor icol, NVGcolor ocol)
{
    // A rectangle far longer than any item, rotated onto the gradient's direction:
    // its edge runs through the middle, and the feather spans start to end.
    float dx = ex - sx;
    float dy = ey - sy;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 1e-4f) {
        dx /= length;
        dy /= length;
    } else {
        // Coinciding ends have no direction to normalise, so the gradient runs along +y.
        dx = 0.0f;
        dy = 1.0f;
    }
    NVGpaint paint = gradientPaint(icol, ocol);
    // Local y follows the gradient. From (0, 0) to (0, 100) the centre is y = -100000 and the half
    // height 100050, which puts the edge at y = 50.
    paint.xform[0] = dy;
    paint.xform[1] = -dx;
    paint.xform[2] = dx;
    paint.xform[3] = dy;
    paint.xform[4] = sx - dx * LinearReach;
    paint.xform[5] = sy - dy * LinearReach;
    paint.extent[0] = LinearReach;
    paint.extent[1] = LinearReach + length * 0.5f;
    paint.radius = 0.0f;
    paint.feather = std::max(1.0f, length);
    return paint;
}

NVGpaint nvgBoxGradient(NVGcontext *, float x, float y, float w, float h, float r, float f, NVGcolor icol,
                        NVGcolor ocol)
{
    NVGpaint paint = gradientPaint(icol, ocol);
    nvgTransformTranslate(paint.xform, x + w * 0.5f, y + h * 0.5f);
    paint.extent[0] = w * 0.5f;
    paint.extent[1] = h * 0.5f;
    paint.radius = r;
    paint.feather = std::max(1.0f, f);
    return paint;
}

NVGpaint nvgRadialGradient(NVGcontext *, float cx, float cy, float inr, float outr, NVGcolor icol, NVGcolor ocol)
{
    // With the corner radius equal to both half extents the box is a circle. Radii 20 and 60 give
    // a circle of 40 with a feather of 40, covering 20 to 60.
    const float middle = (inr + outr) * 0.5f;
    NVGpaint paint = gradientPaint(icol, ocol);
    nvgTransformTranslate(paint.xform, cx, cy);
    paint.extent[0] = middle;
    paint.extent[1] = middle;
    paint.radius = middle;
    paint.feather = std::max(1.0f, outr - inr);
    return paint;
}

NVGpaint nvgImagePattern(NVGcontext *, float ox, float oy, float ex, float ey, float angle, int image, float alpha)
{
    NVGpaint paint{};
    nvgTransformRotate(paint.xform, angle);
    // The origin must follow the rotation call, which zeroes these two entries.
    paint.xform[4] = ox;
    paint.xform[5] = oy;
    // Full image size, unlike the half sizes the gradients store.
    paint.extent[0] = ex;
    paint.extent[1] = ey;
    paint.image = image;
    paint.innerColor = paint.outerColor = nvgRGBAf(1.0f, 1.0f, 1.0f, alpha);
    return paint;
}
