/*
 * Fetches a JSON feed of announcements some time after the account connects and works out whether
 * it holds ids not stored before. The account's signals lead to a delayed fetch, whose reply is
 * filtered down to numeric ids, compared with the stored list and then saved in its place. The
 * has-new flag, the ids and the fetch time live in the settings store, so they carry over between
 * fetches. initController() has to run first, since it sets the settings pointer the later steps
 * use.
 */
#include "announcementcontroller.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <random>

#include "data/account.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/platformcontroller.h"
#include "util/random.h"

Q_LOGGING_CATEGORY(lcAnnouncements, "controller.announcementController")

// The announcement site's addresses are settings of the deployment's build;
// without them the client fetches nothing and the views hide the block.
#ifndef VX_ANNOUNCEMENT_FEED_URL
#define VX_ANNOUNCEMENT_FEED_URL ""
#endif
#ifndef VX_ANNOUNCEMENT_PAGE_URL
#define VX_ANNOUNCEMENT_PAGE_URL ""
#endif
#ifndef VX_BLOG_PAGE_URL
#define VX_BLOG_PAGE_URL ""
#endif
#ifndef VX_HELP_PAGE_URL
#define VX_HELP_PAGE_URL ""
#endif

namespace ui {

namespace {

const QString kHasNewKey = QStringLiteral("client~announcement~hasNew");
const QString kLastFetchKey = QStringLiteral("client~announcement~lastFetch");
const QString kDataKey = QStringLiteral("client~announcement~data");
const QString kChannelKey = QStringLiteral("update~channel");
const QString kCloudChannel = QStringLiteral("cloud");

constexpr int kFirstFetchDelayMs = 1000;
constexpr int kMinFetchDelayMs = 30000;
constexpr int kMaxFetchDelayMs = 600000;

// A missing or non-array "tags" reads as an empty array, so such an item is not beta. The whole
// tag must match, in any case: "Beta" counts, "beta2" does not.
bool isTaggedBeta(const QJsonObject &item)
{
    const QJsonArray tags = item.value(QLatin1String("tags")).toArray();
    for (const QJsonValue &tag : tags) {
        if (tag.isString() && tag.toString().compare(QLatin1String("beta"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

AnnouncementController::AnnouncementController()
    : m_network(new QNetworkAccessManager(this)), m_feedUrl(QStringLiteral(VX_ANNOUNCEMENT_FEED_URL)),
      m_announcementPageUrl(QStringLiteral(VX_ANNOUNCEMENT_PAGE_URL)), m_blogPageUrl(QStringLiteral(VX_BLOG_PAGE_URL)),
      m_helpPageUrl(QStringLiteral(VX_HELP_PAGE_URL))
{}

AnnouncementController::~AnnouncementController() = default;

bool AnnouncementController::isConfigured() const
{
    // Only an HTTPS feed counts; anything else is read as no feed at all.
    return m_feedUrl.isValid() && m_feedUrl.scheme() == QLatin1String("https") && !m_feedUrl.host().isEmpty();
}

void AnnouncementController::setFeedUrlForTesting(const QUrl &url)
{
    // The signal is for the configured state, not the address: swapping one valid HTTPS feed for
    // another emits nothing.
    const bool was = isConfigured();
    m_feedUrl = url;
    if (was != isConfigured())
        emit configuredChanged();
}

void AnnouncementController::setPageUrlsForTesting(const QString &announcements, const QString &blog,
                                                   const QString &help)
{
    m_announcementPageUrl = announcements;
    m_blogPageUrl = blog;
    m_helpPageUrl = help;
    emit pageUrlsChanged();
}

void AnnouncementController::initController()
{
    m_settings = registry()->get<service::SettingsStore>();
    data::Account *account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onConnected();
    });
    // Queued, so the lambda reads the state in a later event-loop turn; if the account has left
    // the syncing state by then, this path does nothing.
    connect(
            account, &data::Account::connectionStateChanged, this,
            [this, account] {
                if (account->connectionState() == data::Account::ConnectionSyncing)
                    onConnected();
            },
            Qt::QueuedConnection);
}

void AnnouncementController::onConnected()
{
    if (!isConfigured()) {
        qCDebug(lcAnnouncements) << "No announcement feed configured";
        return;
    }
    // Restores the flag from the settings before any fetch, so announcements left unread earlier
    // show at once.
    setHasNew(m_settings->value(kHasNewKey, false).toBool());
    const qint64 lastFetch = m_settings->value(kLastFetchKey, 0).toLongLong();
    // The one-shots run on this object so that none outlives it.
    if (lastFetch == 0) {
        QTimer::singleShot(kFirstFetchDelayMs, this, &AnnouncementController::fetch);
    } else if (lastFetch <= QDateTime::currentSecsSinceEpoch()) {
        // Both bounds are included: the fetch starts between 30 seconds and 10 minutes from now,
        // which spreads the requests of many clients over time.
        std::uniform_int_distribution<int> delay(kMinFetchDelayMs, kMaxFetchDelayMs);
        QTimer::singleShot(delay(util::randomGenerator()), Qt::CoarseTimer, this, &AnnouncementController::fetch);
    } else {
        qCDebug(lcAnnouncements) << "Next announcement fetch earliest at"
                                 << QDateTime::fromSecsSinceEpoch(lastFetch, Qt::UTC);
    }
}

void AnnouncementController::fetch()
{
    // Checked again because the feed address can change while the one-shot waits.
    if (!isConfigured())
        return;
    qCDebug(lcAnnouncements) << "Fetching announcements from" << m_feedUrl;
    const auto platform = registry()->get<PlatformController>();
    QNetworkRequest request(m_feedUrl);
    request.setRawHeader("User-Agent", platform->userAgent(service::PlatformService::getClientVersion()).toUtf8());
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFetchFinished(reply); });
}

void AnnouncementController::onFetchFinished(QNetworkReply *reply)
{
    // Scheduled before the early returns so that every path frees the reply; deletion waits for
    // the event loop, so reading it below is still valid.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcAnnouncements) << "Fetch failed:" << reply->errorString();
        // A failed fetch leaves the stored ids and fetch time as they were. If none has succeeded
        // yet, the time stays 0 and the next connect again uses the one-second delay.
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcAnnouncements) << "Invalid JSON:" << parseError.errorString();
        return;
    }

    const QString channel = m_settings->value(kChannelKey, kCloudChannel).toString();
    const QJsonArray items = document.object().value(QLatin1String("items")).toArray();
    QStringList kept;
    for (const QJsonValue &value : items) {
        if (!value.isObject())
            qCWarning(lcAnnouncements) << "Fetch failed: Stored item is not an Object";
        const QJsonObject item = value.toObject();
        const QString id = item.value(QLatin1String("id")).toString().trimmed();
        // Only the cloud channel, also the default when none is set, drops beta items; other
        // channels keep them.
        if (channel == kCloudChannel && isTaggedBeta(item)) {
            qCDebug(lcAnnouncements) << "Skipping beta announcement id" << id;
            continue;
        }
        bool isNumber = false;
        // Just the check is used, and the id is kept as text: "42" passes, while "42a" or an empty
        // id is dropped. An entry that is not an object ends here too, since it reads as an empty
        // object without an id.
        id.toLongLong(&isNumber, 10);
        if (isNumber)
            kept.append(id);
    }

    // Has to be read before the new list overwrites it below. With 5 and 6 stored and 6 and 7 in
    // the feed, 7 is new and the stored list becomes 6 and 7; an id that leaves the feed and
    // returns later counts as new again.
    const QStringList stored = m_settings->stringList(kDataKey);
    const bool foundNew =
            std::any_of(kept.cbegin(), kept.cend(), [&stored](const QString &id) { return !stored.contains(id); });
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_settings->setStringList(kDataKey, kept);
    m_settings->setInteger(kLastFetchKey, now);
    // A fetch can only raise the flag: one without new ids leaves an unread mark standing until
    // markAsRead().
    if (foundNew)
        setHasNew(true);
    qCDebug(lcAnnouncements) << "Stored" << kept.size() << "IDs at" << now << "hasNew?" << foundNew;
}

// Keeps the member and the stored setting equal, and writes and signals only on a change.
void AnnouncementController::setHasNew(bool hasNew)
{
    if (m_hasNew == hasNew)
        return;
    m_hasNew = hasNew;
    m_settings->setBool(kHasNewKey, hasNew);
    emit hasNewChanged();
}

void AnnouncementController::markAsRead()
{
    // The stored ids stay, so the same announcements do not raise the flag again at the next
    // fetch.
    setHasNew(false);
}

} // namespace ui
