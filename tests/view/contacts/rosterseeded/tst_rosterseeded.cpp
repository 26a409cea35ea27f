// The roster pane on a roster that came from the test server: the demo's
// contacts are fetched by the real contact service, written into a real
// client.db and shown from there; the demo's team shows the account's agent
// state from the user record. The header's status profiles and recent
// locations come from the server too, and the header's choices go back to it.
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtQuickTest>

#include "../../../service/connection/clientfixture.h"
#include "../../../support/offlineteamservices.h"
#include "cmd/location/location.h"
#include "data/rosterlist.h"
#include "data/telephony/locationlist.h"
#include "service/contacts/contactservice.h"
#include "service/profiles/profileservice.h"
#include "service/provider/contactssearchprovider.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/teams/teamservice.h"
#include "service/telephony/locationsservice.h"
#include "service/video/bowserservice.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/platformcontroller.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/telephony/followmecontroller.h"
#include "ui/telephony/locationscontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/video/videoformcontroller.h"

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        if (!m_client.server.loadContacts(seed, &error))
            qFatal("demo contacts: %s", qPrintable(error));
        // The demo's team, with the account's own agent state in its user record.
        const QString teams = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-teams.json");
        if (!m_client.server.loadTeams(teams, &error))
            qFatal("demo teams: %s", qPrintable(error));
        // The demo's status profiles, sent once the client has caught up, and
        // its locations beside a static office.
        const QString profiles =
                qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-profiles.json");
        if (!m_client.server.loadProfiles(profiles, &error))
            qFatal("demo profiles: %s", qPrintable(error));
        connect(&m_client.server, &vxtest::TestServer::replayFinished, &m_client.server,
                &vxtest::TestServer::pushProfileList);
        const QString locations =
                qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-locations.json");
        if (!m_client.server.loadLocations(locations, &error))
            qFatal("demo locations: %s", qPrintable(error));
        m_client.server.setUserDevices({});
        const bool started = m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            m_client.add(new ui::VesmorTheme(), 100);
            m_client.add(new ui::ClientController(), 80);
            m_client.add(new ui::PlatformController(), 90);
            m_client.add(new ui::TextConverter(), 90);
            m_client.add(new service::BowserService(), 100);
            m_client.add(new ui::VideoFormController(), 100);
            m_client.add(new ui::MainFormController(), 100);
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::store::ExtensionSwitchStore(), 100);
            m_client.add(new service::ContactService(), 100);
            m_client.add(new service::provider::ContactsSearchProvider(), 100);
            m_client.add(new ui::mediastream::MediaStreamController(), 100);
            m_client.add(new ui::FollowMeController(), 100);
            m_client.add(new service::ProfileService(), 100);
            m_client.add(new service::LocationsService(), 100);
            m_client.add(new ui::LocationsController(), 100);
            m_client.add(new ui::ChatController(), 100);
            m_client.add(new ui::ProfileController(), 100);
            m_client.add(new ui::WhatsappController(), 100);
            m_client.add(new service::TeamService(), 100);
            m_client.add(new ui::RosterController(), 120);
            m_client.add(new ui::TeamController(), 120);
        });
        if (!started)
            qFatal("the client did not start");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        QQmlContext *root = engine->rootContext();
        for (const char *name :
             {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
              "PlatformController", "TextConverter", "RosterController", "ChatController", "ProfileController",
              "TeamController", "WhatsappController", "VideoFormController", "LocationsController"}) {
            QObject *controller = m_client.registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_client.account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase() { m_client.stop(); }

    Q_INVOKABLE bool isOnline() const { return m_client.isOnline(); }

    // The display name stored for that roster item in client.db; empty
    // without a row.
    Q_INVOKABLE QString storedName(const QString &name) const
    {
        const QString connection = QStringLiteral("seeded-check");
        QString result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(QStringLiteral("SELECT display_name FROM roster WHERE name=?"));
                query.addBindValue(name);
                if (query.exec() && query.next())
                    result = query.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return result;
    }

    // Each own-contact change the server received, as "profile|status text"
    // ("-" for a field left out).
    Q_INVOKABLE QStringList ownContactChanges() const
    {
        QStringList changes;
        const auto field = [](bool set, const std::string &value) {
            return set ? QString::fromStdString(value) : QStringLiteral("-");
        };
        for (const auto &msg :
             m_client.server.receivedOfCase(vx::proto::message::ClientMessage::kUpdateUserContactRequest)) {
            const auto &request = msg.updateusercontactrequest();
            changes << field(request.has_profile(), request.profile().value()) + QLatin1Char('|')
                               + field(request.has_status_text(), request.status_text().value());
        }
        return changes;
    }

    // The location changes the server received, by location name, and
    // "logout" for each logout from the dynamic location.
    Q_INVOKABLE QStringList locationRequests() const
    {
        using vx::proto::message::ClientMessage;
        QStringList requests;
        for (const auto &msg : m_client.server.received()) {
            if (msg.msg_case() == ClientMessage::kChangeUserLocationRequest)
                requests << QString::fromStdString(msg.changeuserlocationrequest().name());
            else if (msg.msg_case() == ClientMessage::kLogoutUser)
                requests << QStringLiteral("logout");
        }
        return requests;
    }

    // Whether the list of all locations the client fetched holds that name.
    Q_INVOKABLE bool knowsLocation(const QString &name) const
    {
        return m_client.account()->locations()->containsLocationName(name);
    }

    // Enters a dynamic location as the location settings do.
    Q_INVOKABLE void enterLocation(const QString &name)
    {
        data::LocationList *locations = m_client.account()->locations();
        emit locations->doLocationChange(locations->locationByName(name).id());
    }

private:
    vxtest::ClientFixture m_client;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_rosterseeded, Setup)
#include "tst_rosterseeded.moc"
