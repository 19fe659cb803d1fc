#pragma once

// The vector drawing core: a small immediate-mode path API in the style of
// nanovg. Paths are recorded as commands (already transformed), flattened, and
// expanded into triangle fans and strips that a render back end receives through a
// table of callbacks. The back end decides what to draw them with; the core draws
// nothing itself. No text and no scissor.

#include "NanoVgExport.h"

#include <QtCore/QStringList>

struct NVGcontext;

inline constexpr float NvgPi = 3.14159265358979323846f;

/** A colour with unpremultiplied components from 0 to 1. */
struct NVGcolor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

/**
 * How a fill or stroke is coloured: a rounded-rectangle gradient in the space of
 * `xform` (solid colours are gradients whose two colours are equal), or an image
 * pattern when `image` is not 0. 76 bytes, as render back ends expect it.
 */
struct NVGpaint
{
    float xform[6];
    float extent[2];
    float radius;
    float feather;
    NVGcolor innerColor;
    NVGcolor outerColor;
    int image;
};

/** One vertex handed to the back end: position in pixels and the anti-aliasing mask coordinates. */
struct NVGvertex
{
    float x;
    float y;
    /** 0 on one edge of a stroke or fringe, 1 on the other; fully covered at 0.5. */
    float u;
    /** 1 everywhere except the outer edge of a cap's fringe, where it is 0. */
    float v;
};

/** One flattened sub-path with its fill fan and its stroke or fringe strip. */
struct NVGpath
{
    int first;
    int count;
    unsigned char closed;
    int nbevel;
    NVGvertex *fill;
    int nfill;
    NVGvertex *stroke;
    int nstroke;
    /** 1 for a solid sub-path, 2 for a hole. */
    int winding;
    int convex;
};

/** Blend factors nanovg-style back ends may use; the core only passes them on. */
struct NVGcompositeOperationState
{
    int srcRGB;
    int dstRGB;
    int srcAlpha;
    int dstAlpha;
};

/** Unused (no scissor); passed to the back end for the usual signature. */
struct NVGscissor
{
    float xform[6];
    float extent[2];
};

/** The render back end: a user pointer, the anti-aliasing choice and the callbacks, in nanovg's order. */
struct NVGparams
{
    void *userPtr;
    int edgeAntiAlias;
    int (*renderCreate)(void *uptr);
    int (*renderCreateTexture)(void *uptr, int type, int w, int h, int imageFlags, const unsigned char *data);
    int (*renderDeleteTexture)(void *uptr, int image);
    int (*renderUpdateTexture)(void *uptr, int image, int x, int y, int w, int h, const unsigned char *data);
    int (*renderGetTextureSize)(void *uptr, int image, int *w, int *h);
    void (*renderViewport)(void *uptr, float width, float height, float devicePixelRatio);
    void (*renderCancel)(void *uptr);
    void (*renderFlush)(void *uptr);
    void (*renderFill)(void *uptr, NVGpaint *paint, NVGcompositeOperationState compositeOperation, NVGscissor *scissor,
                       float fringe, const float *bounds, const NVGpath *paths, int npaths);
    void (*renderStroke)(void *uptr, NVGpaint *paint, NVGcompositeOperationState compositeOperation,
                         NVGscissor *scissor, float fringe, float strokeWidth, const NVGpath *paths, int npaths);
    void (*renderTriangles)(void *uptr, NVGpaint *paint, NVGcompositeOperationState compositeOperation,
                            NVGscissor *scissor, const NVGvertex *verts, int nverts, float fringe);
    void (*renderDelete)(void *uptr);
};

enum NVGwinding {
    NVG_CCW = 1,
    NVG_CW = 2
};
enum NVGsolidity {
    NVG_SOLID = 1,
    NVG_HOLE = 2
};
enum NVGlineCap {
    NVG_BUTT = 0,
    NVG_ROUND = 1,
    NVG_SQUARE = 2,
    NVG_BEVEL = 3,
    NVG_MITER = 4
};
enum NVGcompositeOperation {
    NVG_SOURCE_OVER,
    NVG_SOURCE_IN,
    NVG_SOURCE_OUT,
    NVG_ATOP,
    NVG_DESTINATION_OVER,
    NVG_DESTINATION_IN,
    NVG_DESTINATION_OUT,
    NVG_DESTINATION_ATOP,
    NVG_LIGHTER,
    NVG_COPY,
    NVG_XOR
};

/** Codes of the command buffer that nvgInternalCommands hands out. */
enum NVGcommands {
    NVG_MOVETO = 0,
    NVG_LINETO = 1,
    NVG_BEZIERTO = 2,
    NVG_CLOSE = 3,
    NVG_WINDING = 4
};

// Context and frame.
/** A context drawing through `params` (copied); null when the back end refuses to start. */
NANOVG_EXPORT NVGcontext *nvgCreateInternal(NVGparams *params);
NANOVG_EXPORT void nvgDeleteInternal(NVGcontext *ctx);
NANOVG_EXPORT NVGparams *nvgInternalParams(NVGcontext *ctx);
/** Starts a frame: state back to the defaults, curves flattened for `devicePixelRatio`. */
NANOVG_EXPORT void nvgBeginFrame(NVGcontext *ctx, float windowWidth, float windowHeight, float devicePixelRatio);
NANOVG_EXPORT void nvgCancelFrame(NVGcontext *ctx);
/** Ends the frame; the back end flushes what it collected. */
NANOVG_EXPORT void nvgEndFrame(NVGcontext *ctx);

// State.
NANOVG_EXPORT void nvgSave(NVGcontext *ctx);
NANOVG_EXPORT void nvgRestore(NVGcontext *ctx);
NANOVG_EXPORT void nvgReset(NVGcontext *ctx);
NANOVG_EXPORT void nvgGlobalCompositeOperation(NVGcontext *ctx, int op);
NANOVG_EXPORT void nvgStrokeColor(NVGcontext *ctx, NVGcolor color);
NANOVG_EXPORT void nvgStrokePaint(NVGcontext *ctx, NVGpaint paint);
NANOVG_EXPORT void nvgFillColor(NVGcontext *ctx, NVGcolor color);
NANOVG_EXPORT void nvgFillPaint(NVGcontext *ctx, NVGpaint paint);
NANOVG_EXPORT void nvgMiterLimit(NVGcontext *ctx, float limit);
NANOVG_EXPORT void nvgStrokeWidth(NVGcontext *ctx, float size);
NANOVG_EXPORT void nvgLineCap(NVGcontext *ctx, int cap);
NANOVG_EXPORT void nvgLineJoin(NVGcontext *ctx, int join);
/** Dash lengths in pixels, alternating on and off; a count of 0 strokes solid. */
NANOVG_EXPORT void nvgDashArray(NVGcontext *ctx, const float *dashes, int count);
/** How far into the dash pattern each sub-path starts, in pixels. */
NANOVG_EXPORT void nvgDashOffset(NVGcontext *ctx, float offset);

// Transform (x' = a x + c y + e, y' = b x + d y + f).
NANOVG_EXPORT void nvgResetTransform(NVGcontext *ctx);
/** Replaces the current transform by the six values. */
NANOVG_EXPORT void nvgSetTransform(NVGcontext *ctx, float a, float b, float c, float d, float e, float f);
NANOVG_EXPORT void nvgTransform(NVGcontext *ctx, float a, float b, float c, float d, float e, float f);
NANOVG_EXPORT void nvgTranslate(NVGcontext *ctx, float x, float y);
NANOVG_EXPORT void nvgRotate(NVGcontext *ctx, float angle);
NANOVG_EXPORT void nvgScale(NVGcontext *ctx, float x, float y);
NANOVG_EXPORT void nvgCurrentTransform(NVGcontext *ctx, float *xform);
NANOVG_EXPORT void nvgTransformIdentity(float *dst);
NANOVG_EXPORT void nvgTransformTranslate(float *dst, float tx, float ty);
NANOVG_EXPORT void nvgTransformScale(float *dst, float sx, float sy);
NANOVG_EXPORT void nvgTransformRotate(float *dst, float a);
/** dst = dst followed by src. */
NANOVG_EXPORT void nvgTransformMultiply(float *dst, const float *src);
NANOVG_EXPORT void nvgTransformPremultiply(float *dst, const float *src);
/** 1 with the inverse in dst; 0 (dst the identity) when src cannot be inverted. */
NANOVG_EXPORT int nvgTransformInverse(float *dst, const float *src);
NANOVG_EXPORT void nvgTransformPoint(float *dstx, float *dsty, const float *xform, float srcx, float srcy);
NANOVG_EXPORT float nvgDegToRad(float deg);
NANOVG_EXPORT float nvgRadToDeg(float rad);

// Colours and paints; the context may be null, these only compute a record.
NANOVG_EXPORT NVGcolor nvgRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
NANOVG_EXPORT NVGcolor nvgRGBAf(float r, float g, float b, float a);
NANOVG_EXPORT NVGpaint nvgLinearGradient(NVGcontext *ctx, float sx, float sy, float ex, float ey, NVGcolor icol,
                                         NVGcolor ocol);
NANOVG_EXPORT NVGpaint nvgBoxGradient(NVGcontext *ctx, float x, float y, float w, float h, float r, float f,
                                      NVGcolor icol, NVGcolor ocol);
NANOVG_EXPORT NVGpaint nvgRadialGradient(NVGcontext *ctx, float cx, float cy, float inr, float outr, NVGcolor icol,
                                         NVGcolor ocol);
NANOVG_EXPORT NVGpaint nvgImagePattern(NVGcontext *ctx, float ox, float oy, float ex, float ey, float angle, int image,
                                       float alpha);

// Paths (coordinates in the current transform's local space).
NANOVG_EXPORT void nvgBeginPath(NVGcontext *ctx);
NANOVG_EXPORT void nvgMoveTo(NVGcontext *ctx, float x, float y);
NANOVG_EXPORT void nvgLineTo(NVGcontext *ctx, float x, float y);
NANOVG_EXPORT void nvgBezierTo(NVGcontext *ctx, float c1x, float c1y, float c2x, float c2y, float x, float y);
NANOVG_EXPORT void nvgQuadTo(NVGcontext *ctx, float cx, float cy, float x, float y);
NANOVG_EXPORT void nvgArcTo(NVGcontext *ctx, float x1, float y1, float x2, float y2, float radius);
NANOVG_EXPORT void nvgClosePath(NVGcontext *ctx);
/** Marks the current sub-path solid (NVG_SOLID) or a hole (NVG_HOLE). */
NANOVG_EXPORT void nvgPathWinding(NVGcontext *ctx, int dir);
/** Angles in radians; dir NVG_CW (2) or NVG_CCW (1). */
NANOVG_EXPORT void nvgArc(NVGcontext *ctx, float cx, float cy, float r, float a0, float a1, int dir);
NANOVG_EXPORT void nvgRect(NVGcontext *ctx, float x, float y, float w, float h);
NANOVG_EXPORT void nvgRoundedRect(NVGcontext *ctx, float x, float y, float w, float h, float r);
/** Radii top-left, top-right, bottom-right, bottom-left. */
NANOVG_EXPORT void nvgRoundedRectVarying(NVGcontext *ctx, float x, float y, float w, float h, float radTopLeft,
                                         float radTopRight, float radBottomRight, float radBottomLeft);
NANOVG_EXPORT void nvgEllipse(NVGcontext *ctx, float cx, float cy, float rx, float ry);
NANOVG_EXPORT void nvgCircle(NVGcontext *ctx, float cx, float cy, float r);
NANOVG_EXPORT void nvgFill(NVGcontext *ctx);
NANOVG_EXPORT void nvgStroke(NVGcontext *ctx);

/**
 * The current path's command buffer: the number of floats, and in `commands` a
 * pointer valid until the next path call. Each command is an NVGcommands code
 * followed by its arguments, coordinates already transformed.
 */
NANOVG_EXPORT int nvgInternalCommands(NVGcontext *ctx, const float **commands);

// Test spy: every call on a context, with its arguments, as a line of text.
NANOVG_EXPORT void nvgSpySetEnabled(NVGcontext *ctx, bool enabled);
NANOVG_EXPORT QStringList nvgSpyCalls(NVGcontext *ctx);
NANOVG_EXPORT void nvgSpyClear(NVGcontext *ctx);
// Test spy: `hook` is called with every context created from now on (null: none), so a test
// reaches a context that a painter keeps to itself.
using NVGcontextHook = void (*)(NVGcontext *ctx);
NANOVG_EXPORT void nvgSpySetCreationHook(NVGcontextHook hook);
