#pragma once

#include "WrenExport.h"

#include <QColor>
#include <QObject>

/** The outline of a WrenSolidShape: drawn centred on the shape's edge, half inside, half outside. */
class WREN_EXPORT WrenSolidShapeBorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)

public:
    explicit WrenSolidShapeBorder(QObject *parent = nullptr);

    /** The outline's colour; transparent draws no outline. */
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /** The outline's thickness in logical pixels; 0 draws none, negative values count as 0. */
    qreal width() const { return m_width; }
    void setWidth(qreal width);

Q_SIGNALS:
    void colorChanged();
    void widthChanged();

private:
    QColor m_color = Qt::black;
    qreal m_width = 1.0;
};
