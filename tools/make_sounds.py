#!/usr/bin/env python3
"""Synthesises the interface sounds into modules/media/:

  00.mp3  background music, a calm four-chord pad that loops seamlessly (~24 s)
  01.wav  start-up chime, a rising arpeggio
  02.wav  page change, a soft upward glide
  03.wav  web link, a two-note bell
  04.wav  button click, a short tick

Pure Python (wave, math); the music is encoded to MP3 with the `lame` program.
Run from the repository root: python3 tools/make_sounds.py
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join("modules", "media")


def note(name):
    """Frequency of a note such as 'A4' or 'C#5'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
             "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def bell(freq, t):
    """A soft bell: a sine with a quiet, faster-decaying octave partial."""
    return (math.sin(2 * math.pi * freq * t)
            + 0.35 * math.exp(-6 * t) * math.sin(2 * math.pi * 2 * freq * t)
            + 0.12 * math.exp(-9 * t) * math.sin(2 * math.pi * 3.01 * freq * t))


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 * 32767 / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale)) for s in samples))


def startup():
    notes = ["C5", "E5", "G5", "C6"]
    length = 1.4
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        value = 0.0
        for k, name in enumerate(notes):
            start = 0.11 * k
            if t >= start:
                u = t - start
                value += bell(note(name), u) * math.exp(-3.2 * u) * min(1.0, u / 0.004)
        samples.append(value * envelope(t, length, 0.002, 0.25))
    return samples


def page_change():
    length = 0.16
    samples, phase = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        freq = 620 + 420 * (t / length) ** 0.7
        phase += 2 * math.pi * freq / RATE
        samples.append(math.sin(phase) * math.sin(math.pi * t / length) ** 2)
    return samples


def web_link():
    length = 0.55
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        value = bell(note("E6"), t) * math.exp(-7 * t)
        if t >= 0.09:
            u = t - 0.09
            value += 0.9 * bell(note("B5"), u) * math.exp(-6 * u)
        samples.append(value * envelope(t, length, 0.002, 0.08))
    return samples


def click():
    rng = random.Random(4)
    length = 0.035
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        decay = math.exp(-t / 0.006)
        samples.append(decay * (0.7 * math.sin(2 * math.pi * 2300 * t) + 0.3 * rng.uniform(-1, 1)))
    return samples


def music():
    # A minor, F major, C major, G major; each chord six seconds, crossfaded into the
    # next, the last into the first, so that the loop has no seam.
    chords = [["A3", "C4", "E4", "A4"], ["F3", "A3", "C4", "F4"],
              ["C3", "G3", "C4", "E4"], ["G3", "B3", "D4", "G4"]]
    bar = 6.0
    length = bar * len(chords)
    count = int(RATE * length)
    samples = [0.0] * count
    for index, chord in enumerate(chords):
        centre = bar * index + bar / 2
        for i in range(count):
            t = i / RATE
            # Distance to this chord's centre on the loop, for the crossfade.
            d = min(abs(t - centre), length - abs(t - centre))
            weight = max(0.0, min(1.0, (bar * 0.75 - d) / (bar * 0.5)))
            if weight == 0.0:
                continue
            value = 0.0
            for k, name in enumerate(chord):
                f = note(name)
                # Slightly detuned pairs and a slow swell give the pad its breath.
                value += math.sin(2 * math.pi * f * t) + 0.6 * math.sin(2 * math.pi * f * 1.003 * t + k)
            swell = 0.75 + 0.25 * math.sin(2 * math.pi * t / bar)
            samples[i] += weight * swell * value
    # A quiet high arpeggio on top, one note a beat.
    beat = bar / 8
    for index, chord in enumerate(chords):
        for step in range(8):
            f = 2 * note(chord[[0, 2, 1, 3, 2, 1, 3, 0][step]])
            start = bar * index + beat * step
            for i in range(int(RATE * start), min(count, int(RATE * (start + 1.2)))):
                u = i / RATE - start
                samples[i] += 0.9 * bell(f, u) * math.exp(-3.5 * u) * min(1.0, u / 0.01)
    return samples


def main():
    if not os.path.isdir("modules"):
        sys.exit("run from the repository root")
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("01.wav", startup), ("02.wav", page_change), ("03.wav", web_link), ("04.wav", click)):
        write_wav(os.path.join(OUT, name), make())
    lame = shutil.which("lame")
    if not lame:
        sys.exit("lame is needed for 00.mp3 (apt-get install lame)")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "music.wav")
        write_wav(wav, music())
        subprocess.run([lame, "--quiet", "-t", "-m", "m", "-b", "64", "--resample", "22.05", wav,
                        os.path.join(OUT, "00.mp3")], check=True)


if __name__ == "__main__":
    main()
