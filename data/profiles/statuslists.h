/*
 * Declares the entries of the status pickers and the list models that hold them. An entry pairs
 * what the user sees with the enum value a profile stores, so a picker can show the one and apply
 * the other without a lookup table.
 */
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>

#include "data/profiles/profile.h"

namespace data::profile {

// One choice of the status colour picker.
class StatusColor
{
    // A gadget offers its properties to QML without being a QObject, so entries can be copied and
    // kept by value in a QList.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(data::profile::Profile::StatusColor colorVal MEMBER colorVal)
public:
    QString name;
    // The colour to paint, independent of the enum value beside it; whoever creates the entry has
    // to make the two match.
    QColor color;
    // Profile::StatusColor is the enum, not the class of the same name around this field.
    Profile::StatusColor colorVal = Profile::Green;
};

// One choice of the status icon picker; icon is a Material Icons glyph name.
class StatusIcon
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(data::profile::Profile::StatusIcon iconVal MEMBER iconVal)
    Q_PROPERTY(QString section MEMBER section)
    Q_PROPERTY(QString name MEMBER name)
public:
    QString icon;
    // An entry left unfilled stands for Available rather than for an undefined value.
    Profile::StatusIcon iconVal = Profile::Available;
    // Shared by all icons of one group, and compared as text when a view groups the rows.
    QString section;
    QString name;
};

class StatusColorList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ColorRole,
        ColorValRole,
    };
    Q_ENUM(Role)

    explicit StatusColorList(QObject *parent = nullptr);
    ~StatusColorList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends without looking for duplicates, so adding the same colour twice shows it twice.
    void addStatusColor(const StatusColor &color);

private:
    QList<StatusColor> m_colors;
};

// Icons of one section are adjacent, so the picker groups them by section.
class StatusIconList : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IconRole = Qt::UserRole + 1,
        // The role a view uses to group its rows.
        IconSectionRole,
        IconValRole,
        IconNameRole,
    };
    Q_ENUM(Role)

    explicit StatusIconList(QObject *parent = nullptr);
    ~StatusIconList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Icons must be added section by section, since the model keeps the order of the calls.
    void addStatusIcon(const StatusIcon &icon);

private:
    QList<StatusIcon> m_icons;
};

} // namespace data::profile

// Has to stand outside the namespace, and lets a QVariant carry a whole entry.
Q_DECLARE_METATYPE(data::profile::StatusColor)
Q_DECLARE_METATYPE(data::profile::StatusIcon)
