#pragma once

#include "data/rosteritem.h"
#include "util/qmlshared.h"

namespace util::ui {
class Callback;
}

namespace data {

class PhonebookEntry;
using PhonebookEntryPtr = QSharedPointer<PhonebookEntry>;

// A person or company record of a phonebook, held as a roster item so that
// it can stand wherever contacts stand. Read-only flag and source kind are
// fixed at construction.
class PhonebookEntry : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(bool canCopyToVesmorPb READ canCopyToVesmorPb CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString sourceName READ sourceName CONSTANT)
    Q_PROPERTY(QString firstPhoneNumber READ firstPhoneNumber NOTIFY firstPhoneNumberChanged)

public:
    PhonebookEntry(const QString &name, bool readOnly, const QString &source);
    ~PhonebookEntry() override;

    static PhonebookEntryPtr createShared(const QString &name, bool readOnly = false,
                                          const QString &source = QString());

    bool readOnly() const { return m_readOnly; }
    QString source() const { return m_source; }
    // The translated kind of the source; empty for an unknown source.
    QString sourceName() const;
    // The first of phone, mobile and home number that is not empty.
    QString firstPhoneNumber() const;

public slots:
    // The roster item's columns, then the id from the trailing number of
    // the name.
    void updateFromRecord(const QSqlRecord &record) override;
    // Whether the entry may be copied into a server phonebook; entries of
    // the server phonebooks themselves may not.
    virtual bool canCopyToVesmorPb() const { return true; }

signals:
    // Requests, answered by the phonebook services.
    void doSave(util::ui::Callback *callback);
    void doSave();
    void doDelete(util::ui::Callback *callback);
    void doDelete();
    void doSelect();
    void firstPhoneNumberChanged();

private:
    const bool m_readOnly;
    const QString m_source;
};

// QML value wrapper of a shared phonebook entry.
class PhonebookEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::PhonebookEntry *item READ item CONSTANT)
public:
    PhonebookEntryQmlProxy() = default;
    explicit PhonebookEntryQmlProxy(const PhonebookEntryPtr &entry) : m_item(entry) {}
    PhonebookEntry *item() const { return m_item.data(); }
    PhonebookEntryPtr itemPtr() const { return m_item; }
    bool operator==(const PhonebookEntryQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<PhonebookEntry> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::PhonebookEntryPtr)
Q_DECLARE_METATYPE(data::PhonebookEntryQmlProxy)
