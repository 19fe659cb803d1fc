// Brushes, materials and the shader packs, offscreen.

#include "NanoBrush.h"
#include "NanoMaterial.h"
#include "NanoMaterialShader.h"
#include "NanoPainter.h"
#include "NanoShaderResources.h"
#include "NanoVg.h"
#include "PainterTestScene.h"

#include <QtGui/private/qshader_p.h>
#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGTexture>
#include "TestProgram.h"
#include <QtTest/QtTest>

#include <memory>

namespace {

using Factor = QSGMaterialShader::GraphicsPipelineState::BlendFactor;
using State = QSGMaterialShader::GraphicsPipelineState;

/** The uniform block a fill with `brush` uploads. */
NanoMaterial::UniformBuffer blockFor(const NanoBrush &brush)
{
    // Fills a 10 x 10 rectangle with the brush and reads the block back from the first geometry
    // node. The shape must not be empty: a fill that makes no node would leave `at(0)` nothing to
    // return.
    PainterTestScene test;
    NanoPainter painter(test.item, nullptr, 1.0f);
    painter.setFillBrush(brush);
    painter.beginPath(QStringLiteral("probe"));
    painter.addRect(0, 0, 10, 10);
    painter.fill();
    // The block is returned by value, so the copy is made before `root` goes out of scope and
    // takes the nodes and their material with it.
    std::unique_ptr<QSGNode> root(painter.updatePaintNode(nullptr));
    return static_cast<NanoMaterial *>(geometryChildren(root.get()).at(0)->material())->info();
}

/** A window whose scene graph is up, so that it can make textures. */
std::unique_ptr<QQuickWindow> renderingWindow()
{
    // The result is null when the window is not exposed in time, so a caller has to check it
    // before use.
    auto window = std::make_unique<QQuickWindow>();
    window->resize(64, 64);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    // Exposure alone does not promise a finished frame. Grabbing renders one and waits for it,
    // after which textures can be made for the window.
    window->grabWindow();
    return window;
}

QImage filledImage(QColor color)
{
    QImage image(8, 8, QImage::Format_RGBA8888_Premultiplied);
    image.fill(color);
    return image;
}

} // namespace

// Qt Test runs each slot and feeds it the rows of the slot with the same name plus `_data`, so
// such a pair must be renamed together.
class TestNanoMaterial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brushColoursAndTypes_data();
    void brushColoursAndTypes();
    void featherBelowOneIsUploadedAsOne_data();
    void featherBelowOneIsUploadedAsOne();
    void imagePatternExtent_data();
    void imagePatternExtent();
    void brushCopiesAreIndependent();
    void compareOrdering_data();
    void compareOrdering();
    void blending_data();
    void blending();
    void blendingReportsOnlyChanges();
    void textureReuseAndDummy();
    void dummyGoesWithInvalidation();
    void dummyGoesWithTheWindow();
    void shaderResourcesRegisterOnce();
    void shaderPacksCarryTheBlock_data();
    void shaderPacksCarryTheBlock();
};

void TestNanoMaterial::brushColoursAndTypes_data()
{
    QTest::addColumn<NanoBrush>("brush");
    // Premultiplied red, green, blue and alpha, in the order the block stores them.
    QTest::addColumn<QList<float>>("inner");
    // 0 stands for one colour, 1 for a gradient and 2 for an image, as the rows show.
    QTest::addColumn<int>("type");
    QTest::newRow("opaque red") << NanoBrush(Qt::red) << QList<float>{1, 0, 0, 1} << 0;
    // Red 1 times alpha 0.5 gives 0.5, while the alpha itself stays 0.5.
    QTest::newRow("half-transparent red is premultiplied")
        << NanoBrush(QColor::fromRgbF(1, 0, 0, 0.5)) << QList<float>{0.5, 0, 0, 0.5} << 0;
    QTest::newRow("default is transparent") << NanoBrush() << QList<float>{0, 0, 0, 0} << 0;
    QTest::newRow("black to white is a gradient")
        << NanoBrush::linearGradient(Qt::black, Qt::white, QPointF(0, 0), QPointF(10, 0)) << QList<float>{0, 0, 0, 1}
        << 1;
    // Both ends have the same colour, so the block must say type 0 although the brush was built as
    // a gradient.
    QTest::newRow("two equal colours are solid")
        << NanoBrush::linearGradient(Qt::green, Qt::green, QPointF(0, 0), QPointF(10, 0)) << QList<float>{0, 1, 0, 1}
        << 0;
    QTest::newRow("radial") << NanoBrush::radialGradient(Qt::white, Qt::black, QPointF(5, 5), 1, 4)
                            << QList<float>{1, 1, 1, 1} << 1;
    // The red of the image does not appear in the block: the inner colour is white at the opacity
    // of 0.5, which premultiplies to 0.5 in all four channels.
    QTest::newRow("image pattern") << NanoBrush::imagePattern(filledImage(Qt::red), QRectF(), 0, 0.5f)
                                   << QList<float>{0.5, 0.5, 0.5, 0.5} << 2;
}

void TestNanoMaterial::brushColoursAndTypes()
{
    QFETCH(NanoBrush, brush);
    QFETCH(QList<float>, inner);
    QFETCH(int, type);
    // A half is stored as 32768/65535, about 0.000008 above 0.5, so the channels are compared with
    // a tolerance and not for equality.
    const NanoMaterial::UniformBuffer info = blockFor(brush);
    // QColor keeps 16 bits per channel.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(info.innerColor[i] - inner[i]) < 1e-4f, qPrintable(QString::number(i)));
    QCOMPARE(info.type, type);
    // Paint matrix columns end in (0, 0), (0, 0), (1, 0).
    QCOMPARE(info.paintMatrix[2], 0.0f);
    // Each column is padded to four floats, so index 10 is 2 * 4 + 2: the third entry of the third
    // column.
    QCOMPARE(info.paintMatrix[10], 1.0f);
}

void TestNanoMaterial::featherBelowOneIsUploadedAsOne_data()
{
    QTest::addColumn<float>("feather");
    QTest::addColumn<float>("uploaded");
    QTest::newRow("zero") << 0.0f << 1.0f;
    QTest::newRow("negative") << -3.0f << 1.0f;
    QTest::newRow("a half") << 0.5f << 1.0f;
    QTest::newRow("above one stays") << 6.0f << 6.0f;
}

void TestNanoMaterial::featherBelowOneIsUploadedAsOne()
{
    QFETCH(float, feather);
    QFETCH(float, uploaded);
    // Writing the field into the raw paint brings values such as -3 to the upload itself, whatever
    // the gradient factory would make of them. The lower bound of 1 is thus tested where the block
    // is filled.
    NVGpaint paint = NanoBrush::boxGradient(Qt::white, Qt::black, QRectF(0, 0, 10, 10), 2, 4).paint();
    paint.feather = feather;
    QCOMPARE(blockFor(NanoBrush(paint)).feather, uploaded);
}

void TestNanoMaterial::imagePatternExtent_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QList<float>>("extent");
    QTest::newRow("empty rectangle spans the image") << QRectF() << QList<float>{40, 20};
    // One side of zero length is enough to discard the whole rectangle: the height becomes the 20
    // of the image and not the given 9.
    QTest::newRow("zero width spans the image") << QRectF(3, 3, 0, 9) << QList<float>{40, 20};
    QTest::newRow("given rectangle") << QRectF(2, 4, 16, 8) << QList<float>{16, 8};
}

void TestNanoMaterial::imagePatternExtent()
{
    QFETCH(QRectF, rect);
    QFETCH(QList<float>, extent);
    const NanoBrush brush = NanoBrush::imagePattern(QImage(40, 20, QImage::Format_ARGB32), rect, 90, 1);
    const NVGpaint &paint = brush.paint();
    QCOMPARE((QList<float>{paint.extent[0], paint.extent[1]}), extent);
    QCOMPARE(paint.image, 1);
    // The second entry holds the sine of the angle, which is 1 at 90 degrees. Rounding absorbs the
    // float error of the conversion to radians.
    QCOMPARE(qRound(paint.xform[1]), 1); // turned a quarter
    QCOMPARE(brush.image().size(), QSize(40, 20));
}

void TestNanoMaterial::brushCopiesAreIndependent()
{
    NanoBrush a(Qt::red);
    NanoBrush b = a;
    QVERIFY(a == b);
    // Assigning to `b` must leave `a` red, even if the two share their data after the copy.
    b = NanoBrush(Qt::blue);
    QVERIFY(a != b);
    QCOMPARE(a.paint().innerColor.r, 1.0f);
    // From here on `b` is moved from and is not read again; the blue has to arrive in `c` and then
    // in `a`.
    NanoBrush c = std::move(b);
    QCOMPARE(c.paint().innerColor.b, 1.0f);
    a = std::move(c);
    QCOMPARE(a.paint().innerColor.b, 1.0f);
    // Rectangle, angle and opacity are equal here, so the pixels alone must make the two brushes
    // differ.
    QVERIFY(NanoBrush::imagePattern(filledImage(Qt::red), QRectF(), 0, 1)
            != NanoBrush::imagePattern(filledImage(Qt::blue), QRectF(), 0, 1));
}

void TestNanoMaterial::compareOrdering_data()
{
    QTest::addColumn<int>("compositeA");
    QTest::addColumn<int>("compositeB");
    QTest::addColumn<int>("expected"); // 0: decided by the addresses
    QTest::newRow("greater composite") << 3 << 1 << 1;
    QTest::newRow("equal composite is greater") << 2 << 2 << 0;
    // The result is a bare sign: 0 against 10 gives -1 and not -10, just as 3 against 1 gives 1
    // and not 2.
    QTest::newRow("smaller composite") << 0 << 10 << -1;
}

void TestNanoMaterial::compareOrdering()
{
    QFETCH(int, compositeA);
    QFETCH(int, compositeB);
    QFETCH(int, expected);
    NanoMaterial a;
    NanoMaterial b;
    a.setCompositeOperation(NanoPainter::Composite(compositeA));
    b.setCompositeOperation(NanoPainter::Composite(compositeB));
    // A null counts as smaller than a real material.
    QCOMPARE(a.compare(nullptr), 1);
    QCOMPARE(a.compare(&a), 0);
    if (expected != 0) {
        QCOMPARE(a.compare(&b), expected);
        // Swapping the two sides must flip the sign, or sorting by this comparison would have no
        // stable order.
        QCOMPARE(b.compare(&a), -expected);
        return;
    }
    // Equal blocks and textures still never compare equal: the order is consistent.
    QVERIFY(a.compare(&b) != 0);
    QCOMPARE(b.compare(&a), -a.compare(&b));
}

void TestNanoMaterial::blending_data()
{
    QTest::addColumn<int>("composite");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    // With premultiplied colours the result is source + destination * (1 - source alpha).
    // Half-transparent red over opaque white gives red 0.5 + 1 * 0.5 = 1 and green 0 + 1 * 0.5 =
    // 0.5.
    QTest::newRow("source-over") << 0 << int(State::One) << int(State::OneMinusSrcAlpha);
    QTest::newRow("source-in") << 1 << int(State::DstAlpha) << int(State::Zero);
    QTest::newRow("source-out") << 2 << int(State::OneMinusDstAlpha) << int(State::Zero);
    QTest::newRow("atop") << 3 << int(State::DstAlpha) << int(State::OneMinusSrcAlpha);
    QTest::newRow("destination-over") << 4 << int(State::OneMinusDstAlpha) << int(State::One);
    QTest::newRow("destination-in") << 5 << int(State::Zero) << int(State::SrcAlpha);
    QTest::newRow("destination-out") << 6 << int(State::Zero) << int(State::OneMinusSrcAlpha);
    QTest::newRow("destination-atop") << 7 << int(State::OneMinusDstAlpha) << int(State::SrcAlpha);
    QTest::newRow("lighter") << 8 << int(State::One) << int(State::One);
    QTest::newRow("copy") << 9 << int(State::One) << int(State::Zero);
    QTest::newRow("xor") << 10 << int(State::OneMinusDstAlpha) << int(State::OneMinusSrcAlpha);
    // Values outside 0 to 10 fall back to the factors of source-over, on both ends of the range.
    QTest::newRow("11 is out of range") << 11 << int(State::One) << int(State::OneMinusSrcAlpha);
    QTest::newRow("-1 is out of range") << -1 << int(State::One) << int(State::OneMinusSrcAlpha);
}

void TestNanoMaterial::blending()
{
    QFETCH(int, composite);
    QFETCH(int, source);
    QFETCH(int, destination);
    NanoMaterial material;
    material.setCompositeOperation(NanoPainter::Composite(composite));
    NanoMaterialShader shader;
    QSGMaterialShader::RenderState renderState{};
    State state;
    // Blending starts switched off, so the shader has to switch it on itself and must report a
    // change even where the factors happen to match already.
    state.blendEnable = false;
    QVERIFY(shader.updateGraphicsPipelineState(renderState, &state, &material, nullptr));
    QVERIFY(state.blendEnable);
    QCOMPARE(int(state.srcColor), source);
    QCOMPARE(int(state.dstColor), destination);
}

void TestNanoMaterial::blendingReportsOnlyChanges()
{
    NanoMaterial material;
    material.setCompositeOperation(NanoPainter::Lighter);
    NanoMaterialShader shader;
    QSGMaterialShader::RenderState renderState{};
    State state;
    // The state already holds what Lighter asks for: blending on, One and One. The first call
    // therefore has nothing to report.
    state.blendEnable = true;
    state.srcColor = State::One;
    state.dstColor = State::One;
    QVERIFY(!shader.updateGraphicsPipelineState(renderState, &state, &material, nullptr));
    // Copy needs One and Zero, so the destination factor alone differs from the state left by
    // Lighter, and that is enough for a change.
    material.setCompositeOperation(NanoPainter::Copy);
    QVERIFY(shader.updateGraphicsPipelineState(renderState, &state, &material, nullptr));
    // The call before wrote the new factors into `state`, so the same request now finds them in
    // place. A shader that returned true without comparing would fail here.
    QVERIFY(!shader.updateGraphicsPipelineState(renderState, &state, &material, nullptr));
}

void TestNanoMaterial::textureReuseAndDummy()
{
    auto window = renderingWindow();
    QVERIFY(window);
    NanoMaterial material;
    const QImage image = filledImage(Qt::red);
    material.setTextureImage(window.get(), image);
    QSGTexture *texture = material.texture();
    QVERIFY(texture);
    QVERIFY(material.ownsTexture());
    // The same image (even another copy of it) makes no new texture.
    material.setTextureImage(window.get(), image.copy());
    // `copy()` makes separate pixel data with its own cache key, so testing the identity of the
    // images would miss the match; equal contents have to be recognised.
    QCOMPARE(material.texture(), texture);
    // A null image takes the window's dummy, shared and not owned.
    material.setTextureImage(window.get(), QImage());
    QSGTexture *dummy = material.texture();
    QVERIFY(dummy && dummy != texture);
    QVERIFY(!material.ownsTexture());
    QCOMPARE(dummy->textureSize(), QSize(4, 4));
    NanoMaterial other;
    // A second material on the same window must get the very same dummy, and so must the direct
    // request below.
    other.setTextureImage(window.get(), QImage());
    QCOMPARE(other.texture(), dummy);
    QCOMPARE(NanoMaterial::dummyTexture(window.get()), dummy);
    // Without a window there is no texture, and nothing crashes.
    NanoMaterial windowless;
    windowless.setTextureImage(nullptr, image);
    QCOMPARE(windowless.texture(), nullptr);
}

void TestNanoMaterial::dummyGoesWithInvalidation()
{
    auto window = renderingWindow();
    QVERIFY(window);
    // The count covers the whole process, so the test compares with its value at the start and
    // does not expect zero.
    const int before = NanoMaterial::dummyTextureCount();
    QVERIFY(NanoMaterial::dummyTexture(window.get()));
    QCOMPARE(NanoMaterial::dummyTextureCount(), before + 1);
    // The signal is sent by hand while the scene graph of the window is in fact still up. That
    // lets the test watch the clean-up and then ask the same window for a new dummy.
    Q_EMIT window->sceneGraphInvalidated();
    QCOMPARE(NanoMaterial::dummyTextureCount(), before);
    // The next need makes a fresh one.
    QVERIFY(NanoMaterial::dummyTexture(window.get()));
    QCOMPARE(NanoMaterial::dummyTextureCount(), before + 1);
}

void TestNanoMaterial::dummyGoesWithTheWindow()
{
    auto window = renderingWindow();
    QVERIFY(window);
    const int before = NanoMaterial::dummyTextureCount();
    QVERIFY(NanoMaterial::dummyTexture(window.get()));
    QCOMPARE(NanoMaterial::dummyTextureCount(), before + 1);
    // The test sends no signal itself this time: destroying the window must be enough to remove
    // its dummy.
    window.reset();
    QCOMPARE(NanoMaterial::dummyTextureCount(), before);
}

void TestNanoMaterial::shaderResourcesRegisterOnce()
{
    const QString vertex = QStringLiteral(":/NanoShape/NanoShader.vert.qsb");
    QVERIFY(QFile::exists(vertex));
    QCOMPARE(NanoShaderResources::registerNanoShaders(), 1);
    // A repeated call returns 1 again, so callers need not track whether somebody registered
    // before them.
    QCOMPARE(NanoShaderResources::registerNanoShaders(), 1);
    QCOMPARE(NanoMaterialShader().initResource(), 1);
    // The drawing core holds the one set of the process: one clean-up takes it away for every
    // painter copy.
    NanoShaderResources::unregisterNanoShaders();
    QVERIFY(!QFile::exists(vertex));
    // The check before this line proves that the file was gone. Its return below is therefore the
    // work of this call and not a leftover of the first registration.
    QCOMPARE(NanoMaterialShader().initResource(), 1);
    QVERIFY(QFile::exists(vertex));
}

void TestNanoMaterial::shaderPacksCarryTheBlock_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<int>("blockSize");
    const QStringList members{"qt_Matrix", "qt_Opacity", "paintMatrix",    "innerColor",      "outerColor", "extent",
                              "radius",    "feather",    "strokeMultiply", "strokeThreshold", "type",       "edgeAA"};
    // These follow the std140 layout. The 4 x 4 matrix fills 0 to 64 and the opacity ends at 68;
    // the next matrix must start on a multiple of 16, hence 80, and its three padded columns take
    // 48 bytes up to 128. Two colours of 16 bytes lead to 160, the extent takes 8, and six values
    // of 4 bytes run from 168 to 192.
    const QList<int> offsets{0, 64, 80, 128, 144, 160, 168, 172, 176, 180, 184, 188};
    // Both stages declare the whole block: OpenGL refuses to link differing declarations.
    QTest::newRow("vertex") << ":/NanoShape/NanoShader.vert.qsb" << members << offsets << 192;
    QTest::newRow("fragment") << ":/NanoShape/NanoShader.frag.qsb" << members << offsets << 192;
}

void TestNanoMaterial::shaderPacksCarryTheBlock()
{
    QFETCH(QString, file);
    QFETCH(QStringList, members);
    QFETCH(QList<int>, offsets);
    QFETCH(int, blockSize);
    QFile pack(file);
    QVERIFY(pack.open(QIODevice::ReadOnly));
    const QShader shader = QShader::fromSerialized(pack.readAll());
    QVERIFY(shader.isValid());
    const QList<QShaderDescription::UniformBlock> blocks = shader.description().uniformBlocks();
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks[0].blockName, QByteArray("frag"));
    QCOMPARE(blocks[0].binding, 0);
    QCOMPARE(blocks[0].size, blockSize);
    QStringList names;
    QList<int> gotOffsets;
    // Names and offsets are gathered in the order of declaration and compared as whole lists, so a
    // swapped, added or missing member fails the test as well as a moved one.
    for (const auto &member : blocks[0].members) {
        names << QString::fromLatin1(member.name);
        gotOffsets << member.offset;
    }
    QCOMPARE(names, members);
    QCOMPARE(gotOffsets, offsets);
    if (shader.stage() == QShader::FragmentStage) {
        const auto samplers = shader.description().combinedImageSamplers();
        QCOMPARE(samplers.size(), 1);
        QCOMPARE(samplers[0].name, QByteArray("tex"));
        // Binding 0 is taken by the uniform block, so the texture has to sit at 1.
        QCOMPARE(samplers[0].binding, 1);
    }
    // Every language the scene graph may ask for.
    QSet<QString> languages;
    for (const QShaderKey &key : shader.availableShaders()) {
        // An entry is the number of the source language, a slash and the version. GLSL is 1, so
        // GLSL ES 100 reads 1/100es; HLSL 5.0 is 2/50, MSL 1.2 is 4/12 and SPIR-V 1.0 is 0/100.
        languages << QStringLiteral("%1/%2%3")
                         .arg(int(key.source()))
                         .arg(key.sourceVersion().version())
                         .arg(key.sourceVersion().flags() & QShaderVersion::GlslEs ? "es" : "");
        // The scene graph renderer uses a separate variant of the vertex shader when it merges
        // nodes into one batch, so each language of the vertex pack needs that variant too. Both
        // variants yield the same entry, which the set keeps once.
        if (shader.stage() == QShader::VertexStage)
            QVERIFY(shader.availableShaders().contains(
                QShaderKey(key.source(), key.sourceVersion(), QShader::BatchableVertexShader)));
    }
    // This is a minimum: a pack may carry further languages without failing.
    for (const QString &wanted : {QStringLiteral("1/100es"), QStringLiteral("1/120"), QStringLiteral("1/150"),
                                  QStringLiteral("2/50"), QStringLiteral("4/12"), QStringLiteral("0/100")})
        QVERIFY2(languages.contains(wanted), qPrintable(wanted));
}

VISTREL_TEST_MAIN(TestNanoMaterial)
#include "tst_nanomaterial.moc"
