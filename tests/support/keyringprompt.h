#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// The desktop keyring (gnome-keyring on the test's session bus) as a user
// meets it: its collections locked and asked about over the Secret Service's
// D-Bus interface, its prompts answered by typing into the prompter's window
// (xdotool on the test's display).
namespace vxtest::keyring {

inline QString loginCollection()
{
    return QStringLiteral("/org/freedesktop/secrets/collection/login");
}

// Whether the collection is locked; a collection that cannot be asked counts
// as locked.
inline bool collectionLocked(const QString &collection)
{
    QDBusMessage get =
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), collection,
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    return reply.type() != QDBusMessage::ReplyMessage
           || reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

// Locks the collection as a desktop login that did not unlock it leaves it.
inline bool lockCollection(const QString &collection, QString *error)
{
    QDBusMessage lock = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collection)});
    const QDBusMessage locked = QDBusConnection::sessionBus().call(lock);
    if (locked.type() != QDBusMessage::ReplyMessage) {
        *error = locked.errorMessage();
        return false;
    }
    if (!collectionLocked(collection)) {
        *error = QStringLiteral("%1 is still unlocked").arg(collection);
        return false;
    }
    return true;
}

// The X window of the prompt with that title (any prompt when empty: a new
// keyring's prompt has no title), or nothing.
inline QString promptWindow(const QString &title = QString())
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             title.isEmpty() ? QStringLiteral("--class") : QStringLiteral("--name"),
                                             title.isEmpty() ? QStringLiteral("gcr-prompter") : title});
    search.waitForFinished(5000);
    return QString::fromUtf8(search.readAllStandardOutput()).trimmed();
}

// Types into the focused prompt as a user would, then presses Return; each
// entry of `fields` is typed into the next field (Tab between them).
inline bool answerPrompt(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0 && QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")}) != 0)
            return false;
        if (QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), fields.at(i)})
            != 0)
            return false;
    }
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}) == 0;
}

// The desktop's prompter on the test's session bus and display, from its
// start until it has taken the keyring's prompter name to the end of the
// scope.
class Prompter
{
public:
    Prompter()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral("/usr/libexec/gcr-prompter"));
    }
    ~Prompter()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    Prompter(const Prompter &) = delete;
    Prompter &operator=(const Prompter &) = delete;

    bool waitRegistered()
    {
        return QTest::qWaitFor(
                [] {
                    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                            QStringLiteral("org.gnome.keyring.SystemPrompter"));
                },
                10000);
    }

private:
    QProcess m_process;
};

} // namespace vxtest::keyring
