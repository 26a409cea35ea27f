#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUrl>
#include <QUuid>

#include "util/filetransferinfo.h"

namespace data {

// Files queued for sending in a chat, in the order they were added. The
// conversation keeps exactly one entry selected while the queue is not
// empty; selecting emits no model signal (the conversation announces it).
class FileTransferInfoListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)

public:
    enum Role {
        InfoRole = Qt::UserRole,
    };
    Q_ENUM(Role)

    explicit FileTransferInfoListModel(QObject *parent = nullptr);
    ~FileTransferInfoListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(m_infos.size()); }
    QList<util::FileTransferInfo> infos() const { return m_infos; }
    // The queued files as file URLs, in queue order.
    Q_INVOKABLE QList<QUrl> urls() const;
    // Emits sizeChanged also when the queue was empty.
    void clear();
    void append(const util::FileTransferInfo &info);
    // The first selected entry, or an empty entry with a fresh id.
    util::FileTransferInfo selected() const;
    void selectFirst();
    void selectLast();
    // An unknown id leaves nothing selected.
    void select(const QUuid &id);
    // Remove the entry and select a neighbour in its place.
    void removeSelected();
    void removeById(const QUuid &id);

signals:
    void sizeChanged();

private:
    void selectAt(qsizetype row);
    void removeRow(qsizetype row);

    QList<util::FileTransferInfo> m_infos;
};

} // namespace data
