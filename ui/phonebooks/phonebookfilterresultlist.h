#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>

#include "data/phonebookentry.h"

// Phonebook entries found by a filter search, in the order they arrived,
// with the state of the search that fills them.
class PhonebookFilterResultList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum State {
        PhonebookFiltering = 0,
        PhonebookReady = 1
    };
    Q_ENUM(State)
    enum Role {
        PhonebookEntryRole = 256,
        FirstLetterRole = 257,
        FullNameRole = 258
    };

    explicit PhonebookFilterResultList(QObject *parent = nullptr);
    ~PhonebookFilterResultList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows outside the list and unknown roles give an empty entry wrapper.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    State state() const { return m_state; }
    void setState(State state);

    void clear();
    void append(const QList<data::PhonebookEntryPtr> &entries);
    // Removes the last row whose entry has this name.
    void removeByName(const QString &name);
    QList<data::PhonebookEntryPtr> entries() const { return m_entries; }

signals:
    void stateChanged();

private:
    QList<data::PhonebookEntryPtr> m_entries;
    State m_state = PhonebookReady;
};

// Entries with a mobile number first, each group by full name ignoring case.
class PhonebookFilterResultListProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PhonebookFilterResultListProxy(QObject *parent = nullptr);
    ~PhonebookFilterResultListProxy() override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
