/*
 * Runs a local OpenID Connect provider for the sign-in tests and collects what the scripted
 * browser writes. start() launches the node process and waits until it prints its port; host(),
 * url() and the control requests depend on that port. setInstances() and authorizationRequests()
 * talk to the running provider over HTTPS through call(). BrowserLog announces its file through
 * the environment, so it has to exist before the process that should inherit the variable is
 * started.
 */
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "testca.h"

// The npm package oidc-provider, started as a child process with the test CA's
// server certificate (oidc/provider.mjs), and the scripted browser
// (oidc/browser.mjs) installed as the desktop's URL handler through PATH.
class OidcProvider
{
public:
    static QString sourceDir() { return qEnvironmentVariable("VX_OIDC_DIR"); }

    // Blocks until the provider listens. False means that the npm package is absent, node did not
    // start, or no "listening" line came.
    bool start(const TestCa &ca, const QStringList &instances)
    {
        if (!QFile::exists(sourceDir() + QStringLiteral("/node_modules/oidc-provider/package.json")))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VX_OIDC_INSTANCES"),
                           QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(instances)).toJson()));
        m_process.setProcessEnvironment(environment);
        // Standard error stays apart, so that its output cannot break up the lines parsed below.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setReadChannel(QProcess::StandardOutput);
        m_process.start(QStringLiteral("node"),
                        {sourceDir() + QStringLiteral("/provider.mjs"), ca.certificateFile(), ca.keyFile()});
        if (!m_process.waitForStarted(30000))
            return false;
        // The 30 seconds begin anew with each piece of output, so they limit the silence and not
        // the whole start.
        while (m_process.waitForReadyRead(30000)) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("listening ")) {
                    // The prefix has ten characters: "listening 4433" gives port 4433.
                    m_port = line.mid(10).toUShort();
                    return true;
                }
            }
        }
        return false;
    }

    ~OidcProvider()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            // After kill() this waits for the process to go; if it has already finished, it
            // returns at once.
            m_process.waitForFinished(1000);
        }
    }

    quint16 port() const { return m_port; }
    // The login host as the client names it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QUrl url(const QString &path) const { return QUrl(QStringLiteral("https://%1%2").arg(host(), path)); }

    bool setInstances(const QStringList &instances)
    {
        QNetworkRequest request(url(QStringLiteral("/control/instances")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        return call(request, QJsonDocument(QJsonArray::fromStringList(instances)).toJson(), nullptr);
    }

    // The query strings of the authorization requests so far.
    QStringList authorizationRequests()
    {
        QByteArray body;
        call(QNetworkRequest(url(QStringLiteral("/control/requests"))), QByteArray(), &body);
        QStringList result;
        // A body that is not a JSON array gives an empty list, the same as no requests.
        for (const QJsonValue &value : QJsonDocument::fromJson(body).array())
            result.append(value.toString());
        return result;
    }

private:
    // A null post sends a GET; anything else, even an empty array, sends a POST. Certificate
    // errors are not ignored here, so the process must already trust the test CA.
    bool call(const QNetworkRequest &request, const QByteArray &post, QByteArray *body)
    {
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkReply *reply = post.isNull() ? manager.get(request) : manager.post(request, post);
        // The spy may come after the request, because the reply finishes only once wait() runs the
        // event loop.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        const bool ok = finished.wait(10000) && reply->error() == QNetworkReply::NoError;
        if (body)
            *body = reply->readAll();
        delete reply;
        return ok;
    }

    QProcess m_process;
    quint16 m_port = 0;
};

// The scripted browser's steps, one a line.
class BrowserLog
{
public:
    BrowserLog() { qputenv("VX_BROWSER_LOG", path().toUtf8()); }
    QString path() const { return m_dir.filePath(QStringLiteral("browser.log")); }
    QByteArray text() const
    {
        QFile file(path());
        // A log that does not exist yet reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void clear() const { QFile::remove(path()); }

private:
    QTemporaryDir m_dir;
};
