#pragma once

#include <QList>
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

class AbstractContactFactory;

// One factory of each kind for an account, asked in a fixed order; the
// first that accepts a path or record does the work. Owns its factories.
class ContactFactoryList
{
public:
    explicit ContactFactoryList(const QSharedPointer<data::Account> &account);
    ~ContactFactoryList();
    ContactFactoryList(const ContactFactoryList &) = delete;
    ContactFactoryList &operator=(const ContactFactoryList &) = delete;

    // The index of the kind of entry the path names (of the factory that
    // makes it), -1 when no factory knows it. Reads the path only: safe on
    // any thread.
    int kindOf(const QString &path) const;
    // An empty object for the path; null when no factory knows its kind.
    QSharedPointer<data::RosterItem> create(const QString &path) const;
    // The refreshed or new object; null for unknown, deleted or unset
    // records.
    QSharedPointer<data::RosterItem> build(const vx::proto::contact::Contact &record) const;

private:
    QList<AbstractContactFactory *> m_factories;
};

} // namespace service::factory
