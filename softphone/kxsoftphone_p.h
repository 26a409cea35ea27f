#pragma once

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "service/connectionservice.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/kxtoneplayer.h"
#include "util/serviceref.h"

namespace vx {

struct KxSoftphone::Private
{
    SipStackFactory stackFactory;
    util::ServiceRef<service::SettingsStore> settingsStore;
    util::ServiceRef<service::ToastService> toastService;
    util::ServiceRef<service::ConnectionService> connectionService;
    KxSoftphoneConfig config;
    QList<int> endCallToastCodes{486, 600, 480, 403, 404};
    bool hdAudio = true;
    bool sipDebugLogging = false;
    bool acceptEnabled = true;
    bool registrationInProgress = false;
    bool registrationError = false;
    // The last registration result the stack reported.
    bool registered = false;
    // Set while the account is built again after an unrecoverable refusal,
    // until the next registration result.
    bool rebuilding = false;
    QString registerUserAgent;
    QString callWavFile;
    QTimer cleanupTimer;
    QList<KxCallPtr> calls;
    // SIP call ids of the incoming calls declined as busy here: their end
    // is no busy line of the user's and shows no toast.
    QSet<int> declinedAsBusy;
    mutable QMutex callsMutex;
    // Guards tonePlayer; taken after callsMutex is released, never inside it.
    QRecursiveMutex toneMutex;
    // Made once the stack runs, none in remote-desktop mode.
    KxTonePlayer *tonePlayer = nullptr;
    bool muted = false;
    // Holds what the stack keeps on disk while it runs; removed with it.
    std::unique_ptr<QTemporaryDir> dataDirectory;
};

} // namespace vx
