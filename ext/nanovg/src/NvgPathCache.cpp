/*
 * Turns a flat list of path commands into sub-paths of points, and those into vertex runs for
 * fills and strokes. flatten comes first: it splits curves by the stored tolerances, fixes closure
 * and winding, and computes bounds and directions. applyDashes may then replace the points and
 * sub-paths with separate dashes. expandFill and expandStroke each recompute the joins and rebuild
 * the one shared vertex buffer, so a later expansion replaces the result of an earlier one.
 * Sub-paths refer to points by index and get their vertex pointers only once the buffer is
 * complete.
 */
#include "NvgPathCache.h"

#include <algorithm>
#include <cmath>

namespace {

// Compares squares to avoid a root. The comparison is strict, so with a tolerance of zero not even
// identical points are equal.
bool pointsEqual(float x1, float y1, float x2, float y2, float tolerance)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return dx * dx + dy * dy < tolerance * tolerance;
}

// Returns the length from before scaling. A vector of 1e-6 or shorter stays as it is, which avoids
// dividing by zero, so callers can meet a direction that is not of unit length.
float normalize(float &x, float &y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length > 1e-6f) {
        x /= length;
        y /= length;
    }
    return length;
}

} // namespace

// Must be called before flatten, which uses both values while it builds the points.
void NvgPathCache::setTolerances(float tessellation, float distance)
{
    m_tessellationTolerance = tessellation;
    m_distanceTolerance = distance;
}

void NvgPathCache::addPath()
{
    NVGpath path{};
    // An index rather than a pointer, because m_points may reallocate as it grows.
    path.first = int(m_points.size());
    path.winding = NVG_SOLID;
    m_paths.push_back(path);
}

// Drops a point that lies within the distance tolerance of the previous one but merges its flags,
// so a corner landing on a smooth curve point still counts as a corner. Without this, near-zero
// segments would have no usable direction.
void NvgPathCache::addPoint(float x, float y, unsigned char flags)
{
    // A line or curve with no preceding move starts its own sub-path.
    if (m_paths.empty())
        addPath();
    NVGpath &path = m_paths.back();
    // Only points of the same sub-path are compared, so a new one may start exactly where the last
    // ended.
    if (path.count > 0) {
        Point &last = m_points.back();
        if (pointsEqual(last.x, last.y, x, y, m_distanceTolerance)) {
            last.flags |= flags;
            return;
        }
    }
    Point point;
    point.x = x;
    point.y = y;
    point.flags = flags;
    m_points.push_back(point);
    ++path.count;
}

// Halves the curve until each piece is flat enough and adds only the end point of each piece. The
// start point must therefore already be in m_points.
void NvgPathCache::flattenBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                 int level)
{
    // Flat enough when both control points lie within the tolerance of the chord.
    const float chordX = x4 - x1;
    const float chordY = y4 - y1;
    const float chord = std::sqrt(chordX * chordX + chordY * chordY);
    float deviation = 0.0f;
    if (chord > 1e-6f) {
        // The cross product divided by the chord length is the distance from the chord's line. For
        // (0, 0), (0, 40), (100, 40), (100, 0) it is 4000 / 100 = 40, so the curve is split.
        deviation = std::max(std::fabs((x2 - x1) * chordY - (y2 - y1) * chordX),
                             std::fabs((x3 - x1) * chordY - (y3 - y1) * chordX))
                    / chord;
    } else {
        // A curve that ends where it began has no chord line, so the distance from the start is
        // measured instead.
        deviation = std::max(std::hypot(x2 - x1, y2 - y1), std::hypot(x3 - x1, y3 - y1));
    }
    // The level limit bounds one curve to 2^10 = 1024 pieces.
    if (deviation <= m_tessellationTolerance || level >= 10) {
        addPoint(x4, y4, 0);
        return;
    }
    // Repeated midpoints give the control points of both halves, which meet at (xm, ym).
    const float x12 = (x1 + x2) * 0.5f, y12 = (y1 + y2) * 0.5f;
    const float x23 = (x2 + x3) * 0.5f, y23 = (y2 + y3) * 0.5f;
    const float x34 = (x3 + x4) * 0.5f, y34 = (y3 + y4) * 0.5f;
    const float x123 = (x12 + x23) * 0.5f, y123 = (y12 + y23) * 0.5f;
    const float x234 = (x23 + x34) * 0.5f, y234 = (y23 + y34) * 0.5f;
    const float xm = (x123 + x234) * 0.5f, ym = (y123 + y234) * 0.5f;
    // The first half must go first, since points are appended in drawing order.
    flattenBezier(x1, y1, x12, y12, x123, y123, xm, ym, level + 1);
    flattenBezier(xm, ym, x234, y234, x34, y34, x4, y4, level + 1);
}

// Rebuilds all points and sub-paths. The list holds each command code followed by its operands,
// all as floats, and i advances by the length of the whole command: 3 for a move, 7 for a curve.
// The operands must be complete, as they are read without a length check.
void NvgPathCache::flatten(const std::vector<float> &commands)
{
    m_points.clear();
    m_paths.clear();
    size_t i = 0;
    while (i < commands.size()) {
        switch (int(commands[i])) {
        case NVG_MOVETO:
            addPath();
            addPoint(commands[i + 1], commands[i + 2], Corner);
            i += 3;
            break;
        case NVG_LINETO:
            addPoint(commands[i + 1], commands[i + 2], Corner);
            i += 3;
            break;
        case NVG_BEZIERTO:
            if (!m_points.empty() && !m_paths.empty() && m_paths.back().count > 0) {
                const Point last = m_points.back();
                flattenBezier(last.x, last.y, commands[i + 1], commands[i + 2], commands[i + 3], commands[i + 4],
                              commands[i + 5], commands[i + 6], 0);
                // Inner curve points are smooth, but the end meets the next command and needs a
                // real join there.
                m_points.back().flags |= Corner;
            } else {
                // Without a current point there is nothing to curve from, so only the end point is
                // kept.
                addPoint(commands[i + 5], commands[i + 6], Corner);
            }
            i += 7;
            break;
        case NVG_CLOSE:
            if (!m_paths.empty())
                m_paths.back().closed = 1;
            i += 1;
            break;
        case NVG_WINDING:
            if (!m_paths.empty())
                m_paths.back().winding = int(commands[i + 1]);
            i += 2;
            break;
        default:
            // The length of an unknown command cannot be told, so reading stops. What was read so
            // far is still finished below.
            i = commands.size();
            break;
        }
    }
    finishPaths();
}

void NvgPathCache::finishPaths()
{
    // Starts inverted so that the first point replaces all four values.
    m_bounds[0] = m_bounds[1] = 1e6f;
    m_bounds[2] = m_bounds[3] = -1e6f;
    for (NVGpath &path : m_paths) {
        Point *points = m_points.data() + path.first;
        // A sub-path that returns to its start is closed; the repeated point goes.
        if (path.count > 1) {
            const Point &first = points[0];
            const Point &last = points[path.count - 1];
            if (pointsEqual(first.x, first.y, last.x, last.y, m_distanceTolerance)) {
                // The point stays in m_points but lies outside the count, so the indices of later
                // sub-paths remain valid.
                --path.count;
                path.closed = 1;
            }
        }
        // Solid sub-paths run one way, holes the other, so that the normal
        // (dy, -dx) always points away from the filled area.
        if (path.count > 2) {
            // Sums to twice the signed area. The square (0, 0), (10, 0), (10, 10), (0, 10) gives
            // 200, so it stays as it is when solid and is reversed when a hole.
            float area = 0.0f;
            for (int i = 0; i < path.count; ++i) {
                const Point &a = points[i];
                const Point &b = points[(i + 1) % path.count];
                area += a.x * b.y - b.x * a.y;
            }
            const bool wantPositive = path.winding != NVG_HOLE;
            if ((area > 0.0f) != wantPositive && area != 0.0f)
                std::reverse(points, points + path.count);
        }
        for (int i = 0; i < path.count; ++i) {
            m_bounds[0] = std::min(m_bounds[0], points[i].x);
            m_bounds[1] = std::min(m_bounds[1], points[i].y);
            m_bounds[2] = std::max(m_bounds[2], points[i].x);
            m_bounds[3] = std::max(m_bounds[3], points[i].y);
        }
    }
    // Still inverted means that no point was seen, and the bounds become zero.
    if (m_bounds[0] > m_bounds[2])
        std::fill(m_bounds, m_bounds + 4, 0.0f);
    // Must come after the reversal, which changes each point's successor.
    computeDirections();
}

// Stores in each point the unit direction and length of the segment leaving it, wrapping from the
// last point to the first. The joins and caps take their normals from these values.
void NvgPathCache::computeDirections()
{
    for (NVGpath &path : m_paths) {
        Point *points = m_points.data() + path.first;
        for (int i = 0; i < path.count; ++i) {
            Point &point = points[i];
            const Point &next = points[(i + 1) % path.count];
            point.dx = next.x - point.x;
            point.dy = next.y - point.y;
            point.len = normalize(point.dx, point.dy);
        }
        // An open sub-path's last point keeps the direction of its last segment.
        if (!path.closed && path.count > 1) {
            // The loop above gave this point the direction back to the start, which would turn the
            // end cap the wrong way.
            Point &last = points[path.count - 1];
            last.dx = points[path.count - 2].dx;
            last.dy = points[path.count - 2].dy;
            last.len = 0.0f;
        }
    }
}

// Replaces the sub-paths with one open sub-path per dash. Entries alternate between dash and gap,
// beginning with a dash. An empty or unusable pattern leaves the path untouched.
void NvgPathCache::applyDashes(const std::vector<float> &dashes, float offset)
{
    float total = 0.0f;
    for (float dash : dashes) {
        // Written as a negation so that NaN is rejected too. Positive lengths also ensure that the
        // walking loops below make progress.
        if (!(dash > 0.0f) || !std::isfinite(dash))
            return; // a pattern with a non-positive length strokes solid
        total += dash;
    }
    if (dashes.empty() || !(total > 0.0f))
        return;

    std::vector<Point> dashed;
    std::vector<NVGpath> dashedPaths;
    auto startDash = [&](float x, float y) {
        NVGpath path{};
        path.first = int(dashed.size());
        path.winding = NVG_SOLID;
        dashedPaths.push_back(path);
        Point point;
        point.x = x;
        point.y = y;
        point.flags = Corner;
        dashed.push_back(point);
        ++dashedPaths.back().count;
    };
    auto extendDash = [&](float x, float y, unsigned char flags) {
        const Point &last = dashed.back();
        if (pointsEqual(last.x, last.y, x, y, m_distanceTolerance))
            return;
        Point point;
        point.x = x;
        point.y = y;
        point.flags = flags;
        dashed.push_back(point);
        ++dashedPaths.back().count;
    };

    // fmod keeps the sign of the offset. With dashes 10 and 5, an offset of -3 becomes 12, which
    // is 2 into the gap, so the line begins with a gap of 3.
    float phase = std::fmod(offset, total);
    if (phase < 0.0f)
        phase += total;
    for (const NVGpath &path : m_paths) {
        if (path.count < 2)
            continue;
        // Every sub-path starts the pattern afresh, shifted by the offset.
        size_t index = 0;
        float left = phase;
        while (left >= dashes[index]) {
            left -= dashes[index];
            index = (index + 1) % dashes.size();
        }
        // Up to here left is the distance already used within the entry; from here on it is the
        // distance remaining.
        left = dashes[index] - left;
        bool on = index % 2 == 0;
        const Point *points = m_points.data() + path.first;
        // A closed sub-path has one more segment, from the last point back to the first.
        const int segments = path.closed ? path.count : path.count - 1;
        if (on)
            startDash(points[0].x, points[0].y);
        for (int s = 0; s < segments; ++s) {
            const Point &a = points[s];
            const Point &b = points[(s + 1) % path.count];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            float done = 0.0f;
            // A segment of 25 with dashes 10 and 5 gives a dash from 0 to 10, a gap to 15 and a
            // dash to 25. Because the comparison is strict, an entry ending exactly at the
            // segment's end switches only when a next segment begins, so no empty dash starts at
            // the end of the line.
            while (length - done > left) {
                done += left;
                const float t = done / length;
                const float x = a.x + (b.x - a.x) * t;
                const float y = a.y + (b.y - a.y) * t;
                if (on)
                    extendDash(x, y, Corner);
                else
                    startDash(x, y);
                on = !on;
                index = (index + 1) % dashes.size();
                left = dashes[index];
            }
            left -= length - done;
            // A dash that is still on follows the path round the point and takes over its flags,
            // so the bend is joined as in a solid stroke.
            if (on)
                extendDash(b.x, b.y, b.flags);
        }
    }
    // Dashes too short to have two points draw nothing.
    std::vector<NVGpath> kept;
    // Dropping a dash leaves its points in place, so the start indices of the others still hold.
    for (const NVGpath &path : dashedPaths) {
        if (path.count >= 2)
            kept.push_back(path);
    }
    m_points.swap(dashed);
    m_paths.swap(kept);
    // The dash points are new and have no directions yet.
    computeDirections();
}

// Computes for each point the miter vector, the turn direction and the bevel flags for a given
// half width. Needs current directions, and must run again whenever the width or join style
// changes.
void NvgPathCache::computeJoins(float halfWidth, int lineJoin, float miterLimit)
{
    const float inverseWidth = halfWidth > 0.0f ? 1.0f / halfWidth : 0.0f;
    for (NVGpath &path : m_paths) {
        Point *points = m_points.data() + path.first;
        int rightTurns = 0;
        path.nbevel = 0;
        for (int i = 0; i < path.count; ++i) {
            const Point &previous = points[(i + path.count - 1) % path.count];
            Point &point = points[i];
            const float n0x = previous.dy, n0y = -previous.dx;
            const float n1x = point.dy, n1y = -point.dx;
            // The averaged normal divided by its squared length reaches the crossing of both
            // offset edges. Normals (0, -1) and (1, 0) average to (0.5, -0.5) with square 0.5,
            // giving (1, -1). The cap on the scale restrains near reversals, where the average
            // approaches zero.
            point.dmx = (n0x + n1x) * 0.5f;
            point.dmy = (n0y + n1y) * 0.5f;
            const float dmr2 = point.dmx * point.dmx + point.dmy * point.dmy;
            if (dmr2 > 1e-6f) {
                const float scale = std::min(1.0f / dmr2, 600.0f);
                point.dmx *= scale;
                point.dmy *= scale;
            }
            // Clears what an earlier run decided for another width; only Corner comes from the
            // path itself.
            point.flags &= Corner;
            const float cross = previous.dx * point.dy - previous.dy * point.dx;
            if (cross > 0.0f)
                point.flags |= Left;
            else if (cross < -1e-6f)
                ++rightTurns;
            // The shorter neighbouring segment in units of the half width. An inner miter point
            // reaching further would overshoot that segment. At half width 10 and length 5 the
            // limit is 1.01, and a right angle gives 0.5 * 1.02 < 1, so it is bevelled.
            const float innerLimit = std::max(1.01f, std::min(previous.len, point.len) * inverseWidth);
            if (dmr2 * innerLimit * innerLimit < 1.0f)
                point.flags |= InnerBevel;
            if (point.flags & Corner) {
                // The miter is 1 / sqrt(dmr2) half widths long, so a limit of 10 bevels below dmr2
                // = 0.01. Smooth curve points skip this test and keep plain joins in every style.
                if (dmr2 * miterLimit * miterLimit < 1.0f || lineJoin == NVG_BEVEL || lineJoin == NVG_ROUND)
                    point.flags |= Bevel;
            }
            if (point.flags & (Bevel | InnerBevel))
                ++path.nbevel;
        }
        path.convex = path.count > 2 && rightTurns == 0 ? 1 : 0;
    }
}

void NvgPathCache::addVertex(float x, float y, float u, float v)
{
    m_vertices.push_back(NVGvertex{x, y, u, v});
}

// Must run after the last vertex is added, because growing m_vertices can move it. The pointers
// hold until the buffer is changed again.
void NvgPathCache::resolveVertexPointers()
{
    for (size_t i = 0; i < m_paths.size(); ++i) {
        NVGpath &path = m_paths[i];
        path.fill = path.nfill > 0 ? m_vertices.data() + m_vertexOffsets[i].first : nullptr;
        path.stroke = path.nstroke > 0 ? m_vertices.data() + m_vertexOffsets[i].second : nullptr;
    }
}

// Writes one vertex per point for the fill, then a strip of inner and outer pairs for the soft
// edge. A square yields 4 fill vertices and 10 fringe vertices. A fringe of zero gives the bare
// outline without a strip.
void NvgPathCache::expandFill(float fringe)
{
    computeJoins(fringe, NVG_MITER, 2.4f);
    m_vertices.clear();
    m_vertexOffsets.assign(m_paths.size(), {0, 0});
    const float inset = fringe * 0.5f;
    for (size_t i = 0; i < m_paths.size(); ++i) {
        NVGpath &path = m_paths[i];
        const Point *points = m_points.data() + path.first;
        path.nfill = 0;
        path.nstroke = 0;
        // Fewer than three points enclose no area; the zero counts make both pointers null.
        if (path.count < 3)
            continue;
        // The fill is inset by half the fringe, so that fill and fringe meet
        // where coverage is full and the fringe fades out half a fringe outside.
        m_vertexOffsets[i].first = int(m_vertices.size());
        for (int p = 0; p < path.count; ++p)
            addVertex(points[p].x - points[p].dmx * inset, points[p].y - points[p].dmy * inset, 0.5f, 1.0f);
        path.nfill = path.count;
        if (fringe > 0.0f) {
            m_vertexOffsets[i].second = int(m_vertices.size());
            // Runs one step past the last point so that the strip closes on its first pair.
            for (int p = 0; p <= path.count; ++p) {
                const Point &point = points[p % path.count];
                addVertex(point.x - point.dmx * inset, point.y - point.dmy * inset, 0.5f, 1.0f);
                addVertex(point.x + point.dmx * inset, point.y + point.dmy * inset, 1.0f, 1.0f);
            }
            path.nstroke = 2 * (path.count + 1);
        }
    }
    resolveVertexPointers();
}

int NvgPathCache::curveSegments(float radius, float arc) const
{
    const float step = std::acos(radius / (radius + m_tessellationTolerance)) * 2.0f;
    // Catches NaN and a step rounded down to zero, either of which would spoil the division.
    if (!(step > 0.0f))
        return 2;
    return std::clamp(int(std::ceil(arc / step)), 2, 64);
}

// Emits two pairs, one for each segment's normal, with the +normal side first in both. Keeping
// that order stops the strip from twisting between joins; the outer corner is cut straight between
// the pairs.
void NvgPathCache::bevelJoin(const Point &previous, const Point &point, float w)
{
    const float n0x = previous.dy, n0y = -previous.dx;
    const float n1x = point.dy, n1y = -point.dx;
    const bool innerBevel = point.flags & InnerBevel;
    if (point.flags & Left) {
        // The outer side is +normal; the inner side meets at the miter point unless it is too far.
        const float i0x = innerBevel ? point.x - n0x * w : point.x - point.dmx * w;
        const float i0y = innerBevel ? point.y - n0y * w : point.y - point.dmy * w;
        const float i1x = innerBevel ? point.x - n1x * w : i0x;
        const float i1y = innerBevel ? point.y - n1y * w : i0y;
        addVertex(point.x + n0x * w, point.y + n0y * w, 0.0f, 1.0f);
        addVertex(i0x, i0y, 1.0f, 1.0f);
        addVertex(point.x + n1x * w, point.y + n1y * w, 0.0f, 1.0f);
        addVertex(i1x, i1y, 1.0f, 1.0f);
    } else {
        const float i0x = innerBevel ? point.x + n0x * w : point.x + point.dmx * w;
        const float i0y = innerBevel ? point.y + n0y * w : point.y + point.dmy * w;
        const float i1x = innerBevel ? point.x + n1x * w : i0x;
        const float i1y = innerBevel ? point.y + n1y * w : i0y;
        addVertex(i0x, i0y, 0.0f, 1.0f);
        addVertex(point.x - n0x * w, point.y - n0y * w, 1.0f, 1.0f);
        addVertex(i1x, i1y, 0.0f, 1.0f);
        addVertex(point.x - n1x * w, point.y - n1y * w, 1.0f, 1.0f);
    }
}

// Pairs each point of the outer arc with one fixed inner point, so the strip fans round the
// corner. The sign turns the normals to the outer side of a right turn.
void NvgPathCache::roundJoin(const Point &previous, const Point &point, float w)
{
    const float n0x = previous.dy, n0y = -previous.dx;
    const float n1x = point.dy, n1y = -point.dx;
    const bool outerPositive = point.flags & Left;
    const float sign = outerPositive ? 1.0f : -1.0f;
    float a0 = std::atan2(sign * n0y, sign * n0x);
    float a1 = std::atan2(sign * n1y, sign * n1x);
    // Sweep the short way round from the incoming to the outgoing normal.
    float sweep = a1 - a0;
    while (sweep > NvgPi)
        sweep -= 2.0f * NvgPi;
    while (sweep < -NvgPi)
        sweep += 2.0f * NvgPi;
    const bool innerBevel = point.flags & InnerBevel;
    // When the miter point is too far away, the fan uses the path point itself.
    const float innerX = innerBevel ? point.x : point.x - sign * point.dmx * w;
    const float innerY = innerBevel ? point.y : point.y - sign * point.dmy * w;
    const int segments = curveSegments(w, std::fabs(sweep));
    for (int i = 0; i <= segments; ++i) {
        const float a = a0 + sweep * float(i) / float(segments);
        const float ox = point.x + std::cos(a) * w;
        const float oy = point.y + std::sin(a) * w;
        if (outerPositive) {
            addVertex(ox, oy, 0.0f, 1.0f);
            addVertex(innerX, innerY, 1.0f, 1.0f);
        } else {
            addVertex(innerX, innerY, 0.0f, 1.0f);
            addVertex(ox, oy, 1.0f, 1.0f);
        }
    }
}

// Each branch emits whole pairs with the +normal side first, which expandStroke relies on to chain
// joins and to close loops.
void NvgPathCache::joinVertices(const Point &previous, const Point &point, float w, int lineJoin)
{
    if (point.flags & (Bevel | InnerBevel)) {
        if (lineJoin == NVG_ROUND && (point.flags & Bevel))
            roundJoin(previous, point, w);
        else
            bevelJoin(previous, point, w);
        return;
    }
    addVertex(point.x + point.dmx * w, point.y + point.dmy * w, 0.0f, 1.0f);
    addVertex(point.x - point.dmx * w, point.y - point.dmy * w, 1.0f, 1.0f);
}

// The direction points into the stroke, so a positive extension moves the cap backwards, out of
// the line. The faded pair, with v = 0, comes first because the strip starts at its outermost
// edge.
void NvgPathCache::buttCapStart(const Point &point, float dx, float dy, float w, float extension, float fringe)
{
    const float nx = dy, ny = -dx;
    const float bx = point.x - dx * extension;
    const float by = point.y - dy * extension;
    if (fringe > 0.0f) {
        addVertex(bx - dx * fringe + nx * w, by - dy * fringe + ny * w, 0.0f, 0.0f);
        addVertex(bx - dx * fringe - nx * w, by - dy * fringe - ny * w, 1.0f, 0.0f);
    }
    addVertex(bx + nx * w, by + ny * w, 0.0f, 1.0f);
    addVertex(bx - nx * w, by - ny * w, 1.0f, 1.0f);
}

// Mirrors the start cap: the solid pair joins on to the strip before the faded pair ends it.
void NvgPathCache::buttCapEnd(const Point &point, float dx, float dy, float w, float extension, float fringe)
{
    const float nx = dy, ny = -dx;
    const float bx = point.x + dx * extension;
    const float by = point.y + dy * extension;
    addVertex(bx + nx * w, by + ny * w, 0.0f, 1.0f);
    addVertex(bx - nx * w, by - ny * w, 1.0f, 1.0f);
    if (fringe > 0.0f) {
        addVertex(bx + dx * fringe + nx * w, by + dy * fringe + ny * w, 0.0f, 0.0f);
        addVertex(bx + dx * fringe - nx * w, by + dy * fringe - ny * w, 1.0f, 0.0f);
    }
}

void NvgPathCache::roundCapStart(const Point &point, float dx, float dy, float w, int segments)
{
    const float nx = dy, ny = -dx;
    // Around the back of the start, from the -normal side to the +normal side.
    for (int i = 0; i <= segments; ++i) {
        // At 0 the rim point is on the -normal side, at half a turn on the +normal side, and
        // midway it lies w behind the start. The centre has u = 0.5, matching the middle of the
        // stroke.
        const float a = float(i) / float(segments) * NvgPi;
        const float c = std::cos(a) * w;
        const float s = std::sin(a) * w;
        addVertex(point.x - nx * c - dx * s, point.y - ny * c - dy * s, 0.0f, 1.0f);
        addVertex(point.x, point.y, 0.5f, 1.0f);
    }
    // Full-width pair from which the body of the stroke continues.
    addVertex(point.x + nx * w, point.y + ny * w, 0.0f, 1.0f);
    addVertex(point.x - nx * w, point.y - ny * w, 1.0f, 1.0f);
}

void NvgPathCache::roundCapEnd(const Point &point, float dx, float dy, float w, int segments)
{
    const float nx = dy, ny = -dx;
    // Ends the body at full width before the fan sweeps from the +normal side round the front to
    // the -normal side.
    addVertex(point.x + nx * w, point.y + ny * w, 0.0f, 1.0f);
    addVertex(point.x - nx * w, point.y - ny * w, 1.0f, 1.0f);
    for (int i = 0; i <= segments; ++i) {
        const float a = float(i) / float(segments) * NvgPi;
        const float c = std::cos(a) * w;
        const float s = std::sin(a) * w;
        addVertex(point.x, point.y, 0.5f, 1.0f);
        addVertex(point.x + nx * c + dx * s, point.y + ny * c + dy * s, 0.0f, 1.0f);
    }
}

// Writes one strip per sub-path. An open line of three points with a plain miter, butt caps and a
// fringe takes 4 + 2 + 4 = 10 vertices. Sub-paths with a single point draw nothing, whatever the
// cap.
void NvgPathCache::expandStroke(float halfWidth, float fringe, int lineCap, int lineJoin, float miterLimit)
{
    computeJoins(halfWidth, lineJoin, miterLimit);
    m_vertices.clear();
    m_vertexOffsets.assign(m_paths.size(), {0, 0});
    const int capSegments = curveSegments(halfWidth, NvgPi);
    for (size_t i = 0; i < m_paths.size(); ++i) {
        NVGpath &path = m_paths[i];
        const Point *points = m_points.data() + path.first;
        path.nfill = 0;
        path.nstroke = 0;
        if (path.count < 2)
            continue;
        const int start = int(m_vertices.size());
        m_vertexOffsets[i].second = start;
        if (path.closed) {
            for (int p = 0; p < path.count; ++p)
                joinVertices(points[(p + path.count - 1) % path.count], points[p], halfWidth, lineJoin);
            // Close the loop by repeating the first pair.
            const NVGvertex first = m_vertices[start];
            const NVGvertex second = m_vertices[start + 1];
            m_vertices.push_back(first);
            m_vertices.push_back(second);
        } else {
            // A square cap is solid up to the half width less the fringe, then fades: half width 5
            // and fringe 1 give 4 solid and the edge at 5. A butt cap centres its fade on the end
            // point, half a fringe to each side.
            const Point &head = points[0];
            const Point &tail = points[path.count - 1];
            if (lineCap == NVG_ROUND)
                roundCapStart(head, head.dx, head.dy, halfWidth, capSegments);
            else if (lineCap == NVG_SQUARE)
                buttCapStart(head, head.dx, head.dy, halfWidth, halfWidth - fringe, fringe);
            else
                buttCapStart(head, head.dx, head.dy, halfWidth, -fringe * 0.5f, fringe);
            // The first and last points belong to the caps, so only those between them get joins.
            for (int p = 1; p < path.count - 1; ++p)
                joinVertices(points[p - 1], points[p], halfWidth, lineJoin);
            if (lineCap == NVG_ROUND)
                roundCapEnd(tail, tail.dx, tail.dy, halfWidth, capSegments);
            else if (lineCap == NVG_SQUARE)
                buttCapEnd(tail, tail.dx, tail.dy, halfWidth, halfWidth - fringe, fringe);
            else
                buttCapEnd(tail, tail.dx, tail.dy, halfWidth, -fringe * 0.5f, fringe);
        }
        path.nstroke = int(m_vertices.size()) - start;
    }
    resolveVertexPointers();
}
