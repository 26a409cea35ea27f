/*
 * A QML-facing object whose registration state changes only when a test says so: one call stores
 * three flags and announces them together, while each check a view requests merely raises a
 * counter.
 */
#pragma once

#include <QObject>

// Stands in for the softphone controller: its registration state as the
// test sets it, and the registration checks the views ask for.
class FakeSoftphoneController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool thisClientRegistered MEMBER thisClientRegistered NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(bool softphoneRegistrationErrorOccured MEMBER registrationError NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(bool sipRegistered MEMBER sipRegistered NOTIFY sipConnectionStateChanged)
    Q_PROPERTY(int checks MEMBER checks NOTIFY checksChanged)
    Q_PROPERTY(bool hdAudio MEMBER hdAudio NOTIFY hdAudioChanged)
public:
    bool thisClientRegistered = false;
    bool hdAudio = false;
    bool registrationError = false;
    bool sipRegistered = false;
    // Nothing here resets the count, so a test can compare it with an earlier reading.
    int checks = 0;

    Q_INVOKABLE void checkSoftphoneRegistration()
    {
        ++checks;
        emit checksChanged();
    }
    Q_INVOKABLE void report(bool registered, bool thisClient, bool error)
    {
        // All three flags are set before the one signal, so a handler never reads a half-updated
        // mix; it fires even when nothing changed.
        sipRegistered = registered;
        thisClientRegistered = thisClient;
        registrationError = error;
        emit sipConnectionStateChanged(registered, thisClient);
    }

signals:
    // The error flag is not an argument; handlers read it from its property.
    void sipConnectionStateChanged(bool registered, bool thisClient);
    void checksChanged();
    // Emitted by the property's generated setter when a write through the property changes the
    // value.
    void hdAudioChanged();
};
