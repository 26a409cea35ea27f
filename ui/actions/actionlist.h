#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUuid>

#include "data/actions/action.h"

namespace ui {

// The user's call actions in list order: the lasting owner of the actions,
// and the one that says which is the favourite, which the second action and
// which actions run at one point of a call.
class ActionList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(int enabledSize READ enabledSize NOTIFY sizeChanged)

public:
    enum Role {
        ActionRole = Qt::UserRole,
        TimestampRole,
        DisplayRole
    };

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<data::ActionPtr> actions() const { return m_actions; }
    // The first action a user adds (not restoring) becomes the favourite.
    void addAction(const data::ActionPtr &action, bool restoring);
    void removeAction(const QUuid &id);
    void clear();
    data::ActionPtr findAction(const QUuid &id) const;

    // The first enabled action flagged favourite, else the first enabled one.
    data::ActionPtr favoriteAction() const;
    // Only with exactly two enabled actions: the one that is not the favourite.
    data::ActionPtr secondAction() const;
    // The actions to run at one point of a call, in list order. A kind of
    // call that is not given never matches.
    QList<data::ActionPtr> matchingActions(bool internal, bool external, bool team, int callStateModeIdx,
                                           bool outbound) const;

    int size() const { return int(m_actions.size()); }
    int enabledSize() const;

signals:
    void sizeChanged();

private:
    QList<data::ActionPtr> m_actions;
};

} // namespace ui
