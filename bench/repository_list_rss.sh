#!/bin/bash
# Peak memory of the window with a hostile repository list: the program starts under Xvfb with
# a generated local list, the image chooser is opened, and the peak RSS (VmHWM) is printed.
# Lists: one at the entry cap with entries as large as the 8 MiB size cap allows, one of
# 600,000 small entries (cut to the cap), and a small one for comparison.
# Usage: bench/repository_list_rss.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
imager="$PWD/$build/src/app/q5-orl-imager"
[ -x "$imager" ] || { echo "build the program first: scripts/setup.sh $build" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/q5-list-rss.XXXXXX")
xvfb=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# file, entries, bytes of description per entry (-1: entries of a name only)
make_list() {
    python3 - "$1" "$2" "$3" <<'EOF'
import json, sys
path, entries, description = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
text = "d" * description
if description < 0:  # as small as an entry gets
    items = [{"name": "x"} for i in range(entries)]
else:
    items = [{"name": "Image %d" % i, "description": text, "url": "https://127.0.0.1:9/%d.img" % i,
              "icon": "", "release_date": "2026-01-01", "image_download_size": 1000000,
              "extract_size": 4000000, "extract_sha256": "a" * 64} for i in range(entries)]
with open(path, "w") as f:
    json.dump({"os_list": items}, f, separators=(",", ":"))
EOF
}

measure() {
    local name=$1 list=$2
    export HOME="$work/home-$name" XDG_CONFIG_HOME="$work/home-$name/config"
    export XDG_CACHE_HOME="$work/home-$name/cache" XDG_DATA_HOME="$work/home-$name/data"
    export XDG_RUNTIME_DIR="$work/home-$name/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    DISPLAY=$display QT_QUICK_BACKEND=software DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$imager" --repo "$list" >/dev/null 2>&1 &
    program=$!
    local window=""
    for _ in $(seq 60); do
        window=$(DISPLAY=$display xdotool search --name "Q5 Orlith Image Writer" 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 1
    done
    [ -n "$window" ] || { echo "$name: the window did not open" >&2; return 1; }
    sleep 8 # the list is read and the model filled
    DISPLAY=$display xdotool mousemove --window "$window" 400 216 click 1
    sleep 5
    DISPLAY=$display xdotool key --window "$window" End Page_Down Page_Down
    sleep 3
    local alive=yes
    kill -0 "$program" 2>/dev/null || alive=no
    local hwm
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$program/status" 2>/dev/null || echo 0)
    printf '%-26s %8s bytes  peak RSS %6d MiB  running: %s\n' "$name" "$(stat -c %s "$list")" \
        $((hwm / 1024)) "$alive"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
}

make_list "$work/small.json" 20 100
make_list "$work/cap-large.json" 9998 580
make_list "$work/many-small.json" 600000 -1
measure "20 entries" "$work/small.json"
measure "10,000 entries of 0.8 KB" "$work/cap-large.json"
measure "600,000 small entries" "$work/many-small.json"
