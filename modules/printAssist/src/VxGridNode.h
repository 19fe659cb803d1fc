#pragma once

#include <QColor>
#include <QSGNode>
#include <QSizeF>

class QSGTransformNode;

/**
 * The grid view's scene-graph root: the vertical lines under one transform and the horizontal
 * lines under another. A drag only moves the two transforms; the lines are drawn again only
 * when what they look like, or how many there are, changes.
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

        bool operator==(const Lines &other) const;
        bool operator!=(const Lines &other) const { return !(*this == other); }
    };

    VxGridNode();

    /** Holds one geometry node per vertical line, drawn as if the shift were 0. */
    QSGTransformNode *verticalLines() const { return m_verticalLines; }
    /** Holds one geometry node per horizontal line, drawn as if the shift were 0. */
    QSGTransformNode *horizontalLines() const { return m_horizontalLines; }

    /** True when the lines under the transforms were drawn for `lines`. */
    bool shows(const Lines &lines) const { return m_drawn && m_lines == lines; }
    void setShown(const Lines &lines);
    /** Moves the vertical lines right by `x` and the horizontal lines down by `y`. */
    void shiftTo(double x, double y);

private:
    QSGTransformNode *m_verticalLines = nullptr;   // child, owned by this node
    QSGTransformNode *m_horizontalLines = nullptr; // child, owned by this node
    Lines m_lines;
    bool m_drawn = false;
};
