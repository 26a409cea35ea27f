#pragma once

#include <QAbstractListModel>
#include <QHash>

namespace ui {

// The choices of the search view's filter box: row r shows the text stored
// under the filter value r.
class FilterComboModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = 256,
        FilterRole = 257
    };

    explicit FilterComboModel(QObject *parent = nullptr);
    ~FilterComboModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Stores the text under the filter value and reports that row changed.
    void setText(int filter, const QString &text);

private:
    QHash<int, QString> m_texts;
};

} // namespace ui
