#!/usr/bin/env python3
"""Synthesizes the game's sound clips and both tunes into resources/Audio/ as small WAV files.

Every clip is made here from tones, noise and envelopes: 8-bit mono PCM at 8000 Hz, so each is a
few KB. The output is the same on every run (the noise is seeded by the clip's name), so the
committed files only change when a recipe does.

    scripts/make_audio_clips.py [OUTPUT_DIR]
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 8000


def env(t, length, attack=0.005, release=None):
    """A linear attack and an exponential-ish release to silence at `length`."""
    if release is None:
        release = length * 0.6
    if t < attack:
        return t / attack
    left = length - t
    if left < release:
        return max(0.0, left / release) ** 1.5
    return 1.0


def tone(freq, t, shape="sine"):
    phase = (freq * t) % 1.0
    if shape == "sine":
        return math.sin(2 * math.pi * phase)
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "saw":
        return 2.0 * phase - 1.0
    if shape == "tri":
        return 4.0 * abs(phase - 0.5) - 1.0
    raise ValueError(shape)


class Clip:
    def __init__(self, name, length):
        self.name = name
        self.n = int(RATE * length)
        self.length = self.n / RATE
        self.data = [0.0] * self.n
        self.rng = random.Random(zlib.crc32(name.encode()))

    def add(self, fn, start=0.0, length=None, gain=1.0):
        """Adds fn(t, local_length) for t from `start` on."""
        if length is None:
            length = self.length - start
        first = int(start * RATE)
        count = min(self.n - first, int(length * RATE))
        for i in range(count):
            t = i / RATE
            self.data[first + i] += gain * fn(t, length)

    def beep(self, freq, start=0.0, length=None, shape="sine", gain=0.6, slide=0.0):
        """A tone, optionally sliding by `slide` Hz over its length."""
        def fn(t, l):
            f = freq + slide * (t / l)
            return tone(f, t, shape) * env(t, l)
        self.add(fn, start, length, gain)

    def noise(self, start=0.0, length=None, gain=0.6, smooth=0.0, attack=0.002):
        """White noise; `smooth` in 0..1 low-passes it (1 = very dull)."""
        state = [0.0]
        rng = self.rng

        def fn(t, l):
            state[0] = state[0] * smooth + (rng.uniform(-1, 1)) * (1 - smooth)
            return state[0] * env(t, l, attack=attack, release=l * 0.9)
        self.add(fn, start, length, gain / max(0.2, 1 - smooth))

    def thump(self, freq=90, start=0.0, length=0.12, gain=0.9):
        def fn(t, l):
            f = freq * (1.0 - 0.5 * t / l)
            return math.sin(2 * math.pi * f * t) * env(t, l, attack=0.001, release=l)
        self.add(fn, start, length, gain)

    def notes(self, freqs, step, shape="sine", gain=0.5, hold=None):
        for i, f in enumerate(freqs):
            self.beep(f, i * step, hold or step * 1.2, shape, gain)

    def write(self, folder):
        peak = max(1e-9, max(abs(v) for v in self.data))
        scale = 0.9 / peak if peak > 0.9 else 1.0
        frames = bytes(int(max(0, min(255, round(128 + 127 * v * scale)))) for v in self.data)
        path = os.path.join(folder, self.name + ".wav")
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(1)
            w.setframerate(RATE)
            w.writeframes(frames)
        return path


def swoosh(name, length, smooth):
    c = Clip(name, length)
    c.noise(gain=0.7, smooth=smooth, attack=length * 0.4)
    return c


def footsteps(name, length, steps):
    c = Clip(name, length)
    for i in range(steps):
        c.thump(70, i * length / steps, 0.06, 0.8)
        c.noise(i * length / steps, 0.03, 0.25, smooth=0.6)
    return c


def shot(name, length, boom, crack):
    c = Clip(name, length)
    c.noise(gain=crack, smooth=0.3)
    c.thump(boom, 0, length, 0.9)
    return c


def groan(name, freq):
    c = Clip(name, 0.45)
    c.beep(freq, 0, 0.45, "saw", 0.5, slide=-freq * 0.4)
    c.noise(0, 0.45, 0.15, smooth=0.8)
    return c


def door(name, creak, slam):
    c = Clip(name, 0.4)
    if creak:
        c.beep(creak, 0, 0.28, "saw", 0.25, slide=creak * 0.3)
    c.thump(slam, 0.26, 0.14, 0.9)
    c.noise(0.26, 0.08, 0.3, smooth=0.5)
    return c


def music(name, bass, melody, step):
    c = Clip(name, step * len(melody))
    for i, f in enumerate(melody):
        c.beep(f, i * step, step, "tri", 0.35)
        if i % 2 == 0:
            c.beep(bass, i * step, step * 1.8, "sine", 0.45)
    return c


def recipes():
    c = []
    add = c.append
    # Screens.
    x = Clip("button", 0.06); x.beep(1200, gain=0.6); add(x)
    x = Clip("back_close", 0.1); x.beep(900, gain=0.6, slide=-400); add(x)
    add(swoosh("page", 0.08, 0.2))
    x = Clip("level_in", 0.3); x.notes([523, 659, 784], 0.09); add(x)
    x = Clip("buy_wrong", 0.25); x.beep(180, shape="square", gain=0.4); add(x)
    x = Clip("equip_buy", 0.2); x.notes([660, 880], 0.09); add(x)
    x = Clip("equip_unlock", 0.3); x.notes([523, 784, 1046], 0.09, "tri"); add(x)
    x = Clip("equip_star", 0.25); x.notes([1318, 1568, 2093], 0.07, "sine", 0.4); add(x)
    x = Clip("level_up", 0.45); x.notes([523, 659, 784, 1046], 0.1, "tri"); add(x)
    x = Clip("slot", 0.3)
    for i in range(6):
        x.beep(1500, i * 0.05, 0.02, "square", 0.3)
    add(x)
    x = Clip("get_reward", 0.4); x.notes([784, 988, 1175, 1568], 0.08, "tri"); add(x)
    x = Clip("equip_box", 0.35); x.thump(110, 0, 0.12); x.notes([1046, 1318], 0.08, gain=0.3); add(x)
    # Melee and bow.
    add(swoosh("knife", 0.12, 0.1))
    add(swoosh("stick", 0.15, 0.5))
    x = Clip("crossbow", 0.2); x.beep(220, shape="saw", gain=0.5, slide=-80); x.noise(0, 0.03, 0.4); add(x)
    add(swoosh("fist_go", 0.1, 0.6))
    x = Clip("fist_hit", 0.1); x.thump(80, 0, 0.1); add(x)
    x = Clip("knife_hit", 0.12); x.thump(120, 0, 0.1); x.noise(0, 0.05, 0.3, smooth=0.2); add(x)
    x = Clip("hit", 0.12); x.thump(95, 0, 0.12); x.noise(0, 0.04, 0.3, smooth=0.5); add(x)
    x = Clip("axe_hit", 0.18); x.thump(70, 0, 0.18); x.noise(0, 0.06, 0.4, smooth=0.4); add(x)
    add(swoosh("axe", 0.18, 0.7))
    # Guns.
    add(shot("AK", 0.12, 110, 0.8))
    add(shot("gun", 0.15, 140, 0.6))
    add(shot("SMG", 0.08, 150, 0.7))
    add(shot("M4", 0.11, 120, 0.8))
    add(shot("shotgun", 0.3, 60, 0.9))
    x = Clip("clip_over", 0.2); x.beep(2000, 0, 0.02, "square", 0.4); x.beep(1400, 0.12, 0.03, "square", 0.4); add(x)
    x = Clip("empty", 0.05); x.beep(2500, 0, 0.02, "square", 0.4); add(x)
    # Mini-games.
    x = Clip("game_in", 0.08); x.beep(1000, gain=0.5, slide=300); add(x)
    x = Clip("game_miss", 0.2); x.beep(400, shape="square", gain=0.35, slide=-200); add(x)
    x = Clip("game_pass", 0.5); x.notes([523, 659, 784, 1046], 0.11, "square", 0.3); add(x)
    x = Clip("game_time", 0.05); x.beep(1800, gain=0.5); add(x)
    x = Clip("warning", 0.5); x.beep(700, 0, 0.25, "square", 0.3, slide=300); x.beep(1000, 0.25, 0.25, "square", 0.3, slide=-300); add(x)
    x = Clip("game_ebutton", 0.06); x.beep(1500, shape="tri", gain=0.5); add(x)
    x = Clip("game_wrong", 0.25); x.beep(150, shape="saw", gain=0.5); add(x)
    x = Clip("game_light", 0.2); x.notes([1760, 2093, 2637], 0.05, gain=0.3); add(x)
    x = Clip("failed", 0.6); x.notes([523, 466, 392, 311], 0.14, "tri", 0.45); add(x)
    x = Clip("number", 0.25); x.beep(1200, 0, 0.03, "square", 0.3); add(x)
    # Player and world.
    x = Clip("get_item", 0.15); x.notes([880, 1320], 0.06); add(x)
    x = Clip("heal", 0.3); x.beep(440, gain=0.4, slide=440, shape="tri"); add(x)
    add(groan("dead1", 180))
    add(groan("dead2", 140))
    add(groan("dead3", 220))
    x = Clip("heart", 0.8); x.thump(55, 0, 0.12); x.thump(50, 0.18, 0.12, 0.7); add(x)
    x = Clip("win", 0.6); x.notes([392, 523, 659, 784, 1046], 0.1, "square", 0.3); add(x)
    add(footsteps("run", 0.5, 2))
    add(footsteps("rush", 0.35, 2))
    x = Clip("roll", 0.3); x.noise(gain=0.5, smooth=0.85); x.thump(60, 0.2, 0.1, 0.6); add(x)
    add(swoosh("throw", 0.15, 0.4))
    x = Clip("break", 0.3); x.noise(gain=0.7, smooth=0.0); x.notes([3000, 2600, 3400], 0.04, gain=0.2); add(x)
    x = Clip("burning", 0.6); x.noise(gain=0.35, smooth=0.9)
    for i in range(5):
        x.noise(0.1 * i + 0.03, 0.015, 0.5)
    add(x)
    x = Clip("drop", 0.12); x.thump(130, 0, 0.12, 0.8); add(x)
    x = Clip("bomb", 0.6); x.noise(gain=0.9, smooth=0.7); x.thump(45, 0, 0.6, 0.9); add(x)
    add(door("door1", 0, 80))
    add(door("door2", 300, 70))
    add(door("door3", 180, 60))
    x = swoosh("knife_axe_sneak", 0.3, 0.3); x.thump(85, 0.15, 0.15); add(x)
    x = swoosh("wrench_baton_sneak", 0.3, 0.6); x.thump(65, 0.15, 0.15); add(x)
    # Tunes, one-second loops.
    add(music("menu", 131, [392, 494, 587, 494, 440, 523, 659, 523], 0.125))
    add(music("battle", 98, [220, 220, 262, 220, 247, 247, 294, 330], 0.125))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "Audio")
    os.makedirs(out, exist_ok=True)
    total = 0
    clips = recipes()
    for clip in clips:
        total += os.path.getsize(clip.write(out))
    print(f"{len(clips)} clips, {total // 1024} KB, in {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
