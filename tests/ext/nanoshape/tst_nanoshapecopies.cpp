// Two libraries that each link the painter keep their own material type and share the drawing core's shader set.

#include "NanoMaterial.h"
#include "NanoShaderResources.h"

#include <QtCore/QFile>
#include <QtCore/QLibrary>
#include "TestProgram.h"
#include <QtTest/QtTest>

class TestNanoshapeCopies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachCopyKeepsItsOwn();
};

void TestNanoshapeCopies::eachCopyKeepsItsOwn()
{
    QLibrary first(QStringLiteral(NANOSHAPE_COPY_A));
    QLibrary second(QStringLiteral(NANOSHAPE_COPY_B));
    QVERIFY2(first.load(), qPrintable(first.errorString()));
    QVERIFY2(second.load(), qPrintable(second.errorString()));
    using TypeProbe = void *(*)();
    using InitProbe = int (*)();
    const auto firstType = reinterpret_cast<TypeProbe>(first.resolve("nanoshapeMaterialType"));
    const auto secondType = reinterpret_cast<TypeProbe>(second.resolve("nanoshapeMaterialType"));
    QVERIFY(firstType && secondType);
    // Hidden symbols: three copies, three material types, so no renderer mixes them up.
    QVERIFY(firstType() != secondType());
    QVERIFY(firstType() != NanoMaterial::materialType());
    QVERIFY(secondType() != NanoMaterial::materialType());
    // No copy brings a set of its own: with the drawing core's taken away, no file is left; either copy
    // brings the one set back, and may ask again.
    const QString fragment = QStringLiteral(":/NanoShape/NanoShader.frag.qsb");
    const auto firstInit = reinterpret_cast<InitProbe>(first.resolve("nanoshapeInitResources"));
    const auto secondInit = reinterpret_cast<InitProbe>(second.resolve("nanoshapeInitResources"));
    QVERIFY(firstInit && secondInit);
    QVERIFY(QFile::exists(fragment));
    NanoShaderResources::unregisterNanoShaders();
    QVERIFY(!QFile::exists(fragment));
    QCOMPARE(firstInit(), 1);
    QVERIFY(QFile::exists(fragment));
    QCOMPARE(secondInit(), 1);
    QCOMPARE(firstInit(), 1);
    NanoShaderResources::unregisterNanoShaders();
    QVERIFY(!QFile::exists(fragment));
    NanoShaderResources::registerNanoShaders();
}

VISTREL_TEST_GUILESS_MAIN(TestNanoshapeCopies)
#include "tst_nanoshapecopies.moc"
