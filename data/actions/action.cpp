#include "data/actions/action.h"

#include <QHash>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QUrl>

#include "data/actions/appaction.h"
#include "data/actions/urlaction.h"
#include "data/contact.h"
#include "util/numbers.h"
#include "util/phonenumberutil.h"

Q_LOGGING_CATEGORY(lcAction, "controller.Action")

namespace data {

namespace {

bool flagOf(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == 1.0;
}

int integerOf(const QJsonValue &value)
{
    return util::integerOf<int>(value);
}

} // namespace

Action::Action(int type, const QString &name, ActionIcon icon, bool internal, bool external, bool team,
               int callStateModeIdx, int callDirectionIdx, bool enabled, bool favorite, const QDateTime &timestamp,
               QObject *parent)
    : QObject(parent), m_id(QUuid::createUuid()), m_name(name), m_icon(icon), m_internal(internal),
      m_external(external), m_team(team), m_callStateModeIdx(callStateModeIdx), m_callDirectionIdx(callDirectionIdx),
      m_enabled(enabled), m_type(type), m_favorite(favorite), m_timestamp(timestamp)
{}

Action::~Action() = default;

QSharedPointer<Action> Action::fromJson(const QJsonObject &json, QObject *parent)
{
    const QString name = json.value(QLatin1String("name")).toString();
    const auto icon = ActionIcon(integerOf(json.value(QLatin1String("icon"))));
    const bool internal = flagOf(json.value(QLatin1String("internal")));
    const bool external = flagOf(json.value(QLatin1String("external")));
    const bool team = flagOf(json.value(QLatin1String("team")));
    const int stateMode = integerOf(json.value(QLatin1String("callStateModeIdx")));
    const int direction = integerOf(json.value(QLatin1String("callDirectionIdx")));
    const bool enabled = flagOf(json.value(QLatin1String("enabled")));
    const bool favorite = flagOf(json.value(QLatin1String("favorite")));
    const auto timestamp = QDateTime::fromMSecsSinceEpoch(
            util::integerOf<qint64>(json.value(QLatin1String("timestamp")), 0, util::Fraction::Truncate), Qt::UTC);
    const QJsonObject action = json.value(QLatin1String("action")).toObject();
    const QJsonValue type = json.value(QLatin1String("type"));
    if (type.isDouble() && type.toDouble() == 0.0) {
        return QSharedPointer<AppAction>::create(name, icon, internal, external, team, stateMode, direction, enabled,
                                                 favorite, action.value(QLatin1String("appPath")).toString(),
                                                 action.value(QLatin1String("appParameters")).toString(), timestamp,
                                                 parent);
    }
    return QSharedPointer<UrlAction>::create(name, icon, internal, external, team, stateMode, direction, enabled,
                                             favorite, action.value(QLatin1String("url")).toString(), timestamp,
                                             parent);
}

QJsonObject Action::commonJson() const
{
    QJsonObject json;
    json.insert(QLatin1String("type"), m_type);
    json.insert(QLatin1String("name"), m_name);
    json.insert(QLatin1String("icon"), int(m_icon));
    json.insert(QLatin1String("internal"), m_internal ? 1 : 0);
    json.insert(QLatin1String("external"), m_external ? 1 : 0);
    json.insert(QLatin1String("team"), m_team ? 1 : 0);
    json.insert(QLatin1String("callStateModeIdx"), m_callStateModeIdx);
    json.insert(QLatin1String("callDirectionIdx"), m_callDirectionIdx);
    json.insert(QLatin1String("enabled"), m_enabled ? 1 : 0);
    json.insert(QLatin1String("favorite"), m_favorite ? 1 : 0);
    json.insert(QLatin1String("timestamp"), double(m_timestamp.toMSecsSinceEpoch()));
    return json;
}

namespace {

enum class Expansion {
    Plain,
    Encoded,
    Argument
};

QString expand(const QString &text, const QString &name, const QString &number, const QList<LabelPtr> &labels,
               const QString &notes, Expansion mode);

// A value at the start of a program argument: without control characters
// and without the dashes that would make it an option.
QString argumentStart(const QString &value)
{
    QString cleaned;
    cleaned.reserve(value.size());
    for (const QChar c : value) {
        if (c.category() != QChar::Other_Control)
            cleaned += c;
    }
    qsizetype dashes = 0;
    while (dashes < cleaned.size() && cleaned.at(dashes) == u'-')
        ++dashes;
    return cleaned.mid(dashes);
}

} // namespace

QString Action::expandPlaceholders(const QString &text, const QString &name, const QString &number,
                                   const QList<LabelPtr> &labels, const QString &notes, bool encode)
{
    return expand(text, name, number, labels, notes, encode ? Expansion::Encoded : Expansion::Plain);
}

QString Action::expandArgument(const QString &text, const QString &name, const QString &number,
                               const QList<LabelPtr> &labels, const QString &notes)
{
    return expand(text, name, number, labels, notes, Expansion::Argument);
}

namespace {

QString expand(const QString &text, const QString &name, const QString &number, const QList<LabelPtr> &labels,
               const QString &notes, Expansion mode)
{
    const QString display = util::PhoneNumberUtil::formatNumber(number).number;
    QString e123 = display;
    e123.remove(u' ');

    QHash<QString, QString> values;
    values.insert(QStringLiteral("${name}"), name);
    values.insert(QStringLiteral("${number}"), number);
    values.insert(QStringLiteral("${number_e123}"), e123);
    values.insert(QStringLiteral("${number_display}"), display);
    values.insert(QStringLiteral("${journalNotes}"), notes);
    // The first label of a placeholder wins, as the list order gives it.
    for (const LabelPtr &label : labels) {
        if (label && !values.contains(label->placeholder()))
            values.insert(label->placeholder(), label->value());
    }

    QString result;
    result.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(QLatin1String("${"), pos);
        if (start < 0)
            break;
        result += QStringView(text).mid(pos, start - pos);
        const qsizetype end = text.indexOf(u'}', start + 2);
        const auto it = end < 0 ? values.constEnd() : values.constFind(text.mid(start, end - start + 1));
        if (it == values.constEnd()) {
            // Not a placeholder here; one may still begin inside it.
            result += u'$';
            pos = start + 1;
            continue;
        }
        if (mode == Expansion::Encoded)
            result += QString::fromLatin1(QUrl::toPercentEncoding(*it));
        else if (mode == Expansion::Argument && result.isEmpty())
            result += argumentStart(*it);
        else
            result += *it;
        pos = end + 1;
    }
    result += QStringView(text).mid(pos);
    return result;
}

} // namespace

Action::Values Action::valuesOf(const call::PhonecallPtr &call)
{
    Values values;
    if (const ContactPtr participant = call->participant()) {
        values.name = participant->fullName();
        values.number = participant->phoneNumber();
    }
    if (LabelListModel *labels = call->labels())
        values.labels = labels->labels();
    return values;
}

Action::Values Action::valuesOf(const JournalEntryPtr &entry)
{
    Values values;
    values.name = entry->displayName;
    values.number = entry->number;
    if (LabelListModel *labels = entry->labels())
        values.labels = labels->labels();
    values.notes = entry->notesText();
    return values;
}

void Action::executeActionWithProxy(data::call::PhonecallQmlProxy proxy)
{
    if (proxy.itemPtr())
        executeForCall(proxy.itemPtr());
}

#define VX_ACTION_SETTER(Type, setter, member, signal, ...)                                                            \
    void Action::setter(Type value)                                                                                    \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal(__VA_ARGS__);                                                                                      \
    }

VX_ACTION_SETTER(ActionIcon, setIcon, m_icon, iconChanged)
VX_ACTION_SETTER(int, setCallStateModeIdx, m_callStateModeIdx, callStateModeIdxChanged)
VX_ACTION_SETTER(int, setCallDirectionIdx, m_callDirectionIdx, callDirectionIdxChanged)
VX_ACTION_SETTER(const QString &, setName, m_name, nameChanged)
VX_ACTION_SETTER(bool, setEnabled, m_enabled, enabledChanged)
VX_ACTION_SETTER(bool, setFavorite, m_favorite, favoriteChanged, value)
VX_ACTION_SETTER(int, setType, m_type, typeChanged)

#undef VX_ACTION_SETTER

void Action::setInternal(bool internal)
{
    if (m_internal == internal)
        return;
    m_internal = internal;
    emit internalChanged();
    emit manualChanged();
}

void Action::setExternal(bool external)
{
    if (m_external == external)
        return;
    m_external = external;
    emit externalChanged();
    emit manualChanged();
}

void Action::setTeam(bool team)
{
    if (m_team == team)
        return;
    m_team = team;
    emit teamChanged();
    emit manualChanged();
}

} // namespace data
