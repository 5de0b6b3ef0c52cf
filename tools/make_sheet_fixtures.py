#!/usr/bin/env python3
"""Writes the workbooks under tests/data/sheets.

channels.ods and channels.xlsx are channels.fods as LibreOffice Calc saves it
(libreoffice-calc-nogui), so that the reader is tested on files of another
program; no-workbook.zip is a zip that holds neither an .xlsx nor an .ods
workbook; claims-4gib.xlsx is channels.xlsx whose first sheet's part claims
to unpack to nearly 4 GiB. Run from the repository root:
python3 tools/make_sheet_fixtures.py
"""
import io
import struct
import subprocess
import tempfile
import zipfile
from pathlib import Path

SHEETS = Path("tests/data/sheets")


def saved_by_libreoffice(source, extension):
    with tempfile.TemporaryDirectory() as scratch:
        # A profile of its own, so that a running Calc or the user's settings
        # change nothing.
        subprocess.run(["soffice", f"-env:UserInstallation=file://{scratch}/profile",
                        "--headless", "--convert-to", extension, "--outdir", scratch,
                        str(source)], check=True, capture_output=True)
        (SHEETS / f"{source.stem}.{extension}").write_bytes(
            (Path(scratch) / f"{source.stem}.{extension}").read_bytes())


def claiming(workbook, part, size):
    """The zip with `size` as the unpacked size of `part`, in its local and
    central headers alike."""
    data = bytearray(workbook)
    with zipfile.ZipFile(io.BytesIO(workbook)) as archive:
        local = archive.getinfo(part).header_offset
        central = archive.start_dir
    struct.pack_into("<I", data, local + 22, size)
    while data[central + 46:central + 46 + len(part)] != part.encode():
        central = data.find(b"PK\x01\x02", central + 4)
    struct.pack_into("<I", data, central + 24, size)
    return bytes(data)


def main():
    source = SHEETS / "channels.fods"
    for extension in ("ods", "xlsx"):
        saved_by_libreoffice(source, extension)
    with zipfile.ZipFile(SHEETS / "no-workbook.zip", "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("readme.txt", "Channel lists are kept in .xlsx and .ods workbooks.\n")
    (SHEETS / "claims-4gib.xlsx").write_bytes(
        claiming((SHEETS / "channels.xlsx").read_bytes(), "xl/worksheets/sheet1.xml", 0xF0000000))


if __name__ == "__main__":
    main()
