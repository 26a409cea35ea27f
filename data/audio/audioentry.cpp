#include "audioentry.h"

namespace data {

AudioEntry::AudioEntry(QObject *parent) : QObject(parent)
{
    // Connected first, so every other receiver of doPlay sees RequestPlaying.
    connect(this, &AudioEntry::doPlay, this, [this] { setState(RequestPlaying); });
}

AudioEntry::~AudioEntry() = default;

void AudioEntry::setState(PlayState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void AudioEntry::setDuration(int duration)
{
    if (m_duration == duration)
        return;
    m_duration = duration;
    emit durationChanged();
}

} // namespace data
