#!/usr/bin/env python3
"""Writes the seed inputs under fuzz/corpus, named seed-*.

The list files, receiver images and upload stages come from kavrelix-cli and
the repository's own data; clipboard blocks, listings and settings files are
put together here from their layouts; the workbooks are those of the tests,
whole and as parts. Inputs the fuzzers found sit beside
the seeds under their hash names and are kept. Run from the repository root:

    python3 fuzz/make_seeds.py build/src/cli/kavrelix-cli
"""
import json
import struct
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

CORPUS = Path("fuzz/corpus")
SAMPLE = Path("data/samples/KR411ST-sample.cch")
IMAGES = Path("tests/data/images")
SATCODX = Path("data/satcodx")
SHEETS = Path("tests/data/sheets")
CHANNEL_AREA, CHANNEL_ENTRY = 24544, 32


def seed(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"seed-{name}").write_bytes(data)


def small_list(listing):
    """The first transponders of a list and the channels on them."""
    kept = 8
    small = dict(listing)
    small["transponders"] = listing["transponders"][:kept]
    for table, count in (("tv", 6), ("radio", 4)):
        channels = [c for c in listing[table] if c["TransponderIndex"] < kept]
        small[table] = channels[:count]
    return small


def without_terrestrial(listing):
    """A KR 411 ST list as a KR 410/411 one: its satellites and their channels."""
    kept = [i for i, t in enumerate(listing["transponders"]) if t["SatelliteIndex"] > 0]
    renumbered = {old: new for new, old in enumerate(kept)}
    plain = {"ListReceiverType": 0, "satellites": listing["satellites"][1:]}
    plain["transponders"] = [dict(listing["transponders"][i]) for i in kept]
    for transponder in plain["transponders"]:
        transponder["SatelliteIndex"] -= 1
    for table in ("tv", "radio"):
        plain[table] = [dict(c, TransponderIndex=renumbered[c["TransponderIndex"]])
                        for c in listing[table] if c["TransponderIndex"] in renumbered]
    return plain


def cli_seeds(cli, work):
    run = lambda *args: subprocess.run([cli, *map(str, args)], check=True, capture_output=True)
    small = small_list(json.loads(run("dump", SAMPLE).stdout))
    lists = {}
    for receiver_type, listing in ((1, small), (0, without_terrestrial(small))):
        lists[receiver_type] = work / f"small-{receiver_type}.cch"
        (work / f"small-{receiver_type}.json").write_text(json.dumps(listing))
        seed("list_json", f"{receiver_type}", json.dumps(listing, indent=1).encode())
        run("build", work / f"small-{receiver_type}.json", lists[receiver_type])

    for receiver_type, path in lists.items():
        seed("list_file", f"{receiver_type}", path.read_bytes())
        image = work / f"image-{receiver_type}.bin"
        run("make-image", path, image, "--receiver-type", receiver_type)
        used = image.read_bytes()
        count = struct.unpack_from("<H", used, 32)[0]
        seed("receiver_image", f"made-{receiver_type}",
             bytes([receiver_type]) + used[:CHANNEL_AREA + CHANNEL_ENTRY * count])
        stages = work / f"stages-{receiver_type}"
        run("encode-stages", path, stages, "--receiver-type", receiver_type)
        seed("upload_stages", f"{receiver_type}",
             bytes([receiver_type]) +
             b"".join((stages / f"stage{n}.bin").read_bytes() for n in range(1, 6)))
    for receiver_type, name in ((0, "kr411-edges.bin"), (1, "kr411st-edges.bin")):
        seed("receiver_image", f"edges-{receiver_type}",
             bytes([receiver_type]) + (IMAGES / name).read_bytes())


def short_string(text, room):
    return bytes([len(text)]) + text.ljust(room, b"\0")


def clipboard_entry(position, west, freq, polarity, name):
    satellite = (short_string(b"Sat", 12) + short_string(position, 6) + bytes([west, 0, 0, 0]) +
                 struct.pack("<ii", 9750, 10600) + bytes([1, 2, 0, 0, 0, 0, 0, 0]))
    transponder = bytes([0, 3, 0, 0]) + struct.pack("<iB3xi", freq, polarity, 27500)
    channel = (short_string(name, 12) + bytes([0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0]) +
               struct.pack("<6iB3x", 0, 512, 650, 512, 0, 1003, 0))
    return satellite + transponder + channel


def clipboard_seeds():
    # The small sample list has satellites 003.7 W and 007.4 E and
    # transponder 1 (10701 MHz, horizontal) on the first of them.
    found = clipboard_entry(b"003.7", 1, 10701, 1, b"Found")
    new_transponder = clipboard_entry(b"007.4", 0, 12000, 0, b"New TP")
    new_satellite = clipboard_entry(b"019.2", 0, 11778, 1, b"New Sat")
    block = lambda *entries: struct.pack("<i", len(entries)) + b"".join(entries)
    seed("clipboard_paste", "tv", bytes([0, 3]) + block(found, new_transponder, new_satellite))
    seed("clipboard_paste", "radio-411st", bytes([5, 0]) + block(new_satellite, found))
    seed("clipboard_paste", "crowded", bytes([2, 7]) + block(new_satellite, new_transponder))


def listing_record(kind="T", system="MPG2", khz="011778000", polarity="1", name="ARD Das Erste",
                   sr="27500", fec="3", vpid="0101", apid="0102", pcr="0101", chid="28106",
                   language="ger", encryption="____"):
    record = bytearray(b" " * 128)
    for column, text in ((29, kind), (30, system), (34, khz), (43, polarity),
                         (44, name[:8].ljust(8)), (70, sr), (75, fec), (76, vpid), (80, apid),
                         (84, pcr), (88, chid), (103, language), (112, encryption),
                         (116, name[8:20])):
        record[column - 1:column - 1 + len(text)] = text.encode("latin-1")
    return bytes(record)


def listing_seeds():
    records = [
        listing_record(),
        listing_record(language="eng"),  # the same service again for its second audio track
        listing_record(kind="R", name="Radio Eins", vpid="0000", apid="0201", chid="28107"),
        listing_record(name="Kanal Polski", language="pol", encryption="0B00", chid="00042"),
        listing_record(khz="012188000", polarity="0", sr="00000", name="Neu", chid="00007"),
        listing_record(system="MPG4", name="Other system"),
        listing_record(name="Broken", vpid="01x1"),
    ]
    listing = b"".join(records)
    seed("satcodx_listing", "new-list", bytes([0]) + listing)
    seed("satcodx_listing", "update-411st", bytes([7]) + listing + listing[:60])
    seed("satcodx_listing", "scrambled-polish", bytes([0x62]) + listing)


def profile_seed(name, texts, body):
    prefix = b"".join(bytes([len(t)]) + t for t in texts)
    seed("profile_file", name, prefix + body)


def profile_seeds():
    profile_seed("settings", [b"Settings", b"Language", b"English", b"Ports", b"COM1"],
                 b"[Settings]\r\nReceiverType=1\r\nCOMPort=1\r\nLanguage=Polski\r\n\r\n"
                 b"[Ports]\r\nCOM1=/dev/ttyUSB0\r\n")
    english = Path("data/Languages/English.lng").read_bytes().split(b"\r\n")[:12]
    profile_seed("language", [b"Language", b"S003", b'" quoted "', b"language", b"NAME"],
                 b"\r\n".join(english))
    profile_seed("new-section", [b"New", b"Key", b"  'x'  ", b"settings", b"comport"],
                 b"; comment\n[settings]\ncomport = 2\n  [ Ports ]  \nCOM2='/dev/ttyS1'")


def support_seeds():
    for name in ("SatList.sat", "Crypt.kve", "Langs.kve"):
        seed("satcodx_support", name, (SATCODX / name).read_bytes())


def recovery_seeds():
    """Files of unsaved changes around the list seeds: named, unnamed, relative."""
    for index, name in enumerate((b"/home/ewa/lista.cch", b"", b"lista.cch")):
        listing = (CORPUS / "list_file" / f"seed-{index % 2}").read_bytes()
        header = b"Kavrelix unsaved list 1\nfile %d\n%s\n" % (len(name), name)
        seed("recovery_file", str(index), header + listing)


def spreadsheet_seeds():
    """The test workbooks, and parts of them as the target's small workbooks
    take them: a byte choosing the part, then its text."""
    for name in ("channels.xlsx", "channels.ods"):
        seed("spreadsheet", name, (SHEETS / name).read_bytes())
    parts = (("channels.xlsx", "xl/workbook.xml"), ("channels.xlsx", "xl/sharedStrings.xml"),
             ("channels.xlsx", "xl/worksheets/sheet1.xml"), ("channels.ods", "content.xml"))
    for choice, (name, part) in enumerate(parts):
        with zipfile.ZipFile(SHEETS / name) as workbook:
            seed("spreadsheet", f"part-{choice}", bytes([choice]) + workbook.read(part))


def main():
    with tempfile.TemporaryDirectory() as work:
        cli_seeds(sys.argv[1], Path(work))
    clipboard_seeds()
    listing_seeds()
    profile_seeds()
    support_seeds()
    recovery_seeds()
    spreadsheet_seeds()


if __name__ == "__main__":
    main()
