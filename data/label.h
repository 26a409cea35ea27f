#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data {

// A named value that the call flow, an AI agent or a user attached to a call
// or journal entry; a skill when its type is 2.
class Label : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(Source source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY valueChanged)

public:
    enum Source { CallFlow = 0, Ai = 1, User = 2 };
    Q_ENUM(Source)

    // From the fields of a stored label.
    static QSharedPointer<Label> create(const QString &name, const QString &displayName, const QString &value,
                                        int type, bool visible);
    // A label set by a user or an AI agent, without id or name.
    static QSharedPointer<Label> create(const QString &displayName, const QString &value, Source source);

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }
    bool visible() const { return m_visible; }
    QString displayName() const { return m_displayName; }
    QString value() const { return m_value; }
    int type() const { return m_type; }
    Source source() const { return m_source; }

    void setValue(const QString &value);
    void setSource(Source source);

signals:
    void valueChanged();
    void sourceChanged();

private:
    Label();

    qint64 m_id = 0;
    QString m_name;
    bool m_visible = true;
    QString m_displayName;
    QString m_value;
    int m_type = 0;
    Source m_source = CallFlow;
};

using LabelPtr = QSharedPointer<Label>;

// The labels of one carrier, keyed by display name: adding a label whose
// display name is present replaces it.
class LabelListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { LabelPtrRole = Qt::UserRole + 2, DisplayNameRole, ValueRole };

    explicit LabelListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<LabelPtr> labels() const { return m_labels; }
    void addLabel(const LabelPtr &label);
    void removeLabel(const QString &displayName);
    void clear();

signals:
    void countChanged();

private:
    QList<LabelPtr> m_labels;
};

} // namespace data

Q_DECLARE_METATYPE(data::LabelPtr)
