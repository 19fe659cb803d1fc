/*
 * Checks a line item and a rectangle item from outside: which points they contain, which item
 * rectangle two end points produce, and which pixels they paint. The hit and geometry tests build
 * items without a window and feed them table rows. The two drawing tests put an item into a small
 * white window, set its properties, and then probe single pixels of the picture that render()
 * grabs. Many of the points lie just inside or just outside an edge.
 */
#include <WrenLineShape.h>
#include <WrenRectShape.h>

#include <QQuickWindow>
#include "TestProgram.h"
#include <QtTest>

// Hit tests and geometry of the shape items, and what they draw under the software renderer.
class TestWrenShapes : public QObject
{
    Q_OBJECT

private:
    // Renders `window` and returns its picture; the software scene graph draws it on the CPU.
    static QImage render(QQuickWindow &window)
    {
        // The window must be exposed before the grab. On a timeout the result is a null image, so
        // callers check isNull() before they read pixels.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        return window.grabWindow();
    }

private Q_SLOTS:
    void rectangleHitTest_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("middle") << QPointF(40, 15) << true;
        QTest::newRow("top-left corner") << QPointF(0, 0) << true;
        QTest::newRow("bottom-right corner") << QPointF(80, 30) << true;
        // Half a unit outside: a border of 3 centred on the edge would cover this point, so a hit
        // here would mean that the border was counted.
        QTest::newRow("just right of it") << QPointF(80.5, 15) << false;
        QTest::newRow("above it") << QPointF(40, -0.5) << false;
    }

    void rectangleHitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        WrenRectShape shape;
        shape.setSize(QSizeF(80, 30));
        shape.border()->setWidth(3); // the border does not widen the hit area
        QCOMPARE(shape.contains(point), inside);
    }

    void lineGeometry_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QRectF>("item");
        QTest::newRow("vertical") << QPointF(120, 0) << QPointF(120, 300) << QRectF(120, 0, 0, 300);
        QTest::newRow("horizontal, drawn right to left")
            << QPointF(400, 90) << QPointF(100, 90) << QRectF(100, 90, 300, 0);
        // The smaller x and y give the position (10, 10); the differences 40 - 10 and 50 - 10 give
        // the size 30 by 40.
        QTest::newRow("diagonal") << QPointF(10, 50) << QPointF(40, 10) << QRectF(10, 10, 30, 40);
    }

    void lineGeometry()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(QRectF, item);
        // Declared before the line, so the line is destroyed first and leaves its parent while
        // that still exists.
        QQuickItem parent;
        WrenLineShape line(&parent);
        line.setStartPoint(start);
        line.setEndPoint(end);
        QCOMPARE(QRectF(line.position(), line.size()), item);
        // The points keep their direction: in the right-to-left row the item begins at x 100, yet
        // startPoint() must still give 400.
        QCOMPARE(line.startPoint(), start);
        QCOMPARE(line.endPoint(), end);
        QCOMPARE(line.height() == 0, start.y() == end.y());
    }

    void lineHitTest_data()
    {
        QTest::addColumn<QPointF>("point"); // item coordinates of a line (0,0)-(0,100), 6 wide
        QTest::addColumn<bool>("onLine");
        QTest::newRow("on it") << QPointF(0, 50) << true;
        QTest::newRow("within half the stroke") << QPointF(2.9, 50) << true;
        QTest::newRow("beside the stroke") << QPointF(3.5, 50) << false;
        // This is 4 past the end, more than half the stroke of 6, so even a cap of 3 would not
        // reach it.
        QTest::newRow("beyond its end") << QPointF(0, 104) << false;
    }

    void lineHitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, onLine);
        WrenLineShape line;
        line.setStartPoint(QPointF(0, 0));
        line.setEndPoint(QPointF(0, 100));
        line.setStrokeWidth(6);
        QCOMPARE(line.contains(point), onLine);
    }

    void movedLineKeepsItsPoints()
    {
        WrenLineShape line;
        line.setStartPoint(QPointF(120, 0));
        line.setEndPoint(QPointF(120, 300));
        line.setX(180); // the editor drags the line
        QCOMPARE(line.startPoint(), QPointF(120, 0));
        // contains() takes item coordinates, so the middle of the line is still (0, 150) after the
        // move.
        QVERIFY(line.contains(QPointF(0, 150)));
    }

    void zeroWidthLineShowsItsStroke()
    {
        QQuickWindow window;
        window.resize(100, 100);
        window.setColor(Qt::white);
        WrenLineShape line(window.contentItem());
        line.setStartPoint(QPointF(50, 10));
        line.setEndPoint(QPointF(50, 90));
        line.setStrokeColor(Qt::blue);
        line.setStrokeWidth(6);
        QCOMPARE(line.width(), 0.0);
        const QImage image = render(window);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::blue));
        // A stroke of 6 centred on x 50 covers 47 to 53, so 48 is painted and 60 is not.
        QCOMPARE(image.pixelColor(48, 50), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(60, 50), QColor(Qt::white));
    }

    void rectangleDrawsFillAndBorder()
    {
        QQuickWindow window;
        window.resize(100, 100);
        window.setColor(Qt::white);
        WrenRectShape shape(window.contentItem());
        shape.setPosition(QPointF(20, 20));
        shape.setSize(QSizeF(60, 60));
        shape.setJoinStyle(Qt::MiterJoin);
        shape.setColor(Qt::green);
        shape.border()->setColor(Qt::red);
        shape.border()->setWidth(4);
        const QImage image = render(window);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::green));
        QCOMPARE(image.pixelColor(50, 19), QColor(Qt::red)); // the border reaches outside the item
        QCOMPARE(image.pixelColor(19, 19), QColor(Qt::red)); // mitred corner
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    }
};

VISTREL_TEST_MAIN(TestWrenShapes)
#include "tst_wrenshapes.moc"
