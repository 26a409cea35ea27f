// The busylight's popup and toasts under Xvfb on a busylight whose device is
// a hidraw node of a umockdev testbed.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../support/headsetcontrolstub.h"
#include "../../ui/uifixture.h"
#include "data/toast.h"
#include "headset/kuandobusylight.h"
#include "platform/usbmonitor.h"
#include "ui/headsets/headsetcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"
#include "usbtestbed.h"

namespace {

// The platform's USB monitor: reports the vendors the test plugs in.
class IdleNativeMonitor : public service::AbstractNativeUsbMonitor
{
public:
    bool start() override { return true; }
    bool stop() override { return true; }
    void report(const QSet<uint16_t> &vendors) { emit devicesChanged(vendors); }
};

} // namespace

class Setup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *busylight READ busylight CONSTANT)
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }
    QObject *busylight() const { return m_busylight; }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        qmlRegisterUncreatableType<ui::headset::AbstractHeadset>(
                "net.vesmor.abstractHeadset", 1, 0, "AbstractHeadset",
                QStringLiteral("It's not possible to create AbstractHeadset instance from QML"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        auto native = std::make_unique<IdleNativeMonitor>();
        m_usbNative = native.get();
        m_fixture->add(new service::UsbMonitor(std::move(native)), 100);
        // The window's headset controller with its own busylight, for the
        // toast a newly plugged busylight raises; the other vendors stay out.
        qputenv("VX_HEADSET_SUPPORT_DISABLED", "1");
        service::UsbMonitor::setRefreshDelay(100);
        ui::HeadsetController::setPresenceCheckDelay(100);
        m_fixture->add(new ui::HeadsetController(), 120);
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(800);
        m_testbed = std::make_unique<vxtest::UsbTestbed>();
        m_testbed->addHidraw(QStringLiteral("hidraw0"), QStringLiteral("0003:27BB:3BCA.0001"));
        m_control = new vxtest::HeadsetControlStub(m_fixture->registry);
        m_busylight = new ui::headset::KuandoBusylight(m_control);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext *root = engine->rootContext();
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "HeadsetController"}) {
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase()
    {
        delete m_control;
        delete m_fixture;
    }

    // The platform reports a busylight plugged in (or none).
    Q_INVOKABLE void plugBusylight(bool plugged)
    {
        m_usbNative->report(plugged ? QSet<uint16_t>{0x27BB} : QSet<uint16_t>{});
    }

    // Whether the window's busylight is reported as plugged in as asked, and
    // the presence check that report starts has run.
    Q_INVOKABLE bool busylightSettled(bool plugged) const
    {
        const auto monitor = m_fixture->get<service::UsbMonitor>();
        return monitor->attachedVendors().contains(0x27BB) == plugged && !monitor->isRefreshInProgress()
               && !m_fixture->get<ui::HeadsetController>()->isPresenceCheckPending();
    }

    // The window's busylight asked to start, as "Configure" asks it first:
    // while it is ignored it refuses, which raises the failure toast.
    Q_INVOKABLE void enableWindowBusylight() { m_fixture->get<ui::HeadsetController>()->kuando()->enable(); }

    Q_INVOKABLE int toastCount(const QString &tag) const
    {
        int count = 0;
        for (const auto &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            count += toast->tag() == tag ? 1 : 0;
        return count;
    }

    Q_INVOKABLE void enable() { m_busylight->enable(); }
    Q_INVOKABLE void disable() { m_busylight->disable(); }
    Q_INVOKABLE QString setting(const QString &key) { return m_fixture->settings()->value(key).toString(); }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_fixture->get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    // The command the busylight's node holds: the last one written.
    Q_INVOKABLE QString lastCommand() const
    {
        const QByteArray report = m_testbed->readNode(QStringLiteral("hidraw0"));
        if (report == kuando::greenCommand().toReport())
            return QStringLiteral("green");
        if (report == kuando::offCommand().toReport())
            return QStringLiteral("off");
        for (int tone = -1; tone < 16; ++tone)
            for (int volume = 0; volume < 8; ++volume)
                if (kuando::ringCommand(tone, volume).toReport() == report)
                    return QStringLiteral("ring(%1,%2)").arg(tone).arg(volume);
        return QString::fromLatin1(report.toHex());
    }

private:
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    std::unique_ptr<vxtest::UsbTestbed> m_testbed;
    vxtest::HeadsetControlStub *m_control = nullptr;
    IdleNativeMonitor *m_usbNative = nullptr;
    ui::headset::KuandoBusylight *m_busylight = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_headsetviews, Setup)
#include "tst_headsetviews.moc"
