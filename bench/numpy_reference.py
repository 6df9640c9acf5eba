#!/usr/bin/python3
"""The reading thread's steps written with numpy/scipy, to compare speeds.

usage: numpy_reference.py [--repeat K] FILE.rvd

Reads the .rvd file (32-bit samples), calibrates it, high-passes the sound
channels at 3 Hz with an FFT, computes the A-weighted Fast level, the FFT
main frequency above 3 Hz and the half-wave frequency of every channel, and
prints the median time in ms with the values as JSON (one line).
Needs Debian's python3-numpy and python3-scipy.
"""
import json
import statistics
import sys
import time

import numpy as np
from scipy.signal import lfilter


def read(path, velocity_factor=1.0):
    raw = np.fromfile(path, dtype=np.uint8)
    u32 = lambda at: int(np.frombuffer(raw[at:at + 4].tobytes(), '<u4')[0])
    f64 = lambda at: float(np.frombuffer(raw[at:at + 8].tobytes(), '<f8')[0])
    header_length = u32(183)
    ch_at, sensor_at, acq_at, cal_at = u32(143), u32(151), u32(159), u32(167)
    n = int(np.frombuffer(raw[ch_at:ch_at + 2].tobytes(), '<i2')[0])
    k = np.array([f64(ch_at + 6 + 100 * c + 40) for c in range(n)])
    zero = np.array([int(np.frombuffer(raw[ch_at + 6 + 100 * c + 48:ch_at + 6 + 100 * c + 52].tobytes(), '<i4')[0])
                     for c in range(n)])
    sens = np.array([f64(sensor_at + 100 * c + 44) for c in range(n)])
    coef = np.array([f64(cal_at + 7 + 8 * c) for c in range(n)])
    t0, fs = f64(acq_at + 24), f64(acq_at + 32)
    data = raw[header_length:]
    samples = len(data) // (4 * n)
    counts = np.frombuffer(data[:samples * n * 4].tobytes(), '<i4').reshape(samples, n).T
    factor = coef * k / sens
    factor = np.where(np.arange(n) % 4 == 3, factor, factor * velocity_factor)
    x = (counts - zero[:, None]) * factor[:, None]
    return x, fs, t0


def a_weighting_db(f):
    f2 = f * f
    return 20 * np.log10(148693636.0 * f ** 4 / ((f2 + 424.36) * np.sqrt(f2 + 11599.29)
                                                  * np.sqrt(f2 + 544496.41) * (f2 + 148693636.0))) + 2.0


def evaluate(x, fs, t0):
    n, N = x.shape
    df = fs / N
    low = np.arange(N) * df < 3.0
    low = low | low[(-np.arange(N)) % N]
    values = []
    for c in range(3, n, 4):
        spectrum = np.fft.fft(x[c])
        spectrum[low] = 0
        x[c] = np.fft.ifft(spectrum).real
    sound = {}
    if n in (4, 8):
        half = N // 2
        i = np.arange(1, half)
        gains = 10 ** (a_weighting_db(i * df) / 20)
        alpha = np.exp(-1 / (0.125 * fs))
        steps = np.arange(1, N + 1)
        for c in range(3, n, 4):
            spectrum = np.fft.fft(x[c]) / N
            spectrum[1:half] *= gains
            spectrum[N - half + 1:][::-1] *= gains
            a = np.fft.ifft(spectrum).real * N
            s = lfilter([1 / (0.125 * fs)], [1, -alpha], a * a)
            w = 1 - alpha ** steps
            p = np.sqrt(s / w * (1 - np.exp(-(steps / fs) * 8.0)))
            with np.errstate(divide='ignore'):
                level = 20 * np.log10(p / 2e-5)
            sound[c] = (max(0.0, float(level.max())), float(np.abs(x[c]).max()))
    for c in range(n):
        mag = np.abs(np.fft.fft(x[c])[:N // 2]) / N
        first = int(np.argmax(np.arange(N // 2) * df > 3.0))
        main = (first + int(np.argmax(mag[first:]))) * df if (N // 2) * df > 3.0 else 0.0
        m = x[c].mean()
        p = int(np.argmax(np.abs(x[c])))
        y = x[c]
        if y[p] > 0:
            left = np.nonzero(((y[:p] < m) & (y[1:p + 1] > m)) | (y[:p] == m))[0]
            right = np.nonzero(((y[p:-1] > m) & (y[p + 1:] < m)) | (y[p + 1:] == m))[0]
        else:
            left = np.nonzero(((y[:p] > m) & (y[1:p + 1] < m)) | (y[:p] == m))[0]
            right = np.nonzero(((y[p:-1] < m) & (y[p + 1:] > m)) | (y[p + 1:] == m))[0]
        l = int(left[-1]) if len(left) and left[-1] > 0 else 0
        r = p + 1 + int(right[0]) if len(right) else N
        values.append({'peak': float(abs(y[p])), 'peakTimeMs': p * 1000 / fs + t0 / 1000,
                       'fftMainHz': main, 'halfWaveHz': fs / (2 * (r - l)) if r != l else 0.0,
                       'peakPa': sound.get(c, (None, None))[1], 'maxDbA': sound.get(c, (None, None))[0]})
    return values


def main():
    args = sys.argv[1:]
    repeat = 1
    if args[:1] == ['--repeat']:
        repeat, args = int(args[1]), args[2:]
    path = args[0]
    read_ms, evaluate_ms = [], []
    for _ in range(repeat):
        start = time.perf_counter()
        x, fs, t0 = read(path)
        read_ms.append((time.perf_counter() - start) * 1000)
        start = time.perf_counter()
        values = evaluate(x, fs, t0)
        evaluate_ms.append((time.perf_counter() - start) * 1000)
    print(json.dumps({'file': path, 'read_ms': statistics.median(read_ms),
                      'evaluate_ms': statistics.median(evaluate_ms), 'values': values}))


if __name__ == '__main__':
    main()
