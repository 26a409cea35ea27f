#pragma once

#include "data/phonestate.h"
#include "data/rosteritem.h"
#include "util/qmlshared.h"

namespace util::ui {
class Callback;
}

namespace data {

class Doorbell;
using DoorbellPtr = QSharedPointer<Doorbell>;

// A door intercom in the roster: phone state, camera image and stream, and
// whether the door can be opened from the client.
//
// The camera URL that the server sends may carry a user name and password.
// Only the URL without them is kept in `videoUrl` (stored in the database and
// shown); the full URL of the server's last contact record is held in memory
// for the video window alone (`fullVideoUrl`).
class Doorbell : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY videoUrlChanged)
    Q_PROPERTY(QString prettyVideoUrl READ prettyVideoUrl NOTIFY videoUrlChanged)
    Q_PROPERTY(QString fullVideoUrl READ fullVideoUrl NOTIFY videoUrlChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY canOpenChanged)
    Q_PROPERTY(data::PhoneStateQmlProxy phoneState READ phoneState NOTIFY phoneStateChanged)

public:
    explicit Doorbell(const QString &name);
    ~Doorbell() override;

    static DoorbellPtr create(const QString &name);

    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &url);

    // The camera URL without user information.
    QString videoUrl() const { return m_videoUrl; }
    // The camera URL with its credentials, when the server gave any; for
    // the video window only, never stored or shown.
    QString fullVideoUrl() const { return m_fullVideoUrl; }
    // Takes the URL as the server gives it, credentials included.
    void setVideoUrl(const QString &url);
    QString prettyVideoUrl() const;

    bool canOpen() const { return m_canOpen; }
    void setCanOpen(bool canOpen);

    PhoneStateQmlProxy phoneState() const { return PhoneStateQmlProxy(m_phoneState); }
    PhoneStatePtr phoneStatePtr() const { return m_phoneState; }
    void setPhoneState(const PhoneStatePtr &phoneState);

    static QString withoutUserInfo(const QString &url);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;

signals:
    void doOpenDoor(util::ui::Callback *callback = nullptr);
    void imageUrlChanged();
    void videoUrlChanged();
    void canOpenChanged();
    void phoneStateChanged();

private:
    QString m_imageUrl;
    QString m_videoUrl;
    QString m_fullVideoUrl;
    PhoneStatePtr m_phoneState;
    bool m_canOpen = false;
};

class DoorbellQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Doorbell *item READ item CONSTANT)
public:
    DoorbellQmlProxy() = default;
    explicit DoorbellQmlProxy(const DoorbellPtr &doorbell) : m_item(doorbell) {}
    Doorbell *item() const { return m_item.data(); }
    DoorbellPtr itemPtr() const { return m_item; }
    bool operator==(const DoorbellQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<Doorbell> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::DoorbellPtr)
