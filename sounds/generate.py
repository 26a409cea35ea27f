#!/usr/bin/env python3
"""Writes the client's tone files: ringtones and notification tones as
16-bit mono WAV, synthesised here so that no sound file is taken from
elsewhere.

Usage: sounds/generate.py OUTPUT_FOLDER
Creates OUTPUT_FOLDER/ringtones/*.wav and OUTPUT_FOLDER/notificationtones/*.wav.
"""

import math
import os
import struct
import sys
import wave

RATE = 16000


def tone(parts, volume=0.4):
    """parts: (frequencies, seconds) pairs; an empty frequency list is a pause."""
    samples = []
    for frequencies, seconds in parts:
        count = int(RATE * seconds)
        fade = min(int(RATE * 0.01), count // 2)
        for i in range(count):
            value = 0.0
            for f in frequencies:
                value += math.sin(2 * math.pi * f * i / RATE)
            if frequencies:
                value /= len(frequencies)
            envelope = min(1.0, i / fade, (count - i) / fade) if fade else 1.0
            samples.append(int(32767 * volume * value * envelope))
    return samples


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))


TONES = {
    "ringtones/Electronic.wav": [([880], 0.12), ([], 0.04), ([1175], 0.12), ([], 0.04), ([1320], 0.2), ([], 0.6)],
    "ringtones/Classic.wav": [([440, 480], 0.8), ([], 0.6)],
    "ringtones/Marimba.wav": [([523], 0.15), ([659], 0.15), ([784], 0.3), ([], 0.5)],
    "notificationtones/Coins.wav": [([1568], 0.06), ([2093], 0.18)],
    "notificationtones/Bell.wav": [([1320, 2640], 0.3)],
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for name, parts in TONES.items():
        write(os.path.join(sys.argv[1], name), tone(parts))


if __name__ == "__main__":
    main()
