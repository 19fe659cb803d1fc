#pragma once

#include <QColor>
#include <QSGNode>
#include <QSizeF>

class QSGTransformNode;

/**
 * The grid view's scene-graph root. A drag only moves transforms; the lines of an axis are
 * drawn again only when what they look like, or how many there are on that axis, changes.
 *
 * All lines sit under one transform that moves them down by the vertical shift; the vertical
 * lines sit under a second one inside it that moves them right by the horizontal shift and
 * back up by the vertical one. Qt's renderer makes a transform with many drawn nodes beneath
 * it a root of its own batches, and moving such a root only changes the matrix it draws them
 * with. A transform with few nodes beneath it instead has its batch built and uploaded again
 * on every move: the horizontal lines alone are too few for that, so they share the outer
 * transform with the vertical ones.
 */
class VxGridNode : public QSGNode
{
public:
    /** Everything the drawn lines depend on, apart from the shifts. */
    struct Lines
    {
        QSizeF size;
        double spacingX = 0.0;
        double spacingY = 0.0;
        int verticalCount = 0;
        int horizontalCount = 0;
        QColor colour;
        double width = 0.0;
        float pixelRatio = 0.0f;
        bool antialiased = false;

        /** True when lines drawn for `other` look like these: same size, colour, width, pixel ratio and smoothing. */
        bool looksLike(const Lines &other) const;
    };

    VxGridNode();

    /** Holds one geometry node per vertical line, drawn as if the shift were 0, and nothing else. */
    QSGNode *verticalLines() const;
    /** Holds one geometry node per horizontal line, drawn as if the shift were 0, and nothing else. */
    QSGNode *horizontalLines() const { return m_horizontalLines; }

    /** True when the vertical lines were drawn for `lines`: their look, spacing and count. */
    bool showsVerticalLines(const Lines &lines) const;
    /** True when the horizontal lines were drawn for `lines`: their look, spacing and count. */
    bool showsHorizontalLines(const Lines &lines) const;
    void setShown(const Lines &lines);
    /** Moves the vertical lines right by `x` and the horizontal lines down by `y`. */
    void shiftTo(double x, double y);

private:
    QSGTransformNode *m_allLinesDown = nullptr;        // child, owned by this node
    QSGTransformNode *m_verticalLinesAcross = nullptr; // child of m_allLinesDown, owned by it
    QSGNode *m_horizontalLines = nullptr;              // child of m_allLinesDown, owned by it
    Lines m_lines;
    bool m_drawn = false;
};
