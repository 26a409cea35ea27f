#pragma once

#include <QSharedPointer>
#include <QUrl>

#include "ui/abstractcontroller.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace service {
class SettingsStore;
}

namespace ui {

// Watches the maker's announcement feed: fetches it over HTTPS after the
// client database is ready and at every (re)connection, keeps the
// identifiers it has seen in the settings and raises hasNew when the feed
// holds one it did not hold at the previous fetch. No announcement text is
// shown by the client; the views open the announcement page instead.
class AnnouncementController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY hasNewChanged)
    // The pages the start view opens; addresses chosen by the build.
    Q_PROPERTY(QString announcementPageUrl READ announcementPageUrl CONSTANT)
    Q_PROPERTY(QString blogPageUrl READ blogPageUrl CONSTANT)
    Q_PROPERTY(QString helpPageUrl READ helpPageUrl CONSTANT)
public:
    AnnouncementController();
    ~AnnouncementController() override;

    bool hasNew() const { return m_hasNew; }
    QUrl feedUrl() const { return m_feedUrl; }
    QString announcementPageUrl() const;
    QString blogPageUrl() const;
    QString helpPageUrl() const;

    Q_INVOKABLE void markAsRead();

    // Points the controller at another feed; for tests only (the program
    // always uses the address it was built with).
    void setFeedUrlForTesting(const QUrl &url) { m_feedUrl = url; }

public slots:
    void initController() override;
    void onConnected();
    void fetch();

signals:
    void hasNewChanged();

private:
    void setHasNew(bool hasNew);
    void onFetchFinished(QNetworkReply *reply);

    QNetworkAccessManager *m_network = nullptr;
    QUrl m_feedUrl;
    bool m_hasNew = false;
    QSharedPointer<service::SettingsStore> m_settings;
};

} // namespace ui
