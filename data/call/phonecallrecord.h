/*
 * Carries the data of one call hop to QML as constant properties. The constructor fills the fields
 * and the getters hand them out; with no setter and no change signal, a binding reads a value once
 * and never has to refresh it.
 */
#pragma once

#include <QDate>
#include <QObject>
#include <QString>

namespace vx::cmd::phonecall {
// Shares its name with the class below but lives in the command namespace. The forward declaration
// is enough because the constructor takes the record by reference.
class PhonecallRecord;
}

namespace data {

// One hop of a call chain as the views show it; built once from the server's
// record and never changed. The side it reads location, device and prefix
// from depends on whether the hop is the user's own.
class PhonecallRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate timestamp READ timestamp CONSTANT)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QString device READ device CONSTANT)
    Q_PROPERTY(QString prefix READ prefix CONSTANT)
    Q_PROPERTY(QString result READ result CONSTANT)
    Q_PROPERTY(qlonglong dstUsrId READ dstUsrId CONSTANT)
    Q_PROPERTY(int holdDuration READ holdDuration CONSTANT)
    Q_PROPERTY(int connectedDuration READ connectedDuration CONSTANT)
    Q_PROPERTY(int ringingDuration READ ringingDuration CONSTANT)

public:
    PhonecallRecord(const vx::cmd::phonecall::PhonecallRecord &record, bool ownHop, QObject *parent);

    int id() const { return m_id; }
    QDate timestamp() const { return m_timestamp; }
    // The property is an int while the field is a qint64, so a value above 2147483647 would not
    // fit. The same holds for the three other durations below.
    int duration() const { return int(m_duration); }
    QString name() const { return m_name; }
    QString number() const { return m_number; }
    QString location() const { return m_location; }
    QString device() const { return m_device; }
    QString prefix() const { return m_prefix; }
    QString result() const { return m_result; }
    qlonglong dstUsrId() const { return m_dstUsrId; }
    int holdDuration() const { return int(m_holdDuration); }
    int connectedDuration() const { return int(m_connectedDuration); }
    int ringingDuration() const { return int(m_ringingDuration); }
    // The two phonebook entry ids, like id(), are plain C++ getters and not properties, so QML
    // cannot read them.
    int srcPhonebookEntryId() const { return m_srcPhonebookEntryId; }
    int dstPhonebookEntryId() const { return m_dstPhonebookEntryId; }

private:
    int m_id = 0;
    // Holds the day alone; the constructor drops the time of day.
    QDate m_timestamp;
    qint64 m_duration = 0;
    QString m_name;
    QString m_number;
    QString m_location;
    QString m_device;
    QString m_prefix;
    QString m_result;
    qlonglong m_dstUsrId = 0;
    qint64 m_holdDuration = 0;
    qint64 m_connectedDuration = 0;
    // Total minus connected duration, worked out in the constructor; hold time does not enter into
    // it.
    qint64 m_ringingDuration = 0;
    int m_srcPhonebookEntryId = 0;
    int m_dstPhonebookEntryId = 0;
};

} // namespace data
