#pragma once

// The fax controller of a real client against the in-process test server,
// with the server's HTTPS upload endpoint on 127.0.0.1 and a record of the
// toasts the client raised.

#include <QSignalSpy>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "service/toastservice.h"
#include "ui/fax/faxcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "util/abstractdispatcher.h"

namespace vxtest {

// Processes events until the condition holds; false after the timeout.
template<typename Condition> bool waitFor(Condition condition, int timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

struct RecordedToast
{
    QString kind; // success, info, warning or removeByTag
    QString message;
    QString tag;
    int interval = 0;
};

class FaxFixture
{
public:
    ClientFixture client;
    ui::FaxController *fax = nullptr;
    QList<RecordedToast> toasts;
    QTemporaryDir files;

    // `more` adds further services before the registry starts.
    bool start(const std::function<void()> &more = {})
    {
        const bool started = client.start([this, more] {
            auto add = [this](auto *service, int priority) {
                service->setPriority(priority);
                client.registry->add(service);
            };
            add(new ui::UILoader(), 20);
            add(new ui::ToastController(), 21);
            add(new ui::VesmorTheme(), 100);
            add(new ui::TextConverter(), 90);
            fax = new ui::FaxController();
            add(fax, 100);
            if (more)
                more();
        });
        // After the server's start, which makes its certificate.
        if (!started || !client.server.startFaxUploads())
            return false;
        auto *service = client.get<service::ToastService>().data();
        QObject::connect(service, &service::ToastService::success, fax,
                         [this](const QLoggingCategory &, const QString &message, const QString &tag, int interval) {
                             toasts.append({QStringLiteral("success"), message, tag, interval});
                         });
        QObject::connect(service, &service::ToastService::info, fax,
                         [this](const QLoggingCategory &, const QString &message, const QString &tag, int interval) {
                             toasts.append({QStringLiteral("info"), message, tag, interval});
                         });
        QObject::connect(service, &service::ToastService::warning, fax,
                         [this](const QLoggingCategory &, const QString &message, const QString &tag, int interval) {
                             toasts.append({QStringLiteral("warning"), message, tag, interval});
                         });
        QObject::connect(service, &service::ToastService::removeByTag, fax, [this](const QString &tag) {
            toasts.append({QStringLiteral("removeByTag"), QString(), tag, 0});
        });
        return true;
    }

    bool waitConnected(int timeout = 60000)
    {
        if (!client.waitOnline(timeout))
            return false;
        // The upload goes to the login host with the port of the answer.
        client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        return true;
    }

    // A file of `size` bytes with a recognisable pattern.
    QString makeFile(const QString &name, qint64 size)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        QByteArray block(1 << 16, Qt::Uninitialized);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char('A' + (i * 7 + int(size % 13)) % 26);
        for (qint64 left = size; left > 0; left -= block.size())
            file.write(block.constData(), qMin<qint64>(left, block.size()));
        return path;
    }

    QStringList toastTexts(const QString &kind) const
    {
        QStringList texts;
        for (const RecordedToast &toast : toasts) {
            if (toast.kind == kind)
                texts << toast.message;
        }
        return texts;
    }

    // Back to the server's defaults between cases.
    void reset()
    {
        client.server.setFaxAssetAnswer(TestServer::FaxAnswer::Answer);
        client.server.setFaxJobAnswer(TestServer::FaxAnswer::Answer);
        client.server.setFaxObjectName(QString());
        client.server.setFaxDisplayName(QString());
        client.server.setFaxUploadStatus(200);
        client.server.setHoldFaxUploads(false);
        client.server.clearReceived();
        toasts.clear();
    }
};

} // namespace vxtest
