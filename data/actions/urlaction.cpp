#include "data/actions/urlaction.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

#include "util/urlsafety.h"

Q_DECLARE_LOGGING_CATEGORY(lcAction)

namespace data {

namespace {

bool hasWebScheme(const QString &text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void warnScheme()
{
    qCWarning(lcAction) << "Error: URL must start with 'http://' or 'https://'";
}

} // namespace

UrlAction::UrlAction(const QString &name, ActionIcon icon, bool internal, bool external, bool team,
                     int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QString &url,
                     const QDateTime &timestamp, QObject *parent)
    : Action(1, name, icon, internal, external, team, callStateModeIdx, callDirectionIdx, enabled, favorite, timestamp,
             parent),
      m_url(url)
{}

UrlAction::~UrlAction() = default;

void UrlAction::setUrl(const QString &url)
{
    if (!hasWebScheme(url)) {
        warnScheme();
        return;
    }
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
}

QJsonObject UrlAction::toJson() const
{
    QJsonObject json = commonJson();
    QJsonObject action;
    action.insert(QLatin1String("url"), m_url);
    json.insert(QLatin1String("action"), action);
    return json;
}

QUrl UrlAction::expandedUrl(const QString &name, const QString &number, const QList<LabelPtr> &labels,
                            const QString &notes) const
{
    // Stored and imported addresses never passed setUrl: the scheme is
    // checked here, on the template, whose scheme no value can change.
    if (!hasWebScheme(m_url)) {
        warnScheme();
        return {};
    }
    const QUrl url(expandPlaceholders(m_url, name, number, labels, notes, true), QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        warnScheme();
        return {};
    }
    return url;
}

void UrlAction::open(const Values &values)
{
    const QUrl url = expandedUrl(values.name, values.number, values.labels, values.notes);
    if (!url.isValid() || !QDesktopServices::openUrl(url)) {
        qCWarning(lcAction).noquote() << "Failed to open action url: " << util::loggableUrl(url);
        emit actionFailed();
    }
}

void UrlAction::executeForCall(const call::PhonecallPtr &call)
{
    if (m_url.isEmpty() || !call)
        return;
    const Values values = valuesOf(call);
    qCInfo(lcAction) << "Executing Url Action for phonecall" << call->id();
    open(values);
}

void UrlAction::executeForJournalEntry(const JournalEntryPtr &entry)
{
    if (m_url.isEmpty() || !entry)
        return;
    const Values values = valuesOf(entry);
    qCInfo(lcAction) << "Executing Url Action for journal entry" << entry->name;
    open(values);
}

void UrlAction::executeActionForJournalEntry(data::JournalEntryQmlProxy journalEntry)
{
    executeForJournalEntry(journalEntry.itemPtr());
}

} // namespace data
