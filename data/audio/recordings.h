#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "data/audio/record.h"

namespace vx::cmd::monitor {
class RecordEntry;
}

namespace data::recording {

// The recordings of one journal entry, in the order of the server's answer.
// The list owns its records; every fill replaces the whole content.
class Recordings : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        RecordRole = Qt::UserRole
    };

    Recordings(const QString &recordId, QObject *parent = nullptr);
    ~Recordings() override;

    QString recordId() const { return m_recordId; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void clear();
    void fill(const vx::cmd::monitor::RecordEntry &entry);

signals:
    void recordAdded(data::recording::Record *record);
    void doFetchRecordings();

private:
    QString m_recordId;
    QList<Record *> m_records;
};

} // namespace data::recording
