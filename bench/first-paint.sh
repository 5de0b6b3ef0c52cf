#!/usr/bin/env bash
# The splash's first paint against a bare window's, offscreen and under
# xvfb-run: each is timed RUNS times (10 unless set), every run a process of
# its own and the two alternating so that both see the same machine, from the
# launch and from main(). Prints the least and the median of each, and the
# splash's time as a multiple of the bare window's.
# Usage: bench/first-paint.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
program=$build/bench/kavrelix_first_paint
runs=${RUNS:-10}
measure=$(mktemp)
trap 'rm -f "$measure"' EXIT
cat > "$measure" <<'PY'
import statistics, subprocess, sys, time
program, runs, platform = sys.argv[1], int(sys.argv[2]), sys.argv[3]
launch = {"splash": [], "bare": []}
main = {"splash": [], "bare": []}
for _ in range(runs):
    for mode in launch:
        launched = time.time_ns()
        painted_ns, since_main_ms = subprocess.run(
            [program, mode], check=True, capture_output=True, text=True).stdout.split()
        launch[mode].append((int(painted_ns) - launched) / 1e6)
        main[mode].append(float(since_main_ms))
for clock, times in (("launch", launch), ("main()", main)):
    least = {mode: min(t) for mode, t in times.items()}
    median = {mode: statistics.median(t) for mode, t in times.items()}
    print(f"| {platform}, from {clock} | {least['splash']:.1f} / {median['splash']:.1f} ms "
          f"| {least['bare']:.1f} / {median['bare']:.1f} ms "
          f"| {least['splash'] / least['bare']:.2f} / {median['splash'] / median['bare']:.2f} |")
PY
echo "| First paint, $runs runs | Splash, least / median | Bare window, least / median | Ratio |"
echo "|---|---|---|---|"
QT_QPA_PLATFORM=offscreen python3 "$measure" "$program" "$runs" offscreen
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    python3 "$measure" "$program" "$runs" Xvfb
