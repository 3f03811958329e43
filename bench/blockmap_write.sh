#!/bin/bash
# Writes by a block map against bmaptool copy and against our own full write, on an ext4 image
# whose files fill about a quarter of it (mapped by bmaptool create), raw and .xz, in one run,
# alternating, each write on a fresh sparse loop device; prints medians of wall and CPU seconds,
# the ratios, the peak RSS, and the load average. Ours verifies: the ranges' checksums in the
# stream and every range read back from the drive; bmaptool checks the ranges' checksums of what
# it reads from the image and does not read the drive back.
# Needs root (loop devices, mounting the image) and bmaptool (Debian: bmap-tools).
# Usage: bench/blockmap_write.sh [BUILD_DIR] [SIZE_MIB] [ROUNDS]
#   environment: BENCH_DIR (default /var/tmp), MAPPED_PERCENT (default 25)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size_mib=${2:-1024}
rounds=${3:-3}
mapped_percent=${MAPPED_PERCENT:-25}
imager="$PWD/$build/src/app/q5-orl-imager"
[ -x "$imager" ] || { echo "build the program first: scripts/setup.sh $build" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "needs root for the loop devices" >&2; exit 1; }
command -v bmaptool > /dev/null || { echo "needs bmaptool (apt-get install bmap-tools)" >&2; exit 1; }

work=$(mktemp -d "${BENCH_DIR:-/var/tmp}/q5-bmap-bench.XXXXXX")
source bench/writebench.sh
mounted=""
cleanup() { [ -z "$mounted" ] || umount "$mounted"; detach; rm -rf "$work"; }
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent"

# An ext4 file system whose files (half base64 text, half zeros per MiB, like an OS image) take
# about MAPPED_PERCENT of it; the rest of the image is sparse.
make_image() {
    truncate -s "${size_mib}M" "$work/image.img"
    mkfs.ext4 -q -F -b 4096 "$work/image.img"
    mkdir "$work/mnt"
    mount -o loop "$work/image.img" "$work/mnt"; mounted="$work/mnt"
    /usr/bin/python3 - "$work/mnt" $(( size_mib * mapped_percent / 100 - 8 )) <<'PY'
import os, sys, base64
root, mib = sys.argv[1], int(sys.argv[2])
for n in range(0, mib, 16):
    with open(os.path.join(root, "file%04d" % n), "wb") as f:
        for _ in range(min(16, mib - n)):
            f.write(base64.b64encode(os.urandom(393216)))  # 512 KiB of base64 text
            f.write(bytes(524288))
PY
    umount "$work/mnt"; mounted=""
    bmaptool -q create -o "$work/image.img.bmap" "$work/image.img"
    xz -T2 -1 -k "$work/image.img"
}

run() {  # name command, with @DRIVE@ for the fresh drive
    fresh_drive $(( size_mib + 64 ))
    read -r t c m < <(measure "${2//@DRIVE@/$loop}")
    record "$1" "$t" "$c" "$m"
}

make_image
img="$work/image.img"
map="$work/image.img.bmap"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$rounds"); do
    for kind in raw xz; do
        f=$img; [ $kind = raw ] || f=$img.xz
        run "ours_map_$kind" "$(ours --bmap "'$map'" "'$f'" "@DRIVE@")"
        run "bmaptool_$kind" "bmaptool -q copy --bmap '$map' '$f' @DRIVE@"
        # Our full write: the map moved aside, so that none is found beside the image.
        mv "$map" "$map.aside"
        run "ours_full_$kind" "$(ours "'$f'" "@DRIVE@")"
        mv "$map.aside" "$map"
    done
done
detach

line() {  # title ours reference
    awk -v n="$1" -v o="$(median "${wall[$2]}")" -v r="$(median "${wall[$3]}")" \
        -v oc="$(median "${cpu[$2]}")" -v rc="$(median "${cpu[$3]}")" -v m="${rss[$2]}" \
        'BEGIN{printf "%s: ours %.2f s, reference %.2f s, ratio %.2f; CPU ours %.2f s, reference %.2f s, ratio %.2f; peak RSS %.0f MB\n",
               n, o, r, o/r, oc, rc, (rc > 0 ? oc/rc : 0), m/1024}'
}
mapped=$(awk -F'[<> ]+' '/<MappedBlocksCount>/{m=$3} /<BlocksCount>/{b=$3} END{printf "%.0f", 100*m/b}' "$map")
echo "image: ${size_mib} MiB ext4, ${mapped} % mapped, xz -T2 -1, medians of $rounds rounds, fresh sparse loop device per write, $(nproc) cores, load before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
for kind in raw xz; do
    line "block map write ($kind, verified) vs bmaptool copy" "ours_map_$kind" "bmaptool_$kind"
    line "block map write ($kind, verified) vs our full write (verified)" "ours_map_$kind" "ours_full_$kind"
done
