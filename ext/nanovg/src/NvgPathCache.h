#pragma once

#include "NanoVg.h"

#include <vector>

/**
 * Flattens one path's command buffer into sub-paths of points and expands them into
 * the vertex records a render back end receives: fill fans with an optional
 * anti-aliasing fringe, and stroke strips with caps, joins and dashes.
 */
class NvgPathCache
{
public:
    /** Curve and distance tolerances in pixels, from the frame's pixel ratio. */
    void setTolerances(float tessellation, float distance);

    /** Rebuilds the sub-paths from `commands` (already transformed). */
    void flatten(const std::vector<float> &commands);
    /** Cuts every sub-path into open dashes; lengths in pixels, alternating on and off. */
    void applyDashes(const std::vector<float> &dashes, float offset);

    /** Fan per sub-path and, with a fringe width above 0, the fringe strip around it. */
    void expandFill(float fringe);
    /** Strip per sub-path; `halfWidth` already includes half the fringe when anti-aliased. */
    void expandStroke(float halfWidth, float fringe, int lineCap, int lineJoin, float miterLimit);

    const NVGpath *paths() const { return m_paths.data(); }
    int pathCount() const { return int(m_paths.size()); }
    /** Bounds of the flattened points: min x, min y, max x, max y. */
    const float *bounds() const { return m_bounds; }

private:
    struct Point
    {
        float x = 0.0f;
        float y = 0.0f;
        // Unit direction and length to the next point.
        float dx = 0.0f;
        float dy = 0.0f;
        float len = 0.0f;
        // Averaged normal scaled to reach the miter point at unit width.
        float dmx = 0.0f;
        float dmy = 0.0f;
        unsigned char flags = 0;
    };
    enum PointFlag : unsigned char {
        Corner = 1,
        Left = 2,
        Bevel = 4,
        InnerBevel = 8
    };

    void addPath();
    void addPoint(float x, float y, unsigned char flags);
    void flattenBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int level);
    void finishPaths();
    void computeDirections();
    void computeJoins(float halfWidth, int lineJoin, float miterLimit);
    void resolveVertexPointers();

    void addVertex(float x, float y, float u, float v);
    void joinVertices(const Point &previous, const Point &point, float w, int lineJoin);
    void roundJoin(const Point &previous, const Point &point, float w);
    void bevelJoin(const Point &previous, const Point &point, float w);
    void buttCapStart(const Point &point, float dx, float dy, float w, float extension, float fringe);
    void buttCapEnd(const Point &point, float dx, float dy, float w, float extension, float fringe);
    void roundCapStart(const Point &point, float dx, float dy, float w, int segments);
    void roundCapEnd(const Point &point, float dx, float dy, float w, int segments);
    int curveSegments(float radius, float arc) const;

    std::vector<Point> m_points;
    std::vector<NVGpath> m_paths;
    std::vector<NVGvertex> m_vertices;
    // Offsets into m_vertices per path (fill, stroke) until the pointers are fixed.
    std::vector<std::pair<int, int>> m_vertexOffsets;
    float m_bounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float m_tessellationTolerance = 0.25f;
    float m_distanceTolerance = 0.01f;
};
