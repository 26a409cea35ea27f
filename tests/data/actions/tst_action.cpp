// Call actions on their own: the stored JSON form, the placeholder
// expansion and real programs started with a call's data.
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/actions/appaction.h"
#include "data/actions/urlaction.h"
#include "data/contact.h"

using data::Action;
using data::ActionPtr;
using data::AppAction;
using data::UrlAction;

namespace {

// JSON written with single quotes, which read better in C++ strings.
QByteArray jsonText(const char *text)
{
    // Every single quote is turned into a double quote, so a text passed in here cannot contain an
    // apostrophe of its own.
    return QByteArray(text).replace('\'', '"');
}

// Builds a call that carries just what the actions read in these tests: a participant with a full
// name and a phone number.
data::call::PhonecallPtr callFrom(const QString &name, const QString &number)
{
    auto call = data::call::PhonecallPtr::create();
    auto participant = data::Contact::create(QString());
    participant->setFullName(name);
    participant->setPhoneNumber(number);
    call->setParticipant(participant);
    return call;
}

// One label and one skill, matched by kind as well as by number: ${KXC_LABEL-8} gives "Acme &
// Sons" and ${KXC_SKILL-9} gives "French", while the crossed forms stay unexpanded. The blanks and
// the ampersand make URL encoding visible.
QList<data::LabelPtr> labels()
{
    return {data::Label::create(QStringLiteral("labels/label-8"), QStringLiteral("Customer"),
                                QStringLiteral("Acme & Sons"), 1, true),
            data::Label::create(QStringLiteral("labels/label-9"), QStringLiteral("Skill"), QStringLiteral("French"), 2,
                                true)};
}

} // namespace

// The temporary directory is shared by the tests and holds the helper script, the argument files
// it writes and the marker path. It is removed together with the test object.
class TstAction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A program that writes its arguments, each ended by a NUL byte, to the
    // file named by ACTION_ARGV_FILE.
    QString argvScript()
    {
        const QString path = m_dir.filePath(QStringLiteral("argv.sh"));
        // The script is written once and reused by later rows. If it cannot be written, an empty
        // path is returned, for which an action starts no program, so the calling test fails when
        // it opens the argument file.
        if (!QFile::exists(path)) {
            QFile script(path);
            if (!script.open(QIODevice::WriteOnly))
                return {};
            // Arguments end with NUL because they may contain blanks and line breaks but cannot
            // contain a NUL themselves. The output goes to a .tmp file first and is then renamed,
            // so the file under its final name is complete.
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$ACTION_ARGV_FILE.tmp\"\n"
                         "mv \"$ACTION_ARGV_FILE.tmp\" \"$ACTION_ARGV_FILE\"\n");
            // Closing writes out the buffered text before the script can be started; the execute
            // permission set next is needed because the action runs the file directly as a
            // program.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return path;
    }

    // Builds an enabled application action in which only the program and its parameters vary. It
    // gets no parent, since the shared pointer owns it and a parent would delete it a second time.
    static QSharedPointer<AppAction> appAction(const QString &path, const QString &parameters)
    {
        return QSharedPointer<AppAction>::create(QStringLiteral("Run"), Action::OpenInNew, false, false, false, 0, 2,
                                                 true, false, path, parameters, QDateTime::currentDateTime(), nullptr);
    }

    // Waits until every run of the action has been handled.
    static bool runsHandled(const Action &action)
    {
        // A running program is a QProcess child of its action, so no such child means that all
        // runs are finished. qWaitFor keeps the event loop going, which QProcess needs to report
        // the end. Call it after executeForCall: an action that was not started counts as handled
        // at once.
        return QTest::qWaitFor([&] { return action.findChildren<QProcess *>().isEmpty(); }, 30000);
    }

private slots:
    // Qt Test calls this before the other tests and skips them all if it fails, so they can rely
    // on the directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsStoredForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("flags"); // internal external team enabled favorite
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("icon");
        // For an application this is the program and its parameters joined by a blank, for a URL
        // action the address, so one column serves both kinds.
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("timestamp");

        // The action object also holds a url here, which must be ignored for type 0. The flags
        // read 10111: external is the only one stored as 0.
        QTest::newRow("app action") << jsonText(
                "{'type':0,'name':'CRM','icon':6,'internal':1,'external':0,"
                "'team':1,'callStateModeIdx':2,'callDirectionIdx':1,'enabled':1,'favorite':1,'timestamp':1700000000123,'action':{'appPath':'/usr/bin/crm','appParameters':'--n=${name}','url':'http://ignored'}}")
                                    << "app"
                                    << "10111"
                                    << "CRM" << 6 << "/usr/bin/crm --n=${name}" << qint64(1700000000123);
        // Only a JSON number equal to 1 switches a flag on: true, the text '1' and the number 2
        // all count as off, while 1.0 counts as on. That leaves enabled alone, hence 00010.
        QTest::newRow("url action, flags only as the number 1")
                << jsonText("{'type':1,'name':'Web','internal':true,'external':'1','team':2,'enabled':1.0,"
                            "'favorite':0,'action':{'url':'http://host/?q=${number}','appPath':'x'}}")
                << "url"
                << "00010"
                << "Web" << 0 << "http://host/?q=${number}" << qint64(0);
        // Missing keys fall back to defaults: URL action, all flags off, empty name, icon 0 and a
        // timestamp of 0.
        QTest::newRow("no type is a url action") << jsonText("{'action':{'url':'https://a.example'}}") << "url"
                                                 << "00000"
                                                 << "" << 0 << "https://a.example" << qint64(0);
        // The icon 2.5 falls back to 0, whereas the timestamp 1000.9 is cut to 1000. The name 7 is
        // no text and reads as empty. The target is a single blank because it joins an empty path
        // and empty parameters.
        QTest::newRow("type 0.0 is an app action, fractions cut")
                << jsonText("{'type':0.0,'icon':2.5,'timestamp':1000.9,'name':7}") << "app"
                << "00000"
                << "" << 0 << " " << qint64(1000);
        // A time no 64-bit millisecond count holds is no time: the epoch.
        QTest::newRow("timestamp 1e20") << jsonText("{'type':1,'timestamp':1e20,'icon':1e20}") << "url"
                                        << "00000"
                                        << "" << 0 << "" << qint64(0);
        // The lower end of the same rule. The mode index 4294967296 is 2^32 and exceeds an int; no
        // column compares it, the row only requires that the rest is still read as expected.
        QTest::newRow("timestamp -1e20") << jsonText("{'type':1,'timestamp':-1e20,'callStateModeIdx':4294967296}")
                                         << "url"
                                         << "00000"
                                         << "" << 0 << "" << qint64(0);
        // Reading keeps the address as stored. The scheme is checked by the setter, see
        // settersKeepTheirRules, and again on opening, see storedUrlOfAnotherSchemeOpensNothing.
        QTest::newRow("stored url of another scheme is kept")
                << jsonText("{'type':1,'action':{'url':'file:///etc/passwd'}}") << "url"
                << "00000"
                << "" << 0 << "file:///etc/passwd" << qint64(0);
    }

    void readsStoredForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, kind);
        QFETCH(QString, flags);
        QFETCH(QString, name);
        QFETCH(int, icon);
        QFETCH(QString, target);
        QFETCH(qint64, timestamp);

        const QJsonDocument document = QJsonDocument::fromJson(json);
        // Catches a typing error in a row's JSON, which would otherwise yield an empty object and
        // be read as an action full of defaults.
        QVERIFY(document.isObject());
        const ActionPtr action = Action::fromJson(document.object(), nullptr);
        QVERIFY(action);
        const auto *app = qobject_cast<AppAction *>(action.data());
        const auto *url = qobject_cast<UrlAction *>(action.data());
        // An action that is neither kind gives an empty text and fails here. The later lines
        // depend on this: once the kind matches, url is not null whenever app is null.
        QCOMPARE(app ? QStringLiteral("app") : url ? QStringLiteral("url") : QString(), kind);
        QCOMPARE(action->type(), app ? 0 : 1);
        const auto bit = [](bool on) { return on ? u'1' : u'0'; };
        // The empty QString at the front makes each + append a character. Without it the first two
        // characters would be added as numbers.
        QCOMPARE(QString() + bit(action->internal()) + bit(action->external()) + bit(action->team())
                         + bit(action->enabled()) + bit(action->favorite()),
                 flags);
        QCOMPARE(action->name(), name);
        QCOMPARE(int(action->icon()), icon);
        QCOMPARE(app ? app->appPath() + u' ' + app->appParameters() : url->url(), target);
        // Compared as milliseconds since the epoch, so the time zone of the machine and of the
        // returned QDateTime plays no part.
        QCOMPARE(action->timestamp().toMSecsSinceEpoch(), timestamp);
    }

    void writesStoredForm()
    {
        const QDateTime created = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
        // The mode index 1 and the direction index 2 differ on purpose of the comparison below, so
        // swapping them on writing would show, as would swapping internal and external.
        AppAction app(QStringLiteral("CRM"), Action::Database, true, false, true, 1, 2, true, false,
                      QStringLiteral("/bin/crm"), QStringLiteral("-x"), created, nullptr);
        // QJsonObject keeps its keys in sorted order, which makes the compact text reproducible
        // and fit for a comparison as a whole. Flags are written as the numbers 1 and 0, the form
        // that reading accepts.
        const QByteArray written = QJsonDocument(app.toJson()).toJson(QJsonDocument::Compact);
        QCOMPARE(written, jsonText("{'action':{'appParameters':'-x','appPath':'/bin/crm'},'callDirectionIdx':2,"
                                   "'callStateModeIdx':1,'enabled':1,'external':0,'favorite':0,'icon':10,"
                                   "'internal':1,'name':'CRM','team':1,'timestamp':1700000000123,'type':0}"));

        UrlAction url(QStringLiteral("Web"), Action::Url, false, true, false, 0, 0, false, true,
                      QStringLiteral("https://h/?n=${name}"), created, nullptr);
        const ActionPtr back = Action::fromJson(url.toJson(), nullptr);
        // The action read back is written once more and the two objects are compared, so a key
        // lost or changed on either way is noticed.
        QCOMPARE(back->toJson(), url.toJson());
        QCOMPARE(back->timestamp(), created);
    }

    void settersKeepTheirRules()
    {
        UrlAction url(QStringLiteral("Web"), Action::Url, false, false, false, 0, 2, true, false,
                      QStringLiteral("http://a.example"), QDateTime::currentDateTime(), nullptr);
        QSignalSpy urlChanged(&url, &UrlAction::urlChanged);
        // The scheme is accepted whatever its case, and the address is stored as typed, without
        // being turned into lower case.
        url.setUrl(QStringLiteral("HTTPS://B.example/x"));
        QCOMPARE(url.url(), QStringLiteral("HTTPS://B.example/x"));
        for (const char *refused : {"ftp://c.example", "javascript:alert(1)", "file:///etc/passwd", "c.example"}) {
            // One announcement covers one message, so it is repeated for each refused address; an
            // address refused silently would fail the test.
            QTest::ignoreMessage(QtWarningMsg, "Error: URL must start with 'http://' or 'https://'");
            url.setUrl(QString::fromLatin1(refused));
        }
        QCOMPARE(url.url(), QStringLiteral("HTTPS://B.example/x"));
        // Only the accepted address may signal a change; the four refused ones leave both the
        // value and the count alone.
        QCOMPARE(urlChanged.count(), 1);

        AppAction app(QStringLiteral("App"), Action::OpenInNew, false, false, false, 0, 2, true, false,
                      QStringLiteral("/bin/x"), QString(), QDateTime::currentDateTime(), nullptr);
        QSignalSpy pathChanged(&app, &AppAction::appPathChanged);
        app.setAppPath(QStringLiteral("  /bin/y \t"));
        QCOMPARE(app.appPath(), QStringLiteral("/bin/y"));
        // Surrounding blanks and tabs were trimmed by the call before, so this is the value
        // already stored and must not signal again.
        app.setAppPath(QStringLiteral("/bin/y"));
        QCOMPARE(pathChanged.count(), 1);

        QStringList order;
        for (const auto signal : {&Action::teamChanged, &Action::manualChanged})
            connect(&app, signal, this, [&order, signal] {
                order << (signal == &Action::teamChanged ? QStringLiteral("team") : QStringLiteral("manual"));
            });
        // The action counts as manual while internal, external and team are all off, which is how
        // it was constructed.
        QVERIFY(app.manual());
        app.setTeam(true);
        // The repeated call changes nothing and must emit nothing. The list below then holds each
        // signal once, with the change of the flag reported before the change of manual that
        // follows from it.
        app.setTeam(true);
        QCOMPARE(order, (QStringList{QStringLiteral("team"), QStringLiteral("manual")}));
        QVERIFY(!app.manual());
    }

    void expandsPlaceholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("encode");
        QTest::addColumn<QString>("expected");

        const QString all = QStringLiteral("${name}|${number}|${number_e123}|${number_display}|${journalNotes}");
        // The leading 00 becomes + in the e123 form, and the display form also separates the
        // country and area codes: +49 30 12345678. ${number} itself stays as dialled.
        QTest::newRow("international number")
                << all << "Anna"
                << "00493012345678" << false << "Anna|00493012345678|+493012345678|+49 30 12345678|notes";
        // Only the inserted values are encoded: + turns into %2B and a blank into %20, while the |
        // characters of the template stay.
        QTest::newRow("international number, encoded")
                << all << "Anna"
                << "00493012345678" << true << "Anna|00493012345678|%2B493012345678|%2B49%2030%2012345678|notes";
        QTest::newRow("internal number unchanged") << all << "Bo"
                                                   << "123" << false << "Bo|123|123|123|notes";
        QTest::newRow("reserved characters encoded") << "n=${name}"
                                                     << "Anna Maria & Co"
                                                     << "1" << true << "n=Anna%20Maria%20%26%20Co";
        QTest::newRow("unreserved characters kept") << "${name}"
                                                    << "a-b.c_d~e"
                                                    << "1" << true << "a-b.c_d~e";
        QTest::newRow("utf-8 bytes") << "${name}" << QString::fromUtf8("Jürgen") << "1" << true << "J%C3%BCrgen";
        // The name contains placeholders itself and must appear literally. Replacing one
        // placeholder after the other in the growing result would turn its ${number} into 42.
        QTest::newRow("a value is not searched again") << "${name}/${number}"
                                                       << "x${number}${KXC_LABEL-8}"
                                                       << "42" << false << "x${number}${KXC_LABEL-8}/42";
        QTest::newRow("labels and skills") << "${KXC_LABEL-8},${KXC_SKILL-9},${KXC_SKILL-8},${KXC_LABEL-9}"
                                           << ""
                                           << "" << false << "Acme & Sons,French,${KXC_SKILL-8},${KXC_LABEL-9}";
        QTest::newRow("label values encoded too") << "c=${KXC_LABEL-8}"
                                                  << ""
                                                  << "" << true << "c=Acme%20%26%20Sons";
        // An underscore instead of the dash makes the label name unknown, and ${nam has no closing
        // brace. In ${${name}} only the inner part is replaced, which leaves ${Al}, and that is
        // not looked up again.
        QTest::newRow("unknown and broken placeholders stay") << "${KXC_LABEL_8} ${nam ${${name}} ${"
                                                              << "Al"
                                                              << "" << false << "${KXC_LABEL_8} ${nam ${Al} ${";
    }

    void expandsPlaceholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, encode);
        QFETCH(QString, expected);
        QCOMPARE(Action::expandPlaceholders(text, name, number, labels(), QStringLiteral("notes"), encode), expected);
    }

    void urlActionEncodesIntoItsAddress()
    {
        UrlAction url(QStringLiteral("Web"), Action::Url, false, false, false, 0, 2, true, false,
                      QStringLiteral("http://crm.example/${name}?n=${name}&c=${KXC_LABEL-8}"),
                      QDateTime::currentDateTime(), nullptr);
        // The slash, question mark and hash of the name would each end or split a part of the
        // address. Encoded as %2F, %3F and %23 they keep the path and the query as the template
        // laid them out.
        const QUrl expanded = url.expandedUrl(QStringLiteral("A/B ?#"), QString(), labels(), QString());
        QCOMPARE(expanded.toString(QUrl::FullyEncoded),
                 QStringLiteral("http://crm.example/A%2FB%20%3F%23?n=A%2FB%20%3F%23&c=Acme%20%26%20Sons"));
        // The ampersand inside the label value must not start a third query item, so exactly n and
        // c remain.
        QCOMPARE(QUrlQuery(expanded).queryItems(QUrl::FullyDecoded).size(), 2);
    }

    // A value inside an argument stays as it is; one that starts an
    // argument loses its control characters and leading dashes, so that it
    // cannot become an option of the program.
    void programGetsEachValueAsOneArgument_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("starting"); // the value where it starts an argument
        // MARKER stands for a file path that the test fills in. The rows are names that a shell or
        // a program's option parser would treat specially.
        QTest::newRow("blanks") << "Anna Maria"
                                << "Anna Maria";
        QTest::newRow("quotes") << "O'Neil \"the\" ''' \"\"\""
                                << "O'Neil \"the\" ''' \"\"\"";
        QTest::newRow("semicolon") << "a; touch MARKER"
                                   << "a; touch MARKER";
        QTest::newRow("command substitution") << "$(touch MARKER)"
                                              << "$(touch MARKER)";
        QTest::newRow("backquotes") << "`touch MARKER`"
                                    << "`touch MARKER`";
        // The line break goes only where the value begins an argument. In --n=${name} the same
        // name keeps it, as the comparison with the unchanged caller name shows.
        QTest::newRow("newline") << "line1\ntouch MARKER"
                                 << "line1touch MARKER";
        QTest::newRow("leading dashes") << "--output=MARKER"
                                        << "output=MARKER";
        QTest::newRow("one dash") << "-e"
                                  << "e";
        // Control characters have to go before the dashes are looked at: with the tab and the
        // escape still in front, the value would not begin with a dash and --exec would survive.
        QTest::newRow("dashes behind control characters") << "\t\x1b--exec=MARKER"
                                                          << "exec=MARKER";
        QTest::newRow("dashes inside kept") << "Anna-Maria --x"
                                            << "Anna-Maria --x";
        // An empty value still has to arrive as an argument of its own, so the program gets three
        // arguments here as well.
        QTest::newRow("empty") << ""
                               << "";
    }

    void programGetsEachValueAsOneArgument()
    {
        QFETCH(QString, name);
        QFETCH(QString, starting);
        const QString marker = m_dir.filePath(QStringLiteral("marker"));
        const QString callerName = QString(name).replace(QLatin1String("MARKER"), marker);
        const QString startingName = QString(starting).replace(QLatin1String("MARKER"), marker);
        // Each row has its own file, named after the row, so the output of an earlier row cannot
        // be mistaken for this one's.
        const QString argvFile = m_dir.filePath(QStringLiteral("argv-%1").arg(QTest::currentDataTag()));
        // The started program inherits the environment of the test, so the variable has to be set
        // before the action runs.
        qputenv("ACTION_ARGV_FILE", argvFile.toUtf8());

        // Three positions are covered: the name inside an argument, a quoted number with blanks
        // and the bare name at the start of an argument. Each has to arrive as exactly one
        // argument.
        const auto action = appAction(argvScript(), QStringLiteral("--n=${name} \"${number}\" ${name}"));
        QSignalSpy failed(action.data(), &Action::actionFailed);
        action->executeForCall(callFrom(callerName, QStringLiteral("+49 30 1234")));
        QVERIFY(runsHandled(*action));
        QCOMPARE(failed.count(), 0);

        QFile written(argvFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QStringList arguments = QString::fromUtf8(written.readAll()).split(QChar(0));
        // Each argument ends with a NUL, so splitting leaves one empty piece after the last of
        // them. It is removed here and checked at the same time.
        QCOMPARE(arguments.takeLast(), QString());
        QCOMPARE(arguments,
                 (QStringList{QStringLiteral("--n=") + callerName, QStringLiteral("+49 30 1234"), startingName}));
        // This file would exist if one of the touch commands in the names had been carried out.
        QVERIFY(!QFile::exists(marker));
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<int>("failures");

        QTest::newRow("exit 0") << "/bin/sh"
                                << "-c \"exit 0\"" << 0;
        QTest::newRow("exit 1") << "/bin/sh"
                                << "-c \"exit 1\"" << 1;
        // A program that cannot be started never finishes either, so QProcess reports an error
        // only and one failure is expected.
        QTest::newRow("missing program") << "/nonexistent/program"
                                         << "" << 1;
        // A bare name without a directory has to be found through the search path.
        QTest::newRow("program name on the search path") << "true"
                                                         << "" << 0;
        // The shell kills itself, $$ being its own process id. Two reports are expected: for a
        // crash QProcess emits both errorOccurred and finished.
        QTest::newRow("crash") << "/bin/sh"
                               << "-c \"kill -SEGV $$\"" << 2;
        // cat ends when its input ends, so this row passes only if the program is not left waiting
        // for input; otherwise runsHandled would time out.
        QTest::newRow("reads its standard input") << "/bin/cat"
                                                  << "" << 0;
        QTest::newRow("tilde is not expanded") << "~/no-such-program"
                                               << "" << 1;
    }

    void failuresAreReported()
    {
        QFETCH(QString, program);
        QFETCH(QString, parameters);
        QFETCH(int, failures);
        const auto action = appAction(program, parameters);
        QSignalSpy failed(action.data(), &Action::actionFailed);
        action->executeForCall(callFrom(QStringLiteral("Anna"), QStringLiteral("100")));
        // Failures are counted after the run has been handled, because the exit of a program is
        // reported through the event loop.
        QVERIFY(runsHandled(*action));
        QCOMPARE(failed.count(), failures);
    }

    void emptyTargetsDoNothing()
    {
        const auto app = appAction(QString(), QStringLiteral("x"));
        UrlAction url(QStringLiteral("Web"), Action::Url, false, false, false, 0, 2, true, false, QString(),
                      QDateTime::currentDateTime(), nullptr);
        QSignalSpy appFailed(app.data(), &Action::actionFailed);
        QSignalSpy urlFailed(&url, &Action::actionFailed);
        app->executeForCall(callFrom(QStringLiteral("A"), QStringLiteral("1")));
        url.executeForCall(callFrom(QStringLiteral("A"), QStringLiteral("1")));
        // An empty call pointer must be accepted without a crash.
        app->executeForCall({});
        // Checked without waiting, since a started program would be a child of the action at this
        // point.
        QVERIFY(app->findChildren<QProcess *>().isEmpty());
        QCOMPARE(appFailed.count() + urlFailed.count(), 0);
    }

    void storedUrlOfAnotherSchemeOpensNothing()
    {
        // The constructor takes the address without the setter's check, like an address read from
        // storage, so the refusal has to come when the action is executed.
        UrlAction url(QStringLiteral("Web"), Action::Url, false, false, false, 0, 2, true, false,
                      QStringLiteral("file:///etc/passwd"), QDateTime::currentDateTime(), nullptr);
        QSignalSpy failed(&url, &Action::actionFailed);
        QTest::ignoreMessage(QtWarningMsg, "Error: URL must start with 'http://' or 'https://'");
        // The second warning is matched only by its beginning, which leaves the rest of the text
        // open. Both warnings have to appear, and the attempt counts as one failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to open action url: ")));
        url.executeForCall(callFrom(QStringLiteral("A"), QStringLiteral("1")));
        QCOMPARE(failed.count(), 1);
    }
};

// The QCoreApplication created here provides the event loop that QProcess and qWaitFor depend on,
// without needing a display.
QTEST_GUILESS_MAIN(TstAction)
#include "tst_action.moc"
