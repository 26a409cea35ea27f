#pragma once

#include <QSortFilterProxyModel>

namespace data {
class ChatMessage;
}

namespace data::ui {

// The shared files of the open conversation (FileAsset entries that are not
// deleted): with a preview image (Image) or without one (File), filtered by
// a text in the file name and sorted newest first.
class MediaProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(MediaType filterMode READ filterMode WRITE setFilterMode NOTIFY mediaTypeChanged)

public:
    enum MediaType {
        Image = 0,
        File = 1,
    };
    Q_ENUM(MediaType)

    explicit MediaProxyModel(QObject *parent = nullptr);
    ~MediaProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    MediaType filterMode() const { return m_filterMode; }
    void setFilterMode(MediaType mode);

    // A new message for the source row, owned by the caller; null when the
    // row makes none.
    ChatMessage *messageAt(const QModelIndex &sourceIndex) const;

signals:
    void filterChanged();
    void mediaTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_filter;
    MediaType m_filterMode = Image;
};

} // namespace data::ui
