// The host's application object opens the packages' file dialogs (Qt.labs.platform), which on
// Linux without a desktop theme fall back to Qt Widgets dialogs.

#include "HostApplication.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

class TestHostApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogsOpen_data();
    void dialogsOpen();
};

void TestHostApplication::dialogsOpen_data()
{
    QTest::addColumn<QByteArray>("qml");
    // The ICC profile's "Add" and "Remove" dialogs are file dialogs of this kind.
    QTest::newRow("file dialog") << QByteArray("import Qt.labs.platform\n"
                                               "FileDialog { title: \"Add\"; options: FileDialog.ReadOnly;"
                                               " nameFilters: [\"(*.icc; *.icm)\"] }");
    QTest::newRow("folder dialog") << QByteArray("import Qt.labs.platform\nFolderDialog {}");
}

void TestHostApplication::dialogsOpen()
{
    QFETCH(QByteArray, qml);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/dialog.qml")));
    std::unique_ptr<QObject> dialog(component.create());
    QVERIFY2(dialog, qPrintable(component.errorString()));
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "open"));
    QTRY_VERIFY2(dialog->property("visible").toBool(), "the dialog did not open");
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "close"));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

int main(int argc, char *argv[])
{
    HostApplication application(argc, argv);
    TestHostApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostapplication.moc"
