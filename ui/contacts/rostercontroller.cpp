/*
 * Keeps the roster lists, the stored list choices and the participants of group calls in step with
 * the account, its services and the settings. initController must run first: it fetches the
 * services and makes the connections that drive the rest. Once the store is ready, onStoreReady
 * restores the choices and starts a synchronization, whose end comes back in onRosterSynchronized;
 * later contact updates start it again. A choice made in a view is stored, applied to the lists
 * and announced. Stream signals take a separate path, to the participants of a group and its chat
 * events.
 */
#include "rostercontroller.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/role.h"
#include "data/linekeys/extensionswitchlogmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "service/contacts/contactservice.h"
#include "service/identityservice.h"
#include "service/provider/contactssearchprovider.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "ui/contacts/rostersync.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/vxviewportmanager.h"

namespace ui {

Q_LOGGING_CATEGORY(lcRosterController, "controller.RosterController")

namespace {

// Names under which the choices live in the settings store. onStoreReady reads the keys that the
// setters write, so renaming one makes a stored choice fall back to its default.
const QString kSortTypeKey = QStringLiteral("roster~sortType");
const QString kShowDetailsKey = QStringLiteral("roster~showDetails");
const QString kFilterPredicateKey = QStringLiteral("roster~filterPredicate");
constexpr int kDefaultSortType = data::roster::RosterList::SortByLastActivity;
constexpr int kReloadDelayMs = 100;
// The contact service gets one of these ids with each subscription made here: 0 for the search
// text, 1 for the roster viewport, 8 for the group participants viewport. Keep them distinct, so
// that the three can be told apart.
constexpr int kSearchSubscriberId = 0;
constexpr int kRosterSubscriberId = 1;
constexpr int kGroupParticipantsSubscriberId = 8;
constexpr int kSearchSubscriptionLimit = 30;
// In pixels. A larger crop is scaled down to this side, a smaller one keeps its size.
constexpr int kMaxAvatarSide = 512;
// Local chat events of a group call's anonymous callers.
constexpr int kParticipantAdded = 1;
constexpr int kParticipantDeleted = 2;

} // namespace

// The lists exist from here on but have no source until initController. Each has the controller as
// its QObject parent, which deletes it.
RosterController::RosterController()
    : m_rosterProxyModel(new RosterProxyModel(this)), m_teamProxyModel(new RosterProxyModel(this)),
      m_wabaProxyModel(new RosterProxyModel(this)), m_groupProxyModel(new RosterProxyModel(this)),
      m_rosterProxyModelDialpad(new RosterProxyModel(this)), m_rosterProxyModelBlfSet(new RosterProxyModel(this)),
      m_rosterProxyModelTransferTarget(new RosterProxyModel(this))
{
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kReloadDelayMs);
    // Only the contact list is filtered again by the timer, because it is the only list that is
    // given a predicate.
    connect(&m_reloadTimer, &QTimer::timeout, m_rosterProxyModel, &RosterProxyModel::invalidateListFilter);
}

RosterController::~RosterController() = default;

// Serves the steps that concern all lists alike, such as a new sort type. A list added to the
// class has to be added here too, or it misses those steps.
QList<RosterProxyModel *> RosterController::proxies() const
{
    return {m_rosterProxyModel,
            m_teamProxyModel,
            m_wabaProxyModel,
            m_groupProxyModel,
            m_rosterProxyModelDialpad,
            m_rosterProxyModelBlfSet,
            m_rosterProxyModelTransferTarget};
}

// The services are fetched first, since the viewport managers, the synchronization and the
// connections below are built from them.
void RosterController::initController()
{
    service::Registry *reg = registry();
    m_rosterStore = reg->get<service::store::RosterStore>();
    m_settings = reg->get<service::SettingsStore>();
    m_roleStore = reg->get<service::store::RoleStore>();
    m_extensionSwitchStore = reg->get<service::store::ExtensionSwitchStore>();
    const QSharedPointer<service::ContactService> contactService = reg->get<service::ContactService>();
    m_contactService = contactService;
    m_chatMessageStore = reg->get<service::store::ChatMessageStore>();

    data::Account *account = this->account();
    data::roster::RosterList *roster = account->roster();
    m_viewPortManager.reset(new VxViewPortManager(contactService, kRosterSubscriberId));
    m_groupParticipantsViewPortManager.reset(new VxViewPortManager(contactService, kGroupParticipantsSubscriberId));
    m_extensionSwitchLogModel = new data::ui::ExtensionSwitchLogModel(account);
    m_sync = new RosterSync(account, m_rosterStore, m_roleStore, this);
    connect(m_sync, &RosterSync::synchronized, this, &RosterController::onRosterSynchronized);

    m_rosterProxyModel->setDynamicSortFilter(true);
    m_rosterProxyModel->setRosterList(roster);
    m_teamProxyModel->setRosterList(roster);
    // All lists share one roster as their source; switches like this one alone decide which of its
    // rows a list shows.
    m_teamProxyModel->setOnlyDynamicTeams(true);
    m_wabaProxyModel->setRosterList(roster);
    m_wabaProxyModel->setOnlyWabaTeams(true);
    m_groupProxyModel->setRosterList(roster);
    m_groupProxyModel->setOnlyGroupsEnabled(true);
    m_rosterProxyModelDialpad->setDynamicSortFilter(true);
    m_rosterProxyModelDialpad->setRosterList(roster);
    m_rosterProxyModelBlfSet->setDynamicSortFilter(true);
    m_rosterProxyModelBlfSet->setRosterList(roster);
    m_rosterProxyModelTransferTarget->setDynamicSortFilter(true);
    m_rosterProxyModelTransferTarget->setRosterList(roster);
    m_rosterProxyModelTransferTarget->setOnlyTransferTargets(true);

    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(account, &data::Account::rolesChanged, this, &RosterController::initPredicates);
    connect(contactService.data(), &service::ContactService::contactsUpdated, this, &RosterController::initRoster);
    connect(m_extensionSwitchStore.data(), &service::store::ExtensionSwitchStore::refreshExtensionSwitchLogs, this,
            &RosterController::onRefreshExtensionSwitchLogs);
    const auto streams = reg->get<mediastream::MediaStreamController>();
    connect(streams.data(), &mediastream::MediaStreamController::streamAdded, this, &RosterController::onStreamAdded);
    connect(streams.data(), &mediastream::MediaStreamController::streamRemoved, this,
            &RosterController::onStreamRemoved);
    // The lists that sort as rows change place new rows themselves and keep
    // their current row; the others would append them unsorted.
    connect(roster, &QAbstractItemModel::rowsInserted, this, [this] {
        for (RosterProxyModel *proxy : proxies()) {
            if (!proxy->dynamicSortFilter())
                proxy->invalidateListFilter();
        }
    });
    // Starting a running timer begins its 100 ms again, so a burst of changes costs one pass:
    // changes at 0, 40 and 90 ms lead to a single re-filter at 190 ms.
    connect(roster, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_selectedPredicate.isEmpty())
            m_reloadTimer.start();
    });
    connect(account, &data::Account::clearData, this, [this, roster] {
        // The order matters: the synchronization is told to stop before the list it works for is
        // emptied.
        m_sync->cancel();
        roster->clear();
        for (RosterProxyModel *proxy : proxies())
            proxy->invalidateList();
    });
    // Builds the table now, so that the built-in keys are present when onStoreReady selects the
    // stored one. Role keys can follow with rolesChanged or the first load.
    initPredicates();
}

void RosterController::stop() {}

void RosterController::onStoreReady()
{
    // The choices are restored before initRoster, so that loaded rows meet lists which already
    // have their order and filter.
    applySortType(m_settings->value(kSortTypeKey, kDefaultSortType).toInt());
    // Details are shown unless the store holds something other than 1. The field starts as false,
    // so at the first run a true result passes through the whole setter and is announced, while
    // false changes nothing.
    setShowDetails(m_settings->value(kShowDetailsKey, QStringLiteral("1")).toString() == QLatin1String("1"));
    setSelectedPredicate(m_settings->value(kFilterPredicateKey, QString()).toString());
    initRoster();
}

// Gives the search provider the same order as the lists, so that search results and roster do not
// differ. It does not store the value: onStoreReady calls it with what was just read, and
// setSortTypeIndex does the writing.
void RosterController::applySortType(int sortType)
{
    registry()->get<service::provider::ContactsSearchProvider>()->setSortType(sortType);
    for (RosterProxyModel *proxy : proxies())
        proxy->setSortType(data::roster::RosterList::SortType(sortType));
}

// Only starts the work, both after the store became ready and on each contactsUpdated; the outcome
// arrives in onRosterSynchronized.
void RosterController::initRoster()
{
    m_sync->start();
}

void RosterController::onRosterSynchronized(bool firstLoad)
{
    data::Account *account = this->account();
    data::roster::RosterList *roster = account->roster();
    if (data::Conversation *conversation = account->conversation()) {
        // The conversation may still hold an item from before the synchronization. It is exchanged
        // for the roster's item of the same name; if the roster has none, the conversation keeps
        // the one it has.
        if (const data::RosterItemPtr active = conversation->activeParticipant()) {
            if (const data::RosterItemPtr current = roster->find(active->name()))
                conversation->setActiveParticipant(current);
        }
        conversation->refreshMessages();
    }
    // Later passes change items, whose rows the lists re-filter one by one;
    // the roles come with the account's.
    if (firstLoad)
        initPredicates();
}

// Rebuilds the table from the fixed keys and the account's present roles. Clearing it first is
// what removes the keys of roles that are gone. The selected key is left alone even if it is no
// longer in the table.
void RosterController::initPredicates()
{
    // Has to be read before the table is cleared. If the selected key is role:Sales and that role
    // is lost, this is true and the check after the rebuild is false, so the filter is applied
    // again; for type:user both are true and the list is left as it is.
    const bool hadSelected = m_predicates.contains(m_selectedPredicate);
    const bool first = m_predicates.isEmpty();
    m_predicates.clear();
    m_predicates.insert(QStringLiteral("type:user"),
                        [](const data::RosterItemPtr &item) { return item->isRosterUser(); });
    m_predicates.insert(QStringLiteral("type:team"),
                        [](const data::RosterItemPtr &item) { return item->isTeamEntry(); });
    m_predicates.insert(QStringLiteral("type:group"), [](const data::RosterItemPtr &item) { return item->isGroup(); });
    m_predicates.insert(QStringLiteral("messages:unread"), [](const data::RosterItemPtr &item) {
        // Unread messages count only for groups and users; an item of another kind does not match,
        // whatever its counter says.
        return (item->isGroup() || item->isRosterUser()) && item->unreadMessages() >= 1;
    });
    m_predicates.insert(QStringLiteral("status:online"),
                        [](const data::RosterItemPtr &item) { return item->isRosterUser() && item->presence() <= 1; });
    m_predicates.insert(QStringLiteral("type:favorite"),
                        [](const data::RosterItemPtr &item) { return item->isFavorite(); });
    m_predicates.insert(QStringLiteral("type:extensionswitch"),
                        [](const data::RosterItemPtr &item) { return item->isExtensionSwitch(); });
    m_predicates.insert(QStringLiteral("type:doorbell"),
                        [](const data::RosterItemPtr &item) { return item->isDoorbell(); });
    for (const data::RolePtr &role : account()->roles()) {
        const QString name = role->name();
        // The lambda holds its own copy of the name, so the test stays valid after the role object
        // is gone.
        m_predicates.insert(QStringLiteral("role:") + name,
                            [name](const data::RosterItemPtr &item) { return item->roleNames().contains(name); });
    }
    // A key that stays names the same test: re-filtering every row for it
    // would cost the lists their current row and scroll position.
    if (first || hadSelected != m_predicates.contains(m_selectedPredicate))
        applySelectedPredicate();
    emit predicatesChanged();
    emit selectedPredicateChanged();
}

void RosterController::applySelectedPredicate()
{
    // A key that is not in the table (a role the account lost) leaves the
    // list without predicate; it applies again when the role returns.
    m_rosterProxyModel->setFilterPredicate(m_predicates.value(m_selectedPredicate));
}

int RosterController::sortTypeIndex() const
{
    return m_rosterProxyModel->sortType();
}

// The value is applied before the signal is sent, so a view that reads the property in its handler
// gets the new order.
void RosterController::setSortTypeIndex(int index)
{
    if (index == sortTypeIndex())
        return;
    // Only 0 to 2 are accepted. An index of 5 or -1 selects and stores the order by last activity
    // instead.
    const int sortType = index >= 0 && index <= 2 ? index : kDefaultSortType;
    applySortType(sortType);
    m_settings->setInteger(kSortTypeKey, sortType);
    emit sortTypeIndexChanged();
}

// The comparison at the top keeps an unchanged value from clearing the viewport and writing the
// setting again.
void RosterController::setShowDetails(bool value)
{
    if (value == m_showDetails)
        return;
    if (m_viewPortManager)
        m_viewPortManager->clearViewPort(false);
    m_showDetails = value;
    m_settings->setBool(kShowDetailsKey, value);
    emit showDetailsChanged(value);
}

// Takes any key, also one that is not in the table, such as a stored role key before the roles are
// loaded. The list then has no predicate until initPredicates finds the key.
void RosterController::setSelectedPredicate(const QString &predicate)
{
    if (predicate == m_selectedPredicate)
        return;
    if (m_viewPortManager)
        m_viewPortManager->clearViewPort(false);
    m_selectedPredicate = predicate;
    // The new predicate filters every row now; a pending re-filter for the
    // old one would only cost the list its current row.
    m_reloadTimer.stop();
    // No selection is stored as a missing key, which onStoreReady reads back as an empty string.
    if (predicate.isEmpty())
        m_settings->remove(kFilterPredicateKey);
    else
        m_settings->setString(kFilterPredicateKey, predicate);
    // Looks up m_selectedPredicate, so the field must already hold the new key.
    applySelectedPredicate();
    emit selectedPredicateChanged();
}

// A name that is unknown or belongs to another kind of item clears the selection, so passing an
// empty or stale name is a way to deselect.
void RosterController::setSelectedDoorbell(const QString &name)
{
    if (m_selectedDoorbell && m_selectedDoorbell->name() == name)
        return;
    const data::RosterItemPtr item = account()->roster()->find(name);
    // The kind is checked before the static cast, which does no check of its own.
    m_selectedDoorbell = item && item->isDoorbell() ? item.staticCast<data::Doorbell>() : data::DoorbellPtr();
    emit selectedDoorbellChanged();
}

void RosterController::setLogQuery(const QString &target)
{
    m_extensionSwitchLogModel->setQuery(m_extensionSwitchStore->logEntriesForTarget(target));
}

void RosterController::setSelectedExtensionSwitch(const QString &name)
{
    // The log is loaded before the check for an unchanged name. Choosing the selected switch again
    // therefore reads its log afresh, without a change signal.
    m_extensionSwitchLogModel->clear();
    if (!name.isEmpty())
        setLogQuery(name);
    else if (m_selectedExtensionSwitch)
        setLogQuery(m_selectedExtensionSwitch->name());

    if (m_selectedExtensionSwitch && m_selectedExtensionSwitch->name() == name)
        return;
    const data::RosterItemPtr item = account()->roster()->find(name);
    m_selectedExtensionSwitch =
            item && item->isExtensionSwitch() ? item.staticCast<data::ExtensionSwitch>() : data::ExtensionSwitchPtr();
    emit selectedExtensionSwitchChanged();
}

// The selection stays and only its entries are read again. With no switch selected the log is left
// empty.
void RosterController::onRefreshExtensionSwitchLogs()
{
    m_extensionSwitchLogModel->clear();
    if (m_selectedExtensionSwitch)
        setLogQuery(m_selectedExtensionSwitch->name());
}

QVariantList RosterController::allRoles() const
{
    QVariantList roles;
    // The list carries plain pointers; the role objects stay owned by the shared pointers, so a
    // view must not keep them beyond the next rolesChanged.
    for (const data::RolePtr &role : account()->roles())
        roles.append(QVariant::fromValue(role.data()));
    return roles;
}

data::RosterItemQmlProxy RosterController::findItem(const QString &name) const
{
    data::Account *account = this->account();
    // The account's own name is answered with its own item and is not looked up in the roster.
    if (name == account->name())
        return data::RosterItemQmlProxy(account->self());
    return data::RosterItemQmlProxy(account->roster()->find(name));
}

data::RosterItemQmlProxy RosterController::findItemByParticipant(const QString &participantName) const
{
    // A bare kind-id (user-7) names the contact as well as the full
    // participant path does.
    const QString path =
            participantName.contains(QLatin1Char('/')) ? participantName : QLatin1Char('/') + participantName;
    // For user-7 the path is /user-7, which then takes the same way as a full path. Going through
    // findItem also covers the account's own participant.
    return findItem(data::resource::canonicalPath(path));
}

// First means first in the roster's own order, not in the order a list shows. The proxy is empty
// if every team is hidden or there is none.
data::TeamEntryQmlProxy RosterController::firstTeam() const
{
    for (const data::RosterItemPtr &item : account()->roster()->items()) {
        if (item->isTeamEntry() && !item->isHidden())
            return data::TeamEntryQmlProxy(item.staticCast<data::TeamEntry>());
    }
    return {};
}

// Follows the same rule as firstTeam, for groups.
data::GroupQmlProxy RosterController::firstGroup() const
{
    for (const data::RosterItemPtr &item : account()->roster()->items()) {
        if (item->isGroup() && !item->isHidden())
            return data::GroupQmlProxy(item.staticCast<data::Group>());
    }
    return {};
}

// The contact has an empty name and is not entered in the roster here; it serves as a blank one to
// fill in.
data::ContactQmlProxy RosterController::newEmptyContact() const
{
    return data::ContactQmlProxy(data::Contact::create(QString()));
}

// At most 30 matching contacts are subscribed, however many match. An empty text still makes the
// call, with an empty set, so that the service learns that the last search is over.
void RosterController::applyFilterSubscription(const QString &filterText)
{
    QSet<QString> names;
    if (!filterText.isEmpty())
        names = account()->roster()->search(filterText, kSearchSubscriptionLimit);
    m_contactService->subscribeContacts(kSearchSubscriberId, names);
}

QByteArray RosterController::cropAvatar(const QUrl &imageUrl, int x, int y, int size)
{
    // toLocalFile yields an empty path for a URL that is not a local file; reading then fails and
    // the caller gets an empty array.
    QImageReader reader(imageUrl.toLocalFile());
    // Turns the picture upright as its metadata asks. It must be set before read, because x and y
    // refer to the picture as the user sees it.
    reader.setAutoTransform(true);
    // The file's bytes decide the format, so a PNG that is named .jpg is still read.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcRosterController).noquote() << "Cannot read avatar image:" << reader.errorString();
        return {};
    }
    // The area is given in pixels of the unscaled picture. Parts of the square that lie outside
    // the picture are filled by QImage, so the result keeps the asked size.
    image = image.copy(x, y, size, size);
    // An 800 pixel square becomes 512 by 512, while one of 300 stays as it is. As the crop is
    // square, fitting the width fits the height too.
    if (image.width() > kMaxAvatarSide)
        image = image.scaledToWidth(kMaxAvatarSide, Qt::SmoothTransformation);
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    return bytes;
}

// The stream must not be null; both callers check that first. The result is null if the parent is
// not in the roster or is not a group, as for a stream outside a group call.
data::GroupPtr RosterController::groupOfStream(const MediaStreamPtr &stream) const
{
    const data::RosterItemPtr item = account()->roster()->find(data::resource::groupPathOfMedia(stream->parentId()));
    return item && item->isGroup() ? item.staticCast<data::Group>() : data::GroupPtr();
}

// An unknown caller's stream creates an anonymous participant, while another stream is only
// attached to a participant the group already lists.
void RosterController::onStreamAdded(MediaStreamPtr mc)
{
    if (!mc)
        return;
    if (mc->isUnknownParticipant()) {
        const data::GroupPtr group = groupOfStream(mc);
        // A further stream under a name the group already has makes no second participant and no
        // second chat event.
        if (!group || group->participants()->participantByName(mc->participantName()))
            return;
        const data::GroupParticipantPtr participant = data::GroupParticipant::createAnonymous(mc, group->name());
        if (!participant)
            return;
        group->participants()->addParticipant(participant);
        m_chatMessageStore->insertAnonymousParticipantEvent(mc->participantDisplayName(), group->name(),
                                                            kParticipantAdded);
        return;
    }
    using S = data::ui::MediaStream;
    // Streams of other types are not attached to participants.
    const S::StreamTypeEnum type = mc->type();
    if (type != S::PublishCamera && type != S::PublishScreen && type != S::AsteriskAudio && type != S::PublishAudio)
        return;
    const data::GroupPtr group = groupOfStream(mc);
    if (!group || mc->participantName().isEmpty())
        return;
    if (const data::GroupParticipantPtr participant = group->participants()->participantByName(mc->participantName()))
        participant->addStream(mc);
}

// A known participant only loses the stream and stays in the group. An anonymous one was created
// for its stream and leaves with it, which also writes the chat event.
void RosterController::onStreamRemoved(MediaStreamPtr mc)
{
    if (!mc)
        return;
    const data::GroupPtr group = groupOfStream(mc);
    if (!group)
        return;
    // The shared pointer is held until the end, since the display name is still needed after the
    // participant was taken out of the list.
    const data::GroupParticipantPtr participant = group->participants()->participantByName(mc->participantName());
    if (!participant)
        return;
    participant->removeStream(mc);
    if (participant->isAnonymous()) {
        group->participants()->removeParticipant(mc->participantName());
        m_chatMessageStore->insertAnonymousParticipantEvent(participant->anonymousDisplayName(), group->name(),
                                                            kParticipantDeleted);
    }
}

QByteArray RosterController::generateAvatar(const QString &fullName, int hue)
{
    return service::IdentityService::generateAvatarImage(fullName, hue);
}

} // namespace ui
