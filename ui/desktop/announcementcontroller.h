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

// Watches the maker's announcement feed, when the build names one: fetches it over HTTPS after the
// client database is ready and at every (re)connection, keeps the
// identifiers it has seen in the settings and raises hasNew when the feed
// holds one it did not hold at the previous fetch. No announcement text is
// shown by the client; the views open the announcement page instead.
class AnnouncementController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY hasNewChanged)
    // Whether the build names an announcement feed; without one nothing is
    // fetched and the views hide the announcement block.
    Q_PROPERTY(bool configured READ isConfigured NOTIFY configuredChanged)
    // The pages the start view opens; addresses chosen by the build, empty
    // when it names none.
    Q_PROPERTY(QString announcementPageUrl READ announcementPageUrl NOTIFY pageUrlsChanged)
    Q_PROPERTY(QString blogPageUrl READ blogPageUrl NOTIFY pageUrlsChanged)
    Q_PROPERTY(QString helpPageUrl READ helpPageUrl NOTIFY pageUrlsChanged)
public:
    AnnouncementController();
    ~AnnouncementController() override;

    bool hasNew() const { return m_hasNew; }
    QUrl feedUrl() const { return m_feedUrl; }
    bool isConfigured() const;
    QString announcementPageUrl() const { return m_announcementPageUrl; }
    QString blogPageUrl() const { return m_blogPageUrl; }
    QString helpPageUrl() const { return m_helpPageUrl; }

    Q_INVOKABLE void markAsRead();

    // Point the controller at another feed and other pages; for tests only
    // (the program always uses the addresses it was built with).
    void setFeedUrlForTesting(const QUrl &url);
    void setPageUrlsForTesting(const QString &announcements, const QString &blog, const QString &help);

public slots:
    void initController() override;
    void onConnected();
    void fetch();

signals:
    void hasNewChanged();
    void configuredChanged();
    void pageUrlsChanged();

private:
    void setHasNew(bool hasNew);
    void onFetchFinished(QNetworkReply *reply);

    QNetworkAccessManager *m_network = nullptr;
    QUrl m_feedUrl;
    QString m_announcementPageUrl;
    QString m_blogPageUrl;
    QString m_helpPageUrl;
    bool m_hasNew = false;
    QSharedPointer<service::SettingsStore> m_settings;
};

} // namespace ui
