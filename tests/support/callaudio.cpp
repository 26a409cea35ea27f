// The audio the telephone system keeps: the message a caller left in the
// user's voicemail box and the recordings of the user's calls. The client
// asks for a file's address by its asset name and fetches it by HTTPS from
// the sign-in server, below "/audio/".
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QUrl>
#include <QtEndian>
#include <QtMath>

#include "asset.pb.h"
#include "telephonesystem.h"
#include "testserver.h"

namespace vxtest {

namespace {

const QByteArray kAudioPath = "/audio/";

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

QByteArray TelephoneSystem::wavOfTones(qint64 milliseconds, int firstHz, int secondHz, int turnMs)
{
    const quint32 rate = 16000;
    const quint32 samples = quint32(rate * qMax<qint64>(0, milliseconds) / 1000);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    const quint32 turn = quint32(qMax(1, turnMs)) * rate / 1000;
    for (quint32 i = 0; i < samples; ++i) {
        const int hz = (i / turn) % 2 == 0 ? firstHz : secondHz;
        out << qint16(12000 * qSin(2 * M_PI * hz * i / rate));
    }
    return wav;
}

const TelephoneSystem::Call *TelephoneSystem::recordedCall(const QString &recordId) const
{
    for (const QList<Call> *list : {&m_calls, &m_ended}) {
        for (const Call &each : *list) {
            if (each.recorded && QStringLiteral("rec-%1").arg(each.id) == recordId)
                return &each;
        }
    }
    return nullptr;
}

// A softphone call is recorded where its audio passes; the desk phone's
// calls are simulated without a media path, so their recording is the two
// parties' tones taking turns for the time recorded.
QByteArray TelephoneSystem::recordingAudio(const Call &call) const
{
    if (!call.recordFile.isEmpty()) {
        QFile file(call.recordFile);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray wav = file.readAll();
            // The SIP recorder counts its 44-byte header into the sizes it
            // writes there: the file goes out with the sizes it has.
            if (wav.size() >= 44 && wav.startsWith("RIFF") && wav.mid(36, 4) == "data") {
                qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
                qToLittleEndian<quint32>(quint32(wav.size() - 44), wav.data() + 40);
            }
            return wav;
        }
    }
    const qint64 recordedMs =
            call.recordedMs + (call.recording ? QDateTime::currentMSecsSinceEpoch() - call.recordingSinceMs : 0);
    return wavOfTones(qMax<qint64>(1000, recordedMs), 440, 587, 700);
}

std::optional<vx::proto::message::ServerMessage> TelephoneSystem::audioAsset(const std::string &assetName)
{
    const QString name = text(assetName);
    const QStringList parts = name.split(QLatin1Char('/'));
    bool known = false;
    if (parts.size() == 3 && parts.at(0) == QLatin1String("voicemail")) {
        // Only the user's own box holds the user's messages.
        known = parts.at(1) == mailbox()
                && std::any_of(m_voicemails.cbegin(), m_voicemails.cend(),
                               [&parts](const Voicemail &each) { return each.id == parts.at(2); });
    } else if (parts.size() == 4 && parts.at(0) == QLatin1String("recording")) {
        // The recording's rule is the one its record events named.
        known = parts.at(2) == QLatin1String("1") && parts.at(3) == parts.at(1) && recordedCall(parts.at(1));
    } else {
        return std::nullopt;
    }
    if (!known)
        return failure(tr("No such audio file: %1").arg(name));
    ServerMessage reply;
    auto *answer = reply.mutable_getassetresponse();
    // The client puts its login server's host and port in. The address
    // names the file as the company server does, as a ".wav16" file.
    answer->set_url(QStringLiteral("https://upload.invalid/audio/%1.wav16")
                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(name)))
                            .toStdString());
    answer->mutable_fileasset()->set_object_name(assetName);
    answer->mutable_fileasset()->set_display_name(
            QString(name).replace(QLatin1Char('/'), QLatin1Char('_')).append(QStringLiteral(".wav")).toStdString());
    return reply;
}

qint64 TelephoneSystem::seedRecordedCall(const QString &device, const Party &other, bool outbound, int seconds)
{
    Call &call = newCall(device, QString(), outbound, other);
    const qint64 recordedMs = qint64(qMax(1, seconds)) * 1000;
    call.startedMs = QDateTime::currentMSecsSinceEpoch() - recordedMs - 5000;
    call.busySinceMs = call.startedMs + 5000;
    call.state = QStringLiteral("busy");
    call.recorded = true;
    call.recordedMs = recordedMs;
    const qint64 id = call.id;
    end(id, QStringLiteral("hangup"));
    return id;
}

std::optional<QByteArray> TelephoneSystem::audioDownload(const QByteArray &path)
{
    const QByteArray file = QUrl(QString::fromLatin1(path)).path(QUrl::FullyEncoded).toLatin1();
    if (!file.startsWith(kAudioPath))
        return std::nullopt;
    QString name = QUrl::fromPercentEncoding(file.mid(kAudioPath.size()));
    if (name.endsWith(QLatin1String(".wav16")))
        name.chop(int(qstrlen(".wav16")));
    const QStringList parts = name.split(QLatin1Char('/'));
    std::optional<QByteArray> audio;
    if (parts.size() == 3 && parts.at(0) == QLatin1String("voicemail") && parts.at(1) == mailbox()) {
        for (const Voicemail &each : std::as_const(m_voicemails)) {
            if (each.id == parts.at(2))
                audio = each.audio;
        }
    } else if (parts.size() == 4 && parts.at(0) == QLatin1String("recording")) {
        if (const Call *call = recordedCall(parts.at(1)))
            audio = recordingAudio(*call);
    }
    if (audio)
        m_audioDownloads.append(name);
    return audio;
}

} // namespace vxtest

namespace vxtest {

std::optional<QByteArray> TestServer::callAudio(const QByteArray &path)
{
    if (!m_telephone)
        return std::nullopt;
    return m_telephone->audioDownload(path);
}

void TestServer::setVoicemailbox(const QString &mailbox, const QString &name)
{
    auto *box = m_sessionResponse.mutable_user_info()->mutable_voicemailbox();
    box->set_mailbox(mailbox.toStdString());
    box->set_name(name.toStdString());
    box->set_format("wav");
}

} // namespace vxtest
