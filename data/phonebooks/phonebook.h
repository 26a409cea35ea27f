#pragma once

#include <QAbstractListModel>
#include <QObject>

#include "data/phonebookentry.h"

namespace data {

class Account;
class AbstractPhonebookListModel;
class VesmorPhonebookListModel;

// One phonebook the user sees: its entries' list model, the selected entry
// and the making of new entries. The phonebook services fill it.
class AbstractPhonebook : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/phonebooks/phonebooklistmodel.h")
    Q_PROPERTY(data::AbstractPhonebookListModel *entries READ entries CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool editable READ editable CONSTANT)

public:
    explicit AbstractPhonebook(Account *account);
    ~AbstractPhonebook() override;

    virtual QString name() const = 0;
    virtual QString title() const = 0;
    virtual AbstractPhonebookListModel *entries() const = 0;
    virtual bool editable() const = 0;
    Q_INVOKABLE virtual void createPhonebookEntry() = 0;

    Account *account() const { return m_account; }
    PhonebookEntryPtr selectedEntry() const { return m_selectedEntry; }
    // Always signals, also for the entry already selected.
    void setSelectedEntry(const PhonebookEntryPtr &entry);
    // Announces a new entry, then selects it.
    void publishNewEntry(const PhonebookEntryPtr &entry);
    // A new, unsaved entry of this phonebook with the fields of the source.
    void createCopyOf(const PhonebookEntryPtr &source);

signals:
    void selectedEntryChanged();
    void entryCreated(data::PhonebookEntryPtr entry);

private:
    Account *m_account;
    PhonebookEntryPtr m_selectedEntry;
};

// The phonebook of the company, editable by phonebook managers.
class VesmorGlobalPhonebook : public AbstractPhonebook
{
    Q_OBJECT
public:
    explicit VesmorGlobalPhonebook(Account *account);
    ~VesmorGlobalPhonebook() override;

    QString name() const override;
    QString title() const override;
    AbstractPhonebookListModel *entries() const override;
    bool editable() const override;
    void createPhonebookEntry() override;

private:
    VesmorPhonebookListModel *m_entries;
};

// The signed-in user's own phonebook.
class VesmorPrivatePhonebook : public AbstractPhonebook
{
    Q_OBJECT
public:
    explicit VesmorPrivatePhonebook(Account *account);
    ~VesmorPrivatePhonebook() override;

    QString name() const override;
    QString title() const override;
    AbstractPhonebookListModel *entries() const override;
    bool editable() const override { return true; }
    void createPhonebookEntry() override;

private:
    VesmorPhonebookListModel *m_entries;
};

// The account's phonebooks in the order they were added; the phonebooks
// belong to the account.
class PhonebookList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        TitleRole = 256,
        PhonebookRole = 257
    };

    // With the account as parent the list empties its phonebooks' entries
    // when the account is reset.
    explicit PhonebookList(QObject *parent = nullptr);
    ~PhonebookList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addPhonebook(AbstractPhonebook *phonebook);
    void removePhonebook(const QString &name);
    Q_INVOKABLE data::AbstractPhonebook *byName(const QString &name) const;
    Q_INVOKABLE data::AbstractPhonebook *get(int idx) const;

public slots:
    void clear();

signals:
    void phonebookAdded(data::AbstractPhonebook *phonebook);

private:
    QList<AbstractPhonebook *> m_phonebooks;
};

} // namespace data
