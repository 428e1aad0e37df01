#include <QtTest>
class X: public QObject { Q_OBJECT private slots: void a(){ QVERIFY(true);} };
QTEST_MAIN(X)
#include "test_lang.moc"
