#pragma once

#include <QSharedPointer>
#include <QString>

namespace vx::proto::contact {
class Contact;
}

namespace data {
class Account;
class RosterItem;
} // namespace data

namespace service::factory {

// Turns the server's contact records of one kind into roster items: the
// object the account's roster holds under the record's path is refreshed in
// place, otherwise a new one is made. Factories never put objects into the
// roster and keep no state besides the account.
class AbstractContactFactory
{
public:
    explicit AbstractContactFactory(const QSharedPointer<data::Account> &account);
    virtual ~AbstractContactFactory();

    // Whether the path's kind-id is this factory's kind.
    virtual bool canCreate(const QString &path) const = 0;
    // Whether the record's `item` member (its field number, 0 when unset) is
    // this factory's kind.
    virtual bool canBuild(int itemCase) const = 0;
    // An empty object for the path; the roster is not consulted.
    virtual QSharedPointer<data::RosterItem> create(const QString &path) const = 0;
    // Only for records whose case canBuild accepted; never null.
    virtual QSharedPointer<data::RosterItem> build(const vx::proto::contact::Contact &record) const = 0;

protected:
    // Display name, avatar, name and update time, the fields every kind has;
    // canonicalPath is the record's name as data::resource::canonicalPath
    // gives it, which the caller has made already.
    void updateCommonFields(const QSharedPointer<data::RosterItem> &item, const vx::proto::contact::Contact &record,
                            const QString &canonicalPath) const;
    // The roster object under the record's canonical path when it is of
    // class T; null otherwise (an object of another class is left alone).
    template<typename T> QSharedPointer<T> existing(const QString &canonicalPath) const;

    data::Account *account() const { return m_account.data(); }

    // The record's enums in the model's numbers; 0 is never passed in.
    static int phoneStateTypeOf(int recordValue);
    static int clientStateTypeOf(int recordValue);

private:
    QSharedPointer<data::RosterItem> findInRoster(const QString &canonicalPath) const;

    QSharedPointer<data::Account> m_account;
};

template<typename T> QSharedPointer<T> AbstractContactFactory::existing(const QString &canonicalPath) const
{
    return findInRoster(canonicalPath).template dynamicCast<T>();
}

} // namespace service::factory
