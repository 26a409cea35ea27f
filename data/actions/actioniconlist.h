#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "data/actions/action.h"

namespace data::action {

struct ActionIconEntry
{
    QString icon; // glyph name in the icon font
    Action::ActionIcon iconVal; // the value the row stands for
    QString iconName; // translated display name
};

// The icons an action can show, for the editor's icon picker; filled once by
// the actions controller and never changed.
class ActionIconList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IconRole = Qt::UserRole + 1,
        IconValRole,
        IconNameRole
    };

    explicit ActionIconList(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    // Only the three roles; every other role, the display role included,
    // gives an invalid value.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const ActionIconEntry &entry);

private:
    QList<ActionIconEntry> m_entries;
};

} // namespace data::action
