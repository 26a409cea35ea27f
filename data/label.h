#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include "util/qmlshared.h"

namespace vx::proto::call {
class Label;
}
namespace vx::cmd::router {
class Label;
class LabelList;
} // namespace vx::cmd::router

namespace data {

// A named value that the call flow, an AI agent or a user attached to a call
// or journal entry; a skill when its type is not 1.
//
// Owned only by its shared pointers: no QObject parent, and C++ ownership for
// the QML engine, so that neither a parent nor the JavaScript collector ever
// deletes it behind its pointers.
class Label : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(Source source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY valueChanged)

public:
    enum Source {
        CallFlow = 0,
        Ai = 1,
        User = 2
    };
    Q_ENUM(Source)

    static QSharedPointer<Label> create(const vx::proto::call::Label &label);
    static QSharedPointer<Label> create(const vx::cmd::router::Label &label);
    // From the fields of a stored label.
    static QSharedPointer<Label> create(const QString &name, const QString &displayName, const QString &value, int type,
                                        bool visible);
    // A label set by a user or an AI agent, without id or name.
    static QSharedPointer<Label> create(const QString &displayName, const QString &value, Source source);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    bool visible() const { return m_visible; }
    QString displayName() const { return m_displayName; }
    QString value() const { return m_value; }
    int type() const { return m_type; }
    Source source() const { return m_source; }

    // Always announces the value, also an unchanged one.
    void setValue(const QString &value);
    void setSource(Source source);

    // "${KXC_LABEL-<id>}" for a label of type 1, "${KXC_SKILL-<id>}" otherwise.
    QString placeholder() const;

signals:
    void valueChanged();
    void sourceChanged();

private:
    Label();

    int m_id = 0;
    QString m_name;
    bool m_visible = true;
    QString m_displayName;
    QString m_value;
    int m_type = 0;
    Source m_source = CallFlow;
};

using LabelPtr = QSharedPointer<Label>;

// QML value wrapper of a shared label.
class LabelQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Label *item READ item CONSTANT)
public:
    LabelQmlProxy() = default;
    explicit LabelQmlProxy(const LabelPtr &label) : m_item(label) {}
    Label *item() const { return m_item.data(); }
    LabelPtr itemPtr() const { return m_item; }
    bool operator==(const LabelQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<Label> m_item;
};

// The visible labels of a list whose display name contains the filter text
// (ignoring case), leaving out those whose resource name is assigned.
class LabelListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QStringList assigned READ assigned WRITE setAssigned NOTIFY filterChanged)

public:
    explicit LabelListProxyModel(QObject *parent = nullptr);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QStringList assigned() const { return m_assigned; }
    // Always re-applies, also an unchanged list.
    void setAssigned(const QStringList &assigned);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void reapply();

    QString m_filter;
    QStringList m_assigned;
};

// The labels of one carrier, keyed by display name: adding a label whose
// display name is present replaces it.
class LabelListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(data::LabelListProxyModel *visibleLabels READ visibleLabels CONSTANT)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        LabelPtrRole,
        DisplayNameRole,
        ValueRole
    };

    explicit LabelListModel(QObject *parent = nullptr);
    LabelListModel(const vx::cmd::router::LabelList &labels, QObject *parent);
    // Copies of the other list's labels (source CallFlow), sorted by display
    // name; the parent is the other list's parent.
    explicit LabelListModel(const LabelListModel &other);

    int rowCount(const QModelIndex &parent = {}) const override;
    // Rows out of range and roles other than the four give an empty label
    // wrapper, not an invalid value.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Made on first use: most lists (every call's) are never shown.
    LabelListProxyModel *visibleLabels() const;
    QList<LabelPtr> labels() const { return m_labels; }
    bool isEmpty() const { return m_labels.isEmpty(); }
    void addLabel(const LabelPtr &label);
    void removeLabel(const QString &displayName);
    void clear();
    // Meant for an empty list: appends the legacy labels sorted by display
    // name, then emits refreshed and countChanged (also for none).
    void addLegacyLabels(const vx::cmd::router::LabelList &labels);
    void fillLegacyLabelList(vx::cmd::router::LabelList &labels) const;
    // "name: value" of each visible label, the bare name for an empty value.
    QStringList visibleLabelTexts() const;

    Q_INVOKABLE QStringList toStringList() const;

signals:
    void doRefresh();
    void refreshed();
    void countChanged();

private:
    void sortByDisplayName();

    QList<LabelPtr> m_labels;
    mutable LabelListProxyModel *m_proxy = nullptr;
};

} // namespace data

Q_DECLARE_METATYPE(data::LabelPtr)
