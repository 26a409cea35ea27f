// The client's video app server with the real app tree, for the browser
// tests: two small stand-ins of the controllers behind the app's channel bridge, every call on
// them and every log frame of the app printed on stdout, commands on stdin.
// The real log service keeps the app's log frames in log.db of VX_USERDIR.
//   stdout: "URL <app url>", "CALL <method> <arguments>", "LOG <level> <category> <message>",
//           "RECORD <level>|<app>|<category>|<message>" (the stored records of app "bowser", asked for
//           with "records" and ended by "RECORDS END")
//   stdin:  "mute 0|1" (a mute trigger), "close" (closes the servers), "records", "quit"
// VX_LANGUAGE names the client's language (its translation from the
// resources, as the client controller installs it at start); English without.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

#include "../support/headless.h"
#include "proto/metatypes.h"
#include "service/log/loggingservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "service/video/bowserservice.h"

namespace {

void print(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The stored records of the app, oldest first, read beside the writer.
void printRecords(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(
                    QStringLiteral("SELECT level, app, category, message FROM log WHERE app='bowser' ORDER BY rowid"));
            while (query.next()) {
                print(QStringLiteral("RECORD %1|%2|%3|%4")
                              .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                   query.value(3).toString()));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    print(QStringLiteral("RECORDS END"));
}

} // namespace

class MediaControls : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void sendVideo() { print(QStringLiteral("CALL sendVideo")); }
    Q_INVOKABLE void stopCamera() { print(QStringLiteral("CALL stopCamera")); }
    Q_INVOKABLE void sendScreen() { print(QStringLiteral("CALL sendScreen")); }
    Q_INVOKABLE void stopScreen() { print(QStringLiteral("CALL stopScreen")); }
    Q_INVOKABLE void mute() { print(QStringLiteral("CALL mute")); }
    Q_INVOKABLE void unmute() { print(QStringLiteral("CALL unmute")); }
    Q_INVOKABLE void hangupAllCalls() { print(QStringLiteral("CALL hangupAllCalls")); }
    Q_INVOKABLE void quitVideoConference() { print(QStringLiteral("CALL quitVideoConference")); }
    Q_INVOKABLE void setOrientationToPortrait() { emit lockToPortrait(); }
    Q_INVOKABLE void setOrientationToLandscape() { emit lockToLandscape(); }
signals:
    void lockToPortrait();
    void lockToLandscape();
};

class VideoSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString videoBackground READ videoBackground CONSTANT)
    Q_PROPERTY(QString cameraId READ cameraId NOTIFY cameraIdChanged)
public:
    QString videoBackground() const { return QStringLiteral("none"); }
    QString cameraId() const { return m_cameraId; }
    Q_INVOKABLE void setCameraId(const QString &value)
    {
        print(QStringLiteral("CALL setCameraId ") + value);
        if (value != m_cameraId) {
            m_cameraId = value;
            emit cameraIdChanged();
        }
    }
signals:
    void cameraIdChanged();

private:
    QString m_cameraId;
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(vx_bowser);
    Q_INIT_RESOURCE(vx_translations);
    QTranslator translator;
    const QString language = qEnvironmentVariable("VX_LANGUAGE");
    if (!language.isEmpty()) {
        if (!translator.load(QStringLiteral("client_") + language, QStringLiteral(":/locale/"))) {
            print(QStringLiteral("NO TRANSLATION ") + language);
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    vx::proto::registerMetaTypes();

    auto *registry = new service::Registry();
    auto add = [registry](auto *service, int priority) {
        service->setPriority(priority);
        registry->add(service);
    };
    add(new service::SettingsStore(), 10);
    add(new service::StoreService(), 15);
    add(new service::ToastService(), 22);
    add(static_cast<service::PlatformService *>(new vxtest::Headless<service::PlatformService>()), 50);
    add(new service::log::LoggingService(), 1);
    auto *bowser = new service::BowserService();
    add(bowser, 100);
    MediaControls controls;
    VideoSettings settings;
    bowser->setMediaControls(&controls);
    bowser->setVideoSettings(&settings);
    QObject::connect(&controls, &MediaControls::lockToLandscape,
                     [] { print(QStringLiteral("SIGNAL lockToLandscape")); });
    QObject::connect(&controls, &MediaControls::lockToPortrait, [] { print(QStringLiteral("SIGNAL lockToPortrait")); });
    QObject::connect(bowser, &service::BowserService::log, [](const vx::proto::adapter::LogMessage &message) {
        print(QStringLiteral("LOG %1 %2 %3")
                      .arg(int(message.level()))
                      .arg(QString::fromStdString(message.category()), QString::fromStdString(message.message())));
    });
    registry->configure();
    registry->initialize();
    bowser->startServers();
    print(QStringLiteral("URL ") + bowser->issueAppUrl());

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray &line : QByteArray(buffer, length).split('\n')) {
            if (line == "close") {
                bowser->closeServers();
            } else if (line.startsWith("mute ")) {
                vx::proto::webrtcview::ClientToBowser frame;
                frame.mutable_domutetrigger()->set_muted(line.endsWith('1'));
                bowser->send(frame);
            } else if (line == "records") {
                printRecords(qEnvironmentVariable("VX_USERDIR") + QStringLiteral("/log.db"));
            } else if (line == "quit") {
                QCoreApplication::quit();
            }
        }
    });
    const int result = app.exec();
    service::log::LoggingService::shutdown();
    registry->stop();
    delete registry;
    return result;
}

#include "bowserhost.moc"
