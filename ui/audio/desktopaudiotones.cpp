// The tone half of the desktop audio controller: ringtone and notification
// tone lists, the ringing decision, tests and custom ringtones.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/telephony/devicelist.h"
#include "service/settingsstore.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/audio/desktopaudiocontroller_p.h"

Q_DECLARE_LOGGING_CATEGORY(lcDesktopAudio)

namespace ui {

namespace {

// Stands for no sound. The same string is list entry, chosen tone and stored setting, so it must
// be ruled out before an entry is used as a file path.
const QString kSilent = QStringLiteral("SILENT");

// Indexed by ToneKind, so the keys must stay in that enum's order; otherwise one kind would load
// the tone saved for another.
const QString kToneKeys[DesktopAudioController::ToneKindCount] = {
        QStringLiteral("audio~ringtone"), QStringLiteral("audio~ringtoneInternal"),
        QStringLiteral("audio~ringtoneExternal"), QStringLiteral("audio~ringtoneDoorbell"),
        QStringLiteral("audio~ringtoneTeam")};
const QString kNotificationToneKey = QStringLiteral("audio~notificationtone");

// The folder is not checked: a missing one leaves the last folder reached.
QDir toneFolder(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cd(QStringLiteral("sounds"));
    folder.cd(name);
    return folder;
}

// Gives absolute paths sorted by name without regard to case. The ending is tested on a lowered
// copy, so Bell.WAV is taken and keeps its spelling.
QStringList wavFiles(const QString &folderName)
{
    QStringList files;
    const QFileInfoList entries = toneFolder(folderName).entryInfoList(QDir::NoFilter, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (path.toLower().endsWith(QLatin1String(".wav")))
            files.append(path);
    }
    return files;
}

} // namespace

// Shortens an entry for the short role alone; the other roles still give the full entry. baseName
// stops at the first dot, so Bell.wav shows as Bell, but My.Tone.wav as My.
QVariant RingtoneListModel::data(const QModelIndex &index, int role) const
{
    if (role != ShortDisplayRole)
        return QStringListModel::data(index, role);
    const QString entry = QStringListModel::data(index, Qt::DisplayRole).toString();
    const QString base = QFileInfo(entry).baseName();
    if (base == kSilent)
        return tr("Silent");
    return base;
}

QHash<int, QByteArray> RingtoneListModel::roleNames() const
{
    QHash<int, QByteArray> names = QStringListModel::roleNames();
    names.insert(ShortDisplayRole, "shortDisplay");
    return names;
}

RingtoneListModel *DesktopAudioController::ringtones() const
{
    return &d->ringtones;
}

RingtoneListModel *DesktopAudioController::notificationtones() const
{
    return &d->notificationtones;
}

// The kind indexes the array unchecked, so ToneKindCount itself must not be passed.
QString DesktopAudioController::tone(ToneKind kind) const
{
    return d->tones[kind];
}

QString DesktopAudioController::notificationTone() const
{
    return d->notificationTone;
}

// Searches by entry because positions shift when the list is rebuilt. The result is -1 when the
// tone is not listed, as before the first load or after a custom tone is cleared.
int DesktopAudioController::toneIndex(ToneKind kind) const
{
    return int(d->ringtones.stringList().indexOf(d->tones[kind]));
}

int DesktopAudioController::notificationtoneIndex() const
{
    return int(d->notificationtones.stringList().indexOf(d->notificationTone));
}

void DesktopAudioController::emitToneIndexChanged(ToneKind kind)
{
    // There is no default label, so the compiler can warn when a new kind has no case.
    // ToneKindCount is no tone and is named just to complete the switch.
    switch (kind) {
    case Ringtone:
        emit ringtoneIndexChanged();
        break;
    case InternalRingtone:
        emit ringtoneInternalIndexChanged();
        break;
    case ExternalRingtone:
        emit ringtoneExternalIndexChanged();
        break;
    case DoorbellRingtone:
        emit ringtoneDoorbellIndexChanged();
        break;
    case TeamRingtone:
    case ToneKindCount:
        emit ringtoneTeamIndexChanged();
        break;
    }
}

// An index outside the list, such as the -1 that toneIndex can return, changes nothing. Field and
// setting are updated before the signal, so a handler that reads the index back gets the new one.
void DesktopAudioController::setToneIndex(ToneKind kind, int index)
{
    const QStringList list = d->ringtones.stringList();
    if (index < 0 || index >= list.size())
        return;
    const QString entry = list.at(index);
    if (entry == d->tones[kind])
        return;
    d->tones[kind] = entry;
    d->settings->setString(kToneKeys[kind], entry);
    emitToneIndexChanged(kind);
}

void DesktopAudioController::setNotificationtoneIndex(int index)
{
    const QStringList list = d->notificationtones.stringList();
    if (index < 0 || index >= list.size())
        return;
    const QString entry = list.at(index);
    if (entry == d->notificationTone)
        return;
    d->notificationTone = entry;
    d->settings->setString(kNotificationToneKey, entry);
    emit notificationtoneIndexChanged();
}

bool DesktopAudioController::isTesting(ToneKind kind) const
{
    return d->testing[kind];
}

bool DesktopAudioController::useDifferentRingtones() const
{
    return d->useDifferentRingtones;
}

void DesktopAudioController::setUseDifferentRingtones(bool use)
{
    if (d->useDifferentRingtones == use)
        return;
    d->useDifferentRingtones = use;
    d->settings->setBool(QStringLiteral("audio~useDifferentRingtones"), use);
    emit useDifferentRingtonesChanged();
}

bool DesktopAudioController::isRinging() const
{
    return d->isRinging;
}

// Reads the stored tones of all kinds from the settings rather than from the fields, so a new
// choice must be saved before the list is built.
QStringList DesktopAudioController::buildRingtoneList() const
{
    QStringList stored;
    for (const QString &key : kToneKeys)
        stored.append(d->settings->value(key, QString()).toString());
    QStringList list{kSilent};
    list.append(wavFiles(QStringLiteral("ringtones")));
    // Custom files are added once and only while they exist. If two kinds store the same path, the
    // second finds it listed already; a bundled file is skipped in the same way.
    for (const QString &entry : std::as_const(stored)) {
        if (!entry.isEmpty() && QFileInfo::exists(entry) && !list.contains(entry))
            list.append(entry);
    }
    return list;
}

// Unlike the ringtone list, this one keeps a stored path without asking whether the file exists,
// so a non-empty stored choice is always among the entries.
QStringList DesktopAudioController::buildNotificationToneList(const QString &stored) const
{
    QStringList list{kSilent};
    const QStringList files = wavFiles(QStringLiteral("notificationtones"));
    list.append(files);
    if (!stored.isEmpty() && stored != kSilent && !files.contains(stored))
        list.append(stored);
    return list;
}

void DesktopAudioController::reloadRingtones()
{
    QString stored[ToneKindCount];
    for (int kind = 0; kind < ToneKindCount; ++kind)
        stored[kind] = d->settings->value(kToneKeys[kind], QString()).toString();
    const QStringList list = buildRingtoneList();
    d->ringtones.setStringList(list);
    static const QRegularExpression electronic(QRegularExpression::anchoredPattern(QStringLiteral(".*Electronic.*")));
    // The first entry with Electronic anywhere in its path becomes the fallback. Without one it is
    // the head of the list, the silent marker.
    QString fallback = list.first();
    for (const QString &entry : list) {
        if (electronic.match(entry).hasMatch() && !entry.isEmpty()) {
            fallback = entry;
            break;
        }
    }
    // Every kind starts at the fallback, and only a stored value found in the list replaces it. A
    // kind whose custom file was deleted thus plays the fallback, while its setting stays as it
    // was.
    for (QString &tone : d->tones)
        tone = fallback;
    for (const QString &entry : list)
        for (int kind = 0; kind < ToneKindCount; ++kind)
            if (entry == stored[kind])
                d->tones[kind] = entry;
}

void DesktopAudioController::reloadNotificationTones()
{
    const QString stored = d->settings->value(kNotificationToneKey, QString()).toString();
    const QStringList list = buildNotificationToneList(stored);
    d->notificationtones.setStringList(list);
    d->notificationTone = list.first();
    // The stored tone wins and ends the search. With nothing stored the loop runs through, so the
    // last entry containing Coins is chosen, or the silent marker if there is none.
    for (const QString &entry : list) {
        if (entry == stored) {
            d->notificationTone = entry;
            break;
        }
        if (entry.contains(QLatin1String("Coins")))
            d->notificationTone = entry;
    }
}

// Both lists and all choices are in place before the first signal. The signals are sent even for
// an unchanged tone, since its position in the new list may differ.
void DesktopAudioController::reloadTones()
{
    reloadRingtones();
    reloadNotificationTones();
    emit ringtoneIndexChanged();
    emit ringtoneInternalIndexChanged();
    emit ringtoneExternalIndexChanged();
    emit ringtoneDoorbellIndexChanged();
    emit ringtoneTeamIndexChanged();
    emit notificationtoneIndexChanged();
}

// A URL that is not a local file gives an empty path, which removes the setting and leaves the
// kind without a tone. The list is rebuilt after the setting is written because it is built from
// the settings.
void DesktopAudioController::setCustomTone(ToneKind kind, const QUrl &url)
{
    const QString path = url.toLocalFile();
    d->tones[kind] = path;
    if (path.isEmpty())
        d->settings->remove(kToneKeys[kind]);
    else
        d->settings->setString(kToneKeys[kind], path);
    d->ringtones.setStringList(buildRingtoneList());
    emitToneIndexChanged(kind);
}

void DesktopAudioController::playRingtoneFile(const QString &entry)
{
    // Before the first load of the lists there is no entry to play.
    if (entry.isEmpty() || entry == kSilent || account()->environment()->isRdpMode())
        return;
    d->tonePlayer->play(QUrl::fromLocalFile(entry), d->ringtoneSpeaker, true);
}

// Decides anew on each change of the calls whether to ring. With call waiting on, an incoming call
// next to an outgoing ringing one stays silent; with it off, the same pair skips this test and
// rings.
void DesktopAudioController::onCallsCountChanged()
{
    const data::call::PhonecallList *calls = account()->calls();
    if (!calls->hasCallOnSoftphone()) {
        stopRingtone();
        return;
    }
    if (calls->callWaitingEnabled()
        && (calls->hasBusyCall() || calls->hasHoldCall()
            || (calls->hasIncomingCallWhileIdle() && calls->hasOutboundRingingCall()))) {
        stopRingtone();
        return;
    }
    if (calls->hasIncomingCallWhileIdle())
        startRingtone();
    else
        stopRingtone();
}

// Ends a running test first, because the test uses the same player.
void DesktopAudioController::startRingtone()
{
    stopTestingRingtone();
    const data::call::PhonecallPtr call = account()->calls()->activeCallOnDevice(QString());
    if (!call)
        return;
    if (call->preferredDeviceName() != account()->devices()->selectedDeviceName()) {
        qCDebug(lcDesktopAudio) << "Don't play ringtone, because call does not belong to selected device";
        return;
    }
    if (d->tonePlayer->isPlaying())
        return;
    ToneKind kind = Ringtone;
    // The first match decides, so a team call that is also internal gets the team tone. With the
    // option off, every call uses the general ringtone.
    if (d->useDifferentRingtones) {
        if (call->isTeamCall())
            kind = TeamRingtone;
        else if (call->isDoorbellCall())
            kind = DoorbellRingtone;
        else if (call->internal())
            kind = InternalRingtone;
        else
            kind = ExternalRingtone;
    }
    playRingtoneFile(d->tones[kind]);
    // Set even if playRingtoneFile played nothing, so a silent tone still shows the call as
    // ringing.
    d->isRinging = true;
    emit isRingingChanged();
}

void DesktopAudioController::stopRingtone()
{
    d->tonePlayer->stop();
    d->isRinging = false;
    emit isRingingChanged();
}

// Stops the shared player whatever it plays, then clears the flags of all kinds.
void DesktopAudioController::stopTestingRingtone()
{
    d->tonePlayer->stop();
    for (bool &flag : d->testing)
        flag = false;
    emit isTestingRingtoneChanged();
}

void DesktopAudioController::testTone(ToneKind kind)
{
    const QString entry = d->tones[kind];
    if (entry == kSilent || account()->environment()->isRdpMode())
        return;
    // The flag alone is not enough: it is set as soon as a test is requested, while the player
    // reports playing only once its sink is active. A second request during playback ends the
    // test.
    if (d->testing[kind] && d->tonePlayer->isPlaying()) {
        stopTestingRingtone();
        emit isTestingRingtoneChanged();
        return;
    }
    // Has to come before the flag is set below, since it clears every flag.
    stopTestingRingtone();
    d->tonePlayer->play(QUrl::fromLocalFile(entry), d->ringtoneSpeaker, true);
    d->testing[kind] = true;
    emit isTestingRingtoneChanged();
}

// Stays silent during an active call. Otherwise a running test ends even when the notification
// tone is silent, and the sound plays once, without repeating.
void DesktopAudioController::playNotificationSound()
{
    if (account()->calls()->activeCallOnDevice(QString()))
        return;
    stopTestingRingtone();
    if (d->notificationTone.isEmpty() || d->notificationTone == kSilent || account()->environment()->isRdpMode())
        return;
    d->tonePlayer->play(QUrl::fromLocalFile(d->notificationTone), d->ringtoneSpeaker, false);
}

} // namespace ui
