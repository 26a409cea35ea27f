#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../support/madepopup.h"
#include "../../support/windowpicture.h"
#include "../../ui/uifixture.h"
#include "../calls/softphoneviews/softphonecontrollerstandin.h"
#include "../desktop/pairdevicecontrollerstandin.h"
#include "../fax/faxcontrollerstandin.h"
#include "../headsets/headsetcontrollerstandin.h"
#include "../notifications/notificationcontrollerstandin.h"
#include "../profiles/profilecontrollerstandin.h"
#include "../telephony/outboundrulecontrollerstandin.h"
#include "cmd/location/locationlist.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/filetransfer.h"
#include "data/journal/journalentry.h"
#include "data/label.h"
#include "data/phonestate.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileslist.h"
#include "data/rosterlist.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "data/telephony/outboundrulelist.h"
#include "data/toast.h"
#include "service/settingsstore.h"
#include "service/telephony/locationsservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/desktop/announcementcontroller.h"
#include "ui/desktop/renderercontroller.h"
#include "ui/desktop/supportinformationcontroller.h"
#include "ui/log/loggingcontroller.h"
#include "ui/pdffaxjob.h"
#include "ui/shortcutcontroller.h"
#include "ui/telephony/devicecontroller.h"
#include "ui/telephony/locationscontroller.h"
#include "ui/telephony/redirectioncontroller.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"
#include "ui/uirequestcontroller.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcQmlTest, "test.Qml")

// Runs the QML test cases of the views with the shell's controllers
// published to the test engine, the style "vesmor" and the resources. The
// controllers that stand in for the real ones live beside the views' tests
// of their areas; each CTest entry runs the cases of one area's folder.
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
        // A home of the test's own, as a new account has it: the file
        // dialogs start there, and its standard folders exist only where a
        // case makes them.
        const QString home = m_dir.path() + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        m_fixture->start();
        // Registered, not initialized: initializing marks the shortcuts as
        // available to every view, which only the shortcut cases want.
        m_shortcuts = m_fixture->addLate(new ui::ShortcutController(), 130, false);
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(700);
        // Joins after the database is ready, so no fetch follows at start;
        // one that a connection schedules goes to a closed local port.
        m_announcements = new ui::AnnouncementController();
        m_announcements->setFeedUrlForTesting(QUrl(QStringLiteral("https://127.0.0.1:1/jsonfeed.json")));
        m_announcements->setPageUrlsForTesting(QStringLiteral("https://127.0.0.1:1/"),
                                               QStringLiteral("https://127.0.0.1:1/blog/"),
                                               QStringLiteral("https://127.0.0.1:1/help/"));
        m_fixture->addLate(m_announcements, 100);
        auto *actions = new ui::ActionsController();
        m_fixture->addLate(actions, 100, false);
        actions->configure();
        actions->initialize();
        m_fixture->addLate(new ui::RedirectionController(), 100);
        addTelephonySettings();
        // The advanced settings' controllers: the renderer choice writes its
        // file into the test's user directory, the support archive goes to
        // the download folder the test sets.
        qmlRegisterUncreatableType<ui::RendererController>("net.vesmor.rendererMode", 1, 0, "RendererMode",
                                                           QStringLiteral("not creatable"));
        auto *renderer = new ui::RendererController();
        renderer->setObjectName(QStringLiteral("RendererController"));
        m_fixture->addLate(renderer, 30, false);
        renderer->configure();
        renderer->initialize();
        m_fixture->addLate(new ui::SupportInformationController(), 100);
        // Web pages the views open are noted instead of reaching a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "noteOpenedUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "noteOpenedUrl");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        QQmlContext *root = engine->rootContext();
        for (const char *name :
             {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
              "PlatformController", "TextConverter", "AnnouncementController", "RosterController", "ActionsController",
              "RedirectionController", "FollowMeController", "LocationsController", "DeviceController",
              "VideoFormController", "RendererController", "SupportInformationController"}) {
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("ShortcutController"), m_shortcuts);
        // Not started: the tests send its requests and answers themselves,
        // as the connection does.
        root->setContextProperty(QStringLiteral("UIRequestController"), &m_uiRequests);
        root->setContextProperty(QStringLiteral("TestHelper"), this);
        root->setContextProperty(QStringLiteral("PairDeviceController"), &m_pairing);
        root->setContextProperty(QStringLiteral("SoftphoneController"), &m_softphone);
        root->setContextProperty(QStringLiteral("HeadsetController"), &m_headsets);
        root->setContextProperty(QStringLiteral("OutboundRuleController"), &m_outboundRules);
        root->setContextProperty(QStringLiteral("FaxController"), &m_fax);
        root->setContextProperty(QStringLiteral("NotificationController"), &m_notifications);
        root->setContextProperty(QStringLiteral("PDFWatcherController"), &m_pdfWatcher);
#ifdef VX_PROFILE_STANDIN
        root->setContextProperty(QStringLiteral("ProfileController"), &m_profiles);
#endif
    }

    // A fax job of the watched folder counting down from `seconds`.
    Q_INVOKABLE QObject *startFaxJob(const QString &id, const QString &number, int seconds)
    {
        auto *job = new ui::PDFFaxJob(id, QStringLiteral("/tmp/scan.pdf"), this, true, seconds);
        job->setFaxNumber(number);
        job->startAutoSendTimer();
        return job;
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        delete m_fixture;
        // What the last views left to be deleted later (a canvas's painter
        // and image) goes before the application does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void noteOpenedUrl(const QUrl &url)
    {
        m_openedUrls.append(url.toString());
    }

    // Raises a toast the way a service does.
    Q_INVOKABLE void raise(int type, const QString &message, int interval)
    {
        auto controller = m_fixture->get<ui::ToastController>();
        switch (type) {
        case 0:
            controller->success(lcQmlTest(), message, QString(), interval);
            break;
        case 2:
            controller->warning(lcQmlTest(), message, QString(), interval);
            break;
        case 3:
            controller->error(lcQmlTest(), message, QString(), interval);
            break;
        default:
            controller->info(lcQmlTest(), message, QString(), interval);
            break;
        }
    }

    // Raises a toast drawn by a component of its own, as the connection does.
    Q_INVOKABLE void raiseCustom(int type, const QString &message, const QString &qmlPath, const QString &tag)
    {
        m_fixture->get<ui::ToastController>()->addCustomToast(
                lcQmlTest(), static_cast<data::ui::Toast::ToastType>(type), message, -1, qmlPath, tag, {}, true);
    }

    // The countdown toast of a fax job of the watched folder, as the folder's
    // watcher raises it.
    Q_INVOKABLE void raiseFaxToast(QObject *job)
    {
        auto *faxJob = qobject_cast<ui::PDFFaxJob *>(job);
        if (!faxJob)
            return;
        m_fixture->get<ui::ToastController>()->addCustomToast(
                lcQmlTest(), data::ui::Toast::Info,
                QStringLiteral("Send fax '%1' to '%2'").arg(faxJob->jobId(), faxJob->faxNumber()), -1,
                QStringLiteral("vxComponents/SendFaxToast.qml"), QStringLiteral("SendFaxToast"),
                {{QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject *>(job)}}, false);
    }

    // The new-sound-device offer as the desktop audio controller raises it,
    // its answers counted as "yes" and "no".
    // Replaces the account's outbound rules: rows of [rule name, full name,
    // prefix], in list order.
    Q_INVOKABLE void setOutboundRules(const QVariantList &rows)
    {
        QList<data::OutboundRulePtr> rules;
        for (const QVariant &row : rows) {
            const QStringList fields = row.toStringList();
            auto contact = data::Contact::create(fields.value(0));
            contact->setFullName(fields.value(1));
            rules << data::OutboundRule::create(contact, fields.value(2));
        }
        data::Account *account = m_fixture->account();
        account->outboundRuleList()->setRules(rules);
        account->outboundRuleListProxyModel()->refresh();
        account->outboundRuleListThreeProxyModel()->refresh();
        account->outboundRuleListRedirectionProxyModel()->refresh();
    }

    // Makes the rule of that name (one of setOutboundRules) the selected one.
    Q_INVOKABLE void selectOutboundRule(const QString &name)
    {
        m_outboundRules.selectedRule =
                data::OutboundRuleQmlProxy(m_fixture->account()->outboundRuleList()->ruleByName(name));
        emit m_outboundRules.changed();
    }

    // A journal entry of the user's own calls: [display name, number, team
    // name], inbound or outbound.
    Q_INVOKABLE QVariant ownJournalEntry(const QStringList &fields, bool inbound)
    {
        auto entry = data::JournalEntry::create();
        entry->setDisplayName(fields.value(0));
        entry->setNumber(fields.value(1));
        entry->setTeamName(fields.value(2));
        entry->setInbound(inbound);
        entry->setIsOwnTarget(true);
        m_entries << entry;
        return QVariant::fromValue(data::JournalEntryQmlProxy(entry));
    }

    Q_INVOKABLE void raiseAudioDeviceToast(const QString &text)
    {
        auto *answer = new util::ui::Callback(this);
        connect(answer, &util::ui::Callback::success, this, [this] { m_deviceAnswers.append(QStringLiteral("yes")); });
        connect(answer, &util::ui::Callback::failure, this, [this] { m_deviceAnswers.append(QStringLiteral("no")); });
        m_fixture->get<ui::ToastController>()->addCustomToast(
                lcQmlTest(), data::ui::Toast::Info, text, -1,
                QStringLiteral("mainContent/settings/AudioDeviceToast.qml"), QStringLiteral("audioDeviceAdded"),
                {{QStringLiteral("callback"), QVariant::fromValue<QObject *>(answer)}});
    }
    Q_INVOKABLE QStringList deviceAnswers() const
    {
        return m_deviceAnswers;
    }

    Q_INVOKABLE void addRestartToast(const QString &text)
    {
        m_fixture->get<ui::ToastController>()->addRestartToast(text);
    }

    Q_INVOKABLE QStringList toastMessages() const
    {
        QStringList messages;
        const auto *model = m_fixture->get<ui::ToastController>()->toasts();
        for (int row = 0; row < model->rowCount(); ++row) {
            auto *toast = model->index(row, 0).data(Qt::UserRole).value<data::ui::ToastQmlProxy>().item();
            if (toast)
                messages.append(toast->message());
        }
        return messages;
    }

    // A new empty folder below the test's directory, as a file URL.
    Q_INVOKABLE QString makeFolder(const QString &name) const
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return QUrl::fromLocalFile(path).toString();
    }

    // Makes or removes the home's standard downloads folder.
    Q_INVOKABLE void setDownloadsFolderExists(bool exists) const
    {
        QDir folder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
        if (!folder.absolutePath().startsWith(m_dir.path() + QLatin1Char('/')))
            qFatal("the downloads folder lies outside the test's home: %s", qPrintable(folder.absolutePath()));
        if (exists)
            folder.mkpath(QStringLiteral("."));
        else
            folder.removeRecursively();
    }

    // A file of that name in the downloads folder below the test's
    // directory; returns its path.
    QString writeDownload(const QString &name) const
    {
        const QString folder = m_dir.path() + QStringLiteral("/downloads");
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.4\n");
        file.close();
        return file.fileName();
    }

    // A download saved a file of that name below the test's directory: the
    // client controller raises its toast. Returns the file's URL.
    Q_INVOKABLE QString saveDownload(const QString &name)
    {
        const QString path = writeDownload(name);
        m_fixture->get<ui::ClientController>()->onFileDownloaded(path, QString());
        return QUrl::fromLocalFile(path).toString();
    }

    // A file of that name on its way from a colleague into the downloads
    // folder, with the transfer's toast as whoever runs a transfer raises
    // it. Returns the file's URL; finishTransfer() ends the transfer.
    Q_INVOKABLE QString receiveTransfer(const QString &name)
    {
        const QString path = writeDownload(name);
        const data::RosterUserPtr sender = data::RosterUser::create(QStringLiteral("anna"));
        sender->setFullName(QStringLiteral("Anna Berg"));
        delete m_transfer;
        m_transfer = new data::FileTransfer(sender, this);
        m_transfer->setId(QStringLiteral("transfers/transfer-1"));
        m_transfer->setFileName(name);
        m_transfer->setLocalUrl(QUrl::fromLocalFile(path));
        m_transfer->setState(data::FileTransfer::Transfer);
        m_fixture->get<ui::ToastController>()->addCustomToast(
                lcQmlTest(), data::ui::Toast::Info, QStringLiteral("File transfer"), -1,
                QStringLiteral("vxComponents/FileTransferToast.qml"), QStringLiteral("fileTransfer"),
                {{QStringLiteral("transfer"), QVariant::fromValue<QObject *>(m_transfer)}}, false);
        return QUrl::fromLocalFile(path).toString();
    }

    Q_INVOKABLE void finishTransfer()
    {
        if (m_transfer)
            m_transfer->setState(data::FileTransfer::Finished);
    }

    Q_INVOKABLE QStringList filesIn(const QString &folderUrl) const
    {
        return QDir(QUrl(folderUrl).toLocalFile()).entryList(QDir::Files);
    }

    Q_INVOKABLE bool hasMadePopup(QObject *control) const
    {
        return vxtest::hasMadePopup(control);
    }

    Q_INVOKABLE QString rendererModeFile() const
    {
        QFile file(ui::RendererController::modeFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QStringLiteral("<none>");
    }

    Q_INVOKABLE int toastCount() const
    {
        return m_fixture->get<ui::ToastController>()->toasts()->rowCount();
    }

    Q_INVOKABLE void clearToasts()
    {
        emit m_fixture->account()->clearData();
    }

    // The account's fax number; with one the PDF watcher's settings show.
    Q_INVOKABLE void setFaxNumber(const QString &number)
    {
        m_fixture->account()->setFaxNumber(number);
    }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_fixture->get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    Q_INVOKABLE void setSyncing(bool syncing)
    {
        m_fixture->account()->setConnectionState(syncing ? data::Account::ConnectionSyncing
                                                         : data::Account::ConnectionFastForward);
    }

    Q_INVOKABLE void setConnectionState(int state)
    {
        m_fixture->account()->setConnectionState(data::Account::ConnectionStateEnum(state));
    }

    Q_INVOKABLE void setRecentEmojis(const QStringList &emojis)
    {
        m_fixture->settings()->setStringList(QStringLiteral("client~recentEmojis"), emojis);
    }

    Q_INVOKABLE void setWidth(int width)
    {
        m_fixture->get<ui::MainFormController>()->setWidth(width);
    }

    // A roster user of the account, for the views that list users.
    Q_INVOKABLE void addRosterUser(const QString &name, const QString &fullName)
    {
        const data::RosterUserPtr user = data::RosterUser::create(name);
        user->setFullName(fullName);
        m_fixture->account()->roster()->addItem(user);
    }

    // A label list that QML cannot build itself; lives with the helper.
    // Each entry is "id:display name:value", with a leading "!" for a label
    // that only phonebook managers see.
    Q_INVOKABLE data::LabelListModel *labelList(const QStringList &entries)
    {
        auto *list = new data::LabelListModel(this);
        for (QString entry : entries) {
            const bool hidden = entry.startsWith(QLatin1Char('!'));
            if (hidden)
                entry.remove(0, 1);
            const QStringList parts = entry.split(QLatin1Char(':'));
            list->addLabel(data::Label::create(QStringLiteral("labels/label-") + parts.value(0), parts.value(1),
                                               parts.value(2), 1, !hidden));
        }
        return list;
    }

    // A server on 127.0.0.1 that notes the request line of every request
    // and answers 404; views must reach it only where a test points them.
    Q_INVOKABLE int startRequestCatcher()
    {
        if (!m_catcher.isListening()) {
            m_catcher.listen(QHostAddress::LocalHost, 0);
            connect(&m_catcher, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *socket = m_catcher.nextPendingConnection()) {
                    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                        const QByteArray line = socket->readLine().trimmed();
                        if (line.isEmpty())
                            return;
                        m_caught.append(QString::fromLatin1(line));
                        socket->readAll();
                        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        socket->disconnectFromHost();
                    });
                    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
        }
        m_caught.clear();
        return m_catcher.serverPort();
    }

    Q_INVOKABLE QStringList caughtRequests() const
    {
        return m_caught;
    }

    Q_INVOKABLE QStringList openedUrls() const
    {
        return m_openedUrls;
    }
    Q_INVOKABLE void clearOpenedUrls()
    {
        m_openedUrls.clear();
    }

    // A port on 127.0.0.1 that counts the connections made to it.
    Q_INVOKABLE int requestTrap()
    {
        if (!m_trap.isListening()) {
            m_trap.listen(QHostAddress::LocalHost, 0);
            connect(&m_trap, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *socket = m_trap.nextPendingConnection()) {
                    ++m_trapped;
                    socket->close();
                    socket->deleteLater();
                }
            });
        }
        return m_trap.serverPort();
    }
    Q_INVOKABLE int trappedRequests() const
    {
        return m_trapped;
    }

    // Unseen announcements as a restart finds them in the settings (a
    // stored fetch time ahead keeps the connection from fetching).
    // A build without an announcement site (feed) or with the test's one.
    Q_INVOKABLE void setAnnouncementFeed(bool configured)
    {
        m_announcements->setFeedUrlForTesting(configured ? QUrl(QStringLiteral("https://127.0.0.1:1/jsonfeed.json"))
                                                         : QUrl());
    }

    Q_INVOKABLE void setAnnouncementsUnseen()
    {
        auto settings = m_fixture->settings();
        settings->setBool(QStringLiteral("client~announcement~hasNew"), true);
        settings->setInteger(QStringLiteral("client~announcement~lastFetch"),
                             QDateTime::currentSecsSinceEpoch() + 3600);
        m_announcements->onConnected();
    }

    // Initializes the shortcut controller once and loads the shortcuts, as
    // a connection attempt does.
    Q_INVOKABLE void loadShortcuts()
    {
        if (!m_shortcutsStarted) {
            m_shortcuts->initialize();
            m_shortcutsStarted = true;
        }
        m_shortcuts->onConnecting();
    }

    // The server's side of the debug mode, seen by the debug-mode controller
    // (started on first use).
    // --- telephony settings: locations and devices

    void addTelephonySettings()
    {
        // Registered only: the views' requests stay with the location list.
        m_fixture->addLate(new service::LocationsService(), 100, false);
        m_fixture->addLate(new ui::LocationsController(), 100);
        m_fixture->addLate(new ui::DeviceController(), 100);
    }

    // Sets the current locations as the server would: the static "Office"
    // and, for a non-empty name, a dynamic location. Each device is a map of
    // name, type, caption, ring ([internal, external, queue] ring times),
    // configurable, paired, gsmOnly, gsmNumber and dynamic (in the dynamic
    // location); every device can dial and holds "blfset" when blf is set.
    Q_INVOKABLE void setLocations(const QVariantList &devices, const QString &dynamicName = QString())
    {
        vx::cmd::location::Location office;
        office.setIsstatic(true);
        office.setName(QStringLiteral("Office"));
        office.setId(QStringLiteral("locations/location-1"));
        vx::cmd::location::Location dynamic;
        dynamic.setName(dynamicName);
        dynamic.setId(QStringLiteral("locations/location-2"));
        int id = 1;
        for (const QVariant &value : devices) {
            const QVariantMap device = value.toMap();
            vx::cmd::location::DeviceEntry entry;
            entry.phonedevice().setId(id++);
            entry.phonedevice().setName(device.value(QStringLiteral("name")).toString());
            entry.phonedevice().setType(device.value(QStringLiteral("type"), QStringLiteral("Yealink")).toString());
            entry.phonedevice().setCaption(device.value(QStringLiteral("caption")).toString());
            QStringList capabilities{QStringLiteral("dial")};
            if (device.value(QStringLiteral("blf")).toBool())
                capabilities << QStringLiteral("blfset");
            entry.phonedevice().setCapabilities(capabilities);
            entry.phonedevice().setPaired(device.value(QStringLiteral("paired")).toBool());
            entry.phonedevice().setGsmOnly(device.value(QStringLiteral("gsmOnly")).toBool());
            entry.phonedevice().setGsmNumber(device.value(QStringLiteral("gsmNumber")).toString());
            // The softphone registers with the credentials of its account.
            if (device.value(QStringLiteral("sip")).toBool()) {
                entry.phonedevice().setPeeruser(entry.phonedevice().name());
                entry.phonedevice().setPeerpass(QStringLiteral("secret"));
            }
            const QVariantList ring = device.value(QStringLiteral("ring"), QVariantList{20, 20, 20}).toList();
            entry.setTimeoutinternal(ring.value(0).toInt());
            entry.setTimeoutexternal(ring.value(1).toInt());
            entry.setTimeoutqueue(ring.value(2).toInt());
            entry.setConfigurable(device.value(QStringLiteral("configurable"), true).toBool());
            (device.value(QStringLiteral("dynamic")).toBool() ? dynamic : office).list().append(entry);
        }
        vx::cmd::location::LocationList list;
        list.list().append(office);
        if (!dynamicName.isEmpty())
            list.list().append(dynamic);
        m_fixture->account()->locations()->setCurrentLocations(list);
    }

    // The user's status profiles as "name=display name", and the status
    // text of the own contact.
    Q_INVOKABLE void setProfiles(const QStringList &entries, const QString &statusText)
    {
        QList<data::profile::ProfilePtr> profiles;
        for (const QString &entry : entries) {
            auto profile = data::profile::ProfilePtr::create();
            profile->setName(entry.section(QLatin1Char('='), 0, 0));
            profile->setDisplayName(entry.section(QLatin1Char('='), 1));
            profiles << profile;
        }
        m_fixture->account()->setCanEditProfiles(true);
        m_fixture->account()->profilesList()->clear();
        m_fixture->account()->profilesList()->setProfiles(profiles);
        m_fixture->account()->setStatusText(statusText);
    }

    // The own phone state: 0 offline, 1 available, 2 and above phoning.
    Q_INVOKABLE void setPhoneStateType(int type)
    {
        auto state = data::PhoneState::create();
        state->setType(type);
        m_fixture->account()->setPhoneState(state);
    }

    // The server's answer to the request for all locations.
    Q_INVOKABLE void setAllLocations(const QStringList &names)
    {
        vx::cmd::location::LocationList list;
        for (const QString &name : names) {
            vx::cmd::location::Location location;
            location.setName(name);
            location.setId(QStringLiteral("locations/location-") + QString::number(qHash(name) % 100000));
            list.list().append(location);
        }
        m_fixture->account()->locations()->setAllLocations(list);
    }

    // Keeps a picture of the item for review in <build>/screenshots.
    Q_INVOKABLE bool saveScreenshot(QQuickItem *item, const QString &name)
    {
        if (!item || !item->window())
            return false;
        const QString folder =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QImage image = vxtest::windowPicture(item->window()).copy(area.toAlignedRect());
        return !image.isNull() && image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    // A call of the account, as the call service would add it.
    Q_INVOKABLE void addCall(int id)
    {
        auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        m_fixture->account()->calls()->add(call);
    }

    Q_INVOKABLE void removeCall(int id)
    {
        m_fixture->account()->calls()->remove(id);
    }

    // A plain picture of that size in the test's folder, as a file URL.
    Q_INVOKABLE QString writePicture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_dir.filePath(QStringLiteral("picture-%1x%2.png").arg(width).arg(height));
        return image.save(path) ? QUrl::fromLocalFile(path).toString() : QString();
    }

    Q_INVOKABLE void setServerDebugMode(bool on)
    {
        if (!m_loggingController)
            m_loggingController = m_fixture->addLate(new ui::log::LoggingController(), 25);
        m_fixture->account()->environment()->setServerSideDebugMode(on);
    }

private:
    FakePairDeviceController m_pairing;
    FakeSoftphoneController m_softphone;
    FakeHeadsetController m_headsets;
    FakeOutboundRuleController m_outboundRules;
    FakeFaxController m_fax;
    FakeNotificationController m_notifications;
    FakePDFWatcherController m_pdfWatcher;
    FakeProfileController m_profiles;
    QList<data::JournalEntryPtr> m_entries;
    QTcpServer m_catcher;
    QStringList m_openedUrls;
    QPointer<data::FileTransfer> m_transfer;
    QStringList m_deviceAnswers;
    ui::AnnouncementController *m_announcements = nullptr;
    QTcpServer m_trap;
    int m_trapped = 0;
    QStringList m_caught;
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::ShortcutController *m_shortcuts = nullptr;
    ui::UIRequestController m_uiRequests;
    bool m_shortcutsStarted = false;
    ui::log::LoggingController *m_loggingController = nullptr;
};

// The folder or file of cases that the CTest entry names (VX_QML_CASES, see
// tests/view/main/CMakeLists.txt), else the one the program was built with.
static const char *qmlCases()
{
    static const QByteArray cases = qgetenv("VX_QML_CASES");
    return cases.isEmpty() ? QUICK_TEST_SOURCE_DIR : cases.constData();
}
#undef QUICK_TEST_SOURCE_DIR
#define QUICK_TEST_SOURCE_DIR qmlCases()

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)
#include "tst_qml.moc"
