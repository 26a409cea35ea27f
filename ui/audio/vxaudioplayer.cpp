/*
 * Plays one audio entry at a time through a single player and keeps the entry's state in step with
 * the player's signals. A play request is turned down while the account has calls; otherwise the
 * entry is tied to the player by connections that last for one play. A new call, a stop request,
 * the end of the file or a failure ends the play and drops them. initController has to run before
 * the first play, since it creates the player and sets the account.
 */
#include "ui/audio/vxaudioplayer.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "service/filetransferservice.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "softphone/deviceservice.h"
#include "softphone/kxsoftphone.h"
#include "ui/audio/qtaudioplayer.h"

Q_LOGGING_CATEGORY(lcVxAudioPlayer, "VxAudioPlayer")

namespace ui {

VxAudioPlayer::VxAudioPlayer()
{
    setObjectName(QStringLiteral("VxAudioPlayer"));
}

// The player is a child and outlives this body, and the connections have the entry as context, so
// they are cut here before a late signal can call release on a half-destroyed object.
VxAudioPlayer::~VxAudioPlayer()
{
    release();
}

void VxAudioPlayer::initController()
{
    m_deviceService = registry()->get<service::DeviceService>();
    m_toastService = registry()->get<service::ToastService>();
    // The softphone is optional; without it, only the account's call list reports new calls.
    if (registry()->contains<vx::KxSoftphone>()) {
        connect(registry()->get<vx::KxSoftphone>().data(), &vx::KxSoftphone::newCall, this,
                &VxAudioPlayer::stopPlaying);
    }
    m_player = new util::QtAudioPlayer(this);
    m_account = account();
    connect(m_account->calls(), &data::call::PhonecallList::newPhonecall, this, &VxAudioPlayer::stopPlaying);
    auto fileTransfer = registry()->get<service::FileTransferService>();
    connect(fileTransfer.data(), &service::FileTransferService::doPlayAudio, this, &VxAudioPlayer::playAudio);
    connect(fileTransfer.data(), &service::FileTransferService::doStopAudio, this, &VxAudioPlayer::stopPlaying);
}

void VxAudioPlayer::stop()
{
    stopPlaying();
}

void VxAudioPlayer::stopPlaying()
{
    if (!m_player)
        return;
    // Also a download still running inside the player ends here, so that no
    // file starts after a call came.
    m_player->stop();
    // An entry that has not turned Playing ignores stopped, so this call is what resets it. After
    // a handled stopped it finds nothing to do.
    release();
}

void VxAudioPlayer::playAudio(data::AudioEntry *record)
{
    if (!record)
        return;
    if (m_account->calls()->callsCount() != 0) {
        qCWarning(lcVxAudioPlayer) << "Can't play because user has active call";
        refuse(record);
        return;
    }
    startPlayback(record);
}

void VxAudioPlayer::startPlayback(data::AudioEntry *entry)
{
    // The entry played or fetched before lets go of the player first, so
    // that it never turns Playing with another entry's file.
    release(entry);
    const QUrl url = entry->url();
    if (url.isEmpty()) {
        emit m_toastService->warning(lcVxAudioPlayer(), tr("Can't play recording because URL to file is not set"),
                                     QString(), 5000);
        refuse(entry);
        return;
    }
    m_entry = entry;
    m_connections.append(connect(m_player, &util::BaseAudioPlayer::started, entry,
                                 [entry] { entry->setState(data::AudioEntry::Playing); }));
    m_connections.append(connect(m_player, &util::BaseAudioPlayer::stopped, entry, [this, entry] {
        // A stopped left over from the previous play can arrive before this entry turns Playing
        // and must not end the new play.
        if (entry->state() != data::AudioEntry::Playing)
            return;
        entry->setState(data::AudioEntry::Stopped);
        release();
    }));
    m_connections.append(connect(m_player, &util::BaseAudioPlayer::playbackFailed, entry, [this, entry] {
        entry->setState(data::AudioEntry::Stopped);
        release();
    }));

    const data::AudioDevicePtr device = m_account->environment()->isDesktop()
                                                ? m_deviceService->resolveDevice(m_speaker)
                                                : m_deviceService->firstSpeaker();
    if (!device) {
        emit m_toastService->warning(lcVxAudioPlayer(), tr("Can't play because speaker is not configured."), QString(),
                                     5000);
        // The connections already exist here, so they are dropped along with m_entry.
        release();
        refuse(entry);
        return;
    }
    m_player->play(url, device, false);
}

// Passing the entry about to play as keep spares it a passing Stopped when it is played again.
void VxAudioPlayer::release(data::AudioEntry *keep)
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    const QPointer<data::AudioEntry> entry = m_entry;
    // Cleared before setState, so that a nested call finds no entry to release twice.
    m_entry = nullptr;
    if (entry && entry != keep)
        entry->setState(data::AudioEntry::Stopped);
}

void VxAudioPlayer::refuse(data::AudioEntry *entry)
{
    // Its play control works again once the obstacle is gone.
    entry->setState(data::AudioEntry::Stopped);
}

} // namespace ui
