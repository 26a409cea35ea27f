#pragma once

#include <QAbstractListModel>
#include <QChar>
#include <QList>
#include <QMultiMap>

#include "data/phonebookentry.h"

namespace data {

// The page of a phonebook listing that a windowed model holds.
struct PhonebookWindow
{
    int total = 0;
    int limit = 0;
    int offset = 0;
    int scrollPosition = 0;
};

// The entries of one phonebook for the views: the held entries, the loading
// state and, for a complete list, an index from phone numbers to entries.
// The model holds no network logic; it asks for entries with its request
// signals.
class AbstractPhonebookListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(PhonebookState state READ state NOTIFY stateChanged)
    Q_PROPERTY(int scrollPosition READ scrollPosition WRITE setScrollPosition NOTIFY scrollPositionChanged)

public:
    enum PhonebookState {
        FetchingPhonebook = 0,
        PhonebookIsReady = 1
    };
    Q_ENUM(PhonebookState)

    enum Role {
        ItemRole = 256,
        FirstLetterRole = 257
    };

    explicit AbstractPhonebookListModel(QObject *parent = nullptr);
    ~AbstractPhonebookListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows out of range, null entries and unknown roles, Qt's own included,
    // answer with an empty entry wrapper, never an invalid value.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual int scrollPosition() const = 0;
    virtual void setScrollPosition(int position) = 0;
    // Replaces the held entries with a complete list and indexes their
    // numbers.
    virtual void setEntries(const QList<PhonebookEntryPtr> &entries);
    virtual void clear();

    PhonebookState state() const { return m_state; }
    void setState(PhonebookState state);
    QList<PhonebookEntryPtr> entries() const { return m_entries; }
    QMultiMap<QString, PhonebookEntryPtr> numberIndex() const { return m_numberIndex; }

    // The section letter of a full name: its first character upper-cased,
    // a blank for an empty name.
    static QString firstLetterOf(const QString &fullName);

signals:
    void stateChanged();
    void selectedEntryChanged(data::PhonebookEntryPtr entry);
    void scrollPositionChanged();
    void doFetchFromPosition(int position);
    void doFetchFromLetter(QChar letter);
    void entriesChanged();

protected:
    QVariant entryData(const PhonebookEntryPtr &entry, int role) const;
    static QVariant emptyEntry();

    QList<PhonebookEntryPtr> m_entries;
    QMultiMap<QString, PhonebookEntryPtr> m_numberIndex;

private:
    PhonebookState m_state = FetchingPhonebook;
};

// A server phonebook seen through one page: the row count is the size of the
// whole listing, the model holds the rows of one window of it and asks for
// the page of any other row that a view reads.
class VesmorPhonebookListModel : public AbstractPhonebookListModel
{
    Q_OBJECT

public:
    explicit VesmorPhonebookListModel(QObject *parent = nullptr);
    ~VesmorPhonebookListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int scrollPosition() const override { return m_window.scrollPosition; }
    void setScrollPosition(int position) override;
    // Takes over a received page; rows come and go at the top.
    void setWindow(const QList<PhonebookEntryPtr> &entries, const PhonebookWindow &window);
    // Announces the removal of every row of the listing and empties the
    // window before that removal ends.
    void clear() override;

    PhonebookWindow window() const { return m_window; }
    bool followScroll() const { return m_followScroll; }

signals:
    void indexOutOfCachedRange(int index);

private:
    void applyWindow(const PhonebookWindow &window);
    int lastHeldRow() const;

    PhonebookWindow m_window;
    bool m_followScroll = true;
};

} // namespace data
