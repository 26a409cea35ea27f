#pragma once

#include <QHash>
#include <QScopedPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "data/rosteruser.h"
#include "ui/abstractcontroller.h"

class QNetworkAccessManager;

namespace util::ui {
class Callback;
}

namespace vx::cmd::faxserver {
class RequestJobInfo;
}

namespace ui {

class FaxControllerPrivate;
struct FaxUpload;

// Turns a PDF into a fax in two stages: the file is uploaded as an asset of
// the server's fax service (with a progress toast), which yields a job; the
// job is then submitted with its number and title, or cancelled. The job
// whose upload finished last is the current one, which the send-fax view
// edits and sends.
class FaxController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString currentFaxJobId READ currentFaxJobId NOTIFY currentFaxJobIdChanged)
    Q_PROPERTY(QString currentFaxJobNumber READ currentFaxJobNumber WRITE setCurrentFaxJobNumber NOTIFY
                       currentFaxJobNumberChanged)
    Q_PROPERTY(
            QString currentFaxJobName READ currentFaxJobName WRITE setCurrentFaxJobName NOTIFY currentFaxJobNameChanged)
public:
    // Larger files are refused before anything reaches the server.
    static constexpr qint64 MaxFileSize = 10485760;

    FaxController();
    ~FaxController() override;

    QString currentFaxJobId() const;
    QString currentFaxJobNumber() const;
    QString currentFaxJobName() const;

    // Numbers of manual uploads waiting for their upload to finish, by job id.
    QHash<QString, QString> waitingFaxNumbers() const;

    // The general form of the upload: `onJobCreated` runs once with the job
    // id when the server has created the asset, before the upload starts.
    void doSendFaxFile(const QUrl &fileUrl, const QString &faxNumber, bool autosend,
                       std::function<void(QString jobId)> onJobCreated);

    // Submits the given job. Its answer resets the current job only while
    // that is still the submitted one; the outcome signals carry `jobId`.
    void doSendFax(const QString &jobId, const QString &faxNumber, const QString &jobTitle);

    // One progress report of an upload: the toast "Uploading <title>: n%"
    // in place, or its removal when the total is unknown.
    void showUploadProgress(const QString &provisionalTitle, qint64 sent, qint64 total);

signals:
    void newFaxJob(QString jobId, QString jobTitle);
    void openFaxDialog();
    void sendingFileFailed(QString jobId);
    // The server accepted the job.
    void sendFaxDone(QString jobId);
    // The server refused the job, or it could not be submitted at all.
    void sendFaxFailed(QString jobId);
    void faxJobCancelled(QString jobId);
    void currentFaxJobIdChanged();
    void currentFaxJobNumberChanged();
    void currentFaxJobNameChanged();

public slots:
    void initController() override;
    void doSendFaxFile(const QUrl &fileUrl, const QString &faxNumber, bool autosend);
    void doSendFaxFile(const QUrl &fileUrl, const QString &faxNumber);
    void doSendFaxFile(const QUrl &fileUrl);
    // Submits the current job.
    void doSendFax();
    void doCancelFaxJob(const QString &jobId, util::ui::Callback *callback);
    void doCancelFaxJob(const QString &jobId);
    void onClearWaitingFaxNumbers();
    void onNewUserAdded(data::RosterUserPtr rosterUser);
    void setCurrentFaxJobId(const QString &jobId);
    void setCurrentFaxJobNumber(const QString &number);
    void setCurrentFaxJobName(const QString &name);

private:
    friend class FaxControllerPrivate;
    void reportAssetFailure(const QString &reason);
    void startUpload(const std::shared_ptr<FaxUpload> &upload, const QUrl &url, const QString &jobId,
                     const QString &title);
    void resetCurrentFaxJob();
    void onRequestJobInfo(const vx::cmd::faxserver::RequestJobInfo &info);
    void onPhoneStateChanged();

    QScopedPointer<FaxControllerPrivate> d;
};

} // namespace ui
