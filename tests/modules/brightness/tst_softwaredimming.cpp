#include <QTest>
class TestSoftwareDimming : public QObject { Q_OBJECT };
QTEST_MAIN(TestSoftwareDimming)
#include "tst_softwaredimming.moc"
