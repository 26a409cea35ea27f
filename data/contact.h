#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "util/qmlshared.h"

class QSqlRecord;

namespace data {

class Contact;
using ContactPtr = QSharedPointer<Contact>;

// The base of every person-like model object: names, numbers, the resource
// path (`name`) and the avatar picture with the id under which the avatar
// image provider finds it.
//
// Contacts are owned by the shared pointers that hold them and have no
// QObject parent, so that nothing else ever deletes them; QML is told that
// C++ owns them. Roster users are the exception (there may be thousands,
// and marking one costs the QML engine's data block per object): they reach
// QML only as the item of a value wrapper, a property read, which leaves them
// to C++. Code that returns one to QML as a bare pointer from an invokable
// method must call keepCppOwnership on it first.
class Contact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString mobileNumber READ mobileNumber WRITE setMobileNumber NOTIFY mobileNumberChanged)
    Q_PROPERTY(QString homeNumber READ homeNumber WRITE setHomeNumber NOTIFY homeNumberChanged)
    Q_PROPERTY(QString faxNumber READ faxNumber WRITE setFaxNumber NOTIFY faxNumberChanged)
    Q_PROPERTY(bool hasFaxDevice READ hasFaxDevice NOTIFY faxNumberChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString organisation READ organisation WRITE setOrganisation NOTIFY organisationChanged)
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY avatarIdChanged)
    Q_PROPERTY(QByteArray avatar READ avatar WRITE setAvatar NOTIFY avatarChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit Contact(const QString &name);
    ~Contact() override;

    static ContactPtr create(const QString &name);

    QString id() const { return m_id; }
    QString fullName() const { return m_fullName; }
    QString firstName() const { return m_details ? m_details->firstName : QString(); }
    QString lastName() const { return m_details ? m_details->lastName : QString(); }
    QString phoneNumber() const { return m_phoneNumber; }
    QString mobileNumber() const { return m_details ? m_details->mobileNumber : QString(); }
    QString homeNumber() const { return m_details ? m_details->homeNumber : QString(); }
    QString faxNumber() const { return m_details ? m_details->faxNumber : QString(); }
    bool hasFaxDevice() const;
    QString email() const { return m_details ? m_details->email : QString(); }
    QString organisation() const { return m_details ? m_details->organisation : QString(); }
    QString avatarId() const { return m_details ? m_details->avatarId : QString(); }
    QByteArray avatar() const { return m_details ? m_details->avatar : QByteArray(); }
    QString name() const { return m_name; }
    QDateTime updateTimestamp() const { return m_details ? m_details->updateTimestamp : QDateTime(); }

    void setId(const QString &id);
    void setFullName(const QString &fullName);
    void setFirstName(const QString &firstName);
    void setLastName(const QString &lastName);
    void setPhoneNumber(const QString &phoneNumber);
    void setMobileNumber(const QString &mobileNumber);
    void setHomeNumber(const QString &homeNumber);
    void setFaxNumber(const QString &faxNumber);
    void setEmail(const QString &email);
    void setOrganisation(const QString &organisation);
    void setAvatar(const QByteArray &avatar);
    void setName(const QString &name);
    void setUpdateTimestamp(const QDateTime &time);

    // Main, mobile and home number, empty ones included.
    QStringList phoneNumbers() const;

    // The avatar id of some picture bytes: FNV-1a over the bytes read as
    // sign-extended 8-bit values, as unsigned decimal text.
    static QString avatarIdOf(const QByteArray &bytes);

    // Process-wide avatar registry (avatar id -> picture bytes), read by the
    // avatar image provider's worker tasks; guarded by its own mutex.
    static QString registerAvatar(Contact *contact);
    static void releaseAvatar(const QString &avatarId);
    static void clearAvatarRegistry();
    static QByteArray defaultAvatar(const QString &avatarId);

    // Process-wide cache of rendered avatar images, at most
    // avatarCacheBudget() bytes; guarded by a second mutex.
    static QImage cachedAvatarImage(const QByteArray &key);
    static void cacheAvatarImage(const QByteArray &key, const QImage &image);
    static qint64 avatarCacheTotalCost();
    static constexpr qint64 avatarCacheBudget() { return 25000000; }

public slots:
    virtual void updateFromRecord(const QSqlRecord &record);

protected:
    enum class LeftUnmarkedForQml {
        Tag
    };
    // Without telling QML that C++ owns the contact (see above).
    Contact(const QString &name, LeftUnmarkedForQml);

signals:
    void fullNameChanged();
    void firstNameChanged();
    void lastNameChanged();
    void phoneNumberChanged();
    void mobileNumberChanged();
    void homeNumberChanged();
    void faxNumberChanged();
    void emailChanged();
    void organisationChanged();
    void avatarChanged();
    void avatarIdChanged();
    void idChanged();
    void nameChanged();
    void updatedFromDBRecord();
    void doSendFax(QUrl fileUrl);

private:
    // What many contacts leave empty, kept apart and made when the first of
    // it is set: a roster holds thousands of contacts, and each empty field
    // held in the object itself would cost every one of them its memory.
    struct Details
    {
        QString firstName;
        QString lastName;
        QString mobileNumber;
        QString homeNumber;
        QString faxNumber;
        QString email;
        QString organisation;
        QByteArray avatar;
        // The id this contact holds one registry reference to; released when
        // the avatar changes and in the destructor.
        QString avatarId;
        QDateTime updateTimestamp;
    };
    // Stores a text into the details, made only for a text that is not
    // empty; reports whether it changed (null and empty count as equal).
    bool assignDetail(QString Details::*field, const QString &value);
    Details &details();

    QString m_id;
    QString m_fullName;
    QString m_phoneNumber;
    QString m_name;
    std::unique_ptr<Details> m_details;
};

// QML value wrapper of a shared contact.
class ContactQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Contact *item READ item CONSTANT)
public:
    ContactQmlProxy() = default;
    explicit ContactQmlProxy(const ContactPtr &contact) : m_item(contact) {}
    Contact *item() const { return m_item.data(); }
    ContactPtr itemPtr() const { return m_item; }
    bool operator==(const ContactQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<Contact> m_item;
};

// Marks an object that shared pointers own as owned by C++ for QML, so that
// the QML engine never collects it although it has no QObject parent.
void keepCppOwnership(QObject *object);

} // namespace data

Q_DECLARE_METATYPE(data::ContactPtr)
