"""Synthesises the camera's sounds into the given folder, as <id>.wav: mono PCM of 16 bits with a 44-byte header.

No two sounds have the same length, so that the phone's journal tells them apart. Each ends in silence, because the
desktop's loudspeaker lags a little and is closed on time.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 24000
PEAK = 0.8 * 32767


def frames(ms):
    return RATE * ms // 1000


def tone(hertz, ms, decay_ms):
    """A bell-like note. It fades in and out over 2 ms, or it would click."""
    count, edge = frames(ms), frames(2)
    for n in range(count):
        phase = 2 * math.pi * hertz * n / RATE
        envelope = math.exp(-n / frames(decay_ms)) * min(1, n / edge, (count - 1 - n) / edge)
        yield envelope * (math.sin(phase) + 0.2 * math.sin(2 * phase))


def click(hertz, ms):
    """A shutter blade: a burst of noise over the ring of the housing."""
    noise = random.Random(hertz)
    smoothed = 0
    for n, ring in enumerate(tone(hertz, ms, ms // 5)):
        smoothed += 0.6 * (noise.uniform(-1, 1) - smoothed)
        yield 0.35 * ring + smoothed * math.exp(-6 * n / frames(ms))


def mix(ms, level, *events):
    """Lays (start in ms, samples) pairs over each other, with the loudest sample at `level`."""
    track = [0.0] * frames(ms)
    for start, samples in events:
        for n, sample in enumerate(samples, frames(start)):
            track[n] += sample
    gain = level * PEAK / max(map(abs, track))
    return [round(sample * gain) for sample in track]


SOUNDS = {
    1020: mix(260, 0.7, (0, tone(880, 120, 60)), (90, tone(1319, 140, 60))),  # recording starts
    1021: mix(280, 0.7, (0, tone(1319, 120, 60)), (90, tone(880, 160, 60))),  # recording ends
    1022: mix(200, 1.0, (0, click(1900, 60)), (75, click(1250, 90))),  # shutter
    1023: mix(60, 0.9, (0, click(2300, 35))),  # one frame of a series
    1024: mix(130, 0.6, (0, tone(1047, 100, 70))),  # self-timer tick
    1025: mix(250, 0.6, (0, tone(1568, 80, 70))),  # self-timer's last seconds, looped four times a second
    1026: mix(50, 0.3, (0, tone(1760, 25, 15))),  # focus starts
    1027: mix(150, 0.5, (0, tone(2637, 45, 50)), (70, tone(2637, 50, 50))),  # focus locked
}


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for sound_id, samples in SOUNDS.items():
        with wave.open(str(folder / f"{sound_id}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, len(samples), "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
