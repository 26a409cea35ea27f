#pragma once

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "data/contact.h"

class QSqlRecord;

namespace data {

class Account;
class ExtensionSwitchLogEntry;
using ExtensionSwitchLogEntryPtr = QSharedPointer<ExtensionSwitchLogEntry>;

// One logged change of an extension switch: which switch (target), to which
// state, when, and who switched it (contact).
class ExtensionSwitchLogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy contact READ contact NOTIFY contactChanged)
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
    Q_PROPERTY(QDateTime timestamp READ timestamp NOTIFY timestampChanged)

public:
    explicit ExtensionSwitchLogEntry(QObject *parent = nullptr);
    ~ExtensionSwitchLogEntry() override;

    // A new entry from one row of the switch log, without parent; null for
    // an empty record.
    static ExtensionSwitchLogEntry *fromRecord(const QSqlRecord &record, Account *account);

    QString name() const { return m_name; }
    void setName(const QString &name);
    ContactQmlProxy contact() const { return ContactQmlProxy(m_contact); }
    ContactPtr contactPtr() const { return m_contact; }
    void setContact(const ContactPtr &contact);
    bool state() const { return m_state; }
    void setState(bool state);
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp);
    QString target() const { return m_target; }
    void setTarget(const QString &target);

signals:
    void nameChanged();
    void contactChanged();
    void stateChanged();
    void timestampChanged();
    void targetChanged();

private:
    QString m_name;
    ContactPtr m_contact;
    bool m_state = false;
    QDateTime m_timestamp;
    QString m_target;
};

} // namespace data

Q_DECLARE_METATYPE(data::ExtensionSwitchLogEntryPtr)
