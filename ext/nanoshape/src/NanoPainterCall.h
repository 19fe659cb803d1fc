#pragma once

#include "NanoPainter.h"
#include "NanoVg.h"

#include <QtGui/private/qtriangulator_p.h>

#include <vector>

/** One fill or stroke recorded until the painter knows its node. */
class NanoPainterCall
{
public:
    /** One future geometry node: a triangle set (mode 4) or a strip of vertices (mode 5). */
    struct Geometry
    {
        int mode = 5;
        std::vector<NVGvertex> vertices;
        QTriangleSet triangles = emptyTriangleSet();

        /** Appends `count` vertices, joined to those before by two degenerate ones; a fan is reordered as a strip. */
        void addVertexData(const NVGvertex *data, int count, bool fanToStrip);
    };

    /** A triangle set with no triangles; Qt's own default leaves its index type unset. */
    static QTriangleSet emptyTriangleSet();

    /** Writes `count` vertices of a fan in strip order: first, last, second, second-last, ... */
    static NVGvertex *writeFanAsStrip(NVGvertex *out, const NVGvertex *fan, int count);

    QString name;
    NanoPainter::Composite compositeOperation = NanoPainter::SourceOver;
    NVGpaint paint{};
    QImage image;
    float fringeWidth = 1.0f;
    float strokeWidth = 1.0f;
    float strokeThreshold = -1.0f;
    QList<Geometry> geometries;
};
