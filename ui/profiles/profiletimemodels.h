#pragma once

#include <QAbstractListModel>
#include <QList>

namespace ui {

// The hours or minutes of the time picker: "name" is the two-digit text,
// "val" the number.
class TimeValueModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ValRole,
    };
    Q_ENUM(Role)

    TimeValueModel(int first, int last, QObject *parent);
    ~TimeValueModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<int> m_values;
};

// 1 to 12 in the 12-hour clock, 0 to 23 otherwise; fixed at construction.
class HourModel : public TimeValueModel
{
    Q_OBJECT
public:
    HourModel(bool twelveHourClock, QObject *parent);
};

class MinuteModel : public TimeValueModel
{
    Q_OBJECT
public:
    explicit MinuteModel(QObject *parent);
};

} // namespace ui
