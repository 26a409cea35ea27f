#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "data/call/phonecallrecord.h"

namespace vx::cmd::phonecall {
class PhonecallRecordList;
}

namespace data {

// The hops the server reports for one call chain. Empty until a view asks
// for it (doFetchChain) and the call service hands the reply to setRecords.
// Owns its records: a view may keep a record only while the chain holds it.
class PhonecallChain : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(data::PhonecallRecord *myPhonecallRecord READ myPhonecallRecord NOTIFY myPhonecallRecordChanged)

public:
    enum Role {
        RecordRole = Qt::UserRole
    };

    explicit PhonecallChain(QObject *parent = nullptr);
    ~PhonecallChain() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString id() const { return m_chainId; }
    PhonecallRecord *myPhonecallRecord() const;

    // A different chain id or own record id empties the list.
    void setChainId(const QString &chainId);
    void setMyRecordId(qint64 id);
    qint64 myRecordId() const { return m_myRecordId; }

    // Replaces the hops; own hops are those whose source user is userName.
    void setRecords(const vx::cmd::phonecall::PhonecallRecordList &records, const QString &userName);
    void clear();

signals:
    void myPhonecallRecordChanged();
    void doFetchChain();

private:
    QList<PhonecallRecord *> m_records;
    QString m_chainId;
    qint64 m_myRecordId = 0;
};

} // namespace data
