#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

namespace vx::proto::message {
class ClientMessage;
class ServerMessage;
} // namespace vx::proto::message

Q_DECLARE_LOGGING_CATEGORY(lcProtoCommand)

namespace vx::cmd {

// Texts shared with the services that read commands.
inline const QString EventTypeBusy = QStringLiteral("busy");
inline const QString EventTypeHangup = QStringLiteral("hangup");
inline const QString AttributeAuthRole = QStringLiteral("db_003use_authrole");
inline const QString AttributeExtension = QStringLiteral("db_009ext_extension");
inline const QString AttributeCallWaiting = QStringLiteral("db_011acc_callwaiting");
inline const QString AttributeUserId = QStringLiteral("db_003use_id");
inline const QString AttributePhonebookId = QStringLiteral("db_028pho_id");
inline const QString AttributeDebug = QStringLiteral("db_011acc_debug");
inline const QString AttributeAuthMethod = QStringLiteral("db_003use_auth_method");
inline const QString PhonebookScopeIdentity = QStringLiteral("identity");
inline const QString PhonebookScopeAll = QStringLiteral("all");

// A command of the legacy command set: a value object that knows its
// namespace and name, and the id of the envelope that carried (or will
// carry) it. Derived classes shadow name() and id() when their own record
// has fields of that name; code that means the command's identity calls the
// base versions through a Command reference.
class Command
{
public:
    Command(const QString &commandNamespace, const QString &name);
    Command(const Command &other) = default;
    Command &operator=(const Command &other) = default;
    virtual ~Command();

    const QString &commandNamespace() const { return m_namespace; }
    const QString &name() const { return m_name; }
    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

    // "namespace.name": the key by which listeners are matched.
    QString listenerKey() const;
    // "namespace::name": the form used in log and failure texts.
    QString logForm() const;

    // Writes the command into the envelope's oneof member of its case.
    // Returns false when the command refuses to be written (a value that does
    // not fit its wire field); the envelope is then left as it was and the
    // command must not be sent. Commands that the client never sends log a
    // critical line and leave the envelope unchanged.
    virtual bool toProto(vx::proto::message::ClientMessage *message) const;

    static bool toBool(const QString &text);

private:
    QString m_namespace;
    QString m_name;
    QString m_id;
};

// A command that keeps part of its record as attributes keyed by the
// server's column names.
class ExpandoCommand : public Command
{
public:
    ExpandoCommand(const QString &commandNamespace, const QString &name);

    bool hasAttribute(const QString &key) const { return m_attributes.contains(key); }
    QString attribute(const QString &key) const { return m_attributes.value(key); }
    void setAttribute(const QString &key, const QString &value) { m_attributes.insert(key, value); }

private:
    QHash<QString, QString> m_attributes;
};

// Decimal text to int; 0 for text that is not a whole number or does not
// fit 32 signed bits.
int toInt32(const QString &text);

} // namespace vx::cmd

using CommandPtr = QSharedPointer<vx::cmd::Command>;
Q_DECLARE_METATYPE(CommandPtr)
