#!/bin/bash
# Several cards from one decode: our --cli writer with one multi-block .xz onto 4 loop devices
# at once against the same onto one, in one run, alternating, several rounds; prints medians
# (wall and CPU seconds) and ratios, with verification off and on. The CPU of 4 cards is set
# against the decoder alone (xz -T0 -dc > /dev/null) plus 4 hashes of the image (sha256sum):
# what one decode and four cards' hashing cost at least. Every write gets fresh sparse loop
# devices (their backing files made anew).
# Needs root (loop devices) and about 6 * SIZE of free space in $BENCH_DIR.
# Usage: bench/multicard.sh [BUILD_DIR] [SIZE_MIB] [ROUNDS]
#   environment: BENCH_DIR (default /var/tmp), CARDS (default 4), XZ_PRESET (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size_mib=${2:-512}
rounds=${3:-3}
cards=${CARDS:-4}
xz_preset=${XZ_PRESET:-1}
imager="$PWD/$build/src/app/q5-orl-imager"
[ -x "$imager" ] || { echo "build the program first: scripts/setup.sh $build" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "needs root for the loop devices" >&2; exit 1; }

work=$(mktemp -d "${BENCH_DIR:-/var/tmp}/q5-bench.XXXXXX")
loops=()
detach_all() {
    local l
    for l in "${loops[@]}"; do losetup -d "$l" || true; done
    loops=()
}
cleanup() { detach_all; rm -rf "$work"; }
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent"

# Fresh sparse drives on new loop devices, in $loops.
fresh_drives() {  # count size_mib
    local i
    detach_all
    for i in $(seq "$1"); do
        rm -f "$work/drive$i.bin"
        truncate -s "$2M" "$work/drive$i.bin"
        loops+=("$(losetup -f --show "$work/drive$i.bin")")
    done
}

# Runs a command line with the image in the page cache; prints "wall cpu peak_rss_kib".
measure() {
    cat "$work"/image.img* > /dev/null
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" bash -c "$1" >/dev/null 2>"$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    awk '{printf "%s %.2f %s\n", $1, $2 + $3, $4}' "$work/time"
}
declare -A wall cpu rss
record() { wall[$1]="${wall[$1]:-} $2"; cpu[$1]="${cpu[$1]:-} $3"; rss[$1]=$4; }
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{v[NR]=$1} END{print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# Image data that compresses roughly like an OS image: half text-like noise, half zeros.
/usr/bin/python3 - "$work/image.img" "$size_mib" <<'PY'
import os, sys, base64
out, mib = sys.argv[1], int(sys.argv[2])
with open(out, "wb") as f:
    for i in range(mib):
        f.write(base64.b64encode(os.urandom(393216)))
        f.write(bytes(524288))
PY
xz -T2 "-$xz_preset" -c "$work/image.img" > "$work/image.img.xz"
img="$work/image.img.xz"
drive_mib=$(( size_mib + 64 ))
ours() { echo "'$imager' --cli --quiet --enable-writing-system-drives --disable-eject $*"; }

for r in $(seq "$rounds"); do
    for verify in off on; do
        flag=$([ "$verify" = off ] && echo --disable-verify || true)
        # Every other round the other side goes first.
        for n in $( ((r % 2)) && echo "1 $cards" || echo "$cards 1"); do
            fresh_drives "$n" "$drive_mib"
            read -r t c m < <(measure "$(ours $flag "'$img'" "${loops[*]}")")
            record "cards${n}_$verify" "$t" "$c" "$m"
        done
    done
    read -r t c m < <(measure "xz -T0 -dc '$img'"); record decode "$t" "$c" "$m"
    read -r t c m < <(measure "sha256sum '$work/image.img'"); record hash "$t" "$c" "$m"
done
detach_all

echo "image: $size_mib MiB .xz (xz -T2 -$xz_preset, blocks), medians of $rounds rounds, fresh sparse loop devices per write, $(nproc) cores, load after: $(cut -d' ' -f1-3 /proc/loadavg)"
for verify in off on; do
    awk -v n="$cards" -v v="$verify" -v w1="$(median "${wall[cards1_$verify]}")" \
        -v wn="$(median "${wall[cards${cards}_$verify]}")" -v c1="$(median "${cpu[cards1_$verify]}")" \
        -v cn="$(median "${cpu[cards${cards}_$verify]}")" -v d="$(median "${cpu[decode]}")" \
        -v h="$(median "${cpu[hash]}")" -v m1="${rss[cards1_$verify]}" -v mn="${rss[cards${cards}_$verify]}" \
        'BEGIN{printf "verify %s: %d cards %.2f s wall, 1 card %.2f s, ratio %.2f; CPU %d cards %.2f s, 1 card %.2f s, decode + %d hashes %.2f s (ratio %.2f); peak RSS %.0f MB (1 card %.0f MB)\n",
               v, n, wn, w1, wn/w1, n, cn, c1, n, d + n*h, cn/(d + n*h), mn/1024, m1/1024}'
done
