#pragma once

#include <QAbstractListModel>
#include <QList>

#include "data/toast.h"

namespace ui {

// Every live toast, in the order of insertion.
class ToastModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ToastRole = Qt::UserRole,
    };

    explicit ToastModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = ToastRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<data::ui::ToastPtr> toastList() const { return m_toasts; }
    void insertToast(const data::ui::ToastPtr &toast, int row = -1);
    void removeToastAt(int row);

private:
    QList<data::ui::ToastPtr> m_toasts;
};

} // namespace ui
