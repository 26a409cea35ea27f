/*
 * Drives QML tests of the contact list against real controllers and a client database in a
 * temporary folder, with no server answering. Quick Test first calls applicationAvailable(), which
 * builds and starts the fixture, and then qmlEngineAvailable() for the engine of each QML test
 * file, which publishes the controllers, the account and the helper as context properties. The QML
 * cases then call the helper to put entries, states, calls or service messages into the account's
 * data, and the views react to the resulting change signals. The fixture, the roster and the
 * recorded values are shared by all test files of the run, so a case has to clear what it depends
 * on.
 */
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStringListModel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../../support/lighttpdprocess.h"
#include "../../../support/toastlist.h"
#include "../../../ui/uifixture.h"
#include "cmd/base/role.h"
#include "cmd/location/deviceentry.h"
#include "cmd/queue/queuememberstate.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/contact.h"
#include "data/contacts/role.h"
#include "data/environment.h"
#include "data/linekeys/blfset.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/linekeys/extensionswitchlogentry.h"
#include "data/linekeys/keydefinition.h"
#include "data/phonebookentry.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileslist.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/telephony/device.h"
#include "data/toast.h"
#include "offlineteamservices.h"
#include "service/linekeys/blfsetservice.h"
#include "service/store/extensionswitchstore.h"
#include "team.pb.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/chat/chatcontroller.h"
#include "ui/linekeys/blfsetcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"
#include "ui/video/videoformcontroller.h"
#include "ui/vxviewportmanager.h"
#include "util/asynchttpimageprovider.h"

// Stands in for the locations controller: the recent locations and the
// place the views choose.
class RecentLocations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringListModel *recentLocations READ recentLocations NOTIFY locationChanged)
    Q_PROPERTY(int recentLocationIndex READ recentLocationIndex WRITE setRecentLocationIndex NOTIFY locationChanged)
public:
    // The model belongs to this object and is handed out by pointer, so QML sees the same model
    // for the whole run and its content changes in place.
    QStringListModel *recentLocations() { return &m_locations; }
    int recentLocationIndex() const { return m_index; }
    // Written by the views through the property and read back by the test with chosenLocation().
    // The signal goes out even when the same index is chosen again.
    void setRecentLocationIndex(int index)
    {
        m_index = index;
        emit locationChanged();
    }
    // Replaces the list but leaves the chosen index as it was. Both properties share one notify
    // signal, so bindings on the index are evaluated again as well.
    void setLocations(const QStringList &locations)
    {
        m_locations.setStringList(locations);
        emit locationChanged();
    }

signals:
    void locationChanged();

private:
    QStringListModel m_locations;
    // Starts at the first entry, so a case that checks a choice should pick another index, or 0
    // proves nothing.
    int m_index = 0;
};

// Runs the QML test cases of the roster views on the shell's controllers
// and a real client database, with helpers that put entries of every kind
// into the account's roster and report what the views asked for.
class Setup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clipboard READ clipboard NOTIFY clipboardChanged)
public:
    // Resources linked in from a static library do not register themselves. This has to run before
    // anything is loaded from qrc:/, the import path the engines get.
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        // The style has to be chosen before any QML loads Qt Quick Controls, as later calls have
        // no effect. No engine exists yet at this point.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        // The file dialogs start in the user's home: the test's own folder,
        // where it puts the files the user picks.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        // Created once for the whole run and not per engine, so its controllers outlive the QML
        // engines they are published to.
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        m_fixture->add(new ui::ChatController(), 100);
        // The cast passes the headless service as a ProfileService, so that add() sees the base
        // type and not the subclass.
        m_fixture->add(static_cast<service::ProfileService *>(new HeadlessProfileService()), 100);
        m_fixture->add(new ui::ProfileController(), 100);
        m_fixture->add(new ui::WhatsappController(), 100);
        vxtest::addOfflineTeamServices(*m_fixture);
        m_fixture->add(new ui::TeamController(), 120);
        // The line-key editor on its controller and service as the window
        // has them; without a selected device no request leaves.
        m_blfSetController = m_fixture->add(new ui::BlfSetController(), 100);
        m_fixture->add(new service::BlfSetService(), 100);
        // The controllers and services above are added before start(), and get() is used after it.
        // Keep to that order when adding another one.
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(700);
        // Records the address of each video the views ask to open and drops the first argument.
        // The list only grows, so a case should look at its last entry or its growth, not at a
        // fixed length.
        connect(m_fixture->get<ui::VideoFormController>().data(), &ui::VideoFormController::openVideoUrl, this,
                [this](const QString &, const QString &url) { m_openedVideos << url; });
        m_fixture->account()->setName(QStringLiteral("users/user-1"));
        m_fixture->account()->setFullName(QStringLiteral("Own Account"));
        m_fixture->account()->setPhoneNumber(QStringLiteral("100"));
        // Passes the system clipboard's signal on as the notify signal of the clipboard property,
        // so QML bindings and waits notice a copy made by a view.
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Setup::clipboardChanged);
    }

    // Runs once for each QML test file, each with its own engine, so nothing in here may depend on
    // being called a single time.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of an image provider, so each engine needs a new one. Sharing
        // one instance between engines would delete it twice.
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        // The doorbell's still image comes through the asynchronous provider.
        engine->addImageProvider(QStringLiteral("asyncHttp"), new util::AsyncHttpImageProvider());
        QQmlContext *root = engine->rootContext();
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "RosterController", "ChatController",
                                 "ProfileController", "TeamController", "WhatsappController", "VideoFormController"}) {
            // The name serves both as the object name to search for and as the context property.
            // Without a match findChild() returns null, and QML then sees null under that name
            // instead of failing here.
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
        root->setContextProperty(QStringLiteral("LocationsController"), &m_locations);
        // Set from the pointer kept in applicationAvailable(), not through the name search above.
        root->setContextProperty(QStringLiteral("BlfSetController"), m_blfSetController);
    }

    void cleanupTestCase()
    {
        // The web server is stopped before the helper and its temporary folder go away, because it
        // serves files from there. If it was never started, both calls return at once.
        m_lighttpd.kill();
        m_lighttpd.waitForFinished(5000);
        delete m_fixture;
    }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    data::roster::RosterList *roster() const { return m_fixture->account()->roster(); }

    // The view-port manager is cleared along with the roster, so that viewPortEntries() does not
    // start the next case with counts from this one.
    Q_INVOKABLE void clearRoster()
    {
        roster()->clear();
        m_fixture->get<ui::RosterController>()->viewPortManager()->clearViewPort();
    }

    // A user; phone state -1 leaves the user without a known phone state.
    Q_INVOKABLE void addUser(const QString &name, const QString &fullName, int phoneState = 1, int clientState = 3,
                             const QString &statusText = QString(), bool favourite = false)
    {
        const data::RosterUserPtr user = data::RosterUser::create(name);
        user->setFullName(fullName);
        // The number is whatever follows the last hyphen of the name: "users/user-12" gets "12". A
        // name without a hyphen becomes the number as a whole.
        user->setPhoneNumber(name.section(QLatin1Char('-'), -1));
        user->setStatusText(statusText);
        user->setIsFavorite(favourite);
        setStates(user, phoneState, clientState);
        // The item is added after all its values are set, so the roster's views meet a complete
        // entry and not a series of changes.
        roster()->addItem(user);
    }

    Q_INVOKABLE void addTeam(const QString &name, const QString &fullName, const QString &number)
    {
        const data::TeamPtr team = data::TeamEntry::createShared(name);
        team->setFullName(fullName);
        team->setPhoneNumber(number);
        roster()->addItem(team);
    }

    Q_INVOKABLE void addGroup(const QString &name, const QString &fullName, int type, int state, bool muted)
    {
        const data::GroupPtr group = data::Group::createShared(name, m_fixture->account());
        group->setFullName(fullName);
        // Type and state arrive from QML as plain integers and are cast without a range check, so
        // callers have to pass values of the enums.
        group->setType(data::Group::GroupType(type));
        group->setGroupState(data::Group::GroupState(state));
        group->setMuted(muted);
        roster()->addItem(group);
    }

    Q_INVOKABLE void addPhonebookEntry(const QString &name, const QString &fullName, const QString &number)
    {
        const data::PhonebookEntryPtr entry = data::PhonebookEntry::createShared(name);
        entry->setFullName(fullName);
        // The number is stored as the mobile number, while users and teams get theirs as the phone
        // number.
        entry->setMobileNumber(number);
        roster()->addItem(entry);
    }

    Q_INVOKABLE void addExtensionSwitch(const QString &name, const QString &fullName, const QString &extension,
                                        bool state)
    {
        const data::ExtensionSwitchPtr entry = data::ExtensionSwitch::create(name);
        entry->setFullName(fullName);
        entry->setExtension(extension);
        entry->setState(state);
        roster()->addItem(entry);
    }

    // One switching of an extension switch by source (the own account for
    // "self"), at ms after 1970, selected in the roster controller.
    Q_INVOKABLE bool addSwitchLog(const QString &target, const QString &name, const QString &source, bool state,
                                  qint64 ms)
    {
        const auto entry = data::ExtensionSwitchLogEntryPtr::create();
        entry->setName(name);
        entry->setTarget(target);
        entry->setState(state);
        // Given in milliseconds and read as local time, unlike addSwitchLogEntry(), which takes
        // seconds in UTC.
        entry->setTimestamp(QDateTime::fromMSecsSinceEpoch(ms));
        // Other sources become a new user that carries nothing but the name, even when the roster
        // holds an entry of that name with a full name.
        if (source == QLatin1String("self"))
            entry->setContact(m_fixture->account()->self());
        else
            entry->setContact(data::RosterUser::create(source));
        return m_fixture->get<service::store::ExtensionSwitchStore>()->insertLogEntry(entry);
    }

    Q_INVOKABLE void selectExtensionSwitch(const QString &name)
    {
        // Selecting the empty name first makes the second call a change of value even when this
        // switch is already selected, for instance after new log entries were stored.
        m_fixture->get<ui::RosterController>()->setSelectedExtensionSwitch(QString());
        m_fixture->get<ui::RosterController>()->setSelectedExtensionSwitch(name);
    }

    Q_INVOKABLE void addDoorbell(const QString &name, const QString &fullName, int phoneState)
    {
        const data::DoorbellPtr entry = data::Doorbell::create(name);
        entry->setFullName(fullName);
        // Each doorbell gets the same number, so cases have to tell doorbells apart by name.
        entry->setPhoneNumber(QStringLiteral("900"));
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(phoneState);
        entry->setPhoneState(state);
        roster()->addItem(entry);
    }

    Q_INVOKABLE void setPhoneState(const QString &name, int phoneState, const QString &redirection = QString())
    {
        // The cast yields null both for a name the roster does not hold and for an entry that is
        // no user. The call then changes nothing, so a mistyped name shows up only in the check
        // that follows.
        const auto user = roster()->find(name).objectCast<data::RosterUser>();
        if (!user)
            return;
        // A new state object replaces the old one, and the redirection comes from the argument
        // each time. Calling without it therefore also ends a redirection set earlier.
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(phoneState);
        state->setRedirection(redirection);
        user->setPhoneState(state);
    }

    // The other party of a user's call, as the server describes it.
    Q_INVOKABLE void setActivityDescription(const QString &name, const QString &description)
    {
        if (const auto user = roster()->find(name).objectCast<data::RosterUser>())
            user->setActivityDescription(description);
    }

    Q_INVOKABLE void setOwnStates(int phoneState, int clientState)
    {
        // A negative phone state leaves the account's present phone state alone, while the client
        // state is replaced in either case.
        setStates(m_fixture->account()->self(), phoneState, clientState);
    }

    Q_INVOKABLE void setConnectionState(int state)
    {
        m_fixture->account()->setConnectionState(data::Account::ConnectionStateEnum(state));
    }

    Q_INVOKABLE void setServerFeatureFlags(const QStringList &flags)
    {
        m_fixture->account()->environment()->setServerFeatureFlags(flags);
    }

    Q_INVOKABLE void setChatAllowed(bool allowed) { m_fixture->account()->environment()->setChatAllowed(allowed); }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_fixture->get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    // The contacts the roster's view-port manager counts, with their counts.
    Q_INVOKABLE QVariantMap viewPortEntries() const
    {
        // Copied into a QVariantMap because QML reads that as a plain object, so a test can look
        // up a contact's count by its name.
        QVariantMap result;
        const auto entries = m_fixture->get<ui::RosterController>()->viewPortManager()->entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }

    Q_INVOKABLE int toastCount() const { return m_fixture->get<ui::ToastController>()->toasts()->rowCount(); }
    // Roles as "name:display name"; the controller's predicates follow.
    Q_INVOKABLE void setRoles(const QStringList &entries)
    {
        QList<data::RolePtr> roles;
        for (const QString &entry : entries) {
            const data::RolePtr role(new data::Role());
            // The name ends at the first colon and the rest is the display name, further colons
            // included: "agent:Team: North" gives "agent" and "Team: North". An entry without a
            // colon gets an empty display name.
            role->setName(entry.section(QLatin1Char(':'), 0, 0));
            role->setDisplayName(entry.section(QLatin1Char(':'), 1));
            roles.append(role);
        }
        m_fixture->account()->setRoles(roles);
    }

    // Unread messages per entry name, as the chat service reports them.
    Q_INVOKABLE void setUnreadCounters(const QVariantMap &counters)
    {
        // QML hands over a map while the conversation takes a hash, hence the copy through the
        // iterators.
        m_fixture->account()->conversation()->setUnreadCounters(QVariantHash(counters.cbegin(), counters.cend()));
    }

    // Mutes the group until that many ms from now.
    Q_INVOKABLE void setGroupMutedUntil(const QString &name, int msecsFromNow)
    {
        // The end is counted from the current time, so a negative value gives a mute that has
        // already run out. Nothing happens if the name belongs to no group.
        if (const auto group = roster()->find(name).objectCast<data::Group>())
            group->setMutedUntil(QDateTime::currentDateTime().addMSecs(msecsFromNow));
    }

    Q_INVOKABLE void setRecentLocations(const QStringList &locations) { m_locations.setLocations(locations); }
    Q_INVOKABLE int chosenLocation() const { return m_locations.recentLocationIndex(); }
    Q_INVOKABLE void setAccountLocation(const QString &location) { m_fixture->account()->setLocation(location); }

    Q_INVOKABLE QString activeParticipant() const
    {
        const data::RosterItemPtr item = m_fixture->account()->conversation()->activeParticipant();
        // Having no active participant is reported as an empty string, so QML can compare names
        // without checking for null first.
        return item ? item->name() : QString();
    }

    Q_INVOKABLE QString selectedTeam() const
    {
        const auto team = m_fixture->get<ui::TeamController>()->selectedTeam().item();
        return team ? team->name() : QString();
    }

    // The tags of the toasts shown, oldest first.
    Q_INVOKABLE QStringList toastTags() const
    {
        return vxtest::toastTags(m_fixture->get<ui::ToastController>().data());
    }
    // This goes through the account's signal, so whatever else listens to it clears its data too.
    // A case should call it before it adds the entries it needs.
    Q_INVOKABLE void clearToasts() { emit m_fixture->account()->clearData(); }

    Q_INVOKABLE bool fileExists(const QString &path) const { return QFileInfo::exists(path); }

    // A picture of that size in the test's folder, as a file URL.
    Q_INVOKABLE QUrl writeImage(const QString &fileName, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(fileName);
        // Written as JPEG whatever the file name's ending says. The compression is lossy, so use
        // writeHalvesImage() where exact colours matter.
        image.save(path, "JPEG", 80);
        return QUrl::fromLocalFile(path);
    }

    Q_INVOKABLE QUrl writeText(const QString &fileName, const QString &text)
    {
        const QString path = m_dir.filePath(fileName);
        QFile file(path);
        // Opening for writing truncates, so a second call with the same name replaces the text. It
        // is stored as UTF-8 with its line ends as given.
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        return QUrl::fromLocalFile(path);
    }

    // A picture of that size whose left half is red and right half blue,
    // in the test's folder, as a file URL.
    Q_INVOKABLE QUrl writeHalvesImage(const QString &fileName, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Subtracting the left half from the width keeps odd widths covered to the edge: with
        // width 5 the blue part starts at 2 and is 3 wide. The temporary painter is destroyed at
        // the end of this statement, so painting is over before the image is saved.
        QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
        const QString path = m_dir.filePath(fileName);
        // PNG is lossless, so colourAt() finds pure red or blue again unless the code under test
        // has encoded the picture anew.
        image.save(path, "PNG");
        return QUrl::fromLocalFile(path);
    }

    // The colour of picture bytes at a point given as fractions of its size.
    Q_INVOKABLE QString colourAt(const QByteArray &bytes, qreal x, qreal y) const
    {
        // Decodes from the bytes alone, and bytes that are no picture give an empty string instead
        // of a colour.
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            return QString();
        // The fractions run from 0 to 1. In a picture 320 wide, 0.5 reads column 160, and 1.0
        // would be column 320, which the minimum brings back to 319, the last one. The result has
        // the form "#rrggbb".
        return image
                .pixelColor(qMin(image.width() - 1, int(x * image.width())),
                            qMin(image.height() - 1, int(y * image.height())))
                .name();
    }

    // The user's home, where the file dialogs start.
    Q_INVOKABLE QUrl home() const { return QUrl::fromLocalFile(QDir::homePath()); }

    // "<width>x<height> <format>" of picture bytes.
    Q_INVOKABLE QString imageInfo(const QByteArray &bytes) const
    {
        QBuffer buffer;
        buffer.setData(bytes);
        // The reader finds the format from the content and takes the size without decoding the
        // whole picture. It opens the buffer itself.
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        const QSize size = reader.size();
        // A PNG of 320 by 240 gives "320x240 png". Bytes that are not recognised give "-1x-1" with
        // an empty format, since an invalid size has -1 for both sides.
        return QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(QString::fromLatin1(format));
    }

    Q_INVOKABLE void setTextOpenedWith(const QString &text)
    {
        m_fixture->get<ui::ClientController>()->setTextOpenedWith(text);
    }

    Q_INVOKABLE QString outputDir() const
    {
        // The temporary folder is the fallback when the variable is not set, so the test can also
        // be started by hand.
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // --- line keys, doorbells and extension switches

    // Hands the editor a set of keys described as maps with "name",
    // "permission" (KeyPermission), "type" (KeyType), "label" and "value",
    // as the answer to its newest request.
    // A desk phone of the user whose line keys can be configured, for a
    // device row of the settings.
    Q_INVOKABLE QVariant lineKeyPhone(int id, const QString &caption)
    {
        vx::cmd::location::DeviceEntry entry;
        entry.phonedevice().setId(id);
        entry.phonedevice().setCaption(caption);
        // This capability is what marks the phone as one with configurable line keys.
        entry.phonedevice().setCapabilities({QStringLiteral("blfset")});
        auto device = QSharedPointer<data::Device>::create(entry, nullptr);
        // The list holds a reference to each phone, so the device lives as long as this helper
        // whatever the proxy in the returned variant does.
        m_devices << device;
        return QVariant::fromValue(data::DeviceQmlProxy(device));
    }

    Q_INVOKABLE void setBlfKeys(const QVariantList &keys, int setPermission)
    {
        // Built without a parent and not deleted here: the set passes to the controller with the
        // call at the end. The call uses the controller's own device id and pending request, so
        // the editor has to have made its request before this helper runs.
        auto *set = new data::BlfSet();
        set->setBlfSetPermission(setPermission);
        for (const QVariant &description : keys) {
            const QVariantMap map = description.toMap();
            // The set is the parent of its keys, so they are deleted together with it.
            auto *key = new data::KeyDefinition(set);
            key->setKeyName(map.value(QStringLiteral("name")).toString());
            key->setKeyPermission(data::KeyDefinition::KeyPermission(
                    map.value(QStringLiteral("permission"), int(data::KeyDefinition::ReadWrite)).toInt()));
            // A map without a type gives 0 here, while a missing permission falls back to
            // ReadWrite above.
            key->setKeyType(data::KeyDefinition::KeyType(map.value(QStringLiteral("type")).toInt()));
            key->setKeyLabel(map.value(QStringLiteral("label")).toString());
            key->setKeyValue(map.value(QStringLiteral("value")).toString());
            set->blfSetModel()->insertKeyDefinition(key, -1);
        }
        // The answer to the request the editor waits for, as the service
        // hands it on.
        m_blfSetController->onBlfSetReceived(set, m_blfSetController->selectedDeviceId(),
                                             m_blfSetController->pendingRequest());
    }

    Q_INVOKABLE void setDoorbellMedia(const QString &name, const QString &imageUrl, const QString &videoUrl,
                                      bool canOpen)
    {
        const auto doorbell = roster()->find(name).objectCast<data::Doorbell>();
        if (!doorbell)
            return;
        // All three values are set on each call, so empty addresses and false take the media and
        // the door opener away again.
        doorbell->setImageUrl(imageUrl);
        doorbell->setVideoUrl(videoUrl);
        doorbell->setCanOpen(canOpen);
    }

    Q_INVOKABLE QStringList openedVideos() const { return m_openedVideos; }

private:
    QTcpServer m_trap;
    // Counts over the whole run without a reset, so a case should compare with the value it read
    // at its start.
    int m_trapped = 0;

public:
    // A call of the account, as the call service would add it.
    Q_INVOKABLE void addCall(int id)
    {
        // This call has no other party. Use addNamedCall() where a view shows who is on the line.
        auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        m_fixture->account()->calls()->add(call);
    }
    Q_INVOKABLE void removeCall(int id) { m_fixture->account()->calls()->remove(id); }

    // A call whose other party carries the given name.
    Q_INVOKABLE void addNamedCall(int id, const QString &party)
    {
        auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        auto contact = data::Contact::create(QStringLiteral("contacts/contact-%1").arg(id));
        contact->setFullName(party);
        // The party is set before the call joins the list, so views never show the new call
        // without its name.
        call->setParticipant(contact);
        m_fixture->account()->calls()->add(call);
    }

    // A port on 127.0.0.1 that counts the connections made to it.
    Q_INVOKABLE int requestTrap()
    {
        // The port is opened on the first call only, so later calls return the same port and the
        // handler is not connected twice.
        if (!m_trap.isListening()) {
            // Port 0 lets the system pick a free one, which keeps parallel test runs from
            // colliding.
            m_trap.listen(QHostAddress::LocalHost, 0);
            connect(&m_trap, &QTcpServer::newConnection, this, [this] {
                // One signal can stand for several waiting connections, so the loop takes them
                // all. Each is counted and closed without an answer, so the request fails on the
                // client's side. The handler needs the event loop, so a test has to wait before it
                // reads trappedRequests().
                while (QTcpSocket *socket = m_trap.nextPendingConnection()) {
                    ++m_trapped;
                    socket->close();
                    // The server would otherwise keep each closed socket as its child until it is
                    // destroyed itself.
                    socket->deleteLater();
                }
            });
        }
        return m_trap.serverPort();
    }
    Q_INVOKABLE int trappedRequests() const { return m_trapped; }

    // The address of a lighttpd on 127.0.0.1 that serves "still.png"; other
    // names answer 404.
    Q_INVOKABLE QString stillImageServer()
    {
        // A port other than 0 means that the server was started before, so one process serves the
        // whole run.
        if (m_lighttpdPort)
            return QStringLiteral("http://127.0.0.1:%1/").arg(m_lighttpdPort);
        // Only this subfolder is the document root. The configuration and the error log lie one
        // level up and are not served.
        QDir(m_dir.path()).mkpath(QStringLiteral("www"));
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(m_dir.filePath(QStringLiteral("www/still.png")));
        QString error;
        const QString dir = m_dir.path();
        // The configuration comes from a callback because the port is not known before
        // startLighttpd() passes it in. The first arg() fills both places of the folder, the
        // second one the port.
        if (!vxtest::startLighttpd(
                    m_lighttpd, m_dir.filePath(QStringLiteral("lighttpd.conf")),
                    [dir](quint16 port) {
                        return QStringLiteral("server.document-root = \"%1/www\"\nserver.bind = \"127.0.0.1\"\n"
                                              "server.port = %2\nserver.errorlog = \"%1/error.log\"\n"
                                              "mimetype.assign = (\".png\" => \"image/png\")\n")
                                .arg(dir)
                                .arg(port)
                                .toUtf8();
                    },
                    &m_lighttpdPort, &error)) {
            // A server that does not start yields an empty address, which a test can check before
            // it relies on the image.
            qWarning() << error;
            return QString();
        }
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_lighttpdPort);
    }

    // Stores one logged change of a switch as the server's event would.
    Q_INVOKABLE void addSwitchLogEntry(const QString &name, const QString &target, const QString &source, bool state,
                                       qint64 secs)
    {
        // Takes name and target in the opposite order to addSwitchLog(), so calls cannot be moved
        // from one helper to the other unchanged.
        auto entry = data::ExtensionSwitchLogEntryPtr::create();
        entry->setName(name);
        entry->setTarget(target);
        entry->setState(state);
        entry->setTimestamp(QDateTime::fromSecsSinceEpoch(secs, Qt::UTC));
        // The source is looked up in the roster, so it has to be added first. An unknown source
        // leaves the entry without a contact.
        if (const auto item = roster()->find(source))
            entry->setContact(item);
        m_fixture->get<service::store::ExtensionSwitchStore>()->insertLogEntries({entry});
    }

    // --- teams, calls and status profiles

    // The account's own agent state in a team as the team service receives
    // it: 0 available, 1 paused, 3 logged out, 4 no member.
    Q_INVOKABLE void setOwnTeamState(const QString &name, bool dynamic, int state, const QString &reason = QString())
    {
        // A team that is not in the roster is passed over silently, so the team has to be added
        // first.
        const auto team = roster()->find(name).objectCast<data::TeamEntry>();
        if (!team)
            return;
        vx::cmd::queue::QueueMemberState record;
        // A record for someone who is no member names neither queue nor agent, and the condition
        // at the end relies on that.
        if (state != data::TeamPresence::AgentNotMember) {
            // The queue is the team's full name here, whereas setTeamAgents() puts the resource
            // name into its event.
            record.setQueue(team->fullName());
            record.setAgent(QStringLiteral("own"));
        }
        record.setDynamic(dynamic);
        // Logged in is the default for all states but 3. State 0 gives logged in and not paused, 1
        // gives logged in and paused, and 3 gives neither. State 4 also counts as logged in, but
        // its record has no queue.
        record.setLoggedin(state != data::TeamPresence::AgentOffline);
        record.setPaused(state == data::TeamPresence::AgentPaused);
        record.setPauseReason(reason);
        m_fixture->get<service::TeamService>()->onQueueMemberState(record);
        // Without a queue name the record does not tell which team it is about, so the team's
        // presence gets it directly as well.
        if (state == data::TeamPresence::AgentNotMember)
            team->teamPresence()->updateFromQueueMemberState(record);
    }

    // A team's agents as [user name, dynamic, state (0, 1 or 3), pause
    // reason], as the server's member event lists them; the users must be
    // in the roster.
    Q_INVOKABLE void setTeamAgents(const QString &name, const QVariantList &agents)
    {
        vx::proto::team::QueueMemberStatesEvent event;
        event.set_name(name.toStdString());
        for (const QVariant &value : agents) {
            // Items left off the end of the list read as invalid values and become defaults, so
            // the pause reason may be omitted. A user without a JID gets one from the end of the
            // name: "users/user-7" becomes "7@instance". A JID that is already set is kept.
            const QVariantList agent = value.toList();
            // Members are told apart by their JID.
            if (const auto user = roster()->find(agent.value(0).toString()).objectCast<data::RosterUser>();
                user && user->bareJid().isEmpty())
                user->setBareJid(user->name().section(QLatin1Char('-'), -1) + QStringLiteral("@instance"));
            auto *state = event.add_member_states();
            state->set_name(agent.value(0).toString().toStdString());
            state->set_dynamic(agent.value(1).toBool());
            // Only states 0 and 1 count as logged in here, so any other number is sent as a
            // logged-out agent.
            const int agentState = agent.value(2).toInt();
            state->set_loggedin(agentState == data::TeamPresence::AgentAvailable
                                || agentState == data::TeamPresence::AgentPaused);
            state->set_paused(agentState == data::TeamPresence::AgentPaused);
            state->set_pause_reason(agent.value(3).toString().toStdString());
        }
        // The agents travel in one event, as a full list for the team, so a call should name all
        // agents the team is to have.
        m_fixture->get<service::TeamService>()->onMessage(event);
    }

    Q_INVOKABLE void setSupervisor(bool supervisor)
    {
        // Changes a local copy and sets it back as a whole, so the account takes the new roles in
        // one step through its setter.
        vx::cmd::xmppuser::UserInfo info = m_fixture->account()->userInfo();
        // Cleared in both cases: passing false leaves the user record without any role, not just
        // without the supervisor's. The roles given through setRoles() are set on the account
        // separately.
        info.roleList().list().clear();
        if (supervisor) {
            vx::cmd::base::Role role;
            vx::cmd::base::Roletype type;
            type.setName(QStringLiteral("xmpp.supervisor"));
            role.roletypeList().list().append(type);
            info.roleList().list().append(role);
        }
        m_fixture->account()->setUserInfo(info);
    }

    Q_INVOKABLE void endCalls()
    {
        for (const auto &call : m_fixture->account()->calls()->phonecalls())
            m_fixture->account()->calls()->remove(call->id());
    }

    // The account's status profiles as maps with "name", "displayName",
    // "icon" and "color", as the profile service stores them.
    Q_INVOKABLE void setProfiles(const QVariantList &profiles)
    {
        QList<data::profile::ProfilePtr> list;
        for (const QVariant &value : profiles) {
            const QVariantMap map = value.toMap();
            const data::profile::ProfilePtr profile(new data::profile::Profile());
            profile->setName(map.value(QStringLiteral("name")).toString());
            profile->setDisplayName(map.value(QStringLiteral("displayName")).toString());
            // Icon and colour are numbers of the enums. A map without them gives 0 for each, so a
            // case that looks at either should name it.
            profile->setIcon(data::profile::Profile::StatusIcon(map.value(QStringLiteral("icon")).toInt()));
            profile->setColor(data::profile::Profile::StatusColor(map.value(QStringLiteral("color")).toInt()));
            list.append(profile);
        }
        // The list is handed over complete, so an empty argument leaves the account without
        // profiles.
        m_fixture->account()->profilesList()->setProfiles(list);
    }

signals:
    void clipboardChanged();

private:
    static void setStates(const data::RosterUserPtr &user, int phoneState, int clientState)
    {
        // A negative value skips the phone state and leaves the user's present one untouched. For
        // a newly created user that means none was ever set, which addUser() uses for an unknown
        // state.
        if (phoneState >= 0) {
            const data::PhoneStatePtr state = data::PhoneState::create();
            state->setType(phoneState);
            user->setPhoneState(state);
        }
        const data::ClientStatePtr client = data::ClientState::create();
        client->setType(data::ClientState::ClientStateTypeEnum(clientState));
        user->setClientState(client);
    }

    // Declared first and so destroyed last, after the web server's process object that works in
    // this folder.
    QTemporaryDir m_dir;
    // Owned by this class through a plain pointer: created in applicationAvailable() and deleted
    // in cleanupTestCase(). No helper may be called outside that span.
    UiFixture *m_fixture = nullptr;
    RecentLocations m_locations;
    // Points to the controller given to the fixture and is not deleted here, so it must not be
    // used once the fixture is gone.
    ui::BlfSetController *m_blfSetController = nullptr;
    QList<QSharedPointer<data::Device>> m_devices;
    QStringList m_openedVideos;
    QProcess m_lighttpd;
    // Doubles as the mark that the server runs: 0 until startLighttpd() has filled it in.
    quint16 m_lighttpdPort = 0;
};

// The macro supplies main() and calls the setup slots by name through the meta-object system.
// Renaming applicationAvailable, qmlEngineAvailable or cleanupTestCase, or changing their
// parameters, would still compile, but they would silently not be called.
QUICK_TEST_MAIN_WITH_SETUP(tst_rosterviews, Setup)
#include "tst_rosterviews.moc"
