/*
 * Checks the path functions in data::resource by table. A row's first column names the function, a
 * dispatcher turns that name into a call, and the slot compares the result with the row's last
 * column. There are three such pairs of data and test slots: texts goes through callText(),
 * classifiers through callBool(), and numbers picks the function inside the slot itself. Rows
 * share no state, so their order does not matter. A row for a function not yet listed also needs
 * an entry in the matching dispatcher.
 */
#include <QTest>

#include "data/resource.h"

using namespace data;

// Every function of the resource-path set, as one table per result type:
// the function's name, its arguments and the expected result.
class TestResource : public QObject
{
    Q_OBJECT

private:
    // Turns a function name from the table into a call. Only participantPath reads b; for the
    // others it is ignored. An unknown name ends in qFatal(), which does not return, so a mistyped
    // name aborts the whole test program instead of failing one row, and no return statement has
    // to follow.
    static QString callText(const QString &function, const QString &a, const QString &b)
    {
        if (function == "kindIdOf")
            return resource::kindIdOf(a);
        if (function == "idStringOf")
            return resource::idStringOf(a);
        if (function == "canonicalPath")
            return resource::canonicalPath(a);
        if (function == "contactPathOf")
            return resource::contactPathOf(a);
        if (function == "participantPath")
            return resource::participantPath(a, b);
        if (function == "participantsPathOf")
            return resource::participantsPathOf(a);
        if (function == "groupPathOfParticipant")
            return resource::groupPathOfParticipant(a);
        if (function == "groupPathOfMedia")
            return resource::groupPathOfMedia(a);
        if (function == "contactPathOfParticipant")
            return resource::contactPathOfParticipant(a);
        if (function == "groupPathOfDialCode")
            return resource::groupPathOfDialCode(a);
        if (function == "queuePathOf")
            return resource::queuePathOf(a);
        if (function == "queuePathOfOutboundRoute")
            return resource::queuePathOfOutboundRoute(a);
        if (function == "queuePathFromKindId")
            return resource::queuePathFromKindId(a);
        if (function == "phonecallIdOfMediaPath")
            return resource::phonecallIdOfMediaPath(a);
        if (function == "storageFolderOf")
            return resource::storageFolderOf(a);
        if (function == "withoutAssetsSuffix")
            return resource::withoutAssetsSuffix(a);
        if (function == "translatedProfileName")
            return resource::translatedProfileName(a);
        qFatal("unknown function %s", qPrintable(function));
    }

    // Looks the name up in a table of plain function pointers, built on the first call and kept
    // for later rows. An entry must therefore take a const QString & and return bool; a function
    // with another signature would need a wrapper.
    static bool callBool(const QString &function, const QString &a)
    {
        static const QHash<QString, bool (*)(const QString &)> functions = {
                {"isUser", resource::isUser},
                {"isExtensionSwitch", resource::isExtensionSwitch},
                {"isGroup", resource::isGroup},
                {"isRole", resource::isRole},
                {"isQueue", resource::isQueue},
                {"isParticipant", resource::isParticipant},
                {"isDoorbell", resource::isDoorbell},
                {"isPhonebook", resource::isPhonebook},
                {"isAiAgent", resource::isAiAgent},
                {"isGroupDialCode", resource::isGroupDialCode},
                {"isAssetsPath", resource::isAssetsPath},
                {"endsWithAssets", resource::endsWithAssets},
        };
        // QHash::value() gives a default-constructed value for a missing key, here a null pointer,
        // so the check below must come before the call.
        const auto function_ = functions.value(function);
        if (!function_)
            qFatal("unknown function %s", qPrintable(function));
        return function_(a);
    }

private slots:
    // Qt Test runs this first and then runs texts() once per row. The streamed values must follow
    // the order and type of the four columns. One-argument functions still need a value for b,
    // hence the "" in their rows. In the last column, null and "" are different expectations,
    // because texts() tells them apart.
    void texts_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        // Null results are written as a null QString; "" is an empty one.
        const QString null;

        // The kindIdOf rows together pin one shape: a slash, then ASCII letters, a single dash and
        // ASCII digits up to the end. "users/user-7" fits and gives "user-7".
        QTest::newRow("kind-id of a user path") << "kindIdOf"
                                                << "users/user-7"
                                                << ""
                                                << "user-7";
        QTest::newRow("kind-id needs a slash") << "kindIdOf"
                                               << "user-7"
                                               << "" << null;
        // Upper case is accepted and kept here, yet idStringOf and isUser refuse this same path
        // further down. Finding a kind-id therefore does not mean that the other functions
        // recognise its kind.
        QTest::newRow("kind-id keeps upper case") << "kindIdOf"
                                                  << "contacts/User-7"
                                                  << ""
                                                  << "User-7";
        // The last segment counts: of group-3 and user-7, the member is returned.
        QTest::newRow("kind-id of a sub-path") << "kindIdOf"
                                               << "groups/group-3/participants/user-7"
                                               << ""
                                               << "user-7";
        QTest::newRow("kind-id without digits") << "kindIdOf"
                                                << "users/user-x"
                                                << "" << null;
        // The part before the slash may be empty, but the slash itself may not be missing.
        QTest::newRow("kind-id after a leading slash") << "kindIdOf"
                                                       << "/user-7"
                                                       << ""
                                                       << "user-7";
        QTest::newRow("kind-id without letters") << "kindIdOf"
                                                 << "users/-7"
                                                 << "" << null;
        QTest::newRow("kind-id without a dash") << "kindIdOf"
                                                << "users/user7"
                                                << "" << null;
        // The segment has to match as a whole. Neither user-7 nor a shorter piece is cut out of
        // user-7-2.
        QTest::newRow("kind-id with two dashes") << "kindIdOf"
                                                 << "users/user-7-2"
                                                 << "" << null;
        QTest::newRow("kind-id with a trailing slash") << "kindIdOf"
                                                       << "users/user-7/"
                                                       << "" << null;
        // The accented e is a letter in Unicode but lies outside a to z, so the segment does not
        // match.
        QTest::newRow("kind-id: letters are ASCII only")
                << "kindIdOf" << QStringLiteral("users/us\u00e9r-7") << "" << null;
        // U+0663 is a decimal digit in Unicode, and QChar::isDigit() would accept it. This row
        // pins the plain range 0 to 9.
        QTest::newRow("kind-id: digits are ASCII only")
                << "kindIdOf" << QStringLiteral("users/user-\u0663") << "" << null;
        // The pattern's "$" also matches before a final line break, and its
        // "." stops at any line break.
        QTest::newRow("kind-id before a final line break") << "kindIdOf"
                                                           << "users/user-7\n"
                                                           << ""
                                                           << "user-7";
        QTest::newRow("kind-id: a line break before the slash") << "kindIdOf"
                                                                << "a\nb/user-7"
                                                                << "" << null;
        // An 8 follows the line break, so it is not the final one and "$" cannot match after the
        // 7.
        QTest::newRow("kind-id: a line break inside") << "kindIdOf"
                                                      << "users/user-7\n8"
                                                      << "" << null;

        // Only the digits are returned, as text: "group-42" gives "42".
        QTest::newRow("id string") << "idStringOf"
                                   << "groups/group-42"
                                   << ""
                                   << "42";
        QTest::newRow("id string: lower-case kinds only") << "idStringOf"
                                                          << "contacts/User-7"
                                                          << ""
                                                          << "";
        // A failed match is an empty, non-null string here, unlike the null from kindIdOf.
        // Returning kindIdOf's null straight through would fail this row.
        QTest::newRow("id string: no match is empty") << "idStringOf"
                                                      << "nothing"
                                                      << ""
                                                      << "";

        // canonicalPath has no failure value: without a kind-id to work from, the input comes back
        // unchanged.
        QTest::newRow("canonical: no kind-id") << "canonicalPath"
                                               << "user-7"
                                               << ""
                                               << "user-7";
        // The folder is derived from the kind, not taken from the input. Here the kind-id is
        // user-7, its kind is user, and the result is users/user-7. The participant path in the
        // next row leads to the same text, so different paths to one user compare equal once
        // canonical.
        QTest::newRow("canonical: contact of a user") << "canonicalPath"
                                                      << "contacts/user-7"
                                                      << ""
                                                      << "users/user-7";
        QTest::newRow("canonical: participant") << "canonicalPath"
                                                << "groups/group-3/participants/user-7"
                                                << ""
                                                << "users/user-7";
        // The kinds extensionswitch and doorbell depart from the usual folder name of kind plus s:
        // both belong under telephony.
        QTest::newRow("canonical: extension switch") << "canonicalPath"
                                                     << "contacts/extensionswitch-4"
                                                     << ""
                                                     << "telephony/extensionswitch-4";
        QTest::newRow("canonical: doorbell") << "canonicalPath"
                                             << "contacts/doorbell-2"
                                             << ""
                                             << "telephony/doorbell-2";
        // For this kind the expected folder is also what adding an s gives, so the row holds with
        // or without a special case.
        QTest::newRow("canonical: ai agent") << "canonicalPath"
                                             << "contacts/aiagent-5"
                                             << ""
                                             << "aiagents/aiagent-5";
        // The s is appended without regard to English spelling: entry becomes entrys, not entries.
        // The original folder, a, is dropped.
        QTest::newRow("canonical: kind plus s") << "canonicalPath"
                                                << "a/entry-5"
                                                << ""
                                                << "entrys/entry-5";

        QTest::newRow("contact path") << "contactPathOf"
                                      << "users/user-7"
                                      << ""
                                      << "contacts/user-7";
        // Here a missing kind-id gives null, where canonicalPath returns its input. The two cannot
        // be swapped without changing what happens on a bad path.
        QTest::newRow("contact path without kind-id") << "contactPathOf"
                                                      << "user-7"
                                                      << "" << null;

        // The group path is taken whole, while only the kind-id of the member is used: users/ is
        // dropped from users/user-7.
        QTest::newRow("participant path") << "participantPath"
                                          << "groups/group-3"
                                          << "users/user-7"
                                          << "groups/group-3/participants/user-7";
        // The group part is still written when the member has no kind-id, so the result ends in a
        // slash. It is neither null nor empty, so testing for those does not tell whether the
        // member was usable.
        QTest::newRow("participant path: member without kind-id") << "participantPath"
                                                                  << "groups/group-3"
                                                                  << "user-7"
                                                                  << "groups/group-3/participants/";
        // Guards against filling the placeholders one after the other. With a template
        // "%1/participants/%2" and two chained arg() calls, the first would give
        // "groups/%2/participants/%2" and the second would replace both, ending in
        // "groups/user-7/participants/user-7". Both values have to go in together.
        QTest::newRow("participant path: %2 in the group path stays") << "participantPath"
                                                                      << "groups/%2"
                                                                      << "users/user-7"
                                                                      << "groups/%2/participants/user-7";

        QTest::newRow("participants path") << "participantsPathOf"
                                           << "groups/group-3"
                                           << ""
                                           << "groups/group-3/participants";
        // A path with no group id yields an empty, non-null string, whereas the functions that
        // extract a group path yield null.
        QTest::newRow("participants path without id") << "participantsPathOf"
                                                      << "groups"
                                                      << ""
                                                      << "";

        QTest::newRow("group of participant") << "groupPathOfParticipant"
                                              << "groups/group-3/participants/user-7"
                                              << ""
                                              << "groups/group-3";
        // The member segment is required, so the list path that participantsPathOf builds is not
        // itself a participant path.
        QTest::newRow("group of participant: no member") << "groupPathOfParticipant"
                                                         << "groups/group-3/participants"
                                                         << "" << null;
        QTest::newRow("group of media") << "groupPathOfMedia"
                                        << "groups/group-9/media"
                                        << ""
                                        << "groups/group-9";
        // What follows /media is optional and does not affect the result, as this row and the one
        // before it show.
        QTest::newRow("group of media with stream") << "groupPathOfMedia"
                                                    << "groups/group-9/media/user-2"
                                                    << ""
                                                    << "groups/group-9";
        // A bare group path gives null, not itself: the media part has to be present. queuePathOf
        // below differs, as it accepts the plain queue path too.
        QTest::newRow("group of media: other path") << "groupPathOfMedia"
                                                    << "groups/group-9"
                                                    << "" << null;
        // The member is used and the group dropped, the opposite of groupPathOfParticipant on the
        // same input.
        QTest::newRow("contact of participant") << "contactPathOfParticipant"
                                                << "groups/group-3/participants/user-7"
                                                << ""
                                                << "contacts/user-7";
        QTest::newRow("contact of participant: not one") << "contactPathOfParticipant"
                                                         << "users/user-7"
                                                         << "" << null;

        // The digits after the # become the group's number: "*42#15" gives 15 and so
        // groups/group-15.
        QTest::newRow("dial code of group 15") << "groupPathOfDialCode"
                                               << "*42#15"
                                               << ""
                                               << "groups/group-15";
        QTest::newRow("dial code without digits") << "groupPathOfDialCode"
                                                  << "*42#"
                                                  << "" << null;
        // The input is not trimmed and must match to its end, so one trailing blank is enough for
        // null.
        QTest::newRow("dial code with trailing blank") << "groupPathOfDialCode"
                                                       << "*42#15 "
                                                       << "" << null;
        QTest::newRow("dial code without star") << "groupPathOfDialCode"
                                                << "42#15"
                                                << "" << null;

        QTest::newRow("queue of sub-path") << "queuePathOf"
                                           << "queues/queue-12/outboundroute"
                                           << ""
                                           << "queues/queue-12";
        QTest::newRow("queue of itself") << "queuePathOf"
                                         << "queues/queue-12"
                                         << ""
                                         << "queues/queue-12";
        // The queues/ folder is required here; a queue kind-id under another folder does not
        // count. queuePathFromKindId takes the other view and accepts teams/queue-3.
        QTest::newRow("queue of other") << "queuePathOf"
                                        << "teams/queue-12"
                                        << "" << null;
        QTest::newRow("queue of outbound route") << "queuePathOfOutboundRoute"
                                                 << "queues/queue-12/outboundroute"
                                                 << ""
                                                 << "queues/queue-12";
        // Stricter than queuePathOf: the part after the queue must be outboundroute, so /x gives
        // null.
        QTest::newRow("queue of outbound route: other") << "queuePathOfOutboundRoute"
                                                        << "queues/queue-12/x"
                                                        << "" << null;
        // Only the kind-id is read, and the folder is replaced: teams/queue-3 gives queue-3 and
        // then queues/queue-3.
        QTest::newRow("queue from kind-id") << "queuePathFromKindId"
                                            << "teams/queue-3"
                                            << ""
                                            << "queues/queue-3";
        QTest::newRow("queue from kind-id: no slash") << "queuePathFromKindId"
                                                      << "queue-3"
                                                      << "" << null;
        // Nothing follows the last slash, so there is no kind-id to place under queues/ and the
        // result is null, not a bare folder.
        QTest::newRow("queue from kind-id: ends with slash") << "queuePathFromKindId"
                                                             << "queues/"
                                                             << "" << null;
        // A well-formed kind-id is not enough; its kind must be queue.
        QTest::newRow("queue from kind-id: not a queue") << "queuePathFromKindId"
                                                         << "users/user-3"
                                                         << "" << null;

        // The id comes back as text with the phonecall- prefix removed. The /media part is
        // required, so the next row, which lacks it, expects null.
        QTest::newRow("phonecall of media") << "phonecallIdOfMediaPath"
                                            << "phonecalls/phonecall-77/media/user-1"
                                            << ""
                                            << "77";
        QTest::newRow("phonecall of media: other") << "phonecallIdOfMediaPath"
                                                   << "phonecalls/phonecall-77"
                                                   << "" << null;

        // The first segment and the final number are dropped, and what lies between is the folder,
        // even across several levels: vxrs/a/b/42 gives a/b. storageIdOf reads the 42 from this
        // same path in the numbers table.
        QTest::newRow("storage folder") << "storageFolderOf"
                                        << "vxrs/a/b/42"
                                        << ""
                                        << "a/b";
        // With no segment between vxrs and the number there is no folder, and that is reported as
        // null.
        QTest::newRow("storage folder: other") << "storageFolderOf"
                                               << "vxrs/42"
                                               << "" << null;

        // The text is removed from the middle as well as from the end: /assets goes and /x stays.
        QTest::newRow("without assets") << "withoutAssetsSuffix"
                                        << "groups/group-1/assets/x"
                                        << ""
                                        << "groups/group-1/x";
        // Both occurrences are removed, so a/assets/b/assets shrinks to a/b. Stopping after the
        // first or handling only the end would leave one behind.
        QTest::newRow("without assets: every match") << "withoutAssetsSuffix"
                                                     << "a/assets/b/assets"
                                                     << ""
                                                     << "a/b";

        // A name that is not a known profile passes through unchanged, so names chosen by users
        // survive.
        QTest::newRow("profile name: other") << "translatedProfileName"
                                             << "Lunch"
                                             << ""
                                             << "Lunch";
        QTest::newRow("profile name: case-sensitive") << "translatedProfileName"
                                                      << "available"
                                                      << ""
                                                      << "available";
        // The test installs no translator, and Qt's translation lookup then falls back to the
        // source text. That is why the expected value equals the input in this row and the next;
        // loading a translation in the test would change them.
        QTest::newRow("profile name: Available") << "translatedProfileName"
                                                 << "Available"
                                                 << ""
                                                 << "Available";
        QTest::newRow("profile name: DND") << "translatedProfileName"
                                           << "DND"
                                           << ""
                                           << "DND";
    }

    void texts()
    {
        QFETCH(QString, function);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        const QString result = callText(function, a, b);
        QCOMPARE(result, expected);
        // QString treats a null and an empty string as equal, so the comparison above would accept
        // "" where null is expected. This second check is what separates the two kinds of failure
        // result.
        QCOMPARE(result.isNull(), expected.isNull());
    }

    // Supplies the yes-or-no rows. The positive rows show one accepted path per function, and the
    // negative ones mark where a function stops accepting.
    void classifiers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");

        QTest::newRow("user") << "isUser"
                              << "users/user-7" << true;
        QTest::newRow("user needs a slash") << "isUser"
                                            << "user-7" << false;
        // Kinds are compared in lower case only, although kindIdOf finds a kind-id in this very
        // path.
        QTest::newRow("user is case-sensitive") << "isUser"
                                                << "contacts/User-7" << false;
        // The kind of the last segment decides, so a participant path counts as a user. The group
        // row on the same path expects false for the same reason: group-3 is not last.
        QTest::newRow("user in a participant path") << "isUser"
                                                    << "groups/group-3/participants/user-7" << true;
        QTest::newRow("extension switch") << "isExtensionSwitch"
                                          << "telephony/extensionswitch-4" << true;
        QTest::newRow("group") << "isGroup"
                               << "groups/group-3" << true;
        QTest::newRow("group participant path is no group") << "isGroup"
                                                            << "groups/group-3/participants/user-7" << false;
        QTest::newRow("role") << "isRole"
                              << "roles/role-1" << true;
        QTest::newRow("queue") << "isQueue"
                               << "queues/queue-2" << true;
        // The folder is x, which shows that the kind-id alone is enough for this classifier.
        QTest::newRow("participant") << "isParticipant"
                                     << "x/participant-2" << true;
        QTest::newRow("doorbell") << "isDoorbell"
                                  << "telephony/doorbell-2" << true;
        QTest::newRow("phonebook") << "isPhonebook"
                                   << "phonebooks/phonebook-1" << true;
        QTest::newRow("ai agent") << "isAiAgent"
                                  << "aiagents/aiagent-5" << true;
        // An AI agent must not be taken for a user, so code that handles both has to ask isAiAgent
        // as well.
        QTest::newRow("ai agent is no user") << "isUser"
                                             << "aiagents/aiagent-5" << false;
        QTest::newRow("dial code") << "isGroupDialCode"
                                   << "*42#7" << true;
        // The digits after the # are required, in step with groupPathOfDialCode, which gives null
        // for this same input.
        QTest::newRow("dial code without number") << "isGroupDialCode"
                                                  << "*42#" << false;
        QTest::newRow("assets path") << "isAssetsPath"
                                     << "groups/group-1/assets" << true;
        // The word alone does not count; it has to come after a slash, as a segment of a longer
        // path.
        QTest::newRow("assets path needs a slash") << "isAssetsPath"
                                                   << "assets" << false;
        QTest::newRow("ends with assets") << "endsWithAssets"
                                          << "groups/group-1/assets" << true;
        // Only the end of the path matters to endsWithAssets. withoutAssetsSuffix, by contrast,
        // does act on /assets in this position.
        QTest::newRow("assets inside") << "endsWithAssets"
                                       << "groups/group-1/assets/x" << false;
    }

    void classifiers()
    {
        QFETCH(QString, function);
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(callBool(function, path), expected);
    }

    // The expected column is qint64 for all three functions, so that narrower and 64-bit results
    // fit one table. Each literal is wrapped in qint64() because Qt Test requires the streamed
    // type to match the column's type, and a plain 0 would be an int.
    void numbers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("numeric id of an event") << "numericIdOf"
                                                << "events/event-123" << qint64(123);
        // A dash at the very start does not introduce an id: the result is 0, neither 5 nor -5.
        QTest::newRow("numeric id: dash first") << "numericIdOf"
                                                << "-5" << qint64(0);
        // Failure is reported as 0, so a caller cannot tell it from a path whose id really is 0.
        QTest::newRow("numeric id: not a number") << "numericIdOf"
                                                  << "users/user-x" << qint64(0);
        QTest::newRow("numeric id: no dash") << "numericIdOf"
                                             << "users" << qint64(0);
        // 99999999999 is above 2147483647, the largest 32-bit signed value, so this row fails if
        // the id passes through an int on the way.
        QTest::newRow("numeric id: 64 bits") << "numericIdOf"
                                             << "events/event-99999999999" << qint64(99999999999);
        QTest::newRow("int id") << "intIdOf"
                                << "users/user-7" << qint64(7);
        // Same path as in the row before, but a value that does not fit gives 0 instead of a
        // truncated number.
        QTest::newRow("int id beyond 32 bits") << "intIdOf"
                                               << "events/event-99999999999" << qint64(0);
        QTest::newRow("storage id") << "storageIdOf"
                                    << "vxrs/a/b/42" << qint64(42);
        // The path has a valid shape and only its number is too large; storageIdOf then gives 0,
        // as intIdOf does.
        QTest::newRow("storage id beyond 32 bits") << "storageIdOf"
                                                   << "vxrs/a/99999999999" << qint64(0);
        QTest::newRow("storage id of other path") << "storageIdOf"
                                                  << "users/user-7" << qint64(0);
    }

    void numbers()
    {
        QFETCH(QString, function);
        QFETCH(QString, path);
        QFETCH(qint64, expected);
        // No row expects -1, so a function name that matches none of the branches fails its row at
        // the final comparison. Starting from 0 would let such a row pass wherever 0 is expected.
        qint64 result = -1;
        if (function == "numericIdOf")
            result = resource::numericIdOf(path);
        else if (function == "intIdOf")
            result = resource::intIdOf(path);
        else if (function == "storageIdOf")
            result = resource::storageIdOf(path);
        QCOMPARE(result, expected);
    }
};

QTEST_GUILESS_MAIN(TestResource)
#include "tst_resource.moc"
