/*
 * Two in-memory objects hold the state behind the fax and PDF watcher pages. The first turns each
 * send or cancellation into one text entry in a list; the second holds settings, and its actions
 * do nothing. Writing a member through its Qt property emits the notify signal, but a plain C++
 * assignment emits nothing.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Stands in for the fax controller: the current job as the views edit it,
// and the sends and cancellations they ask for.
class FakeFaxController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFaxJobId MEMBER currentFaxJobId NOTIFY currentFaxJobIdChanged)
    Q_PROPERTY(QString currentFaxJobNumber MEMBER currentFaxJobNumber NOTIFY currentFaxJobNumberChanged)
    Q_PROPERTY(QString currentFaxJobName MEMBER currentFaxJobName NOTIFY currentFaxJobNameChanged)
    Q_PROPERTY(QStringList requests MEMBER requests NOTIFY requestsChanged)
public:
    QString currentFaxJobId;
    QString currentFaxJobNumber;
    QString currentFaxJobName;
    QStringList requests;

public slots:
    void doSendFax()
    {
        // Reads the job fields as they stand at the call: id 7, number 123 and name a.pdf give
        // send:7:123:a.pdf. The multi-argument arg fills the places in one pass, so a %1 inside a
        // value stays as it is.
        requests << QStringLiteral("send:%1:%2:%3").arg(currentFaxJobId, currentFaxJobNumber, currentFaxJobName);
        emit requestsChanged();
    }
    void doCancelFaxJob(const QString &jobId)
    {
        requests << QStringLiteral("cancel:%1").arg(jobId);
        emit requestsChanged();
    }
    void doSendFaxFile(const QUrl &url, const QString &number)
    {
        // Keeps just the last path segment, so a URL ending in /tmp/a.pdf with number 123 gives
        // file:a.pdf:123.
        requests << QStringLiteral("file:%1:%2").arg(url.fileName(), number);
        emit requestsChanged();
    }
    void reset(const QString &id, const QString &number, const QString &name)
    {
        requests.clear();
        currentFaxJobId = id;
        currentFaxJobNumber = number;
        currentFaxJobName = name;
        // Signals wait until the fields are all set, so no handler sees a mix of old and new job
        // data.
        emit requestsChanged();
        emit currentFaxJobIdChanged();
        emit currentFaxJobNumberChanged();
        emit currentFaxJobNameChanged();
    }

signals:
    void currentFaxJobIdChanged();
    void currentFaxJobNumberChanged();
    void currentFaxJobNameChanged();
    void requestsChanged();
    void openFaxDialog();
};

// Stands in for the PDF watcher controller: the settings its page shows and
// edits, kept in memory. No folder is watched.
class FakePDFWatcherController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString watchedFolder MEMBER watchedFolder NOTIFY changed)
    Q_PROPERTY(bool autoSendEnabled MEMBER autoSendEnabled NOTIFY changed)
    Q_PROPERTY(QString ghostscriptPath MEMBER ghostscriptPath NOTIFY changed)
    Q_PROPERTY(int autoSendTimeout MEMBER autoSendTimeout NOTIFY changed)
    Q_PROPERTY(bool watchedFolderIsDownloads READ watchedFolderIsDownloads NOTIFY changed)
public:
    QString watchedFolder;
    bool autoSendEnabled = false;
    QString ghostscriptPath;
    int autoSendTimeout = 60;

    bool watchedFolderIsDownloads() const { return false; }

    Q_INVOKABLE QString displayWatchedFolder() const { return watchedFolder; }
    Q_INVOKABLE void doStopWatcher() {}
    Q_INVOKABLE void startWatcher() {}
    Q_INVOKABLE void scanForGhostscriptInstallation() {}
    Q_INVOKABLE void testGhostscript() {}

signals:
    // Shared by all the properties, so a change to one makes bindings on the others read again
    // too.
    void changed();
};
