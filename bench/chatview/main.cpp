// The conversation view under Xvfb over 10000 messages, every tenth a
// picture and every fifth with reactions: prints the time from opening the
// conversation to the first frame that shows messages (the chat service
// reads the rows 50 ms after the opening; here the read follows the same
// timer), then flicks back through 2000 messages and prints the frame times
// (from each frame's update request to its swap): the 95th percentile, the
// longest and the share under 16 ms. With VX_BENCH_OPEN_ONLY set it stops
// after the opening.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "data/chat/conversation.h"
#include "data/chat/sqlmessagelistmodel.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "ui/chat/chatcontroller.h"
#include "ui/textconverter.h"
#include "uifixture.h"
#include "viewbench.h"

using benchsupport::waitFor;

namespace {

// The count also sets the time span, one message a minute: 10000 minutes are just under seven
// days.
constexpr int Messages = 10000;
// The list index at which the flicking stops.
constexpr int Flicked = 2000;
const QString Me = QStringLiteral("users/user-1");
const QString Partner = QStringLiteral("users/user-2");
const QString Colleague = QStringLiteral("users/user-3");

// A small JPEG as base64, the form in which a picture message carries its preview. It is made once
// and shared by all 1000 pictures.
QString previewBase64()
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 70);
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Registers the compiled-in resources before any qrc: path into them is used.
    Q_INIT_RESOURCE(vx_resources);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    benchsupport::useClientStyle();
    QTextStream out(stdout);

    QTemporaryDir dir;
    // The directory is declared before the fixture, so it is removed only after the fixture is
    // gone.
    UiFixture fixture(dir.path());
    // Services beyond the fixture's own have to be added before start().
    fixture.add(new ui::TextConverter(), 90);
    fixture.add(new ui::ChatController(), 100);
    fixture.start();
    data::Account *account = fixture.account();
    account->setName(Me);
    account->setFullName(QStringLiteral("Own Account"));
    // The state is set by hand, as the benchmark does not log in to a server.
    account->setConnectionState(data::Account::ConnectionFastForward);

    const auto rosterStore = fixture.get<service::store::RosterStore>();
    rosterStore->insertUser(fixture.registry->account());
    const auto partner = data::RosterUser::create(Partner);
    partner->setFullName(QStringLiteral("Anna Berg"));
    const auto colleague = data::RosterUser::create(Colleague);
    colleague->setFullName(QStringLiteral("Bert Ring"));
    rosterStore->writeRosterItemList({partner, colleague});
    // Loads the two written contacts into the account's roster before the conversation with one of
    // them is opened.
    account->roster()->initialize(rosterStore->loadRosterItems());

    // The conversation: texts of varying length, every tenth a picture,
    // every fifth with reactions.
    const auto store = fixture.get<service::store::ChatMessageStore>();
    const QString preview = previewBase64();
    // Message i is dated i minutes after this, so times rise with i and the last message, 9999,
    // lies one minute before now.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-Messages * 60);
    QList<data::ChatMessagePtr> messages;
    for (int i = 0; i < Messages; ++i) {
        auto message = data::ChatMessagePtr::create();
        message->setEventId(QStringLiteral("events/event-%1").arg(i + 1));
        // A third of the messages are the account's own: 0, 3, 6 and so on.
        const bool mine = i % 3 == 0;
        message->setSender(data::Contact::create(mine ? Me : Partner));
        message->setReceiver(data::Contact::create(mine ? Partner : Me));
        message->setTime(start.addSecs(i * 60));
        // Multiples of 10 are pictures, message 0 included. The JSON is put together as text,
        // which works because neither the name nor base64 holds a character that needs escaping.
        if (i % 10 == 0) {
            message->setType(data::ChatMessage::FileAsset);
            message->setBody(QStringLiteral("{\"displayName\":\"picture-%1.jpg\",\"preview\":\"%2\","
                                            "\"previewFileType\":\"jpg\"}")
                                     .arg(i)
                                     .arg(preview));
        } else {
            message->setType(data::ChatMessage::Message);
            // The phrase appears one to seven times: message 14 has it once, message 13 seven
            // times. The rows thus differ in height, and the list can't work with one fixed size.
            message->setBody(QStringLiteral("Message %1: %2")
                                     .arg(i)
                                     .arg(QStringLiteral("some words of a conversation ").repeated(1 + i % 7)));
        }
        messages.append(message);
    }
    store->writeMessage(messages);
    // 2000 messages get two reactions each, one per contact. The target id is i + 1, as when the
    // messages were written: i = 5 reacts to event-6. Every second target is a picture.
    for (int i = 0; i < Messages; i += 5) {
        const QString target = QStringLiteral("events/event-%1").arg(i + 1);
        store->insertEmojiReaction(target, QStringLiteral("events/reaction-%1-a").arg(i), Partner,
                                   QStringLiteral("\U0001F44D"));
        store->insertEmojiReaction(target, QStringLiteral("events/reaction-%1-b").arg(i), Colleague,
                                   QStringLiteral("\u2764\uFE0F"));
    }

    // The service's read of the open conversation, 50 ms after the request.
    data::Conversation *conversation = account->conversation();
    // Plays the part of the chat service. A request that arrives while the timer runs starts it
    // anew, so a quick series of requests ends in a single read.
    QTimer refresh;
    refresh.setSingleShot(true);
    refresh.setInterval(50);
    QObject::connect(conversation, &data::Conversation::doRefreshMessages, &refresh, qOverload<>(&QTimer::start));
    QElapsedTimer opening;
    double readAtMs = 0;
    double readMs = 0;
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        // Measured from the start of the opening; a later read overwrites both values, so the
        // output shows the last one.
        readAtMs = double(opening.nsecsElapsed()) / 1e6;
        conversation->messageModel()->clear();
        // The partner is taken from the conversation when the timer fires, not when the read was
        // requested.
        conversation->messageModel()->setQuery(store->conversationMessages(Me, conversation->name()));
        readMs = double(opening.nsecsElapsed()) / 1e6 - readAtMs;
    });

    // The declaration order matters at the end of main: the frame timer goes first, then the
    // window, then the engine, and the fixture with the account and its models last.
    QQmlEngine engine;
    benchsupport::prepareEngine(engine, fixture.registry,
                                {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "RosterController", "ChatController"},
                                account);
    QScopedPointer<QObject> root(benchsupport::createViewWindow(
            engine, 700, 900, "qrc:/view/mainContent/chat/ConversationsView.qml", false, out));
    if (!root)
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    benchsupport::FrameTimer frames(window);
    // The window must be on screen and have drawn once, or its own start-up would count towards
    // the opening.
    waitFor([&] { return window->isExposed() && frames.frames > 0; }, 10000);
    QObject *loader = root->property("loader").value<QObject *>();
    // The view is created only once the loader is active, and its item may appear later, hence the
    // wait before the item is used.
    loader->setProperty("active", true);
    waitFor([&] { return loader->property("item").value<QObject *>() != nullptr; }, 10000);
    QObject *view = loader->property("item").value<QObject *>();
    // The list is reached through properties of the QML objects, looked up by name at run time.
    // Renaming one of them in QML breaks this chain without a compile error.
    QObject *chatView = view->property("chatView").value<QObject *>();
    QObject *chatList = chatView->property("chatList").value<QObject *>();
    auto *list = chatList->property("listView").value<QQuickItem *>();
    // A condition that never holds turns the wait into a plain pause, here for work left over from
    // loading the view.
    waitFor([] { return false; }, 500);

    // Opening: from openConversation to the first frame with messages.
    opening.start();
    fixture.get<ui::ChatController>()->openConversation(Partner);
    int shownFrame = -1;
    waitFor(
            [&] {
                // A count above zero only says that the list has rows, not that they were drawn.
                // The frame number is noted and the wait goes on to the next frame: noted at 12,
                // done at 13.
                if (list->property("count").toInt() > 0 && shownFrame < 0)
                    shownFrame = frames.frames;
                return shownFrame >= 0 && frames.frames > shownFrame;
            },
            20000);
    // Includes the 50 ms of the refresh timer.
    const double firstFrameMs = double(opening.nsecsElapsed()) / 1e6;
    out << "conversation view, " << Messages << " messages (every tenth a picture, every fifth with reactions)\n";
    out << "renderer: "
        << (qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software") ? "software" : "default") << "\n";
    out << "openConversation to first frame with messages: " << QString::number(firstFrameMs, 'f', 1)
        << " ms (rows read at " << QString::number(readAtMs, 'f', 1) << " ms, taking "
        << QString::number(readMs, 'f', 1) << " ms)" << Qt::endl;
    // The opening alone, for profiling it.
    if (qEnvironmentVariableIsSet("VX_BENCH_OPEN_ONLY"))
        return 0;
    // Lets the work that follows the opening settle, so that it does not count as flicking.
    waitFor([] { return false; }, 1000);

    // Flicking back through 2000 messages.
    frames.durations.clear();
    // A Flickable cuts a flick down to this maximum, so it has to be at least the 8000 asked for
    // below.
    list->setProperty("maximumFlickVelocity", 8000);
    QElapsedTimer flicking;
    flicking.start();
    // The index of the row 5 pixels below the upper edge of the visible part. indexAt expects
    // content coordinates, hence contentY, and gives -1 where no row lies, which the loop below
    // treats as not there yet.
    auto topIndex = [&] {
        int index = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, list->width() / 2),
                                  Q_ARG(qreal, list->property("contentY").toReal() + 5));
        return index;
    };
    // Relies on the index growing towards older messages. After 300 seconds the loop gives up, and
    // the printed index tells how far it got.
    while (topIndex() < Flicked && flicking.elapsed() < 300000) {
        // A new flick starts only when the last one has come to rest, so the frames cover fast and
        // slowing movement alike.
        if (!list->property("moving").toBool())
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 8000));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QMetaObject::invokeMethod(list, "cancelFlick");
    // The list must stand still before the index is read again for the output. This wait is part
    // of the printed seconds.
    waitFor([&] { return !list->property("moving").toBool(); }, 20000);
    const double seconds = double(flicking.nsecsElapsed()) / 1e9;

    QList<double> sorted = frames.durations;
    std::sort(sorted.begin(), sorted.end());
    // The value at 95 % of the sorted list: with 200 frames, index 190. Without frames the result
    // is 0.
    const double p95 = sorted.isEmpty() ? 0 : sorted.at(qMin(sorted.size() - 1, qsizetype(sorted.size() * 0.95)));
    const double longest = sorted.isEmpty() ? 0 : sorted.last();
    // Both limits are exclusive: a frame of exactly 16 ms is not under 16, one of exactly 50 ms
    // not over 50.
    const qsizetype under16 = std::count_if(sorted.cbegin(), sorted.cend(), [](double d) { return d < 16.0; });
    const qsizetype over50 = std::count_if(sorted.cbegin(), sorted.cend(), [](double d) { return d > 50.0; });

    out << "flicked back through " << topIndex() << " messages in " << QString::number(seconds, 'f', 1) << " s, "
        << sorted.size() << " frames\n";
    out << "frame time 95th percentile: " << QString::number(p95, 'f', 1) << " ms, longest "
        << QString::number(longest, 'f', 1) << " ms\n";
    out << "frames under 16 ms: "
        << QString::number(sorted.isEmpty() ? 0 : 100.0 * double(under16) / double(sorted.size()), 'f', 1)
        << " %, over 50 ms: " << over50 << Qt::endl;
    return 0;
}
