// The widget URLs a package builds from its QML module folder: a package whose folder is not
// among the loaded resources gets no URLs, since the package keeps the first answer for good.

#include <VxPackage.h>

#include "TestProgram.h"
#include <QtTest>

// Serves nothing; lists the widgets it is given. Its name is its class name, which names the
// resource folder it looks for.
class ProbePackage : public VxPackage
{
    Q_OBJECT

public:
    VxMonitorModelConstructor modelConstructor() const override { return {}; }
    QList<QUrl> widgets() const override { return widgetUrls(m_files); }
    QStringList monitors() const override { return {}; }
    int themePaletteIndex() const override { return 0; }

    QStringList m_files = {QStringLiteral("VxProbeWidget.qml"), QStringLiteral("VxNotShippedWidget.qml")};
};

// The same without a QML module folder in the resources.
class MissingPackage : public ProbePackage
{
    Q_OBJECT
};

class TestVxPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widgetUrlsFollowTheModuleFolder();
    void missingModuleFolderGivesNoWidgets();
};

void TestVxPackage::widgetUrlsFollowTheModuleFolder()
{
    ProbePackage package;
    QCOMPARE(package.qmlBasePath(), QStringLiteral("ProbePackage/qml/ProbePackage"));
    // In the order given, whether or not a file is shipped; the host decides per widget.
    QCOMPARE(package.widgets(),
             (QList<QUrl>{QUrl("qrc:///ProbePackage/qml/ProbePackage/Widgets/VxProbeWidget.qml"),
                          QUrl("qrc:///ProbePackage/qml/ProbePackage/Widgets/VxNotShippedWidget.qml")}));
}

void TestVxPackage::missingModuleFolderGivesNoWidgets()
{
    MissingPackage package;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MissingPackage.*no widgets"));
    QVERIFY(package.widgets().isEmpty());
}

VISTREL_TEST_GUILESS_MAIN(TestVxPackage)
#include "tst_vxpackage.moc"
