// The user's own account actions (password, PIN, redirection, avatar
// upload), the initials avatars and the thin-client takeover, against the
// connection service over a recording transport.
#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QtTest>

#include "api.pb.h"
#include "base.pb.h"
#include "cmd/base/failure.h"
#include "cmd/base/success.h"
#include "cmd/location/locationlist.h"
#include "contact.pb.h"
#include "data/account.h"
#include "data/contact.h"
#include "data/environment.h"
#include "data/phonestate.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "desktop/extrasfixture.h"
#include "service/desktop/thinclientservice.h"
#include "service/initialsavatar.h"
#include "service/ownaccountactions.h"
#include "session.pb.h"
#include "user.pb.h"
#include "util/abstractdispatcher.h"
#include "util/ui/callback.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// One toast as its signal delivered it. The severity is not an argument of the signal: it is added
// by whichever connection in init() received it.
struct ToastRecord
{
    QString severity;
    QString category;
    QString text;
    QString tag;
    int interval = 0;
};

// What a view's callback heard, in order.
struct CallbackRecord
{
    // The callback is a member, so destroying the record destroys the callback as well. The
    // lambdas below hold the record's address, so it has to stay where it was made.
    util::ui::Callback callback;
    // Tests compare the whole list, so a missing, repeated or misplaced event shows up.
    QStringList events;
    QVariantMap successData;
    QString failure;

    CallbackRecord()
    {
        QObject::connect(&callback, &util::ui::Callback::inProgress,
                         [this] { events << QStringLiteral("inProgress"); });
        QObject::connect(&callback, &util::ui::Callback::done, [this] { events << QStringLiteral("done"); });
        QObject::connect(&callback, &util::ui::Callback::success, [this](const QVariantMap &data) {
            events << QStringLiteral("success");
            successData = data;
        });
        QObject::connect(&callback, &util::ui::Callback::failure, [this](const QString &reason) {
            events << QStringLiteral("failure");
            failure = reason;
        });
    }
};

// Encodes into memory through a buffer. The quality steers the number of bytes, which the upload
// test needs on either side of its limit.
QByteArray jpegOf(const QImage &image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// Random pixels compress badly, so the JPEG size grows with the picture: 1600 by 1200 at quality
// 95 exceeds 153600 bytes, while 600 by 300 at 80 stays below. The caller checks both. The picture
// differs in each run.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto *rng = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The format keeps a pixel as 0xffRRGGBB. Setting the top byte leaves 24 random bits for
        // the colour.
        for (int x = 0; x < width; ++x)
            line[x] = rng->generate() | 0xff000000u;
    }
    return image;
}

// Replaces the lookup of the client's name by a field, so a test can pose as any workstation. The
// field is read when clientName() is called, which lets tests set it after initialize().
class StandInThinClientService : public service::ThinClientService
{
public:
    QString name;

protected:
    QString clientName() const override { return name; }
};

// Gives the account one static location with a softphone and a desk phone
// and selects one of them, as the handshake and the locations controller do.
void selectDevice(data::Account *account, bool softphone)
{
    vx::cmd::location::Location location;
    location.setIsstatic(true);
    location.setName(QStringLiteral("Office"));
    // Builds one device entry. The later selection goes by name, and the type text is what sets
    // the softphone apart from the desk phone.
    const auto entry = [](int id, const char *name, const char *type) {
        vx::cmd::location::DeviceEntry e;
        e.phonedevice().setId(id);
        e.phonedevice().setName(QString::fromLatin1(name));
        e.phonedevice().setType(QString::fromLatin1(type));
        return e;
    };
    location.list().append(entry(1, "soft", "Integrated Softphone"));
    location.list().append(entry(2, "desk", "Yealink"));
    vx::cmd::location::LocationList list;
    list.list().append(location);
    // The locations come first, so that the device named in the next step is already known when it
    // is selected.
    account->locations()->setCurrentLocations(list);
    account->devices()->selectDevice(softphone ? QStringLiteral("soft") : QStringLiteral("desk"));
}

// Adds one client session to the batch. The returned event belongs to the batch and must not be
// deleted.
vx::proto::session::ClientChangeEvent *addEvent(vx::proto::session::ClientChangeEvents &events, const char *id,
                                                const char *workstation, bool online, int platform, bool waiting)
{
    auto *event = events.add_events();
    event->set_client_identifier(id);
    event->set_workstation(workstation);
    event->set_is_online(online);
    // The number picks which app info is filled: 1 Windows, 2 Mac, 3 Linux, 8 browser. With any
    // other, such as 0, the event has no app info and the waiting argument is dropped.
    switch (platform) {
    case 1:
        event->mutable_app_info()->mutable_windows_app_info()->set_is_waiting_thin_client(waiting);
        break;
    case 2:
        event->mutable_app_info()->mutable_mac_app_info()->set_is_waiting_thin_client(waiting);
        break;
    case 3:
        // The Linux info is created without a waiting flag, so the argument has no effect here.
        event->mutable_app_info()->mutable_linux_app_info();
        break;
    case 8:
        event->mutable_app_info()->mutable_browser_app_info()->set_is_waiting_thin_client(waiting);
        break;
    default:
        break;
    }
    return event;
}

// A message handler is a plain function and cannot capture anything, so the lines are collected
// outside the test class. Tests clear the list before they record.
QStringList s_logLines;
void captureLog(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // Puts the category in front of the text, which lets a test tell one service's lines from the
    // rest. The message type is dropped.
    s_logLines << QStringLiteral("%1: %2").arg(QString::fromUtf8(context.category), text);
}

} // namespace

class TstOwnAccountActions : public QObject
{
    Q_OBJECT

    std::unique_ptr<vxtest::ExtrasFixture> f;
    // The tests do not delete this object themselves. cleanup() clears the pointer once the
    // fixture is gone.
    service::OwnAccountActions *actions = nullptr;
    QList<ToastRecord> toasts;

    // Filters the recorded requests by payload kind and keeps their order. The result holds
    // copies, so it stays usable when later steps send more requests.
    QList<ClientMessage> requestsOfCase(int msgCase) const
    {
        QList<ClientMessage> result;
        for (const auto &request : std::as_const(f->transport.requests)) {
            if (int(request.msg_case()) == msgCase)
                result << request;
        }
        return result;
    }

    // Delivers the message under the id of the given request, so callers need to fill in only the
    // payload.
    void reply(const ClientMessage &request, ServerMessage msg) { f->transport.deliver(request.id(), std::move(msg)); }

private slots:
    void init()
    {
        f = std::make_unique<vxtest::ExtrasFixture>();
        actions = new service::OwnAccountActions(f->registry.get<service::ConnectionService>(),
                                                 f->registry.get<service::ToastService>(), f->account(), f->connection);
        // The tests act only through signals of the account. Without this call nobody would listen
        // to them and no request would go out.
        actions->connectToAccount();
        toasts.clear();
        // Makes one recorder per severity. The inner lambda keeps its own copy of the text, so it
        // remains valid after init() returns.
        auto record = [this](const QString &severity) {
            return [this, severity](const QLoggingCategory &category, const QString &text, const QString &tag,
                                    int interval) {
                toasts.append({severity, QString::fromUtf8(category.categoryName()), text, tag, interval});
            };
        };
        connect(f->toasts, &service::ToastService::warning, this, record(QStringLiteral("warning")));
        connect(f->toasts, &service::ToastService::success, this, record(QStringLiteral("success")));
    }

    void cleanup()
    {
        // The time-out row lowers this static interval to 5, and the next test must not inherit
        // that.
        util::AbstractDispatcher::setTickInterval(1000);
        f.reset();
        actions = nullptr;
    }

    // Accepted lengths run from 8 to 49, so the rows sit right at both edges: 7 and 50 are
    // refused, 8 and 49 pass. An empty toast column marks an accepted password.
    void passwordLengthLimits_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("tag");
        QTest::newRow("7") << QString(7, u'a') << "The new password needs to be at least 8 characters in length"
                           << "passwordAtLeast8";
        QTest::newRow("empty") << QString() << "The new password needs to be at least 8 characters in length"
                               << "passwordAtLeast8";
        QTest::newRow("8") << QString(8, u'a') << QString() << QString();
        QTest::newRow("49") << QString(49, u'a') << QString() << QString();
        QTest::newRow("50") << QString(50, u'a') << "The new password needs to be less then 50 characters in length"
                            << "passwordLess50";
        // Counted in UTF-16 code units: four emoji are eight.
        QTest::newRow("4 emoji") << QString::fromUtf8(
                "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")
                                 << QString() << QString();
    }

    void passwordLengthLimits()
    {
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QFETCH(QString, tag);
        CallbackRecord view;
        // Emitted as a view would do it. The slot runs during the emit, so the sent request or the
        // toast can be checked on the next lines.
        emit f->account()->doChangePassword(password, &view.callback);
        const auto sent = requestsOfCase(ClientMessage::kChangePasswordRequest);
        if (toast.isEmpty()) {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(QString::fromStdString(sent.first().change_password_request().password()), password);
            QVERIFY(toasts.isEmpty());
            // No answer has been given, so the view has heard of the start and of no outcome.
            QCOMPARE(view.events, QStringList{QStringLiteral("inProgress")});
        } else {
            QVERIFY(sent.isEmpty());
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().severity, QStringLiteral("warning"));
            QCOMPARE(toasts.first().text, toast);
            QCOMPARE(toasts.first().tag, tag);
            QCOMPARE(toasts.first().interval, 5000);
            QCOMPARE(toasts.first().category, QStringLiteral("service.IdentityService"));
            // A password refused for its length never becomes a request. The view hears nothing
            // through its callback, not even a failure, and the toast is the only sign.
            QVERIFY(view.events.isEmpty());
        }
    }

    void passwordOutcomeReachesTheView_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("toastTag");
        QTest::addColumn<QString>("toastText");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("failure");
        // Shared by the rows in which a request went out and failed. done comes before the
        // outcome.
        const QStringList failed{QStringLiteral("inProgress"), QStringLiteral("done"), QStringLiteral("failure")};
        QTest::newRow("accepted") << "accepted"
                                  << ""
                                  << "Password has been changed"
                                  << QStringList{QStringLiteral("inProgress"), QStringLiteral("done"),
                                                 QStringLiteral("success")}
                                  << QString();
        QTest::newRow("refused") << "refused"
                                 << "passwordSecurity"
                                 << "Failed to change the password. It may not comply with the password complexity "
                                    "requirements"
                                 << failed << "too simple";
        // Only an answer from the server brings up a toast. A time-out or a missing connection is
        // told to the view alone, so the toast text is empty in these two rows.
        QTest::newRow("time-out") << "timeout"
                                  << ""
                                  << "" << failed << "Request timeout";
        // Nothing is sent while offline, so inProgress is missing and the events begin with done.
        QTest::newRow("offline") << "offline"
                                 << ""
                                 << "" << QStringList{QStringLiteral("done"), QStringLiteral("failure")}
                                 << "You're offline";
    }

    void passwordOutcomeReachesTheView()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, toastTag);
        QFETCH(QString, toastText);
        QFETCH(QStringList, events);
        QFETCH(QString, failure);
        // Both the shorter tick and the offline state have to be set before the request is made
        // below.
        if (outcome == QLatin1String("timeout"))
            util::AbstractDispatcher::setTickInterval(5);
        if (outcome == QLatin1String("offline"))
            f->account()->setConnectionState(data::Account::ConnectionDisconnected);
        CallbackRecord view;
        emit f->account()->doChangePassword(QStringLiteral("Secret123"), &view.callback);
        const auto sent = requestsOfCase(ClientMessage::kChangePasswordRequest);
        if (outcome == QLatin1String("accepted")) {
            ServerMessage msg;
            msg.mutable_change_password_response();
            // value(0) yields a default message if nothing was sent. The test then fails at the
            // event comparison instead of reading beyond the list.
            reply(sent.value(0), msg);
        } else if (outcome == QLatin1String("refused")) {
            ServerMessage msg;
            msg.mutable_failure()->set_message("too simple");
            reply(sent.value(0), msg);
        }
        // The time-out needs a running event loop, so the list is polled. The other outcomes are
        // usually there at the first look.
        QTRY_COMPARE_WITH_TIMEOUT(view.events, events, 20000);
        QCOMPARE(view.failure, failure);
        if (toastText.isEmpty()) {
            QVERIFY(toasts.isEmpty());
        } else {
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().text, toastText);
            QCOMPARE(toasts.first().tag, toastTag);
            // The success toast is the one without a tag, so the empty tag doubles as the mark for
            // the severity.
            QCOMPARE(toasts.first().severity,
                     toastTag.isEmpty() ? QStringLiteral("success") : QStringLiteral("warning"));
        }
    }

    // The view lives on the heap so that it can be deleted while its request is still open. The
    // late answer must then produce no success toast either: the request ends with its view.
    void passwordRequestGoesWithTheView()
    {
        auto *view = new CallbackRecord();
        emit f->account()->doChangePassword(QStringLiteral("Secret123"), &view->callback);
        const auto sent = requestsOfCase(ClientMessage::kChangePasswordRequest);
        QCOMPARE(sent.size(), 1);
        delete view;
        ServerMessage msg;
        msg.mutable_change_password_response();
        reply(sent.first(), msg); // must not reach the deleted view
        QCOMPARE(toasts.size(), 0);
    }

    // Only the final event is listed, because the offline row starts differently from the two in
    // which a request is sent.
    void pinReachesTheView_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("last");
        QTest::newRow("answered") << "answered"
                                  << "success";
        QTest::newRow("failure") << "failure"
                                 << "failure";
        QTest::newRow("offline") << "offline"
                                 << "failure";
    }

    void pinReachesTheView()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, last);
        if (outcome == QLatin1String("offline"))
            f->account()->setConnectionState(data::Account::ConnectionDisconnected);
        CallbackRecord view;
        emit f->account()->doGetPin(&view.callback);
        const auto sent = requestsOfCase(ClientMessage::kGetPinRequest);
        if (outcome == QLatin1String("answered")) {
            ServerMessage msg;
            msg.mutable_getpinresponse()->set_pin("4711");
            reply(sent.value(0), msg);
        } else if (outcome == QLatin1String("failure")) {
            ServerMessage msg;
            msg.mutable_failure()->set_message("no pin");
            reply(sent.value(0), msg);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!view.events.isEmpty() && view.events.last() == last, 20000);
        // The event before the last has to be done. If there were only one event, the index would
        // be -1, for which value() gives an empty string and the comparison fails cleanly.
        QCOMPARE(view.events.value(view.events.size() - 2), QStringLiteral("done"));
        // Exactly one outcome: never success and failure together, and neither of them twice.
        QCOMPARE(view.events.count(QStringLiteral("success")) + view.events.count(QStringLiteral("failure")), 1);
        if (last == QLatin1String("success"))
            QCOMPARE(view.successData, (QVariantMap{{QStringLiteral("pin"), QStringLiteral("4711")}}));
        else
            QVERIFY(!view.failure.isEmpty());
    }

    // Without a callback there is no one to hand the PIN to, so the request is not even sent.
    void pinWithoutCallbackSendsNothing()
    {
        emit f->account()->doGetPin(nullptr);
        QVERIFY(f->transport.requests.isEmpty());
    }

    void redirection()
    {
        auto phoneState = data::PhoneState::create();
        // The current target is set first, so that the first request below asks for what already
        // holds and the second for a change.
        phoneState->setRedirection(QStringLiteral("+4930123"));
        f->account()->setPhoneState(phoneState);

        CallbackRecord same;
        emit f->account()->doRedirect(QStringLiteral("+4930123"), &same.callback);
        QVERIFY(f->transport.requests.isEmpty());
        // Runs the event loop for a moment, so that an event arriving late would be noticed.
        // Asking for the current target leaves the callback entirely silent.
        QTest::qWait(20);
        QVERIFY(same.events.isEmpty());

        CallbackRecord other;
        emit f->account()->doRedirect(QStringLiteral("+4930999"), &other.callback);
        QCOMPARE(f->transport.requests.size(), 1);
        const ClientMessage sent = f->transport.requests.first();
        QCOMPARE(sent.msg_case(), ClientMessage::kModifyOwn);
        // The new target travels in the request, while the stored one checked below still reads
        // +4930123.
        QCOMPARE(sent.modifyown().target(), std::string("+4930999"));
        QCOMPARE(other.events, QStringList{QStringLiteral("inProgress")});
        // The slot leaves the account's state alone.
        QCOMPARE(phoneState->redirection(), QStringLiteral("+4930123"));

        // This answer is handed in as a finished command instead of a server message. Its id has
        // to be the request's number as text, or it would not be matched to the request.
        auto success = QSharedPointer<vx::cmd::base::Success>::create();
        success->setId(QString::number(sent.id()));
        emit f->transport.commandReceived(success);
        QTRY_COMPARE_WITH_TIMEOUT(
                other.events,
                (QStringList{QStringLiteral("inProgress"), QStringLiteral("done"), QStringLiteral("success")}), 20000);
    }

    // The server's reason has to reach the view word for word, here through a failure command
    // carrying the id of the request.
    void redirectionRefused()
    {
        CallbackRecord view;
        emit f->account()->doRedirect(QStringLiteral("555"), &view.callback);
        QCOMPARE(f->transport.requests.size(), 1);
        auto failure = QSharedPointer<vx::cmd::base::Failure>::create();
        failure->setId(QString::number(f->transport.requests.first().id()));
        failure->setMessage(QStringLiteral("not allowed"));
        emit f->transport.commandReceived(failure);
        QTRY_COMPARE_WITH_TIMEOUT(view.events.value(view.events.size() - 1), QStringLiteral("failure"), 20000);
        QCOMPARE(view.failure, QStringLiteral("not allowed"));
    }

    // --- avatars

    void initialsLetters_data()
    {
        // The first letters of the first two words count, in upper case: "anna maria schmidt"
        // gives AM, not AMS. A single word gives its first two characters, so "anna" becomes AN
        // and "4711" becomes 47.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        QTest::newRow("three words") << "anna maria schmidt"
                                     << "AM";
        QTest::newRow("one word of four") << "anna"
                                          << "AN";
        QTest::newRow("two letters") << "jo"
                                     << "JO";
        QTest::newRow("one letter") << "x"
                                    << "X";
        QTest::newRow("digits only") << "4711"
                                     << "47";
        // The apostrophe does not start a new word and the full stop adds none, so the words are
        // Dr and O'Brien, which gives DO.
        QTest::newRow("title and apostrophe") << "Dr. O'Brien"
                                              << "DO";
        QTest::newRow("brackets and spaces") << "  (Bob)   [Smith]  "
                                             << "BS";
        // The signs inside a word do not split it. Otherwise b would count as the second word and
        // the result would be AB instead of AD.
        QTest::newRow("range + to =") << "a+b=c d"
                                      << "AD";
        // Upper case has to work beyond ASCII: the small o with umlaut becomes its capital form.
        QTest::newRow("umlaut") << QString::fromUtf8("\xc3\xb6zil mesut") << QString::fromUtf8("\xc3\x96M");
    }

    void initialsLetters()
    {
        QFETCH(QString, name);
        QFETCH(QString, letters);
        QCOMPARE(service::initialsavatar::lettersOf(name), letters);
    }

    void hueOfNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("hue");
        // The last three characters are read as a number and taken modulo 360. 359 stays as it is,
        // and 999 less twice 360 leaves 279.
        QTest::newRow("359") << "+49 30 359" << 359;
        QTest::newRow("999") << "999" << 279;
        // Three characters that do not form a number give 0.
        QTest::newRow("letters and a digit") << "ab1" << 0;
        // With two characters only the first is used, so 72 gives 7. A single character or an
        // empty number falls back to 0.
        QTest::newRow("two characters: the first") << "72" << 7;
        QTest::newRow("one character") << "7" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void hueOfNumber()
    {
        QFETCH(QString, number);
        QFETCH(int, hue);
        QCOMPARE(service::initialsavatar::hueOfNumber(number), hue);
    }

    void avatarImage()
    {
        const QByteArray first = service::initialsavatar::generateAvatarImage(QStringLiteral("Anna Schmidt"), 120);
        const QByteArray second = service::initialsavatar::generateAvatarImage(QStringLiteral("Anna Schmidt"), 120);
        // Equal name and hue must give equal bytes. The contact test further down relies on this
        // when it compares a stored avatar with a newly generated one.
        QCOMPARE(first, second);
        // These two bytes open every JPEG file.
        QVERIFY(first.startsWith("\xff\xd8"));
        const QImage image = QImage::fromData(first, "JPEG");
        QCOMPARE(image.size(), QSize(512, 512));
        // A pixel close to the corner lies outside the letters and shows the plain background.
        const QColor corner = image.pixelColor(4, 4);
        // Hue 120 with saturation 128 and lightness 90 is a dark green of about 45, 135, 45. JPEG
        // does not keep colours exactly, so each channel may be off by up to 7.
        const QColor expected = QColor::fromHsl(120, 128, 90);
        QVERIFY2(qAbs(corner.red() - expected.red()) < 8 && qAbs(corner.green() - expected.green()) < 8
                         && qAbs(corner.blue() - expected.blue()) < 8,
                 qPrintable(corner.name()));
        // Letters are drawn in white in the middle.
        bool light = false;
        // Walks along the middle row in steps of two until one bright pixel turns up. The
        // background has a lightness of about 90, so anything above 200 has to belong to a letter.
        for (int x = 150; x < 360 && !light; x += 2)
            light = image.pixelColor(x, 256).lightness() > 200;
        QVERIFY(light);
        // The hue is the same, so the difference can come only from the letters.
        QVERIFY(service::initialsavatar::generateAvatarImage(QStringLiteral("Bob"), 120) != first);
    }

    void hueOutOfRangeIsRandom_data()
    {
        QTest::addColumn<int>("hue");
        // Usable hues are 0 to 359. The two rows are the nearest values outside that range.
        QTest::newRow("360") << 360;
        QTest::newRow("-1") << -1;
    }

    void hueOutOfRangeIsRandom()
    {
        QFETCH(int, hue);
        // Equal pictures collapse in the set, so more than one entry proves that the hue varied.
        // Two pictures might match by chance, which six make very unlikely.
        QSet<QByteArray> pictures;
        for (int i = 0; i < 6; ++i)
            pictures.insert(service::initialsavatar::generateAvatarImage(QStringLiteral("Anna"), hue));
        QVERIFY(pictures.size() > 1);
    }

    void generatedAvatarOfAContact_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("number");
        QTest::newRow("no name") << QString() << "123";
        // The number ends in 120, which is the hue the expected picture is generated with below.
        QTest::newRow("name and number") << "Anna Schmidt"
                                         << "+49 30 120";
    }

    void generatedAvatarOfAContact()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, number);
        auto contact = QSharedPointer<data::Contact>::create(QStringLiteral("contacts/user-3"));
        contact->setFullName(fullName);
        contact->setPhoneNumber(number);
        QSignalSpy changed(contact.data(), &data::Contact::avatarChanged);
        service::initialsavatar::applyGeneratedAvatar(contact);
        // The change is announced even for a contact without a name, whose avatar stays empty.
        QCOMPARE(changed.count(), 1);
        if (fullName.isEmpty()) {
            QVERIFY(contact->avatar().isEmpty());
        } else {
            QCOMPARE(contact->avatar(), service::initialsavatar::generateAvatarImage(fullName, 120));
        }
        // Again, with nothing changed: still exactly one announcement.
        service::initialsavatar::applyGeneratedAvatar(contact);
        // The spy counts from the start of the test, so 2 means one more signal for the second
        // call.
        QCOMPARE(changed.count(), 2);
    }

    void avatarUpload_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("unchanged");
        // 153600 bytes are 150 times 1024. The limit itself still passes, and one byte more leads
        // to a new encoding.
        QTest::newRow("exactly the limit") << 153600 << true;
        QTest::newRow("one byte over") << 153601 << false;
        // A size of 0 is no length but the sign to build a really large photo instead of padding a
        // small one.
        QTest::newRow("large photo") << 0 << false;
    }

    void avatarUpload()
    {
        QFETCH(int, size);
        QFETCH(bool, unchanged);
        f->account()->setName(QStringLiteral("users/user-7"));
        QByteArray upload;
        if (size > 0) {
            // A small picture with trailing bytes, which decoders ignore.
            upload = jpegOf(noise(600, 300), 80);
            // Makes sure there is room left to pad, as the number of bytes added below must not be
            // negative.
            QVERIFY(upload.size() < size);
            // The padding hits the wanted size to the byte, which a JPEG encoder could not be made
            // to do.
            upload.append(QByteArray(size - upload.size(), '\0'));
        } else {
            upload = jpegOf(noise(1600, 1200), 95);
            QVERIFY(upload.size() > 153600);
        }
        emit f->account()->doChangeAvatar(upload);
        const auto sent = requestsOfCase(ClientMessage::kUpdateUserContactRequest);
        QCOMPARE(sent.size(), 1);
        const auto &request = sent.first().updateusercontactrequest();
        // The account is called users/user-7, while its avatar is stored on the contact with the
        // same last part.
        QCOMPARE(request.name(), std::string("contacts/user-7"));
        // Only the avatar may be present in the request. A status text or profile sent along would
        // count as a change to it.
        QVERIFY(request.has_avatar() && !request.has_status_text() && !request.has_profile());
        const QByteArray avatar = QByteArray::fromStdString(request.avatar().value());
        if (unchanged) {
            // The bytes go out untouched although the picture is 600 pixels wide and a converted
            // one has at most 512. Below the limit the number of bytes alone decides, not the
            // dimensions.
            QCOMPARE(avatar, upload);
        } else {
            // A picture over the limit has to meet both bounds after conversion, in bytes and in
            // pixels, and still be readable.
            QVERIFY(avatar.size() <= 153600);
            const QImage image = QImage::fromData(avatar, "JPEG");
            QVERIFY(!image.isNull());
            QVERIFY(qMax(image.width(), image.height()) <= 512);
        }
        QVERIFY(toasts.isEmpty());
    }

    void avatarUploadRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << QByteArray() << "tried to update avatar with empty bytes";
        // The data starts like a GIF but has no picture behind it, so a look at the first bytes
        // would not be enough to refuse it.
        QTest::newRow("not a picture") << QByteArray("GIF89a but not really")
                                       << "Failed to load avatar image from data";
    }

    void avatarUploadRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        s_logLines.clear();
        // The handler is in place only around the emit. It is put back before the checks, so that
        // their own output takes the usual way.
        const auto previous = qInstallMessageHandler(captureLog);
        emit f->account()->doChangeAvatar(bytes);
        qInstallMessageHandler(previous);
        QVERIFY(f->transport.requests.isEmpty());
        // The whole line has to match, including the category in front. A similar warning from
        // elsewhere does not count.
        QVERIFY2(s_logLines.contains(QStringLiteral("service.IdentityService: ") + warning),
                 qPrintable(s_logLines.join(u'\n')));
    }

    void generateMyAvatar()
    {
        f->account()->setName(QStringLiteral("users/user-9"));
        emit f->account()->doGenerateAvatar();
        // Without a full name there are no initials to draw, so the first attempt sends nothing.
        // The single request found below therefore belongs to the second attempt.
        QVERIFY(f->transport.requests.isEmpty());
        f->account()->setFullName(QStringLiteral("Carla Diaz"));
        emit f->account()->doGenerateAvatar();
        const auto sent = requestsOfCase(ClientMessage::kUpdateUserContactRequest);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().updateusercontactrequest().name(), std::string("contacts/user-9"));
        const QImage image =
                QImage::fromData(QByteArray::fromStdString(sent.first().updateusercontactrequest().avatar().value()));
        // The generated picture is sent at its full 512 by 512, the size the generator makes.
        QCOMPARE(image.size(), QSize(512, 512));
    }

    // --- thin-client takeover

    void thinClientTakeover_data()
    {
        QTest::addColumn<bool>("rdp");
        QTest::addColumn<bool>("softphone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // All conditions hold in this row. Each following row breaks one of them: the mode, the
        // device, the client's name or the match with the workstation.
        QTest::newRow("picks the waiting session, case-insensitively") << true << true << "WS-07"
                                                                       << "win-waiting";
        QTest::newRow("outside remote-desktop mode") << false << true << "ws-07"
                                                     << "";
        QTest::newRow("another device selected") << true << false << "ws-07"
                                                 << "";
        QTest::newRow("no client name (Linux)") << true << true << ""
                                                << "";
        QTest::newRow("another workstation") << true << true << "ws-99"
                                             << "";
    }

    void thinClientTakeover()
    {
        QFETCH(bool, rdp);
        QFETCH(bool, softphone);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        auto *takeover = f->add(new StandInThinClientService());
        takeover->initialize();
        // "WS-07" here meets "ws-07" in the events, so the comparison must ignore case.
        takeover->name = name;
        selectDevice(f->account(), softphone);
        f->account()->environment()->setIsRdpMode(rdp);
        s_logLines.clear();
        const auto previous = qInstallMessageHandler(captureLog);

        vx::proto::session::ClientChangeEvents events;
        // The events before win-waiting each fail for one reason: offline, no app info, no waiting
        // flag on Linux, or not waiting. The browser session after it is waiting as well, yet only
        // one request may go out, and it has to name win-waiting.
        addEvent(events, "offline-waiting", "ws-07", false, 1, true);
        addEvent(events, "no-app-info", "ws-07", true, 0, true);
        addEvent(events, "linux", "ws-07", true, 3, true);
        addEvent(events, "win-not-waiting", "ws-07", true, 1, false);
        addEvent(events, "win-waiting", "ws-07", true, 1, true);
        addEvent(events, "browser-waiting", "ws-07", true, 8, true);
        ServerMessage push;
        *push.mutable_clientchangeevents() = events;
        // The batch is no answer to a request, so it is delivered under the id 0.
        f->transport.deliver(0, push);
        qInstallMessageHandler(previous);

        const auto sent = requestsOfCase(ClientMessage::kConnectThinClientRequest);
        if (expected.isEmpty()) {
            QVERIFY(sent.isEmpty());
            // A desk phone ends the search before anything is logged.
            if (rdp && !softphone) {
                // Only lines of this one service count. Others may log during the delivery without
                // disturbing the check.
                const bool silent = std::none_of(s_logLines.cbegin(), s_logLines.cend(), [](const QString &line) {
                    return line.startsWith(QLatin1String("service.ThinClientService: "));
                });
                QVERIFY2(silent, qPrintable(s_logLines.join(u'\n')));
            }
            return;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent.first().connectthinclientrequest().client_identifier()), expected);

        // Each batch is searched anew.
        f->transport.deliver(0, push);
        // The first request is still unanswered, and the same batch leads to a second one all the
        // same. No session is remembered as already asked.
        QCOMPARE(requestsOfCase(ClientMessage::kConnectThinClientRequest).size(), 2);
    }

    void thinClientTakeoverOutcomeIsLogged_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("line");
        // The number goes into the answer and the text is the log line expected for it. 7 has no
        // name, so the log has to show the number itself.
        QTest::newRow("success") << 15 << "ConnectThinClientRequest -> OUTCOME_SUCCESS: thin client takeover initiated";
        QTest::newRow("error") << 1 << "ConnectThinClientRequest -> OUTCOME_ERROR";
        QTest::newRow("unknown") << 7 << "ConnectThinClientRequest -> unknown outcome: 7";
    }

    void thinClientTakeoverOutcomeIsLogged()
    {
        QFETCH(int, outcome);
        QFETCH(QString, line);
        auto *takeover = f->add(new StandInThinClientService());
        takeover->initialize();
        takeover->name = QStringLiteral("ws-07");
        selectDevice(f->account(), true);
        f->account()->environment()->setIsRdpMode(true);
        ServerMessage push;
        // Here the capitals are in the event and the client's name is in small letters, the
        // reverse of the test above. It also covers a waiting Mac session.
        addEvent(*push.mutable_clientchangeevents(), "mac-waiting", "WS-07", true, 2, true);
        f->transport.deliver(0, push);
        const auto sent = requestsOfCase(ClientMessage::kConnectThinClientRequest);
        QCOMPARE(sent.size(), 1);

        // Lines from the search itself are thrown away, so only what the answer causes is left to
        // check.
        s_logLines.clear();
        const auto previous = qInstallMessageHandler(captureLog);
        ServerMessage answer;
        // The cast lets the test put in a number that has no name in the enum, as the row with 7
        // needs.
        answer.mutable_connectthinclientresponse()->set_outcome(
                vx::proto::session::ConnectThinClientResponse::Outcome(outcome));
        reply(sent.first(), answer);
        qInstallMessageHandler(previous);
        QVERIFY2(s_logLines.contains(QStringLiteral("service.ThinClientService: ") + line),
                 qPrintable(s_logLines.join(u'\n')));
    }
};

// The avatar tests draw letters into pictures, and Qt needs a GUI application object for its
// fonts. A main without one would not do here.
QTEST_MAIN(TstOwnAccountActions)
#include "tst_ownaccountactions.moc"
