/*
 * Collects the vertices of recorded fills and strokes, joining several runs into one triangle
 * strip and reordering fans to fit it.
 */
#include "NanoPainterCall.h"

QTriangleSet NanoPainterCall::emptyTriangleSet()
{
    QTriangleSet set;
    set.indices.setDataUint({});
    return set;
}

NVGvertex *NanoPainterCall::writeFanAsStrip(NVGvertex *out, const NVGvertex *fan, int count)
{
    int front = 0;
    int back = count - 1;
    while (front <= back) {
        *out++ = fan[front++];
        // Without this check the middle vertex of an odd fan would be written twice: 0 1 2 3 4
        // becomes 0 4 1 3 2.
        if (front <= back)
            *out++ = fan[back--];
    }
    return out;
}

void NanoPainterCall::Geometry::addVertexData(const NVGvertex *data, int count, bool fanToStrip)
{
    if (count <= 0)
        return;
    if (!vertices.empty()) {
        const NVGvertex last = vertices.back();
        vertices.push_back(last);
        vertices.push_back(data[0]);
    }
    const size_t start = vertices.size();
    vertices.resize(start + size_t(count));
    if (fanToStrip)
        writeFanAsStrip(vertices.data() + start, data, count);
    else
        std::copy(data, data + count, vertices.data() + start);
}
