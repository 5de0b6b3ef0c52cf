#!/usr/bin/env bash
# The codecs against a copy of as many bytes, each the least of ten runs. The
# runs alternate, one of each benchmark in turn, so that both sides of a ratio
# saw the machine in the same moments: its speed moves from minute to minute.
# Usage: bench/codec-ratios.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
for run in $(seq 10); do
    "$build/bench/kavrelix_bench" --benchmark_filter='Copy|Encode|Decode' \
        --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null
done | python3 -c '
import csv, sys
least = {}
# Each run prints its own header; the columns are name, iterations, real and cpu time.
for name, _, _, cpu, *_ in csv.reader(l for l in sys.stdin if l.startswith("\"BM_")):
    least[name] = min(least.get(name, float("inf")), float(cpu))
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
