/*
 * Takes resource paths apart and builds new ones from the pieces, using text and patterns alone
 * with no look-up of the object named. Most classifiers go through kindIdOf, which isolates the
 * last segment such as "user-7"; the more specific parsers match the whole path against one
 * shared, constant table of patterns. The functions keep no state between calls, except for the
 * pattern table and the translated profile names.
 */
#include "resource.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace data::resource {

namespace {

// Built once at start-up and afterwards only matched against; matching a
// const QRegularExpression is safe from any thread.
struct Patterns
{
    // Takes lower-case kinds only, whereas kindId below also accepts capitals.
    const QRegularExpression idString{QStringLiteral(R"(^.*\/[a-z]+\-(\d+)$)")};
    const QRegularExpression kindId{QStringLiteral(R"(^.*\/([a-zA-Z]+\-\d+)$)")};
    const QRegularExpression groupDialCode{QStringLiteral(R"(^\*42#(\d+)$)")};
    const QRegularExpression contactOfParticipant{QStringLiteral(R"(^groups/group-\d+/participants/(.+-\d+)$)")};
    // The part after "media" is optional, so "groups/group-3/media" and
    // "groups/group-3/media/file-12" both give 3.
    const QRegularExpression groupOfMedia{QStringLiteral(R"(^groups/group-(\d+)/media/?(.+-\d+)?$)")};
    const QRegularExpression groupOfParticipant{QStringLiteral(R"(^groups/group-(\d+)/participants/.+-.+$)")};
    const QRegularExpression phonecallOfMedia{QStringLiteral(R"(^phonecalls/phonecall-(\d+)/media/?(.+-\d+)?$)")};
    // The greedy middle may span several folders: "vxrs/a/b/12" gives the folder "a/b" here and
    // the id 12 in the next pattern.
    const QRegularExpression storageFolder{QStringLiteral(R"(^vxrs/(.*)/\d+$)")};
    const QRegularExpression storageId{QStringLiteral(R"(^vxrs/.*/(\d+)$)")};
    const QRegularExpression assetsPath{QStringLiteral(R"(^.*\/assets$)")};
    const QRegularExpression queueOutboundRoute{QStringLiteral(R"(^queues/queue-\d+/outboundroute$)")};
    const QRegularExpression queuePath{QStringLiteral(R"(^(queues/queue-\d+)/?.*$)")};
};

const Patterns &patterns()
{
    // A function-local static is built on the first call, so a static initialiser elsewhere that
    // gets here before this unit's own have run still finds a complete table.
    static const Patterns p;
    return p;
}

// Forces construction at program start, as the table is meant to live from
// start to exit.
[[maybe_unused]] const Patterns &patternsAtStart = patterns();

QString captured(const QRegularExpression &re, const QString &text, int group = 1)
{
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QString();
    return m.captured(group);
}

bool kindStartsWith(const QString &path, QLatin1StringView prefix)
{
    // Only the last segment decides: "groups/group-3/participants/user-7" is a user and not a
    // group. The dash in each caller's prefix keeps a longer kind that starts with the same
    // letters from matching.
    return kindIdOf(path).startsWith(prefix);
}

} // namespace

QString kindIdOf(const QString &path)
{
    // Every path the server sends is a single line: for those the pattern's
    // answer is the part after the last slash when that part is ASCII
    // letters, a dash and ASCII digits. A path with a line break (where the
    // pattern's "." and "$" behave otherwise) is left to the pattern.
    const QStringView text(path);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x85 || u == 0x2028 || u == 0x2029)
            return captured(patterns().kindId, path);
    }
    // Without a slash there is no answer: a bare "user-7" gives a null string.
    const qsizetype slash = text.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    const QStringView tail = text.mid(slash + 1);
    const auto isLetter = [](char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); };
    const auto isDigit = [](char16_t u) { return u >= u'0' && u <= u'9'; };
    qsizetype i = 0;
    while (i < tail.size() && isLetter(tail[i].unicode()))
        ++i;
    // At least one letter must come before the dash, and the bounds test comes first because the
    // letters may run to the end of the text.
    if (i == 0 || i >= tail.size() || tail[i] != u'-')
        return QString();
    // Steps over the dash and remembers where the digits start. For "user-7" the letters stop at
    // 4, digits becomes 5 and the scan ends at 6, the full length.
    const qsizetype digits = ++i;
    while (i < tail.size() && isDigit(tail[i].unicode()))
        ++i;
    // Refuses "user-", which has no digits, and "user-7a", where something follows them.
    if (i == digits || i != tail.size())
        return QString();
    return tail.toString();
}

QString idStringOf(const QString &path)
{
    const QRegularExpressionMatch m = patterns().idString.match(path);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("");
}

qint64 numericIdOf(const QString &path)
{
    // Reads whatever follows the last dash, without checking the kind:
    // "groups/group-3/participants/user-7" gives 7, and "groups/group-3/media" gives 0 because
    // "3/media" is no number.
    const qsizetype dash = path.lastIndexOf(QLatin1Char('-'));
    if (dash <= 0)
        return 0;
    bool ok = false;
    const qint64 id = QStringView(path).mid(dash + 1).toLongLong(&ok);
    return ok ? id : 0;
}

int intIdOf(const QString &path)
{
    const qsizetype dash = path.lastIndexOf(QLatin1Char('-'));
    if (dash <= 0)
        return 0;
    bool ok = false;
    // An id beyond the range of int fails to convert and gives 0: 3000000000 is returned by
    // numericIdOf but not here.
    const int id = QStringView(path).mid(dash + 1).toInt(&ok);
    return ok ? id : 0;
}

bool isUser(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("user-"));
}
bool isExtensionSwitch(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("extensionswitch-"));
}
bool isGroup(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("group-"));
}
bool isRole(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("role-"));
}
bool isQueue(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("queue-"));
}
bool isParticipant(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("participant-"));
}
bool isDoorbell(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("doorbell-"));
}
bool isPhonebook(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("phonebook-"));
}
bool isAiAgent(const QString &path)
{
    return kindStartsWith(path, QLatin1StringView("aiagent-"));
}

QString canonicalPath(const QString &path)
{
    // A kind-id holds exactly one dash and so splits in two. A path without one yields a single
    // empty part and is returned unchanged.
    const QStringList parts = kindIdOf(path).split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return path;
    const QString &kind = parts.at(0);
    // These two kinds live under "telephony/" instead of a plural of their own:
    // "contacts/doorbell-4" becomes "telephony/doorbell-4".
    if (kind.startsWith(QLatin1StringView("extensionswitch")) || kind.startsWith(QLatin1StringView("doorbell")))
        return QStringLiteral("telephony/%1-%2").arg(kind, parts.at(1));
    // The kind is used twice, first with an "s" as the collection:
    // "groups/group-3/participants/user-7" becomes "users/user-7".
    return QStringLiteral("%1s/%1-%2").arg(kind, parts.at(1));
}

QString contactPathOf(const QString &path)
{
    const QString kindId = kindIdOf(path);
    if (kindId.isEmpty())
        return QString();
    // Keeps the kind in the last segment, so "users/user-7" becomes "contacts/user-7".
    return QStringLiteral("contacts/%1").arg(kindId);
}

QString participantPath(const QString &groupPath, const QString &memberPath)
{
    // One multi-argument arg(): a group path holding "%2" must not receive
    // the member's kind-id.
    return QStringLiteral("%1/participants/%2").arg(groupPath, kindIdOf(memberPath));
}

QString participantsPathOf(const QString &groupPath)
{
    // Only the number is carried over and the kind is not checked, so callers must pass a group's
    // path.
    const QString id = idStringOf(groupPath);
    if (id.isEmpty())
        return QStringLiteral("");
    return QStringLiteral("groups/group-%1/participants").arg(id);
}

QString groupPathOfParticipant(const QString &path)
{
    const QRegularExpressionMatch m = patterns().groupOfParticipant.match(path);
    return m.hasMatch() ? QStringLiteral("groups/group-%1").arg(m.captured(1)) : QString();
}

QString groupPathOfMedia(const QString &path)
{
    const QRegularExpressionMatch m = patterns().groupOfMedia.match(path);
    return m.hasMatch() ? QStringLiteral("groups/group-%1").arg(m.captured(1)) : QString();
}

QString contactPathOfParticipant(const QString &path)
{
    // The participant's segment is captured whole: "groups/group-3/participants/user-7" gives
    // "contacts/user-7".
    const QRegularExpressionMatch m = patterns().contactOfParticipant.match(path);
    return m.hasMatch() ? QStringLiteral("contacts/%1").arg(m.captured(1)) : QString();
}

bool isGroupDialCode(const QString &number)
{
    return patterns().groupDialCode.match(number).hasMatch();
}

QString groupPathOfDialCode(const QString &number)
{
    const QRegularExpressionMatch m = patterns().groupDialCode.match(number);
    // "*42#3" stands for "groups/group-3"; a number with anything before or after that form gives
    // a null string.
    return m.hasMatch() ? QStringLiteral("groups/group-%1").arg(m.captured(1)) : QString();
}

QString queuePathOf(const QString &path)
{
    // Cuts off whatever follows the queue's number: "queues/queue-7/members" gives
    // "queues/queue-7".
    return captured(patterns().queuePath, path);
}

QString queuePathOfOutboundRoute(const QString &path)
{
    if (!patterns().queueOutboundRoute.match(path).hasMatch())
        return QString();
    // The match has ensured that the last slash is the one before "outboundroute", so the cut
    // leaves exactly the queue's path.
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QString queuePathFromKindId(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A path that ends in a slash has an empty last segment and counts as having none.
    if (slash < 0 || slash == path.size() - 1)
        return QString();
    const QString segment = path.mid(slash + 1);
    // Accepts any collection in front, so "contacts/queue-7" gives "queues/queue-7". Beyond the
    // prefix the segment is copied as it stands; its number is not checked.
    if (!segment.startsWith(QLatin1StringView("queue-")))
        return QString();
    return QStringLiteral("queues/") + segment;
}

QString phonecallIdOfMediaPath(const QString &path)
{
    // Returns the digits alone: "phonecalls/phonecall-15/media/audio-2" gives "15".
    return captured(patterns().phonecallOfMedia, path);
}

QString storageFolderOf(const QString &path)
{
    return captured(patterns().storageFolder, path);
}

int storageIdOf(const QString &path)
{
    const QRegularExpressionMatch m = patterns().storageId.match(path);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    // The pattern lets only digits through, so this fails just for numbers too large for an int.
    const int id = m.captured(1).toInt(&ok);
    return ok ? id : 0;
}

QString withoutAssetsSuffix(const QString &path)
{
    QString result = path;
    return result.remove(QRegularExpression(QStringLiteral(R"(\/assets)")));
}

bool isAssetsPath(const QString &path)
{
    return patterns().assetsPath.match(path).hasMatch();
}

bool endsWithAssets(const QString &path)
{
    return path.endsWith(QLatin1StringView("/assets"));
}

QString translatedProfileName(const QString &profileName)
{
    // Filled on first use with the translations loaded at that moment; all
    // callers are on the GUI thread.
    static QHash<QString, QString> names;
    if (names.isEmpty()) {
        names.insert(QStringLiteral("Available"), QCoreApplication::translate("QObject", "Available"));
        names.insert(QStringLiteral("DND"), QCoreApplication::translate("QObject", "DND"));
    }
    // Names outside the table come back untranslated. The table is not refilled, so a translator
    // installed after the first call has no effect here.
    return names.value(profileName, profileName);
}

} // namespace data::resource
