#!/usr/bin/env bash
# Times a full list read and a full list write against kavrel-sim pacing its
# bytes at 115200 bit/s, and compares each with the least time the wire and the
# protocol's own pauses allow, over three runs (RUNS=n for another number).
# Usage: bench/serial-link-timing.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
cli=$build/src/cli/kavrelix-cli
sim=$build/tools/kavrel-sim/kavrel-sim
work=$(mktemp -d)
trap 'kill $simpid 2>/dev/null || true; rm -rf "$work"' EXIT

# A list at the KR 410/411 transfer limits: 63 satellites, 1850 transponders, 2813 channels.
python3 - "$work/list.json" <<'PY'
import json, sys
sats = [{"Name": f"Sat {i}", "Position": f"{i:03d}.0", "LNB1": 9750, "LNB2": 10600} for i in range(63)]
tps = [{"SatelliteIndex": i % 63, "Freq": 10700 + i, "SR": 27500, "Polarity": i % 2} for i in range(1850)]
tv = [{"Nazwa": f"TV {i}", "TransponderIndex": i % 1850, "VPID": 512, "APID": 650} for i in range(2000)]
radio = [{"Nazwa": f"Radio {i}", "TransponderIndex": i % 1850, "APID": 700} for i in range(813)]
json.dump({"ListReceiverType": 0, "satellites": sats, "transponders": tps, "tv": tv, "radio": radio},
          open(sys.argv[1], "w"))
PY
"$cli" build "$work/list.json" "$work/list.cch"
"$cli" encode-stages "$work/list.cch" "$work/stages" --receiver-type 0
stage_bytes=$(cat "$work"/stages/stage*.bin | wc -c)

"$sim" --receiver-type 0 --paced --memory "$work/memory.bin" > "$work/device" 2> "$work/sim.log" &
simpid=$!
for _ in $(seq 50); do [ -s "$work/device" ] && break; sleep 0.1; done
device=$(head -1 "$work/device")

seconds() { local start=$(date +%s.%N); "$@" 2>/dev/null; echo "$(date +%s.%N) - $start" | bc -l; }

# Least times a faithful implementation can reach, every byte at 11520 bytes/s:
# a read sends 65 requests of 12 bytes, takes 524,288 bytes and pauses 100 ms
# after each of its 65 bursts; a write carries the stages and 15 packets of 12
# bytes (the start, four announcements, ten replies) and ends on a 200 ms tick.
read_min=$(echo "(65 * 12 + 524288) / 11520 + 65 * 0.1" | bc -l)
write_min=$(echo "($stage_bytes + 15 * 12) / 11520 + 0.2" | bc -l)

runs=${RUNS:-3}
for run in $(seq "$runs"); do
    write_s=$(seconds "$cli" write --port "$device" --receiver-type 0 "$work/list.cch")
    read_s=$(seconds "$cli" read --port "$device" --receiver-type 0 "$work/back.cch")
    printf 'run %d: full read %6.2f s (ratio %.3f), full write %6.2f s (ratio %.3f)\n' "$run" \
        "$read_s" "$(echo "$read_s / $read_min" | bc -l)" \
        "$write_s" "$(echo "$write_s / $write_min" | bc -l)"
done
printf 'least: full read %.2f s, full write %.2f s (%d stage bytes)\n' "$read_min" "$write_min" "$stage_bytes"
