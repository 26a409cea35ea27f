#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>

namespace data {
class Label;
class LabelListModel;
} // namespace data

namespace ui {

// One label offered for a phonebook entry: ticked when the entry carries it,
// with the value entered for the entry. Every setter signals, also when the
// value is unchanged.
class AssignLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool assigned READ assigned WRITE setAssigned NOTIFY assignedChanged)
public:
    AssignLabel();
    explicit AssignLabel(const data::Label &label);
    ~AssignLabel() override;

    int id() const { return m_id; }
    void setId(int id);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName);
    int type() const { return m_type; }
    void setType(int type);
    QString value() const { return m_value; }
    void setValue(const QString &value);
    bool assigned() const { return m_assigned; }
    void setAssigned(bool assigned);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    void idChanged();
    void nameChanged();
    void displayNameChanged();
    void typeChanged();
    void valueChanged();
    void assignedChanged();
    void visibleChanged();

private:
    int m_id = 0;
    QString m_name;
    QString m_displayName;
    int m_type = 0;
    QString m_value;
    bool m_assigned = false;
    bool m_visible = false;
};

using AssignLabelPtr = QSharedPointer<AssignLabel>;

class AssignLabelQmlProxy
{
    Q_GADGET
    Q_PROPERTY(ui::AssignLabel *item READ item CONSTANT)
public:
    AssignLabelQmlProxy() = default;
    explicit AssignLabelQmlProxy(const AssignLabelPtr &label) : m_item(label) {}
    AssignLabel *item() const { return m_item.data(); }
    bool operator==(const AssignLabelQmlProxy &other) const { return m_item == other.m_item; }

private:
    AssignLabelPtr m_item;
};

// The account's labels as offered for one phonebook entry while it is
// edited, and the write-back of the ticked ones into the entry's labels.
class AssignLabelListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        LabelRole = 257
    };

    explicit AssignLabelListModel(QObject *parent = nullptr);
    ~AssignLabelListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows out of range and unknown roles give an empty wrapper.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    AssignLabelPtr labelAt(int row) const { return m_labels.value(row); }

    Q_INVOKABLE void clear();
    Q_INVOKABLE void reset(data::LabelListModel *allLabels, data::LabelListModel *assigned, bool isPhonebookManger);
    // False while a ticked label has no value.
    Q_INVOKABLE bool isValid() const;
    Q_INVOKABLE void syncBack(data::LabelListModel *labels) const;

private:
    QList<AssignLabelPtr> m_labels;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::AssignLabelQmlProxy)
