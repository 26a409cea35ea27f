#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

#include <deque>
#include <functional>

#include "data/rosterlist.h"

namespace ui {

// The sorted and filtered view of the roster that every roster-based list
// shows; the lists differ only in their flags.
//
// What sorting and filtering read of an item (names, numbers, flags, kind)
// is kept per source row and refreshed when the source reports the row as
// changed, so that re-filtering and re-sorting the whole roster calls no
// model data() and no item getter. The handlers that keep this cache are
// connected before the base class's, so the base class always sees fresh
// keys.
class RosterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(data::roster::RosterList::SortType sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool onlyDynamicTeams READ onlyDynamicTeams NOTIFY onlyDynamicTeamsChanged)

public:
    using Predicate = std::function<bool(const data::RosterItemPtr &)>;

    explicit RosterProxyModel(QObject *parent = nullptr);
    ~RosterProxyModel() override;

    data::roster::RosterList::SortType sortType() const { return m_sortType; }
    void setSortType(data::roster::RosterList::SortType sortType);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    bool onlyDynamicTeams() const { return m_onlyDynamicTeams; }

    bool groupsEnabled() const { return m_groupsEnabled; }
    bool onlyGroupsEnabled() const { return m_onlyGroupsEnabled; }
    bool extensionSwitchesEnabled() const { return m_extensionSwitchesEnabled; }
    bool doorbellsEnabled() const { return m_doorbellsEnabled; }
    bool onlyWabaTeams() const { return m_onlyWabaTeams; }
    bool onlyTransferTargets() const { return m_onlyTransferTargets; }

    void setOnlyWabaTeams(bool onlyWabaTeams);
    void setOnlyTransferTargets(bool onlyTransferTargets);
    // Always re-filters, also when the same predicate is set again.
    void setFilterPredicate(const Predicate &predicate);

    Q_INVOKABLE void setRosterList(data::roster::RosterList *rosterList);
    Q_INVOKABLE QVariant firstItem() const;
    // False hides groups in this list (the dial pad's internal transfer
    // target); true by default.
    Q_INVOKABLE void setGroupsEnabled(bool groupsEnabled);
    Q_INVOKABLE void setOnlyGroupsEnabled(bool onlyGroupsEnabled);
    Q_INVOKABLE void setExtensionSwitchesEnabled(bool extensionSwitchesEnabled);
    Q_INVOKABLE void setDoorbellsEnabled(bool doorbellsEnabled);
    Q_INVOKABLE void setOnlyDynamicTeams(bool onlyDynamicTeams);

public slots:
    void invalidateListFilter();
    void invalidateList();

signals:
    void sortAndFilterParamChanged();
    void sortTypeChanged();
    void filterChanged();
    void filterTypeChanged();
    void onlyDynamicTeamsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    enum class Kind : quint8 {
        Other,
        User,
        Team,
        Group,
        Phonebook,
        Doorbell,
        ExtensionSwitch,
        AiAgent
    };

    struct Keys
    {
        bool fresh = false;
        data::RosterItemPtr item;
        Kind kind = Kind::Other;
        bool favourite = false;
        bool hidden = false;
        bool teamMember = false;
        bool dynamicTeam = false;
        bool waba = false;
        bool hasLastActivity = false;
        qint64 lastActivity = 0;
        QString name;
        QString fullName;
        QString foldedName;
        QString phoneNumber;
        QString foldedStatus;
    };

    const Keys &keysOf(int sourceRow) const;
    void fill(Keys &keys, int sourceRow) const;
    bool matchesWords(const Keys &keys) const;
    bool nameLess(const Keys &left, const Keys &right) const;
    bool variantLess(const QModelIndex &left, const QModelIndex &right) const;

    void staleRows(int first, int last);
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void dropKeys();

    data::roster::RosterList *m_rosterList = nullptr;
    data::roster::RosterList::SortType m_sortType = data::roster::RosterList::SortByLastActivity;
    QString m_filter;
    QStringList m_words;
    QStringList m_foldedWords;
    bool m_shortNumberSearch = false;
    bool m_groupsEnabled = true;
    bool m_onlyGroupsEnabled = false;
    bool m_extensionSwitchesEnabled = true;
    bool m_doorbellsEnabled = true;
    bool m_onlyDynamicTeams = false;
    bool m_onlyWabaTeams = false;
    bool m_onlyTransferTargets = false;
    Predicate m_predicate;
    // Per source row. Rows come at the end, often a slice at a time while a
    // large roster loads: a deque grows there without moving the keys it
    // holds, where one contiguous array would copy them all at every
    // doubling, in a turn of its own.
    mutable std::deque<Keys> m_keys;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace ui
