// The fax side of the test server: the asset request of an upload, the
// HTTPS endpoint that takes the upload, and the job commands.

#include <QPointer>
#include <QWebSocket>

#include "testserver.h"
#include "tlsrequestserver.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace vxtest {

// HTTPS on 127.0.0.1: keeps every POST, answers with the status set, at once
// or, while held, when released.
class FaxUploadServer : public TlsRequestServer
{
public:
    FaxUploadServer(const QSslConfiguration &configuration, QObject *parent) : TlsRequestServer(configuration, parent)
    {}

    QList<TestServer::FaxUpload> uploads;
    // Read when the answer is written, so a status set while uploads are held applies to those too
    // once they are released.
    int status = 200;
    bool hold = false;
    std::function<void()> onUpload;

    // Answers what is held so far; hold itself stays as it is, so later uploads are still kept
    // back.
    void release()
    {
        // The list is emptied before the first answer, so no socket is answered twice and a
        // request that arrives meanwhile goes into a fresh list.
        const QList<QPointer<QSslSocket>> held = std::exchange(m_held, {});
        for (const QPointer<QSslSocket> &socket : held) {
            if (socket)
                answer(socket);
        }
    }

protected:
    void onRequest(QSslSocket *socket, const Request &request) override
    {
        // Recorded before any answer and whatever the status, so refused uploads count too.
        TestServer::FaxUpload upload;
        upload.path = request.path;
        upload.contentType = request.headers.value("content-type");
        upload.body = request.body;
        uploads.append(upload);
        if (hold)
            m_held.append(socket);
        else
            answer(socket);
        // Called last, when the upload is in the list and its socket has been answered or held.
        if (onUpload)
            onUpload();
    }

private:
    void answer(QSslSocket *socket) { writeResponse(socket, status, {}, "ok"); }

    // QPointers, because a client may give up while its upload is held; release skips the sockets
    // that are gone.
    QList<QPointer<QSslSocket>> m_held;
};

// Splits a multipart body at its boundary into the header block and the content of each field. A
// content type without a boundary gives an empty list.
QList<TestServer::FaxUpload::Field> TestServer::FaxUpload::fields() const
{
    QList<Field> result;
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return result;
    // 9 is the length of "boundary=".
    QByteArray boundary = contentType.mid(at + 9);
    // For "abc" in quotes the closing quote is at index 4, so 4 - 1 = 3 characters from index 1
    // are taken.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the end of the form.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        // The line break before a delimiter belongs to the delimiter, not to the content, so a
        // file that ends in its own line break keeps it. A field with no delimiter after it is
        // dropped.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray field = body.mid(pos, next - pos);
        const qsizetype split = field.indexOf("\r\n\r\n");
        // Without an empty line split is -1: left() then returns the whole field as headers, and
        // the content is empty.
        result.append({field.left(split), split < 0 ? QByteArray() : field.mid(split + 4)});
        // Skips only the line break, so pos is on the next delimiter, as the top of the loop
        // expects.
        pos = next + 2;
    }
    return result;
}

bool TestServer::startFaxUploads()
{
    // Created once and kept, so calling again loses neither the uploads nor the settings.
    if (!m_fax.uploads) {
        m_fax.uploads = new FaxUploadServer(tlsConfiguration(), this);
        m_fax.uploads->onUpload = [this] { emit faxUploadReceived(); };
    }
    // Port 0 lets the system pick a free one, which faxUploadPort then reports.
    return m_fax.uploads->isListening() || m_fax.uploads->listen(QHostAddress::LocalHost, 0);
}

quint16 TestServer::faxUploadPort() const
{
    return m_fax.uploads ? m_fax.uploads->serverPort() : 0;
}

// Has no effect before startFaxUploads has created the server, and neither has setHoldFaxUploads.
void TestServer::setFaxUploadStatus(int status)
{
    if (m_fax.uploads)
        m_fax.uploads->status = status;
}

void TestServer::setHoldFaxUploads(bool hold)
{
    if (m_fax.uploads)
        m_fax.uploads->hold = hold;
}

void TestServer::releaseFaxUploads()
{
    if (m_fax.uploads)
        m_fax.uploads->release();
}

QList<TestServer::FaxUpload> TestServer::faxUploads() const
{
    return m_fax.uploads ? m_fax.uploads->uploads : QList<FaxUpload>();
}

// Read from the messages received, so jobs that were failed or left unanswered are included.
QList<vx::proto::legacy::NewJobInfo> TestServer::faxJobs() const
{
    QList<vx::proto::legacy::NewJobInfo> jobs;
    for (const ClientMessage &msg : receivedOfCase(ClientMessage::kNewJobInfo))
        jobs.append(msg.newjobinfo());
    return jobs;
}

QStringList TestServer::faxCancellations() const
{
    QStringList ids;
    for (const ClientMessage &msg : receivedOfCase(ClientMessage::kCancelJob))
        ids.append(QString::fromStdString(msg.canceljob().id()));
    return ids;
}

void TestServer::setFaxDevice(const QString &extension)
{
    // No extension means no fax device at all, so the field is cleared instead of being set with
    // an empty extension.
    if (extension.isEmpty())
        m_sessionResponse.mutable_user_info()->clear_faxdevice();
    else
        m_sessionResponse.mutable_user_info()->mutable_faxdevice()->set_extension(extension.toStdString());
}

int TestServer::faxAssetRequests() const
{
    int n = 0;
    // Chat files arrive as the same request, so only those with the fax parent add 1.
    for (const ClientMessage &msg : receivedOfCase(ClientMessage::kCreateAssetRequest))
        n += msg.createassetrequest().parent() == "faxserver/waiting/";
    return n;
}

bool TestServer::answerFax(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kCreateAssetRequest: {
        if (msg.createassetrequest().parent() != "faxserver/waiting/")
            return false;
        // Silence and failure both come before the job number is taken, so they leave no gap in
        // the numbering.
        if (m_fax.assetAnswer == FaxAnswer::Silence)
            return true;
        if (m_fax.assetAnswer == FaxAnswer::Failure) {
            reply.mutable_failure()->set_message(m_fax.assetFailure.toStdString());
            break;
        }
        const int job = m_fax.nextJob++;
        auto *answer = reply.mutable_createassetresponse();
        // The client sends the upload to its sign-in server's host: to the
        // separate upload server's port when a test started one, otherwise
        // to the sign-in server itself (its "/upload/<job>"), as the demo's.
        const QString port = faxUploadPort() != 0 ? QStringLiteral(":%1").arg(faxUploadPort()) : QString();
        // Both %2 take the job number: job 7 gets the path "/upload/7" with the token "t7", which
        // takeFaxUpload checks.
        answer->set_url(
                QStringLiteral("https://upload.invalid%1/upload/%2?token=t%2").arg(port).arg(job).toStdString());
        const QString name =
                m_fax.objectName.isEmpty() ? QStringLiteral("faxserver/waiting/%1").arg(job) : m_fax.objectName;
        answer->mutable_fileasset()->set_object_name(name.toStdString());
        answer->mutable_fileasset()->set_display_name(m_fax.displayName.toStdString());
        // The job is opened before the answer goes out, so it exists by the time the client
        // uploads.
        openFaxJob(name);
        break;
    }
    case ClientMessage::kNewJobInfo:
    case ClientMessage::kCancelJob:
        // With kept jobs the state of the job decides the answer, and jobAnswer isn't looked at.
        if (m_fax.keepJobs)
            return answerFaxJob(socket, msg);
        if (m_fax.jobAnswer == FaxAnswer::Silence)
            return true;
        if (m_fax.jobAnswer == FaxAnswer::Failure)
            reply.mutable_failure()->set_message(m_fax.jobFailure.toStdString());
        else
            reply.mutable_success()->set_message("ok");
        break;
    default:
        return false;
    }
    send(socket, reply);
    return true;
}

} // namespace vxtest
