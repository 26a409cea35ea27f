#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVersionNumber>

#include "ui/abstractcontroller.h"

namespace data {
class ChatMessage;
}

namespace service {
class PlatformService;
}

namespace ui {

// What the views read about the platform and the build, the platform
// service's wake-up forwarded to them, and the two rules the network checks
// share: the "User-Agent" text and a build's version number.
class PlatformController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString os READ os CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion NOTIFY osVersionChanged)
    Q_PROPERTY(QString systemInformation READ systemInformation)
    Q_PROPERTY(QString appDisplayVersion READ appDisplayVersion CONSTANT)
    Q_PROPERTY(QString appInstallationId READ appInstallationId CONSTANT)
    Q_PROPERTY(QString exampleExternalAppPath READ exampleExternalAppPath CONSTANT)
public:
    PlatformController();
    ~PlatformController() override;

    QString os() const;
    QString osVersion() const { return m_osVersion; }
    void setOsVersion(const QString &version);
    QString systemInformation() const;
    QString appDisplayVersion() const;
    QString appInstallationId() const;
    QString exampleExternalAppPath() const { return QStringLiteral("~/myapp"); }

    Q_INVOKABLE QString toLocalPath(const QString &path) const;
    QString userAgent(const QString &version) const;
    static QVersionNumber parseVersion(const QString &text);
    // The product version as the user agent writes it: the leading dotted
    // numbers without leading zeros ("24.04" gives "24.4").
    static QString normalizedOsVersion(const QString &productVersion);

public slots:
    void initController() override;

signals:
    void osVersionChanged();
    void wakeup();
    void share(data::ChatMessage *msg);
    void rdpModeChanged();

private:
    QString m_osVersion;
    QSharedPointer<service::PlatformService> m_platformService;
};

} // namespace ui
