#pragma once

#include <QHash>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "telephonesystem.h"

namespace linphone {
class Call;
class Core;
} // namespace linphone

namespace vxtest {

// The SIP side of the telephone system: a kamailio TLS registrar that
// demands SRTP, and the colleagues' phones, each a liblinphone core of this
// process registered at it. What happens on their lines goes to the
// telephone system as it happens (the INVITE reaching a phone, its answer,
// hold, hang-up, touch tones); what the system asks of them (hang up, call
// the user, pass a call on) they do over SIP.
class SipPhones : public QObject, public SipFarEnds
{
    Q_OBJECT
public:
    struct Options
    {
        // TLS port of the registrar on 127.0.0.1; 0: a free one.
        int port = 0;
        // Certificate and key of the registrar, and the CA that signed them
        // (which the phones trust).
        QString certificate;
        QString key;
        QString caFile;
        // The SIP user of the user's softphone.
        QString userSipName;
        // A colleague's phone answers the user's call after this many ms.
        int answerDelay = 800;
        // The sound a colleague's phone sends; empty: a tone made at start.
        QString playFile;
    };

    explicit SipPhones(TelephoneSystem &system, QObject *parent = nullptr);
    ~SipPhones() override;

    // Starts the registrar and a phone for each colleague (by number), and
    // waits until every phone is registered; false with the reason.
    bool start(const Options &options, const QStringList &colleagues, QString *error);
    void stop();
    int port() const { return m_port; }
    QString registrarLog() const;
    // The folder of the registrar's and the phones' logs.
    QString folder() const { return m_dir.path(); }
    QString phoneLogPath() const;

    // --- SipFarEnds
    bool hasPhone(const QString &number) const override;
    void hangUp(const QString &callId) override;
    bool callUser(const QString &fromNumber) override;
    bool transfer(const QString &callId, const QString &target) override;
    void answer(const QString &callId) override;
    QString startRecording(const QString &callId) override;
    void stopRecording(const QString &callId) override;

    // The colleague's side of a call: "ringing", "connected", "paused",
    // "ended"; empty for a call it never had.
    QString farEndState(const QString &callId) const;
    // The touch tones a colleague's phone received on the call.
    QString receivedDtmf(const QString &callId) const;
    // Whether the call's media is SRTP on the colleague's side.
    bool farEndEncrypted(const QString &callId) const;
    // Off: the colleagues' phones ring until told to answer.
    void setAutoAnswer(bool on) { m_autoAnswer = on; }
    int answerDelay() const { return m_options.answerDelay; }
    void setAnswerDelay(int ms) { m_options.answerDelay = ms; }

signals:
    // A colleague's phone changed the state of a call (farEndState).
    void farEndChanged(const QString &callId, const QString &state);

public:
    struct Phone;
    struct Line;
    // Called by the phones' listeners, inside iterate().
    void onCallState(Phone *phone, const std::shared_ptr<linphone::Call> &call, int state);
    void onDtmf(const std::shared_ptr<linphone::Call> &call, int dtmf);
    void onRegistered(Phone *phone, bool registered);

private:
    bool startRegistrar(QString *error);
    bool startPhone(const QString &number, QString *error);
    Line *line(const QString &callId);
    const Line *line(const QString &callId) const;
    void setFarEnd(Line &line, const QString &state);
    std::shared_ptr<linphone::Call> invite(Phone &phone, const QString &user);
    // Every call of a colleague's phone can be recorded: its file is named
    // when the call starts, the recording runs only between start and stop.
    QString nextRecordFile();
    void accept(const std::shared_ptr<linphone::Call> &call);

    TelephoneSystem &m_system;
    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_registrar;
    int m_port = 0;
    QList<std::shared_ptr<Phone>> m_phones;
    QHash<QString, std::shared_ptr<Line>> m_lines;
    QTimer m_iterate;
    bool m_autoAnswer = true;
    int m_recordFiles = 0;
};

} // namespace vxtest
