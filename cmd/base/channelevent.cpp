/*
 * Turns a legacy protobuf channel event into the client's own command object. Texts are decoded
 * from UTF-8, the optional busy time becomes milliseconds, and each label becomes a router::Label
 * whose numeric id is cut out of its resource name. Odd input does not stop the conversion: there
 * is no error result, and a busy time out of range is only logged.
 */
#include "channelevent.h"

#include <QRegularExpression>

#include "cmd/command.h"
#include "cmd/legacyproto.h"
#include "proto/timestamps.h"

namespace vx::cmd::base {

namespace {

// The digits that end a resource path such as "labels/label-17"; empty text
// for any other form.
QString idStringOf(const QString &path)
{
    // Static, so the pattern is compiled once. The greedy start runs to the last slash:
    // "a/b-1/label-17" gives "17", while "label-17" without a slash or "labels/Label-17" with a
    // capital gives empty text.
    static const QRegularExpression pattern(QStringLiteral("^.*/[a-z]+-([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(path);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

void ChannelEvent::fromProto(ChannelEvent &command, const vx::proto::legacy::ChannelEvent &message)
{
    command.setUserName(QString::fromStdString(message.username()));
    command.setEventType(QString::fromStdString(message.eventtype()));
    command.setEventId(QString::fromStdString(message.eventid()));
    command.setEventDetails(QString::fromStdString(message.eventdetails()));
    command.setOutbound(message.outbound());
    command.setInternal(message.internal());
    command.setSourceName(QString::fromStdString(message.sourcename()));
    command.setSourceNumber(QString::fromStdString(message.sourcenumber()));
    command.setSourcePhonebookEntryId(message.sourcephonebookentryid());
    command.setTargetName(QString::fromStdString(message.targetname()));
    command.setTargetNumber(QString::fromStdString(message.targetnumber()));
    command.setTargetPhonebookEntryId(message.targetphonebookentryid());
    // Presence is tested because an absent time must end as 0. The warning logs the raw seconds
    // and nanoseconds, which can't be read back from the converted value.
    if (message.has_busysince()) {
        const auto &since = message.busysince();
        if (!vx::proto::timestampInRange(since)) {
            qCWarning(lcProtoCommand) << "ChannelEvent busySince out of range, clamped:" << qint64(since.seconds())
                                      << "s" << since.nanos() << "ns";
        }
        command.setBusySince(vx::proto::timestampToMSecs(since));
    } else {
        command.setBusySince(0);
    }
    command.setDevice(QString::fromStdString(message.device()));
    command.setFromName(QString::fromStdString(message.fromname()));
    command.setFromNumber(QString::fromStdString(message.fromnumber()));
    command.setFromResource(QString::fromStdString(message.fromresource()));
    // Kept in 64 bits: the call is found again by this id.
    command.setPhonecallId(static_cast<qint64>(message.phonecallid()));
    command.setChain(QString::fromStdString(message.chain()));
    // Labels are appended to the list the command already holds, unlike the other fields, which
    // are overwritten; pass a command whose list is empty.
    for (const auto &label : message.labels()) {
        router::Label entry;
        entry.setId(toInt32(idStringOf(QString::fromStdString(label.name()))));
        entry.setDisplayName(QString::fromStdString(label.display_name()));
        switch (label.type()) {
        case vx::proto::call::Label::UNKNOWN:
            entry.setType(QStringLiteral("Unknown"));
            break;
        case vx::proto::call::Label::SKILL:
            entry.setType(QStringLiteral("Skill"));
            break;
        // Every type other than UNKNOWN and SKILL lands here, so a value this switch does not name
        // still gives a usable label.
        default:
            entry.setType(QStringLiteral("Generic"));
            break;
        }
        entry.setValue(QString::fromStdString(label.value()));
        entry.setVisible(label.visible());
        command.labelList().list().append(entry);
    }
    command.setResume(message.resume());
}

} // namespace vx::cmd::base
