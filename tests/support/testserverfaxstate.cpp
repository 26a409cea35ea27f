// The fax jobs kept for the run, as the company's fax service keeps them: the
// asset request opens a job waiting for its document, the upload to the
// sign-in server's "/upload/<job>" (with the job's token) stores the
// document, NewJobInfo sends it to its number and CancelJob drops it. A sent
// fax joins the call journal as an outgoing fax entry, so that every session
// of the user shows it. Unknown jobs, a job without its document, a job sent
// or cancelled already and a job without a number fail.
#include <QUrl>
#include <QUrlQuery>

#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

void TestServer::openFaxJob(const QString &objectName)
{
    if (m_fax.keepJobs)
        m_fax.jobs.insert(QString::fromStdString(lastSegment(objectName.toStdString())), FaxJob());
}

std::optional<TestServer::FaxJob> TestServer::faxJob(const QString &id) const
{
    const auto it = m_fax.jobs.constFind(id);
    if (it == m_fax.jobs.cend())
        return std::nullopt;
    return *it;
}

bool TestServer::takeFaxUpload(const QByteArray &path, const QByteArray &contentType, const QByteArray &body)
{
    const QUrl url(QString::fromLatin1(path));
    const QString file = url.path();
    if (!m_fax.keepJobs || !file.startsWith(QLatin1String("/upload/")))
        return false;
    const QString id = file.mid(int(qstrlen("/upload/")));
    const auto it = m_fax.jobs.find(id);
    if (it == m_fax.jobs.end() || it->uploaded
        || QUrlQuery(url).queryItemValue(QStringLiteral("token")) != QLatin1Char('t') + id)
        return false;
    const FaxUpload form{path, contentType, body};
    for (const FaxUpload::Field &field : form.fields()) {
        if (field.headers.contains("name=\"file\""))
            it->document = field.content;
    }
    it->uploaded = true;
    emit faxUploadReceived();
    return true;
}

bool TestServer::answerFaxJob(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    const QString id = QString::fromStdString(msg.msg_case() == ClientMessage::kNewJobInfo ? msg.newjobinfo().id()
                                                                                           : msg.canceljob().id());
    const auto it = m_fax.jobs.find(id);
    const char *failure = nullptr;
    if (it == m_fax.jobs.end())
        failure = "no such fax job";
    else if (it->state == QLatin1String("sent"))
        failure = "the fax job was sent already";
    else if (it->state == QLatin1String("cancelled"))
        failure = "the fax job was cancelled";
    else if (msg.msg_case() == ClientMessage::kNewJobInfo && !it->uploaded)
        failure = "the fax job has no document";
    else if (msg.msg_case() == ClientMessage::kNewJobInfo && msg.newjobinfo().fax().empty())
        failure = "no fax number";
    if (failure) {
        reply.mutable_failure()->set_message(failure);
        send(socket, reply);
        return true;
    }
    if (msg.msg_case() == ClientMessage::kCancelJob) {
        it->state = QStringLiteral("cancelled");
        reply.mutable_success()->set_message("ok");
        send(socket, reply);
        return true;
    }
    it->state = QStringLiteral("sent");
    it->number = QString::fromStdString(msg.newjobinfo().fax());
    it->title = QString::fromStdString(msg.newjobinfo().tag());
    reply.mutable_success()->set_message("ok");
    send(socket, reply);

    vx::proto::call::JournalEntry entry;
    entry.set_inbound(false);
    entry.set_via(vx::proto::call::VIA_FAX);
    entry.set_result(vx::proto::call::RESULT_HANGUP);
    entry.set_number(it->number.toStdString());
    entry.set_display_name(it->number.toStdString());
    entry.set_record(QStringLiteral("faxserver/sent/%1").arg(id).toStdString());
    entry.set_annotatable(true);
    it->journalEvent = postJournalEntry(entry, ownUserName(), QStringLiteral("trunks/trunk-1"));
    return true;
}

} // namespace vxtest
