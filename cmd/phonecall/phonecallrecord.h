#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include "cmd/command.h"

namespace vx::cmd::phonecall {

class PhonecallRecord : public Command
{
public:
    PhonecallRecord() : Command(QStringLiteral("phonecall"), QStringLiteral("PhonecallRecord")) {}

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp) { m_timestamp = timestamp; }
    int parentId() const { return m_parentId; }
    void setParentId(int parentId) { m_parentId = parentId; }
    QString chain() const { return m_chain; }
    void setChain(const QString &chain) { m_chain = chain; }
    QString result() const { return m_result; }
    void setResult(const QString &result) { m_result = result; }
    QString resultDetails() const { return m_resultDetails; }
    void setResultDetails(const QString &resultDetails) { m_resultDetails = resultDetails; }
    QString via() const { return m_via; }
    void setVia(const QString &via) { m_via = via; }
    QString viaDetails() const { return m_viaDetails; }
    void setViaDetails(const QString &viaDetails) { m_viaDetails = viaDetails; }
    QString recordId() const { return m_recordId; }
    void setRecordId(const QString &recordId) { m_recordId = recordId; }
    qint64 duration() const { return m_duration; }
    void setDuration(qint64 duration) { m_duration = duration; }
    qint64 connected() const { return m_connected; }
    void setConnected(qint64 connected) { m_connected = connected; }
    qint64 holdDuration() const { return m_holdDuration; }
    void setHoldDuration(qint64 holdDuration) { m_holdDuration = holdDuration; }
    int holdCount() const { return m_holdCount; }
    void setHoldCount(int holdCount) { m_holdCount = holdCount; }
    bool srcInternal() const { return m_srcInternal; }
    void setSrcInternal(bool srcInternal) { m_srcInternal = srcInternal; }
    qint64 srcUserId() const { return m_srcUserId; }
    void setSrcUserId(qint64 srcUserId) { m_srcUserId = srcUserId; }
    QString srcUserName() const { return m_srcUserName; }
    void setSrcUserName(const QString &srcUserName) { m_srcUserName = srcUserName; }
    QString srcName() const { return m_srcName; }
    void setSrcName(const QString &srcName) { m_srcName = srcName; }
    int srcPhonebookEntryId() const { return m_srcPhonebookEntryId; }
    void setSrcPhonebookEntryId(int srcPhonebookEntryId) { m_srcPhonebookEntryId = srcPhonebookEntryId; }
    qint64 srcDeviceId() const { return m_srcDeviceId; }
    void setSrcDeviceId(qint64 srcDeviceId) { m_srcDeviceId = srcDeviceId; }
    QString srcDeviceName() const { return m_srcDeviceName; }
    void setSrcDeviceName(const QString &srcDeviceName) { m_srcDeviceName = srcDeviceName; }
    qint64 srcLocationId() const { return m_srcLocationId; }
    void setSrcLocationId(qint64 srcLocationId) { m_srcLocationId = srcLocationId; }
    QString srcLocationName() const { return m_srcLocationName; }
    void setSrcLocationName(const QString &srcLocationName) { m_srcLocationName = srcLocationName; }
    QString srcPrefix() const { return m_srcPrefix; }
    void setSrcPrefix(const QString &srcPrefix) { m_srcPrefix = srcPrefix; }
    QString srcNumber() const { return m_srcNumber; }
    void setSrcNumber(const QString &srcNumber) { m_srcNumber = srcNumber; }
    QString srcExtension() const { return m_srcExtension; }
    void setSrcExtension(const QString &srcExtension) { m_srcExtension = srcExtension; }
    bool dstInternal() const { return m_dstInternal; }
    void setDstInternal(bool dstInternal) { m_dstInternal = dstInternal; }
    qint64 dstUserId() const { return m_dstUserId; }
    void setDstUserId(qint64 dstUserId) { m_dstUserId = dstUserId; }
    QString dstUserName() const { return m_dstUserName; }
    void setDstUserName(const QString &dstUserName) { m_dstUserName = dstUserName; }
    QString dstName() const { return m_dstName; }
    void setDstName(const QString &dstName) { m_dstName = dstName; }
    int dstPhonebookEntryId() const { return m_dstPhonebookEntryId; }
    void setDstPhonebookEntryId(int dstPhonebookEntryId) { m_dstPhonebookEntryId = dstPhonebookEntryId; }
    qint64 dstDeviceId() const { return m_dstDeviceId; }
    void setDstDeviceId(qint64 dstDeviceId) { m_dstDeviceId = dstDeviceId; }
    QString dstDeviceName() const { return m_dstDeviceName; }
    void setDstDeviceName(const QString &dstDeviceName) { m_dstDeviceName = dstDeviceName; }
    qint64 dstLocationId() const { return m_dstLocationId; }
    void setDstLocationId(qint64 dstLocationId) { m_dstLocationId = dstLocationId; }
    QString dstLocationName() const { return m_dstLocationName; }
    void setDstLocationName(const QString &dstLocationName) { m_dstLocationName = dstLocationName; }
    QString dstPrefix() const { return m_dstPrefix; }
    void setDstPrefix(const QString &dstPrefix) { m_dstPrefix = dstPrefix; }
    QString dstNumber() const { return m_dstNumber; }
    void setDstNumber(const QString &dstNumber) { m_dstNumber = dstNumber; }
    QString dstExtension() const { return m_dstExtension; }
    void setDstExtension(const QString &dstExtension) { m_dstExtension = dstExtension; }
    QJsonObject data() const { return m_data; }
    void setData(const QJsonObject &data) { m_data = data; }

private:
    int m_id = 0;
    QDateTime m_timestamp;
    int m_parentId = 0;
    QString m_chain;
    QString m_result;
    QString m_resultDetails;
    QString m_via;
    QString m_viaDetails;
    QString m_recordId;
    qint64 m_duration = 0;
    qint64 m_connected = 0;
    qint64 m_holdDuration = 0;
    int m_holdCount = 0;
    bool m_srcInternal = false;
    qint64 m_srcUserId = 0;
    QString m_srcUserName;
    QString m_srcName;
    int m_srcPhonebookEntryId = 0;
    qint64 m_srcDeviceId = 0;
    QString m_srcDeviceName;
    qint64 m_srcLocationId = 0;
    QString m_srcLocationName;
    QString m_srcPrefix;
    QString m_srcNumber;
    QString m_srcExtension;
    bool m_dstInternal = false;
    qint64 m_dstUserId = 0;
    QString m_dstUserName;
    QString m_dstName;
    int m_dstPhonebookEntryId = 0;
    qint64 m_dstDeviceId = 0;
    QString m_dstDeviceName;
    qint64 m_dstLocationId = 0;
    QString m_dstLocationName;
    QString m_dstPrefix;
    QString m_dstNumber;
    QString m_dstExtension;
    QJsonObject m_data;
};

} // namespace vx::cmd::phonecall
