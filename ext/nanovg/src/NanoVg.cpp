/*
 * Path calls append transformed floats to the context's command buffer, and drawing waits for
 * nvgFill or nvgStroke. Those two run the buffer through the context's cache, which flattens it
 * and expands it to vertices, then pass the paths, a paint and a composite code to the back end's
 * callbacks. Paints, widths and dashes sit in a stack of states and are read at that moment, so
 * they may be set after the path, whereas the transform already acts on each point as it is added.
 * nvgBeginFrame must come first, since it derives the tolerances and the fringe width from the
 * pixel ratio.
 */
#include "NanoVg.h"

#include "NvgContext.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Control-point distance for a quarter circle drawn as a cubic curve.
constexpr float Kappa90 = 0.5522847493f;

// The zeroed record leaves image at 0, which selects the gradient, and with both colours equal the
// gradient's shape has no effect on the result.
NVGpaint solidPaint(NVGcolor color)
{
    NVGpaint paint{};
    nvgTransformIdentity(paint.xform);
    paint.feather = 1.0f;
    paint.innerColor = color;
    paint.outerColor = color;
    return paint;
}

// The paints are set after the assignment because it overwrites the whole state, transform and
// dashes included.
void resetState(NvgState &state)
{
    state = NvgState();
    state.fill = solidPaint(nvgRGBA(255, 255, 255, 255));
    state.stroke = solidPaint(nvgRGBA(0, 0, 0, 255));
}

// One factor for lengths that have no direction, such as a stroke width: scaling by 2 and 4 gives
// 3, and a pure rotation gives 1. A stroke therefore keeps an even width under uneven scaling.
float averageScale(const float *t)
{
    const float sx = std::sqrt(t[0] * t[0] + t[2] * t[2]);
    const float sy = std::sqrt(t[1] * t[1] + t[3] * t[3]);
    return (sx + sy) * 0.5f;
}

// Shared by all contexts, and atomic because contexts may be created on a different thread from
// the one that sets the hook.
std::atomic<NVGcontextHook> creationHook{nullptr};

// Counts floats, not commands: one move and one line make 6.
int commandCount(const NVGcontext *ctx)
{
    return int(ctx->commands.size());
}

} // namespace

// Numbers are written with QString's default six significant digits, so 1.2345678 appears as
// 1.23457. Callers record before they check their arguments, so a call that is then ignored still
// leaves its line.
void NVGcontext::record(const char *name, std::initializer_list<double> arguments)
{
    if (!spyEnabled)
        return;
    QStringList texts;
    for (double argument : arguments)
        texts << QString::number(argument);
    spyCalls << QStringLiteral("%1(%2)").arg(QLatin1String(name), texts.join(QStringLiteral(", ")));
}

// Guards the buffer and the transform: a single NaN in the transform would spoil the points
// appended after it. The first bad argument makes the caller drop the whole call.
bool NVGcontext::checkFinite(const char *name, std::initializer_list<float> arguments) const
{
    for (float argument : arguments) {
        if (!std::isfinite(argument)) {
            qWarning("[nanovg] %s ignored: a coordinate is not a finite number", name);
            return false;
        }
    }
    return true;
}

// Takes exactly one command per call, since only values[0] is read as a code and the rest is
// treated as coordinate pairs. The caller's array is overwritten with the transformed values.
void NVGcontext::appendCommands(float *values, int count)
{
    const int code = int(values[0]);
    // The current point is kept in local space, before the transform below, because nvgQuadTo and
    // nvgArcTo combine it with untransformed arguments. With a scale of 2 and a shift of 5 in x, a
    // line to (10, 3) stores (25, 6) but keeps (10, 3) here.
    if (code == NVG_MOVETO || code == NVG_LINETO || code == NVG_BEZIERTO) {
        commandX = values[count - 2];
        commandY = values[count - 1];
    }
    const float *t = state().xform;
    for (int i = 1; i + 1 < count && code != NVG_WINDING && code != NVG_CLOSE; i += 2) {
        const float x = values[i];
        const float y = values[i + 1];
        values[i] = x * t[0] + y * t[2] + t[4];
        values[i + 1] = x * t[1] + y * t[3] + t[5];
    }
    commands.insert(commands.end(), values, values + count);
}

NVGcontext *nvgCreateInternal(NVGparams *params)
{
    if (!params)
        return nullptr;
    auto *ctx = new NVGcontext;
    // Only the record is copied, so userPtr must stay valid for as long as the context calls back.
    ctx->params = *params;
    ctx->states.emplace_back();
    resetState(ctx->states.back());
    // A missing renderCreate counts as success. On failure the context is deleted directly, so
    // renderDelete is not called for a back end that never started.
    if (ctx->params.renderCreate && ctx->params.renderCreate(ctx->params.userPtr) == 0) {
        qWarning("[nanovg] the render back end could not start");
        delete ctx;
        return nullptr;
    }
    // Runs last, so the hook sees only contexts that are ready for use.
    if (const NVGcontextHook hook = creationHook.load())
        hook(ctx);
    return ctx;
}

void nvgDeleteInternal(NVGcontext *ctx)
{
    if (!ctx)
        return;
    // The back end is torn down while the context, which holds its callbacks and user pointer,
    // still exists.
    if (ctx->params.renderDelete)
        ctx->params.renderDelete(ctx->params.userPtr);
    delete ctx;
}

// Points into the context and is valid until it is deleted. A change to edgeAntiAlias through it
// takes effect at the next fill or stroke.
NVGparams *nvgInternalParams(NVGcontext *ctx)
{
    return &ctx->params;
}

void nvgBeginFrame(NVGcontext *ctx, float windowWidth, float windowHeight, float devicePixelRatio)
{
    ctx->record("nvgBeginFrame", {windowWidth, windowHeight, devicePixelRatio});
    // The negated comparison also catches NaN, for which every ordering comparison is false;
    // infinity needs the second test.
    if (!(devicePixelRatio > 0.0f) || !std::isfinite(devicePixelRatio)) {
        qWarning("[nanovg] nvgBeginFrame: pixel ratio %g is not positive, 1 is used", double(devicePixelRatio));
        devicePixelRatio = 1.0f;
    }
    // Also drops states left over from saves that the previous frame did not restore.
    ctx->states.assign(1, NvgState());
    resetState(ctx->states.back());
    ctx->commands.clear();
    // Lengths are divided by the ratio so that they stay constant in device pixels: a ratio of 2
    // gives 0.125, 0.005 and a fringe of 0.5.
    ctx->tessellationTolerance = 0.25f / devicePixelRatio;
    ctx->distanceTolerance = 0.01f / devicePixelRatio;
    ctx->fringeWidth = 1.0f / devicePixelRatio;
    ctx->cache.setTolerances(ctx->tessellationTolerance, ctx->distanceTolerance);
    if (ctx->params.renderViewport)
        ctx->params.renderViewport(ctx->params.userPtr, windowWidth, windowHeight, devicePixelRatio);
}

// Only tells the back end; the path and the states stay as they are until the next nvgBeginFrame.
void nvgCancelFrame(NVGcontext *ctx)
{
    ctx->record("nvgCancelFrame", {});
    if (ctx->params.renderCancel)
        ctx->params.renderCancel(ctx->params.userPtr);
}

void nvgEndFrame(NVGcontext *ctx)
{
    ctx->record("nvgEndFrame", {});
    if (ctx->params.renderFlush)
        ctx->params.renderFlush(ctx->params.userPtr);
}

void nvgSave(NVGcontext *ctx)
{
    ctx->record("nvgSave", {});
    ctx->states.push_back(ctx->state());
}

void nvgRestore(NVGcontext *ctx)
{
    ctx->record("nvgRestore", {});
    // The last state is never popped, since the other calls need one to work on; a surplus restore
    // does nothing.
    if (ctx->states.size() > 1)
        ctx->states.pop_back();
}

// Affects the top state only, so a later nvgRestore still brings back what was saved.
void nvgReset(NVGcontext *ctx)
{
    ctx->record("nvgReset", {});
    resetState(ctx->state());
}

void nvgGlobalCompositeOperation(NVGcontext *ctx, int op)
{
    ctx->record("nvgGlobalCompositeOperation", {double(op)});
    // Stored unchecked and handed on by nvgFill and nvgStroke as the first field of the composite
    // record.
    ctx->state().compositeOperation = op;
}

void nvgStrokeColor(NVGcontext *ctx, NVGcolor color)
{
    ctx->record("nvgStrokeColor", {color.r, color.g, color.b, color.a});
    ctx->state().stroke = solidPaint(color);
}

void nvgStrokePaint(NVGcontext *ctx, NVGpaint paint)
{
    // The line holds just the colours and the image, so paints that differ only in geometry look
    // alike in the spy.
    ctx->record("nvgStrokePaint",
                {paint.innerColor.r, paint.innerColor.g, paint.innerColor.b, paint.innerColor.a, paint.outerColor.r,
                 paint.outerColor.g, paint.outerColor.b, paint.outerColor.a, double(paint.image)});
    ctx->state().stroke = paint;
}

void nvgFillColor(NVGcontext *ctx, NVGcolor color)
{
    ctx->record("nvgFillColor", {color.r, color.g, color.b, color.a});
    ctx->state().fill = solidPaint(color);
}

void nvgFillPaint(NVGcontext *ctx, NVGpaint paint)
{
    ctx->record("nvgFillPaint",
                {paint.innerColor.r, paint.innerColor.g, paint.innerColor.b, paint.innerColor.a, paint.outerColor.r,
                 paint.outerColor.g, paint.outerColor.b, paint.outerColor.a, double(paint.image)});
    // The paint's matrix is kept in local space and joined with the transform when the fill is
    // drawn, so a transform set after this call still moves the gradient.
    ctx->state().fill = paint;
}

void nvgMiterLimit(NVGcontext *ctx, float limit)
{
    ctx->record("nvgMiterLimit", {limit});
    if (!std::isfinite(limit)) {
        qWarning("[nanovg] nvgMiterLimit ignored: the limit is not a finite number");
        return;
    }
    ctx->state().miterLimit = limit;
}

// Any value is accepted here; nvgStroke checks the scaled width and refuses to draw when it is not
// positive and finite.
void nvgStrokeWidth(NVGcontext *ctx, float size)
{
    ctx->record("nvgStrokeWidth", {size});
    ctx->state().strokeWidth = size;
}

void nvgLineCap(NVGcontext *ctx, int cap)
{
    ctx->record("nvgLineCap", {double(cap)});
    ctx->state().lineCap = cap;
}

void nvgLineJoin(NVGcontext *ctx, int join)
{
    ctx->record("nvgLineJoin", {double(join)});
    ctx->state().lineJoin = join;
}

// The lengths are copied, so the caller's array may go away afterwards. A null array clears the
// pattern whatever the count.
void nvgDashArray(NVGcontext *ctx, const float *dashes, int count)
{
    // Built by hand because record() takes a fixed list of numbers, while this list has a length
    // known only at run time.
    if (ctx->spyEnabled) {
        QStringList texts;
        for (int i = 0; dashes && i < count; ++i)
            texts << QString::number(dashes[i]);
        ctx->spyCalls << QStringLiteral("nvgDashArray([%1], %2)").arg(texts.join(QStringLiteral(", "))).arg(count);
    }
    if (count > 0 && dashes)
        ctx->state().dashes.assign(dashes, dashes + count);
    else
        ctx->state().dashes.clear();
}

void nvgDashOffset(NVGcontext *ctx, float offset)
{
    ctx->record("nvgDashOffset", {offset});
    // A bad offset falls back to 0, unlike a bad miter limit, which leaves the former value in
    // place.
    ctx->state().dashOffset = std::isfinite(offset) ? offset : 0.0f;
}

void nvgResetTransform(NVGcontext *ctx)
{
    ctx->record("nvgResetTransform", {});
    nvgTransformIdentity(ctx->state().xform);
}

void nvgSetTransform(NVGcontext *ctx, float a, float b, float c, float d, float e, float f)
{
    ctx->record("nvgSetTransform", {a, b, c, d, e, f});
    if (!ctx->checkFinite("nvgSetTransform", {a, b, c, d, e, f}))
        return;
    float *t = ctx->state().xform;
    t[0] = a;
    t[1] = b;
    t[2] = c;
    t[3] = d;
    t[4] = e;
    t[5] = f;
}

// The new transform is applied to points before the current one, as are those of nvgTranslate,
// nvgRotate and nvgScale. Translating by 10 and then scaling by 2 takes x = 1 to 12, not 22.
// Points already in the path do not move.
void nvgTransform(NVGcontext *ctx, float a, float b, float c, float d, float e, float f)
{
    ctx->record("nvgTransform", {a, b, c, d, e, f});
    if (!ctx->checkFinite("nvgTransform", {a, b, c, d, e, f}))
        return;
    const float t[6] = {a, b, c, d, e, f};
    nvgTransformPremultiply(ctx->state().xform, t);
}

void nvgTranslate(NVGcontext *ctx, float x, float y)
{
    ctx->record("nvgTranslate", {x, y});
    if (!ctx->checkFinite("nvgTranslate", {x, y}))
        return;
    float t[6];
    nvgTransformTranslate(t, x, y);
    nvgTransformPremultiply(ctx->state().xform, t);
}

void nvgRotate(NVGcontext *ctx, float angle)
{
    ctx->record("nvgRotate", {angle});
    if (!ctx->checkFinite("nvgRotate", {angle}))
        return;
    float t[6];
    nvgTransformRotate(t, angle);
    nvgTransformPremultiply(ctx->state().xform, t);
}

void nvgScale(NVGcontext *ctx, float x, float y)
{
    ctx->record("nvgScale", {x, y});
    if (!ctx->checkFinite("nvgScale", {x, y}))
        return;
    float t[6];
    nvgTransformScale(t, x, y);
    nvgTransformPremultiply(ctx->state().xform, t);
}

// Writes six floats, so the destination must have room for them.
void nvgCurrentTransform(NVGcontext *ctx, float *xform)
{
    std::copy(ctx->state().xform, ctx->state().xform + 6, xform);
}

void nvgBeginPath(NVGcontext *ctx)
{
    ctx->record("nvgBeginPath", {});
    ctx->commands.clear();
    // A quadratic curve issued before any move takes this origin as its starting point.
    ctx->commandX = 0.0f;
    ctx->commandY = 0.0f;
}

void nvgMoveTo(NVGcontext *ctx, float x, float y)
{
    ctx->record("nvgMoveTo", {x, y});
    if (!ctx->checkFinite("nvgMoveTo", {x, y}))
        return;
    float values[] = {NVG_MOVETO, x, y};
    ctx->appendCommands(values, 3);
}

void nvgLineTo(NVGcontext *ctx, float x, float y)
{
    ctx->record("nvgLineTo", {x, y});
    if (!ctx->checkFinite("nvgLineTo", {x, y}))
        return;
    float values[] = {NVG_LINETO, x, y};
    ctx->appendCommands(values, 3);
}

void nvgBezierTo(NVGcontext *ctx, float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    ctx->record("nvgBezierTo", {c1x, c1y, c2x, c2y, x, y});
    if (!ctx->checkFinite("nvgBezierTo", {c1x, c1y, c2x, c2y, x, y}))
        return;
    float values[] = {NVG_BEZIERTO, c1x, c1y, c2x, c2y, x, y};
    ctx->appendCommands(values, 7);
}

void nvgQuadTo(NVGcontext *ctx, float cx, float cy, float x, float y)
{
    ctx->record("nvgQuadTo", {cx, cy, x, y});
    if (!ctx->checkFinite("nvgQuadTo", {cx, cy, x, y}))
        return;
    // The cubic with the same curve has its controls two thirds towards the quadratic's.
    const float x0 = ctx->commandX;
    const float y0 = ctx->commandY;
    // From (0, 0) by way of (3, 6) to (6, 0), the two cubic controls come out at (2, 4) and (4,
    // 4).
    float values[] = {NVG_BEZIERTO,
                      x0 + 2.0f / 3.0f * (cx - x0),
                      y0 + 2.0f / 3.0f * (cy - y0),
                      x + 2.0f / 3.0f * (cx - x),
                      y + 2.0f / 3.0f * (cy - y),
                      x,
                      y};
    ctx->appendCommands(values, 7);
}

// Rounds the corner at (x1, y1) with an arc that touches both the line from the current point and
// the line to (x2, y2). The path ends where the arc meets the second line, not at (x2, y2). With
// no path begun there is no current point to start from, and nothing is added.
void nvgArcTo(NVGcontext *ctx, float x1, float y1, float x2, float y2, float radius)
{
    ctx->record("nvgArcTo", {x1, y1, x2, y2, radius});
    if (!ctx->checkFinite("nvgArcTo", {x1, y1, x2, y2, radius}))
        return;
    if (ctx->commands.empty())
        return;
    const float x0 = ctx->commandX;
    const float y0 = ctx->commandY;
    const float tolerance = ctx->distanceTolerance;
    auto near = [tolerance](float ax, float ay, float bx, float by) {
        return std::hypot(bx - ax, by - ay) < tolerance;
    };
    // Degenerate corners become a straight line to the corner point.
    float d0x = x0 - x1, d0y = y0 - y1;
    float d1x = x2 - x1, d1y = y2 - y1;
    const float l0 = std::hypot(d0x, d0y);
    const float l1 = std::hypot(d1x, d1y);
    if (near(x0, y0, x1, y1) || near(x1, y1, x2, y2) || radius < tolerance || l0 < 1e-6f || l1 < 1e-6f) {
        nvgLineTo(ctx, x1, y1);
        return;
    }
    // Both directions point away from the corner and get unit length, so their dot product is the
    // cosine of the corner's angle.
    d0x /= l0;
    d0y /= l0;
    d1x /= l1;
    d1y /= l1;
    // Rounding can push the product slightly past 1, where acos would return NaN, hence the clamp.
    const float angle = std::acos(std::clamp(d0x * d1x + d0y * d1y, -1.0f, 1.0f));
    // Distance from the corner to each touching point. A right angle with radius 2 gives 2; the
    // sharper the corner, the further away the points lie.
    const float tangent = radius / std::tan(angle / 2.0f);
    // A path that folds back on itself has an angle near 0 and a tangent distance that grows
    // without bound, so the corner is left sharp.
    if (!std::isfinite(tangent) || tangent > 10000.0f) {
        nvgLineTo(ctx, x1, y1);
        return;
    }
    // The sign tells which way the path turns, and so on which side of the incoming line the
    // centre lies. From (0, 0) around (10, 0) towards (10, 10) with radius 2, cross is 1, the
    // centre is (8, 2), and the arc runs clockwise from -90 degrees to 0, from (8, 0) to (10, 2).
    const float cross = d1x * d0y - d1y * d0x;
    float cx, cy, a0, a1;
    int dir;
    if (cross > 0.0f) {
        cx = x1 + d0x * tangent + d0y * radius;
        cy = y1 + d0y * tangent - d0x * radius;
        a0 = std::atan2(d0x, -d0y);
        a1 = std::atan2(-d1x, d1y);
        dir = NVG_CW;
    } else {
        cx = x1 + d0x * tangent - d0y * radius;
        cy = y1 + d0y * tangent + d0x * radius;
        a0 = std::atan2(-d0x, d0y);
        a1 = std::atan2(d1x, -d1y);
        dir = NVG_CCW;
    }
    nvgArc(ctx, cx, cy, radius, a0, a1, dir);
}

void nvgClosePath(NVGcontext *ctx)
{
    ctx->record("nvgClosePath", {});
    float values[] = {NVG_CLOSE};
    ctx->appendCommands(values, 1);
}

void nvgPathWinding(NVGcontext *ctx, int dir)
{
    ctx->record("nvgPathWinding", {double(dir)});
    float values[] = {NVG_WINDING, float(dir)};
    ctx->appendCommands(values, 2);
}

// Approximates the arc by one to four cubics. A direction other than NVG_CW is treated as
// counter-clockwise.
void nvgArc(NVGcontext *ctx, float cx, float cy, float r, float a0, float a1, int dir)
{
    ctx->record("nvgArc", {cx, cy, r, a0, a1, double(dir)});
    if (!ctx->checkFinite("nvgArc", {cx, cy, r, a0, a1}))
        return;
    float sweep = a1 - a0;
    // The sweep is brought to the sign of the direction and limited to one full turn. Clockwise
    // from 0 to -90 degrees therefore goes the long way round, 270 degrees.
    if (dir == NVG_CW) {
        if (std::fabs(sweep) >= 2.0f * NvgPi)
            sweep = 2.0f * NvgPi;
        else
            while (sweep < 0.0f)
                sweep += 2.0f * NvgPi;
    } else {
        if (std::fabs(sweep) >= 2.0f * NvgPi)
            sweep = -2.0f * NvgPi;
        else
            while (sweep > 0.0f)
                sweep -= 2.0f * NvgPi;
    }
    // At most a quarter turn per cubic keeps the curve close to the circle.
    const int segments = std::clamp(int(std::ceil(std::fabs(sweep) / (NvgPi * 0.5f))), 1, 4);
    // A sweep of 216 degrees gives three segments of 72 degrees each. The step is negative when
    // going counter-clockwise, which turns the handles below the right way round too.
    const float step = sweep / float(segments);
    // Length of the control handles along the tangent; for a quarter turn it is 0.5523 times the
    // radius, the same as Kappa90.
    const float handle = 4.0f / 3.0f * std::tan(step / 4.0f) * r;
    float previousX = 0.0f, previousY = 0.0f, previousTanX = 0.0f, previousTanY = 0.0f;
    for (int i = 0; i <= segments; ++i) {
        const float a = a0 + step * float(i);
        const float dx = std::cos(a);
        const float dy = std::sin(a);
        const float x = cx + dx * r;
        const float y = cy + dy * r;
        const float tanX = -dy * handle;
        const float tanY = dx * handle;
        if (i == 0) {
            // An arc added to a path that already has commands is joined to it by a straight line;
            // otherwise it starts the path.
            float values[] = {float(commandCount(ctx) > 0 ? NVG_LINETO : NVG_MOVETO), x, y};
            ctx->appendCommands(values, 3);
        } else {
            float values[] = {
                NVG_BEZIERTO, previousX + previousTanX, previousY + previousTanY, x - tanX, y - tanY, x, y};
            ctx->appendCommands(values, 7);
        }
        previousX = x;
        previousY = y;
        previousTanX = tanX;
        previousTanY = tanY;
    }
}

void nvgRect(NVGcontext *ctx, float x, float y, float w, float h)
{
    ctx->record("nvgRect", {x, y, w, h});
    if (!ctx->checkFinite("nvgRect", {x, y, w, h}))
        return;
    // The outline goes down the left edge first, then along the bottom. The rounded rectangle and
    // the ellipse run in the same direction.
    float values[] = {NVG_MOVETO, x, y, NVG_LINETO, x, y + h, NVG_LINETO, x + w, y + h, NVG_LINETO, x + w, y};
    // The commands are appended directly rather than through nvgMoveTo and nvgLineTo, so the spy
    // shows a single line for the rectangle.
    ctx->appendCommands(values, 3);
    ctx->appendCommands(values + 3, 3);
    ctx->appendCommands(values + 6, 3);
    ctx->appendCommands(values + 9, 3);
    float close[] = {NVG_CLOSE};
    ctx->appendCommands(close, 1);
}

void nvgRoundedRect(NVGcontext *ctx, float x, float y, float w, float h, float r)
{
    nvgRoundedRectVarying(ctx, x, y, w, h, r, r, r, r);
}

void nvgRoundedRectVarying(NVGcontext *ctx, float x, float y, float w, float h, float radTopLeft, float radTopRight,
                           float radBottomRight, float radBottomLeft)
{
    ctx->record("nvgRoundedRectVarying", {x, y, w, h, radTopLeft, radTopRight, radBottomRight, radBottomLeft});
    if (!ctx->checkFinite("nvgRoundedRectVarying",
                          {x, y, w, h, radTopLeft, radTopRight, radBottomRight, radBottomLeft}))
        return;
    // Corners this small are drawn square. The spy is off during the inner call so that the shape
    // is not listed twice, and its former setting is put back afterwards.
    if (radTopLeft < 0.1f && radTopRight < 0.1f && radBottomRight < 0.1f && radBottomLeft < 0.1f) {
        const bool spy = ctx->spyEnabled;
        ctx->spyEnabled = false;
        nvgRect(ctx, x, y, w, h);
        ctx->spyEnabled = spy;
        return;
    }
    const float halfW = std::fabs(w) * 0.5f;
    const float halfH = std::fabs(h) * 0.5f;
    const float signW = w < 0.0f ? -1.0f : 1.0f;
    const float signH = h < 0.0f ? -1.0f : 1.0f;
    // Each radius is limited to half the side, separately per axis: radius 8 in a 20 by 10
    // rectangle becomes 8 across and 5 down, an elliptical corner. The sign keeps corners inside
    // the shape when the width or height is negative.
    auto radiusX = [&](float r) { return std::min(std::max(r, 0.0f), halfW) * signW; };
    auto radiusY = [&](float r) { return std::min(std::max(r, 0.0f), halfH) * signH; };
    const float tlx = radiusX(radTopLeft), tly = radiusY(radTopLeft);
    const float trx = radiusX(radTopRight), try_ = radiusY(radTopRight);
    const float brx = radiusX(radBottomRight), bry = radiusY(radBottomRight);
    const float blx = radiusX(radBottomLeft), bly = radiusY(radBottomLeft);
    // Handles are measured from the corner instead of from the arc's end, hence the complement:
    // for radius 10 they lie about 4.5 from the corner.
    const float k = 1.0f - Kappa90;
    float values[] = {
        NVG_MOVETO,
        x,
        y + tly,
        NVG_LINETO,
        x,
        y + h - bly,
        NVG_BEZIERTO,
        x,
        y + h - bly * k,
        x + blx * k,
        y + h,
        x + blx,
        y + h,
        NVG_LINETO,
        x + w - brx,
        y + h,
        NVG_BEZIERTO,
        x + w - brx * k,
        y + h,
        x + w,
        y + h - bry * k,
        x + w,
        y + h - bry,
        NVG_LINETO,
        x + w,
        y + try_,
        NVG_BEZIERTO,
        x + w,
        y + try_ * k,
        x + w - trx * k,
        y,
        x + w - trx,
        y,
        NVG_LINETO,
        x + tlx,
        y,
        NVG_BEZIERTO,
        x + tlx * k,
        y,
        x,
        y + tly * k,
        x,
        y + tly,
        NVG_CLOSE,
    };
    // Lengths of the commands above, in the same order; they must add up to the array's 44 values,
    // or appendCommands would read a coordinate as a code.
    const int sizes[] = {3, 3, 7, 3, 7, 3, 7, 3, 7, 1};
    int offset = 0;
    for (int size : sizes) {
        ctx->appendCommands(values + offset, size);
        offset += size;
    }
}

void nvgEllipse(NVGcontext *ctx, float cx, float cy, float rx, float ry)
{
    ctx->record("nvgEllipse", {cx, cy, rx, ry});
    if (!ctx->checkFinite("nvgEllipse", {cx, cy, rx, ry}))
        return;
    const float kx = rx * Kappa90;
    const float ky = ry * Kappa90;
    // Starts at the leftmost point and draws one cubic per quarter, each ending on an axis of the
    // ellipse.
    float values[] = {
        NVG_MOVETO,   cx - rx,      cy,           NVG_BEZIERTO, cx - rx, cy + ky, cx - kx, cy + ry,
        cx,           cy + ry,      NVG_BEZIERTO, cx + kx,      cy + ry, cx + rx, cy + ky, cx + rx,
        cy,           NVG_BEZIERTO, cx + rx,      cy - ky,      cx + kx, cy - ry, cx,      cy - ry,
        NVG_BEZIERTO, cx - kx,      cy - ry,      cx - rx,      cy - ky, cx - rx, cy,      NVG_CLOSE,
    };
    const int sizes[] = {3, 7, 7, 7, 7, 1};
    int offset = 0;
    for (int size : sizes) {
        ctx->appendCommands(values + offset, size);
        offset += size;
    }
}

void nvgCircle(NVGcontext *ctx, float cx, float cy, float r)
{
    nvgEllipse(ctx, cx, cy, r, r);
}

// The commands are not used up, so the same path can be filled and then stroked.
void nvgFill(NVGcontext *ctx)
{
    ctx->record("nvgFill", {});
    NvgState &state = ctx->state();
    // Works on a copy, since multiplying the state's own paint would apply the transform again at
    // the next fill.
    NVGpaint paint = state.fill;
    nvgTransformMultiply(paint.xform, state.xform);
    ctx->cache.flatten(ctx->commands);
    // Without anti-aliasing the shape is expanded with no fringe, though the callback still
    // receives the context's fringe width.
    const float fringe = ctx->params.edgeAntiAlias ? ctx->fringeWidth : 0.0f;
    ctx->cache.expandFill(fringe);
    if (!ctx->params.renderFill)
        return;
    NVGscissor scissor{};
    const NVGcompositeOperationState composite{state.compositeOperation, 0, 0, 0};
    ctx->params.renderFill(ctx->params.userPtr, &paint, composite, &scissor, ctx->fringeWidth, ctx->cache.bounds(),
                           ctx->cache.paths(), ctx->cache.pathCount());
}

void nvgStroke(NVGcontext *ctx)
{
    ctx->record("nvgStroke", {});
    NvgState &state = ctx->state();
    // The points in the buffer are already transformed, so the width has to be scaled to match
    // them.
    const float scale = averageScale(state.xform);
    float strokeWidth = state.strokeWidth * scale;
    if (!(strokeWidth > 0.0f) || !std::isfinite(strokeWidth)) {
        qWarning("[nanovg] nvgStroke draws nothing: the stroke width %g is not positive", double(state.strokeWidth));
        return;
    }
    NVGpaint paint = state.stroke;
    if (strokeWidth < ctx->fringeWidth) {
        // A hairline is drawn one fringe wide and faded by its coverage.
        const float coverage = std::clamp(strokeWidth / ctx->fringeWidth, 0.0f, 1.0f);
        // Alpha fades with the square of the coverage: a width of 0.5 at a fringe of 1 is drawn 1
        // wide with a quarter of its alpha.
        paint.innerColor.a *= coverage * coverage;
        paint.outerColor.a *= coverage * coverage;
        strokeWidth = ctx->fringeWidth;
    }
    nvgTransformMultiply(paint.xform, state.xform);
    ctx->cache.flatten(ctx->commands);
    // Dashes cut the flattened lines, so this has to come after flattening and before expansion,
    // which gives the pieces their width.
    ctx->cache.applyDashes(state.dashes, state.dashOffset);
    const bool antiAliased = ctx->params.edgeAntiAlias != 0;
    const float fringe = antiAliased ? ctx->fringeWidth : 0.0f;
    // Half a fringe is added on each side so that the soft edge is centred on the true outline:
    // width 4 with fringe 1 reaches 2.5 from the centre line. The callback gets the width without
    // this addition.
    const float halfWidth = strokeWidth * 0.5f + fringe * 0.5f;
    ctx->cache.expandStroke(halfWidth, fringe, state.lineCap, state.lineJoin, state.miterLimit);
    if (!ctx->params.renderStroke)
        return;
    NVGscissor scissor{};
    const NVGcompositeOperationState composite{state.compositeOperation, 0, 0, 0};
    ctx->params.renderStroke(ctx->params.userPtr, &paint, composite, &scissor, ctx->fringeWidth, strokeWidth,
                             ctx->cache.paths(), ctx->cache.pathCount());
}

int nvgInternalCommands(NVGcontext *ctx, const float **commands)
{
    // A null pointer is allowed when only the count is wanted.
    if (commands)
        *commands = ctx->commands.data();
    return int(ctx->commands.size());
}

void nvgSpySetEnabled(NVGcontext *ctx, bool enabled)
{
    // Switching the spy off keeps the lines collected so far; nvgSpyClear removes them.
    ctx->spyEnabled = enabled;
}

QStringList nvgSpyCalls(NVGcontext *ctx)
{
    return ctx->spyCalls;
}

void nvgSpyClear(NVGcontext *ctx)
{
    ctx->spyCalls.clear();
}

// Contexts that already exist are not reported to the new hook.
void nvgSpySetCreationHook(NVGcontextHook hook)
{
    creationHook.store(hook);
}
