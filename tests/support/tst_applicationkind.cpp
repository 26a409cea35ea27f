// A test built into a combined test library gets the application object its
// own program would have had: QApplication when it links Qt Widgets,
// QGuiApplication when it links Qt Gui, else QCoreApplication. The test is
// built three times, with each of those, and told what to expect.
#include <QCoreApplication>
#include <QTest>

class TstApplicationKind : public QObject
{
    Q_OBJECT

private slots:
    void applicationFollowsTheLinkedLibraries()
    {
        const QByteArray expected = qgetenv("VX_EXPECTED_APPLICATION");
        QVERIFY(!expected.isEmpty());
        QVERIFY(QCoreApplication::instance());
        QCOMPARE(QByteArray(QCoreApplication::instance()->metaObject()->className()), expected);
        // Qt Test's own setting of QTEST_MAIN.
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    }
};

QTEST_MAIN(TstApplicationKind)
#include "tst_applicationkind.moc"
