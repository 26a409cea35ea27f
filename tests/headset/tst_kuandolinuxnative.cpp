// Busylight discovery and writing on a umockdev testbed: /sys/class/hidraw/
// and /dev are the testbed's, and its device nodes are plain files that
// every write-only open truncates, so a node holds the last report written.
#include <QSignalSpy>
#include <QtTest>

#include "headset/kuandolinuxnative.h"
#include "usbtestbed.h"

namespace {
QStringList s_warnings;
QtMessageHandler s_previous = nullptr;

void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "headset.KuandoWinNative") == 0)
        s_warnings << message;
    s_previous(type, context, message);
}
} // namespace

class TstKuandoLinuxNative : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!vxtest::UsbTestbed::isWrapped())
            QSKIP("needs umockdev-wrapper");
        s_previous = qInstallMessageHandler(captureWarnings);
    }

    // Which "device" links name a busylight.
    void acceptsOnlyBusylights_data()
    {
        QTest::addColumn<QString>("hidName");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("27BB:3BCA") << "0003:27BB:3BCA.0001" << true;
        QTest::newRow("27BB:3BCF") << "0003:27BB:3BCF.0005" << true;
        QTest::newRow("27BB:3BD0") << "0003:27BB:3BD0.0002" << false;
        QTest::newRow("27BB:3BC9") << "0003:27BB:3BC9.0002" << false;
        QTest::newRow("04D8:F848") << "0003:04D8:F848.0003" << true;
        QTest::newRow("04D8:F849") << "0003:04D8:F849.0004" << false;
        QTest::newRow("lower case") << "0003:27bb:3bca.0001" << true;
        QTest::newRow("lower case 04d8") << "0003:04d8:f848.0003" << true;
        QTest::newRow("other vendor") << "0003:0B0E:3BCA.0001" << false;
        QTest::newRow("vendor beyond 32 bits") << "0003:1000027BB:3BCA.0001" << false;
        QTest::newRow("not hexadecimal") << "0003:27BX:3BCA.0001" << false;
        QTest::newRow("no instance") << "0003:27BB:3BCA" << false;
    }
    void acceptsOnlyBusylights()
    {
        QFETCH(QString, hidName);
        QFETCH(bool, accepted);
        vxtest::UsbTestbed testbed;
        testbed.addHidraw(QStringLiteral("hidraw4"), hidName);
        kuando::KuandoLinuxNative native;
        QSignalSpy attached(&native, &kuando::AbstractKuandoNative::deviceAttached);
        native.refresh();
        QCOMPARE(native.hasDevices(), accepted);
        QCOMPARE(attached.count(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(native.devicePaths(), QStringList{QStringLiteral("/dev/hidraw4")});
            QCOMPARE(attached.at(0).at(0).toString(), QStringLiteral("Kuando Busylight"));
        }
    }

    // Two busylights get every command; unplugging one reports one detach
    // and keeps the other; a node missing in /dev is not announced.
    void followsDevicesAndWritesEach()
    {
        vxtest::UsbTestbed testbed;
        const QString first = testbed.addHidraw(QStringLiteral("hidraw1"), QStringLiteral("0003:27BB:3BCA.0001"));
        testbed.addHidraw(QStringLiteral("hidraw2"), QStringLiteral("0003:04D8:F848.0003"));
        testbed.addHidraw(QStringLiteral("hidraw3"), QStringLiteral("0003:27BB:3BCB.0004"), false);
        testbed.addHidraw(QStringLiteral("hidraw5"), QStringLiteral("0003:046D:C52B.0005"));
        kuando::KuandoLinuxNative native;
        QSignalSpy attached(&native, &kuando::AbstractKuandoNative::deviceAttached);
        QSignalSpy detached(&native, &kuando::AbstractKuandoNative::deviceDetached);
        native.scanDevices();
        QCOMPARE(attached.count(), 2);
        QStringList paths = native.devicePaths();
        paths.sort();
        QCOMPARE(paths, (QStringList{QStringLiteral("/dev/hidraw1"), QStringLiteral("/dev/hidraw2")}));

        // Each command's report is on both nodes right after it is sent.
        for (const kuando::KuandoCommand &command : {kuando::redCommand(), kuando::ringCommand(3, 5)}) {
            native.sendCommand(command);
            QCOMPARE(testbed.readNode(QStringLiteral("hidraw1")).toHex(), command.toReport().toHex());
            QCOMPARE(testbed.readNode(QStringLiteral("hidraw2")).toHex(), command.toReport().toHex());
        }
        QCOMPARE(testbed.readNode(QStringLiteral("hidraw5")), QByteArray());

        // The same devices again: no signal.
        native.scanDevices();
        QCOMPARE(attached.count(), 2);
        QCOMPARE(detached.count(), 0);

        testbed.removeHidraw(QStringLiteral("hidraw1"), first);
        native.scanDevices();
        QCOMPARE(detached.count(), 1);
        QCOMPARE(detached.at(0).at(0).toString(), QStringLiteral("Kuando Busylight"));
        QCOMPARE(native.devicePaths(), QStringList{QStringLiteral("/dev/hidraw2")});

        // The node appears: announced at the next scan.
        testbed.writeNode(QStringLiteral("hidraw3"), QByteArray());
        native.scanDevices();
        QCOMPARE(attached.count(), 3);
        QCOMPARE(native.devicePaths().size(), 2);

        native.clearDevices();
        QCOMPARE(detached.count(), 3);
        QVERIFY(!native.hasDevices());
        native.sendCommand(kuando::greenCommand());
        QCOMPARE(testbed.readNode(QStringLiteral("hidraw2")).toHex(), kuando::ringCommand(3, 5).toReport().toHex());
    }

    // A node that cannot be written is named once in the log until it
    // works again; it still counts as a known busylight.
    void unwritableNodeIsLoggedOnce()
    {
        vxtest::UsbTestbed testbed;
        testbed.addHidraw(QStringLiteral("hidraw7"), QStringLiteral("0003:27BB:3BCA.0001"));
        kuando::KuandoLinuxNative native;
        native.scanDevices();
        QVERIFY(native.hasDevices());
        // A directory in place of the node: no open for writing, even as root.
        const QString node = testbed.nodePath(QStringLiteral("hidraw7"));
        auto breakNode = [&] { return QFile::remove(node) && QDir().mkdir(node); };
        auto mendNode = [&] {
            QDir().rmdir(node);
            testbed.writeNode(QStringLiteral("hidraw7"), QByteArray());
        };
        QVERIFY(breakNode());
        s_warnings.clear();
        native.sendCommand(kuando::redCommand());
        native.sendCommand(kuando::greenCommand());
        QCOMPARE(s_warnings.size(), 1);
        QVERIFY2(s_warnings.at(0).contains(QStringLiteral("/dev/hidraw7")), qPrintable(s_warnings.at(0)));
        QVERIFY(native.hasDevices());

        mendNode();
        native.sendCommand(kuando::redCommand());
        QCOMPARE(testbed.readNode(QStringLiteral("hidraw7")).toHex(), kuando::redCommand().toReport().toHex());
        QVERIFY(breakNode());
        native.sendCommand(kuando::greenCommand());
        QCOMPARE(s_warnings.size(), 2);
        mendNode();
    }
};

QTEST_GUILESS_MAIN(TstKuandoLinuxNative)
#include "tst_kuandolinuxnative.moc"
