#!/usr/bin/env python3
"""Writes the workbooks under tests/data/sheets.

channels.ods and channels.xlsx are channels.fods as LibreOffice Calc saves it
(libreoffice-calc-nogui), so that the reader is tested on files of another
program; no-workbook.zip is a zip that holds neither an .xlsx nor an .ods
workbook. Run from the repository root: python3 tools/make_sheet_fixtures.py
"""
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


def main():
    source = SHEETS / "channels.fods"
    for extension in ("ods", "xlsx"):
        saved_by_libreoffice(source, extension)
    with zipfile.ZipFile(SHEETS / "no-workbook.zip", "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("readme.txt", "Channel lists are kept in .xlsx and .ods workbooks.\n")


if __name__ == "__main__":
    main()
