#!/usr/bin/env python3
"""Makes the 13 recordings of the wave list in assets/sounds/.

Mono 8-bit PCM RIFF WAVE files at the rates and lengths the game expects.
Effects and engines are synthesised here (seeded, so a run gives the same
files); the four taunts are spoken by espeak-ng and shaped with sox. Only this
script needs those two programs (apt-get install espeak-ng sox); the build
embeds the committed files.

    python3 tools/make_sounds.py [output-folder]
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

TAU = 2 * math.pi


# --- small signal toolkit -------------------------------------------------

def zeros(n):
    return [0.0] * n


def biquad(x, kind, f, q, fs, circular=False):
    """RBJ biquad; circular filtering runs the buffer twice so the end flows into the start."""
    w = TAU * f / fs
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2 * q)
    if kind == "low":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
    elif kind == "high":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
    else:  # band, 0 dB at the peak
        b = [alpha, 0.0, -alpha]
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2 = b[0] / a0, b[1] / a0, b[2] / a0
    a1, a2 = a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = zeros(len(x))
    for rnd in range(2 if circular else 1):
        for i, v in enumerate(x):
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
    return out


def one_pole_sweep(x, cutoff_at, fs):
    """Low-pass whose cut-off follows cutoff_at(t)."""
    y = 0.0
    out = zeros(len(x))
    for i, v in enumerate(x):
        c = 1 - math.exp(-TAU * cutoff_at(i / fs) / fs)
        y += (v - y) * c
        out[i] = y
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = zeros(n)
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def scale(x, g):
    return [v * g for v in x]


def envelope(n, fs, attack, decay, delay=0.0):
    """Linear attack, exponential decay with time constant `decay`, after `delay` seconds."""
    out = zeros(n)
    for i in range(n):
        t = i / fs - delay
        if t < 0:
            continue
        out[i] = (t / attack if t < attack else 1.0) * math.exp(-max(0.0, t - attack) / decay)
    return out


def times(x, env):
    return [a * b for a, b in zip(x, env)]


def noise(rng, n):
    return [rng.uniform(-1, 1) for _ in range(n)]


def fade_ends(x, fs, fade_in, fade_out):
    n = len(x)
    a, b = int(fade_in * fs), int(fade_out * fs)
    for i in range(min(a, n)):
        x[i] *= i / a
    for i in range(min(b, n)):
        x[n - 1 - i] *= i / b
    return x


def normalise(x, peak):
    top = max(abs(v) for v in x) or 1.0
    return [v * peak / top for v in x]


def write_wav8(path, fs, x):
    """Mono unsigned 8-bit PCM; 128 is silence."""
    data = bytes(max(0, min(255, int(round(128 + 127 * v)))) for v in x)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(fs)
        w.writeframes(data)


def length(fs, seconds):
    return int(round(fs * seconds))


# --- engines: seamless loops ----------------------------------------------

def firing_times(seconds, rate, wobble, wobble_cycles, jitter, rng):
    """Cylinder firings whose rate swells and falls a whole number of times per loop."""
    count = max(1, round(rate * seconds))
    t, out = 0.0, []
    while len(out) < count:
        out.append(t)
        f = rate * (1 + wobble * math.sin(TAU * wobble_cycles * t / seconds))
        t += 1.0 / f
    stretch = seconds / t  # the last gap closes exactly on the loop's start
    return [(v * stretch + rng.uniform(-jitter, jitter) / rate) % seconds for v in out]


def engine(fs, seconds, firing, body, rasp, clank_rate, clank_level, rumble, seed):
    """A loop: firing pulses ring through body and exhaust resonances over a rumble, with track clatter."""
    rng = random.Random(seed)
    n = length(fs, seconds)
    kick, burst = zeros(n), zeros(n)
    for t in firing_times(seconds, firing, 0.04, 3, 0.06, rng):
        i = int(t * fs)
        strength = rng.uniform(0.7, 1.0)
        kick[i % n] += strength
        for k in range(int(0.012 * fs)):  # a short puff of exhaust noise
            burst[(i + k) % n] += strength * rng.uniform(-1, 1) * math.exp(-k / (0.003 * fs))
    thump = biquad(kick, "band", body, 3.0, fs, circular=True)
    thump2 = biquad(kick, "band", body * 2.1, 4.0, fs, circular=True)
    exhaust = biquad(burst, "band", rasp, 1.2, fs, circular=True)
    growl = biquad(noise(rng, n), "low", body * 1.5, 0.7, fs, circular=True)

    clatter = zeros(n)
    if clank_rate:
        links = max(1, round(clank_rate * seconds))
        for j in range(links):
            i = int((j + rng.uniform(-0.1, 0.1)) * n / links)
            level = rng.uniform(0.5, 1.0)
            for k in range(int(0.02 * fs)):
                clatter[(i + k) % n] += level * rng.uniform(-1, 1) * math.exp(-k / (0.004 * fs))
        clatter = mix(biquad(clatter, "band", 2600, 4.0, fs, circular=True),
                      scale(biquad(clatter, "band", 3900, 5.0, fs, circular=True), 0.6))

    thump, thump2, exhaust, growl, clatter = (normalise(p, 1.0) if any(p) else p
                                              for p in (thump, thump2, exhaust, growl, clatter))
    x = mix(thump, scale(thump2, 0.35), scale(exhaust, 0.45), scale(growl, rumble), scale(clatter, clank_level))
    return normalise(x, 0.7)


# --- one-shot effects -----------------------------------------------------

def shot(fs, seconds, seed):
    rng = random.Random(seed)
    n = length(fs, seconds)
    crack = times(biquad(noise(rng, n), "high", 700, 0.7, fs), envelope(n, fs, 0.001, 0.025))
    blast = times(one_pole_sweep(noise(rng, n), lambda t: 300 + 5000 * math.exp(-t / 0.04), fs),
                  envelope(n, fs, 0.002, 0.09))
    boom, phase = zeros(n), 0.0
    for i in range(n):
        t = i / fs
        phase += TAU * (40 + 110 * math.exp(-t / 0.05)) / fs
        boom[i] = math.sin(phase) * math.exp(-t / 0.12)
    x = mix(scale(normalise(crack, 1), 0.6), normalise(blast, 1), scale(boom, 0.9))
    return normalise(fade_ends(x, fs, 0.0005, 0.06), 0.95)


def explosion(fs, seconds, seed, metal=False, second_blast=0.0):
    rng = random.Random(seed)
    n = length(fs, seconds)
    blast = times(one_pole_sweep(noise(rng, n), lambda t: 150 + 4000 * math.exp(-t / 0.12), fs),
                  envelope(n, fs, 0.004, 0.32))
    rumble = times(biquad(noise(rng, n), "low", 90, 0.8, fs), envelope(n, fs, 0.02, 0.45))
    debris = zeros(n)
    for _ in range(90):  # bits falling back down
        t = rng.expovariate(1 / 0.25)
        i = int(t * fs)
        if i >= n:
            continue
        level = rng.uniform(0.2, 1.0) * math.exp(-t / 0.5)
        for k in range(min(int(0.006 * fs), n - i)):
            debris[i + k] += level * rng.uniform(-1, 1) * math.exp(-k / (0.0015 * fs))
    debris = biquad(debris, "high", 1500, 0.7, fs)
    parts = [normalise(blast, 1), scale(normalise(rumble, 1), 0.8), scale(normalise(debris, 1), 0.35)]
    if metal:  # the tank's own hull tearing
        tear = times(noise(rng, n), envelope(n, fs, 0.003, 0.18))
        clang = mix(biquad(tear, "band", 1750, 12, fs), biquad(tear, "band", 2950, 14, fs),
                    biquad(tear, "band", 4300, 16, fs))
        parts.append(scale(normalise(clang, 1), 0.45))
    if second_blast:  # the ammunition going up a moment later
        late = times(one_pole_sweep(noise(rng, n), lambda t: 200 + 2500 * math.exp(-max(0, t - second_blast) / 0.08), fs),
                     envelope(n, fs, 0.003, 0.25, delay=second_blast))
        parts.append(scale(normalise(late, 1), 0.7))
    x = mix(*parts)
    return normalise(fade_ends(x, fs, 0.0005, 0.15), 0.95)


def ricochet(fs, seconds, seed):
    rng = random.Random(seed)
    n = length(fs, seconds)
    whine, p1, p2 = zeros(n), 0.0, 0.0
    for i in range(n):
        t = i / fs
        f = 1300 + 2100 * math.exp(-t / 0.09) + 40 * math.sin(TAU * 31 * t)
        p1 += TAU * f / fs
        p2 += TAU * f * 2.76 / fs
        whine[i] = (math.sin(p1) + 0.35 * math.sin(p2)) * envelope_point(t, 0.004, 0.11)
    hit = times(biquad(noise(rng, n), "band", 3000, 1.5, fs), envelope(n, fs, 0.0005, 0.006))
    x = mix(scale(whine, 0.8), scale(normalise(hit, 1), 0.7))
    return normalise(fade_ends(x, fs, 0.0005, 0.05), 0.95)


def envelope_point(t, attack, decay):
    return (t / attack if t < attack else 1.0) * math.exp(-max(0.0, t - attack) / decay)


def hard_hit(fs, seconds, seed):
    rng = random.Random(seed)
    n = length(fs, seconds)
    crack = times(biquad(noise(rng, n), "band", 1600, 1.2, fs), envelope(n, fs, 0.0005, 0.018))
    thud, phase = zeros(n), 0.0
    for i in range(n):
        t = i / fs
        phase += TAU * (80 + 60 * math.exp(-t / 0.02)) / fs
        thud[i] = math.sin(phase) * envelope_point(t, 0.001, 0.045)
    grit = zeros(n)
    for _ in range(40):  # chips of stone
        i = int(rng.expovariate(1 / 0.05) * fs)
        if i >= n:
            continue
        level = rng.uniform(0.2, 1.0) * math.exp(-i / fs / 0.08)
        for k in range(min(int(0.003 * fs), n - i)):
            grit[i + k] += level * rng.uniform(-1, 1)
    grit = biquad(grit, "high", 2500, 0.7, fs)
    x = mix(normalise(crack, 1), scale(thud, 0.8), scale(normalise(grit, 1), 0.3))
    return normalise(fade_ends(x, fs, 0.0005, 0.05), 0.95)


def brass_note(fs, n, start, dur, freq, level, vibrato=0.0):
    """A bright, slightly brassy tone: harmonics that open up with the attack."""
    out = zeros(n)
    a, s, e = int(start * fs), 0.0, min(n, int((start + dur) * fs))
    phase = 0.0
    for i in range(a, e):
        t = (i - a) / fs
        rest = (e - i) / fs
        f = freq * (1 + vibrato * math.sin(TAU * 6 * t) * min(1.0, t / 0.1))
        phase += TAU * f / fs
        bright = min(1.0, t / 0.03)
        s = sum(math.sin(k * phase) * (bright ** (k - 1)) / k for k in range(1, 7) if k * f < fs / 2)
        out[i] = s * level * min(1.0, t / 0.006) * min(1.0, rest / 0.015)
    return out


def fanfare(fs, seconds):
    n = length(fs, seconds)
    c5, e5, g5, c6 = 523.25, 659.26, 783.99, 1046.50
    x = mix(brass_note(fs, n, 0.00, 0.10, c5, 1.0),
            brass_note(fs, n, 0.10, 0.10, e5, 1.0),
            brass_note(fs, n, 0.20, 0.10, g5, 1.0),
            brass_note(fs, n, 0.30, 0.33, c6, 1.0, vibrato=0.006),
            brass_note(fs, n, 0.30, 0.33, g5, 0.5),
            brass_note(fs, n, 0.30, 0.33, e5, 0.4))
    return normalise(fade_ends(x, fs, 0.0005, 0.03), 0.95)


def sweep_down(fs, seconds):
    n = length(fs, seconds)
    x, phase = zeros(n), 0.0
    for i in range(n):
        t = i / fs
        f = 1500 * math.exp(math.log(110 / 1500) * t / seconds)
        phase += TAU * f / fs
        x[i] = math.sin(phase) + (0.3 * math.sin(3 * phase) if 3 * f < fs / 2 else 0.0)
    return normalise(fade_ends(x, fs, 0.004, 0.05), 0.6)


# --- taunts ---------------------------------------------------------------

def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def read_wav16(path):
    with wave.open(path, "rb") as w:
        raw = w.readframes(w.getnframes())
    return [v / 32768 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]


def spoken(fs, seconds, text, voice, pitch, speed, tmp):
    """A phrase spoken, trimmed of silence, fitted into the recording's length with 40 ms lead-in."""
    said, shaped = os.path.join(tmp, "said.wav"), os.path.join(tmp, "shaped.wav")
    run("espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", said, text)
    trim = ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]
    run("sox", said, "-r", str(fs), "-c", "1", "-b", "16", shaped, *trim, "norm", "-1")
    room = seconds - 0.1
    took = len(read_wav16(shaped)) / fs
    if took > room:
        run("sox", said, "-r", str(fs), "-c", "1", "-b", "16", shaped, *trim, "tempo", "-s", "%.4f" % (took / room),
            "norm", "-1")
    voice_samples = read_wav16(shaped)
    n = length(fs, seconds)
    lead = int(0.04 * fs)
    x = zeros(n)
    for i, v in enumerate(voice_samples[: n - lead]):
        x[lead + i] = v
    return fade_ends(x, fs, 0.002, 0.02)


# --- the wave list --------------------------------------------------------

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        recordings = [
            ("Liten", 22050, engine(22050, 8.78, 46, 95, 700, 9, 0.22, 0.35, seed=1)),
            ("Stor", 22050, engine(22050, 3.00, 27, 60, 420, 6, 0.3, 0.55, seed=2)),
            ("Skott", 22050, shot(22050, 0.43, seed=3)),
            ("Explosion", 44100, explosion(44100, 1.33, seed=4)),
            ("Ricochet", 44100, ricochet(44100, 0.32, seed=5)),
            ("Hard", 44100, hard_hit(44100, 0.30, seed=6)),
            ("Litensprangs", 44100, explosion(44100, 1.33, seed=7, metal=True, second_blast=0.28)),
            ("Fanfar", 44100, fanfare(44100, 0.64)),
            ("SweepDown", 6741, sweep_down(6741, 0.61)),
            ("Iamdead", 11025, spoken(11025, 1.65, "I am dead", "en-us", 35, 130, tmp)),
            ("denvilljagha", 11025, spoken(11025, 1.15, "Den vill jag ha!", "sv", 80, 175, tmp)),
            ("thankyou", 11025, spoken(11025, 2.00, "Thank you", "en-us", 55, 120, tmp)),
            ("watchhouse", 11025, spoken(11025, 2.15, "Watch the house!", "en-us", 50, 135, tmp)),
        ]
    for name, fs, x in recordings:
        write_wav8(os.path.join(out, name + ".wav"), fs, x)
        print("%-14s %6d Hz %7d samples %.3f s" % (name, fs, len(x), len(x) / fs))


if __name__ == "__main__":
    main()
