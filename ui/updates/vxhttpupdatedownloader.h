#pragma once

#include <QDir>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QUrl>
#include <QVersionNumber>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace ui {
class ToastController;
}

namespace vx {

// One update check at a time on behalf of the update controller: fetches a
// channel's update descriptor over https, decides whether the offered build
// applies to this installation and, when it does, downloads the archive and
// its signed manifest (UpdateVerifier) into the user directory. The archive is
// kept under its own name only once the manifest has been verified against the
// trusted keys, names the archive and its digest, and signs a version above
// the running one; until then it lives under a temporary name.
class VXHttpUpdateDownloader : public QObject
{
    Q_OBJECT
public:
    // The manager belongs to the caller.
    VXHttpUpdateDownloader(QNetworkAccessManager *manager, QSharedPointer<ui::ToastController> toasts,
                           QObject *parent = nullptr);
    ~VXHttpUpdateDownloader() override;

    // The check URL of a channel: the update service's origin, then
    // "/update/client/" and the channel name as it is.
    static QUrl updateCheckUrl(const QString &channel);
    // Whether the build names an update service (an https origin); without
    // one the client never checks for updates.
    static bool hasService();
    // Points every check at another origin; for tests only (the program
    // always uses the origin it was built with).
    static void setServiceUrlForTesting(const QString &origin);
    // How long an archive download may go without receiving anything before
    // it is given up (30 s); for tests only. 0 restores the default.
    static void setStallTimeoutForTesting(int ms);

    // The Ed25519 public keys an archive must be signed with; the build's
    // keys unless a test sets others.
    void setTrustedKeys(const QList<QByteArray> &keys) { m_trustedKeys = keys; }
    QList<QByteArray> trustedKeys() const { return m_trustedKeys; }

    // A plain file name of an update archive: "vesmor*tar.bz2" without
    // separators, parent references or NUL.
    static bool isArchiveName(const QString &name);

public slots:
    void start(const QUrl &server, const QString &userAgent, const QString &os, const QVersionNumber &osVersion,
               const QVersionNumber &appVersion, bool updateEnabled, bool verbose, bool skipThresholdCheck);

signals:
    void downloadingUpdate(const QString &fileName, bool verbose);
    void done(const QString &fileName, bool verbose);
    void error(bool verbose);

private:
    struct Check
    {
        QString userAgent;
        QString os;
        QVersionNumber osVersion;
        QVersionNumber appVersion;
        bool verbose = false;
        bool skipThresholdCheck = false;
    };
    struct Download;

    void evaluate(QNetworkReply *reply, const Check &check);
    void download(const QUrl &url, const QString &userAgent, const QDir &target, const QVersionNumber &appVersion,
                  bool verbose);
    void pumpBody(Download *download);
    void handOverBlock(Download *download);
    void fetchSignature(Download *download);
    void finishDownload(Download *download);
    void fail(Download *download, const QString &why);
    void end(Download *download);

    QNetworkAccessManager *m_manager;
    QSharedPointer<ui::ToastController> m_toasts;
    QList<QByteArray> m_trustedKeys;
    std::vector<std::unique_ptr<Download>> m_downloads;
};

} // namespace vx
