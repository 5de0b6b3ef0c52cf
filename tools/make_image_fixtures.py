#!/usr/bin/env python3
"""Writes the small receiver images under tests/data/images.

The images are built here byte by byte, apart from the program's own code,
so that the decoder tests check the layout against an independent writer.
Run from the repository root: python3 tools/make_image_fixtures.py
"""
import struct
from pathlib import Path

SATELLITE_NAMES, TRANSPONDERS, LNB_SETTINGS, CHANNELS = 40, 1576, 23776, 24544


def image(satellites, transponders, channels):
    size = CHANNELS + 32 * len(channels)
    data = bytearray(size)
    data[24] = len(satellites)
    struct.pack_into("<H", data, 28, len(transponders))
    struct.pack_into("<H", data, 32, len(channels))
    for k, (position_word, name, lnb1, lnb2, flags) in enumerate(satellites):
        entry = SATELLITE_NAMES + 24 * k
        data[entry:entry + 4] = b"\xEE\xEE\xEE\xEE"  # not read
        struct.pack_into("<H", data, entry + 4, position_word)
        data[entry + 10:entry + 10 + len(name)] = name
        struct.pack_into("<HHH", data, LNB_SETTINGS + 12 * k, lnb1, lnb2, flags)
    for k, entry_bytes in enumerate(transponders):
        data[TRANSPONDERS + 12 * k:TRANSPONDERS + 12 * k + 12] = entry_bytes
    for k, entry_bytes in enumerate(channels):
        data[CHANNELS + 32 * k:CHANNELS + 32 * k + 32] = entry_bytes
    return bytes(data)


def satellite_transponder(freq, sr, polarity, satellite):
    return struct.pack("<HHBxBx4x", freq, sr, polarity, satellite)


def terrestrial_transponder(freq32, polarity, satellite, bandwidth):
    return struct.pack("<IBxBxB3x", freq32, polarity, satellite, bandwidth)


def channel(chid, vpid, apid, pcr, reference, txt, flags, name):
    return struct.pack("<HHHHHHH2x12s4x", chid, vpid, apid, pcr, reference, txt, flags, name)


RADIO = 0x8000

# A KR 410/411 image: west and east positions, a name with a zero byte, the
# LNB flags word 0x614B, symbol rate words 801 and 800, a placeholder third
# satellite, and TV and radio channels interleaved.
KR411 = image(
    satellites=[
        (0x80C0, b"AB\0CD", 9750, 10600, 0x614B),
        (0x0000, b"Zero", 0, 0, 0x0000),
        (0x0000, b"New Sat\0no a", 0, 0, 0x0000),
        (0x0131, b"Astra 1", 9750, 10600, 0x43C7),
        (0x0050, b"Lost", 9750, 10600, 0x0000),
    ],
    transponders=[
        satellite_transponder(11778, 801, 1, 0),
        terrestrial_transponder(800 << 16 | 0x1234, 0, 1, 2),
        satellite_transponder(12604, 27500, 0, 3),
    ],
    channels=[
        channel(101, 512, 650, 8190, 0, 0, 0x0201, b"AB\0CD"),
        channel(102, 0, 651, 0, RADIO | 2, 0, 0x0002, b"Radio One"),
        channel(103, 513, 652, 513, 1, 33, 0x0108, b"TV Two"),
    ],
)

# A KR 411 ST image: the terrestrial entry is not in it; satellite index 0
# of a transponder is that entry.
KR411ST = image(
    satellites=[
        (0x00C0, b"Astra", 9750, 10600, 0x0001),
        (0x8082, b"Thor", 10000, 0, 0x0000),
    ],
    transponders=[
        terrestrial_transponder(474000, 0, 0, 2),
        satellite_transponder(11778, 27500, 1, 1),
        satellite_transponder(10872, 25000, 0, 2),
    ],
    channels=[
        channel(1, 100, 101, 100, 0, 0, 0x0000, b"DVB-T One"),
        channel(2, 0, 201, 0, RADIO | 1, 0, 0x0000, b"Sat Radio"),
        channel(3, 300, 301, 300, 2, 0, 0x0001, b"Thor TV"),
    ],
)

if __name__ == "__main__":
    folder = Path(__file__).resolve().parent.parent / "tests" / "data" / "images"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "kr411-edges.bin").write_bytes(KR411)
    (folder / "kr411st-edges.bin").write_bytes(KR411ST)
