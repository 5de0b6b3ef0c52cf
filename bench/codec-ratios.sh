#!/usr/bin/env bash
# The codecs against a copy of as many bytes, each the least of ten runs taken
# in one process, so that both sides of a ratio saw the same machine.
# Usage: bench/codec-ratios.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
"$build/bench/kavrelix_bench" --benchmark_filter='Copy|Encode|Decode' \
    --benchmark_repetitions=10 --benchmark_format=csv 2>/dev/null | python3 -c '
import csv, sys
least = {}
for row in csv.DictReader(l for l in sys.stdin if l.startswith(("name", "\"BM_"))):
    if row["real_time"] and not row["name"].endswith(("_mean", "_median", "_stddev", "_cv")):
        least[row["name"]] = min(least.get(row["name"], float("inf")), float(row["cpu_time"]))
pairs = [("List file, typical: encode", "BM_EncodeListFile/0", "BM_CopyListFile/0"),
         ("List file, typical: decode", "BM_DecodeListFile/0", "BM_CopyListFile/0"),
         ("List file, full: encode", "BM_EncodeListFile/1", "BM_CopyListFile/1"),
         ("List file, full: decode", "BM_DecodeListFile/1", "BM_CopyListFile/1"),
         ("Receiver image (512 KiB): decode", "BM_DecodeReceiverImage", "BM_CopyReceiverImage"),
         ("Upload stages: encode", "BM_EncodeUploadStages", "BM_CopyUploadStages")]
print("| Codec | Time | Copy of as many bytes | Ratio |")
print("|---|---|---|---|")
for label, codec, copy in pairs:
    print(f"| {label} | {least[codec]:.0f} µs | {least[copy]:.1f} µs | {least[codec] / least[copy]:.1f} |")
'
