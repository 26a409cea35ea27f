#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/prctl.h>

#include "lighttpdprocess.h"
#include "systemtruststore.h"
#include "testcertificates.h"

namespace vxtest {

// An update service for tests: lighttpd over TLS on 127.0.0.1 with a
// certificate of the test's own CA (which it makes the default trust of
// the process). Static files below www/ are descriptors, archives and
// signatures; the channels "s302", "s304", "s500" and "cut" are CGI scripts
// that answer with that status, or with a body cut off before its announced
// length; so do the archives "files/vesmor-s500.tar.bz2" and
// "files/vesmor-cut.tar.bz2". The access log holds the path and "User-Agent" of each request.
class UpdateService
{
public:
    ~UpdateService() { stop(); }

    bool start(QString *error)
    {
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/lighttpd/mod_openssl.so"))
            || !QFileInfo::exists(QStringLiteral("/usr/lib/lighttpd/mod_cgi.so"))) {
            *error = QStringLiteral("lighttpd's TLS or CGI module is missing: run scripts/install-deps.sh");
            return false;
        }
        if (!makeTestCertificates(m_dir.path(), error))
            return false;
        // The downloads meet the server as a deployment with a private CA
        // does: its CA in the system trust store.
        if (!vxtest::trustInSystemStore(QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("ca.pem"))), error))
            return false;

        const QByteArray cut = "#!/bin/sh\nprintf 'Status: 200\\r\\nContent-Type: application/json\\r\\n"
                               "Content-Length: 100000\\r\\n\\r\\n{\"threshold\": 0, \"linux\": {'\n";
        const auto status = [](int code) {
            return QByteArrayLiteral("#!/bin/sh\nprintf 'Status: ") + QByteArray::number(code)
                   + QByteArrayLiteral(
                           "\\r\\nLocation: /update/client/beta\\r\\nContent-Type: text/plain\\r\\n\\r\\n'\n"
                           "[ \"$REQUEST_METHOD\" = HEAD ] || printf 'status ")
                   + QByteArray::number(code) + QByteArrayLiteral("\\n'\n");
        };
        for (const auto &[name, body] :
             {std::pair{QStringLiteral("s302"), status(302)}, std::pair{QStringLiteral("s304"), status(304)},
              std::pair{QStringLiteral("s500"), status(500)}, std::pair{QStringLiteral("cut"), cut}}) {
            const QString path = QStringLiteral("cgi/") + name;
            setFile(path, body);
            QFile::setPermissions(wwwPath(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        setFile(QStringLiteral("files/.keep"), {});
        // A test that crashes takes the server with it.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });

        return startLighttpd(
                m_process, m_dir.filePath(QStringLiteral("lighttpd.conf")),
                [this](quint16 port) {
                    return QStringLiteral(R"CONF(
server.modules = ("mod_accesslog", "mod_openssl", "mod_alias", "mod_cgi")
server.document-root = "%1/www"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%1/error.log"
server.stat-cache-engine = "disable"
ssl.engine = "enable"
ssl.pemfile = "%1/server.pem"
ssl.privkey = "%1/server.key"
# Through a pipe, each request's line is written as the request ends; a
# log file lighttpd writes itself is flushed every few seconds only.
accesslog.filename = "|exec /bin/cat >> '%1/access.log'"
accesslog.format = "%U|%{User-Agent}i"
alias.url = ("/update/client/s302" => "%1/www/cgi/s302", "/update/client/s304" => "%1/www/cgi/s304",
             "/update/client/s500" => "%1/www/cgi/s500", "/update/client/cut" => "%1/www/cgi/cut",
             "/files/vesmor-cut.tar.bz2" => "%1/www/cgi/cut", "/files/vesmor-s500.tar.bz2" => "%1/www/cgi/s500")
$HTTP["url"] =~ "^/(update/client/(s[0-9]+|cut)|files/vesmor-(s[0-9]+|cut)[.])" { cgi.assign = ("" => "") }
)CONF")
                            .arg(m_dir.path())
                            .arg(port)
                            .toUtf8();
                },
                &m_port, error);
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString origin() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    QString url(const QString &path) const { return origin() + QLatin1Char('/') + path; }
    QString wwwPath(const QString &path) const { return m_dir.filePath(QStringLiteral("www/") + path); }
    QString workDir() const { return m_dir.path(); }

    bool setFile(const QString &path, const QByteArray &content)
    {
        const QString target = wwwPath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(content) == content.size();
    }

    void removeFile(const QString &path) { QFile::remove(wwwPath(path)); }

    bool setDescriptor(const QString &channel, const QJsonObject &descriptor)
    {
        return setFile(QStringLiteral("update/client/") + channel, QJsonDocument(descriptor).toJson());
    }

    // "path|user agent" of each request lighttpd has logged so far.
    QStringList accessLog() const
    {
        QFile file(m_dir.filePath(QStringLiteral("access.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace vxtest
