#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

// python3-dbusmock's notification daemon on the private session bus of the
// test's wrapper script: started, read back and told to emit signals.
class NotificationMock
{
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    ~NotificationMock() { stop(); }

    // An empty capability list keeps the template's own.
    bool start(const QStringList &capabilities = {})
    {
        // A mock still running would satisfy waitForName(true) at once, with its old capabilities.
        // A new process also starts with an empty call log and an unbroken "Notify".
        stop();
        QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                              QStringLiteral("notification_daemon")};
        // For {"body", "actions"} the template gets {"capabilities": "body actions"}: one string,
        // separated by spaces.
        if (!capabilities.isEmpty())
            arguments << QStringLiteral("-p")
                      << QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities.join(QLatin1Char(' ')));
        m_process = new QProcess;
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QStringLiteral("/usr/bin/python3"), arguments);
        // A process that fails to launch shows up here too, as false after 30 seconds.
        return waitForName(true);
    }

    // Does nothing and returns true when no process runs, so that start() and the destructor can
    // call it freely.
    bool stop()
    {
        if (!m_process)
            return true;
        m_process->kill();
        m_process->waitForFinished(30000);
        delete m_process;
        m_process = nullptr;
        // The bus may drop the name a little after the process has ended.
        return waitForName(false);
    }

    // Failure comes back as an error message, which callers detect by its type.
    static QDBusMessage callMock(const QString &method, const QVariantList &arguments = {})
    {
        QDBusMessage call =
                QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    }

    // The arguments of each call of `method` so far, variants unwrapped.
    static QList<QVariantList> calls(const QString &method)
    {
        // Stays empty when the call fails, so an empty result does not prove that the log is
        // empty.
        QList<QVariantList> result;
        const QDBusMessage reply = callMock(QStringLiteral("GetMethodCalls"), {method});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return result;
        // Must be const: on a non-const QDBusArgument, beginStructure() picks the overload that
        // writes.
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            list.beginStructure();
            quint64 time = 0;
            QVariantList arguments;
            list >> time >> arguments;
            list.endStructure();
            for (QVariant &argument : arguments)
                argument = unwrap(argument);
            result.append(arguments);
        }
        list.endArray();
        return result;
    }

    static void clearCalls() { callMock(QStringLiteral("ClearCalls")); }

    static bool emitActionInvoked(uint id, const QString &key)
    {
        const QDBusMessage reply =
                callMock(QStringLiteral("EmitSignal"), {service, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                                        QVariant::fromValue(QVariantList{id, key})});
        // True means that the mock took the request. The signal itself reaches the test later,
        // through the event loop.
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // Makes "Notify" answer with a D-Bus error from now on.
    static bool breakNotify()
    {
        const QDBusMessage reply = callMock(
                QStringLiteral("AddMethod"),
                {service, QStringLiteral("Notify"), QStringLiteral("susssasa{sv}i"), QStringLiteral("u"),
                 QStringLiteral("raise dbus.exceptions.DBusException('refused', name='org.example.Refused')")});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // Peels nested variants recursively and turns D-Bus maps and arrays into plain Qt types, so a
    // hint variant(byte 2) arrives as uchar 2. Arrays are read as string lists, which fits the
    // actions of "Notify".
    static QVariant unwrap(const QVariant &value)
    {
        if (value.canConvert<QDBusVariant>())
            return unwrap(value.value<QDBusVariant>().variant());
        if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            if (argument.currentType() == QDBusArgument::MapType) {
                QVariantMap map;
                argument.beginMap();
                while (!argument.atEnd()) {
                    QString key;
                    QVariant item;
                    argument.beginMapEntry();
                    argument >> key >> item;
                    argument.endMapEntry();
                    map.insert(key, unwrap(item));
                }
                argument.endMap();
                return map;
            }
            if (argument.currentType() == QDBusArgument::ArrayType) {
                QStringList list;
                argument >> list;
                return list;
            }
        }
        return value;
    }

private:
    static bool waitForName(bool present)
    {
        // Asks the bus every 50 ms; qWait() keeps the event loop running in between.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value() == present)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    QProcess *m_process = nullptr;
};
