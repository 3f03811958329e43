#!/bin/bash
# Write-pipeline benchmark: our --cli writer against dd, xz, zstd and sha256sum on the same data,
# in one run, alternating, several rounds; prints medians (wall and CPU seconds) and ratios.
# The .xz writes are compared with the decoder alone (writing to /dev/null) and with the decoder
# piped into dd onto a drive like ours, which pays for writing the drive as we do.
# Every run that writes gets a fresh sparse loop device (its backing file is made anew), so
# neither side pays for the other's block allocations. Ends with the peak RSS of our writer for
# a 2 GiB image (raw, .xz of many blocks, .zst).
# It begins with the raw table: a plain image of mixed data (each MiB 768 KiB of base64 text and
# 256 KiB of zeros) and of random data, at each of RAW_SIZES, verification off against
# dd bs=4M conv=fsync and on against the same dd followed by dd iflag=direct | sha256sum; then the
# fixed costs (start-up, discard, zeroing, final sync: our write of a 1 MiB image onto a drive of
# the same size, against dd's).
# Needs root (loop devices) and about 4 * SIZE + 3 * RSS_SIZE of free space in $BENCH_DIR.
# Usage: bench/write_throughput.sh [BUILD_DIR] [SIZE_MIB] [ROUNDS]
#   environment: BENCH_DIR (default /var/tmp), XZ_PRESET (default 1), RSS_SIZE_MIB (default 2048,
#   0 skips the peak RSS runs), RAW_SIZES (MiB, default "256 1024", empty skips the raw table),
#   CODECS (default 1, 0 skips the rows of compressed images and the read-back row)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size_mib=${2:-1024}
rounds=${3:-3}
xz_preset=${XZ_PRESET:-1}
rss_mib=${RSS_SIZE_MIB:-2048}
raw_sizes=${RAW_SIZES-256 1024}
codecs=${CODECS:-1}
imager="$PWD/$build/src/app/q5-orl-imager"
[ -x "$imager" ] || { echo "build the program first: scripts/setup.sh $build" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "needs root for the loop devices" >&2; exit 1; }

work=$(mktemp -d "${BENCH_DIR:-/var/tmp}/q5-bench.XXXXXX")
source bench/writebench.sh
cleanup() { detach; rm -rf "$work"; }
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent"

# Image data that compresses roughly like an OS image: half text-like noise, half zeros.
make_image() {  # file size_mib
    /usr/bin/python3 - "$1" "$2" <<'PY'
import os, sys, base64
out, mib = sys.argv[1], int(sys.argv[2])
with open(out, "wb") as f:
    for i in range(mib):
        f.write(base64.b64encode(os.urandom(393216)))  # 512 KiB of base64 text
        f.write(bytes(524288))
PY
}
pack() {  # image [blocks-only]: makes image.T2.xz (blocks, as xz -T0 makes them),
          # image.T1.xz (one block) and image.gz unless blocks-only, image.zst
    xz -T2 "-$xz_preset" -c "$1" > "$1.T2.xz"
    [ -n "${2:-}" ] || xz -T1 "-$xz_preset" -c "$1" > "$1.T1.xz"
    [ -n "${2:-}" ] || pigz -6 -c "$1" > "$1.gz"
    zstd -q -T0 -3 -c "$1" > "$1.zst"
}

dd_to_drive="dd bs=4M iflag=fullblock conv=fsync status=none"

# --- The raw table ---
make_raw_image() {  # file size_mib kind (mixed|random)
    /usr/bin/python3 - "$@" <<'PY'
import os, sys, base64
out, mib, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(out, "wb") as f:
    for i in range(mib):
        if kind == "random":
            f.write(os.urandom(1048576))
        else:
            f.write(base64.b64encode(os.urandom(589824)))  # 768 KiB of base64 text
            f.write(bytes(262144))
PY
}
measure_cpu() {  # command: prints "wall user sys"
    cat "$work/raw.img" > /dev/null
    /usr/bin/time -f "%e %U %S" -o "$work/time" bash -c "$1" >/dev/null 2>"$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    cat "$work/time"
}
declare -A rw ru rs
raw_record() { rw[$1]="${rw[$1]:-} $2"; ru[$1]="${ru[$1]:-} $3"; rs[$1]="${rs[$1]:-} $4"; }
raw_run() {  # name command: on a fresh drive of $drive MiB, named @DRIVE@ in the command
    local t u s
    fresh_drive "$drive"
    read -r t u s < <(measure_cpu "${2//@DRIVE@/$loop}")
    raw_record "$1" "$t" "$u" "$s"
}
raw_row() {  # label ours reference
    awk -v l="$1" -v ow="$(median "${rw[$2]}")" -v ou="$(median "${ru[$2]}")" \
        -v os="$(median "${rs[$2]}")" -v rw="$(median "${rw[$3]}")" -v ru="$(median "${ru[$3]}")" \
        -v rs="$(median "${rs[$3]}")" \
        'BEGIN{printf "| %s | %.2f s / %.2f u / %.2f s | %.2f s / %.2f u / %.2f s | %s |\n",
               l, ow, ou, os, rw, ru, rs, (rw > 0 ? sprintf("%.2f", ow/rw) : "-")}'
}
drive=0
raw_table() {
    local mib kind n img k side
    echo "raw: medians of $rounds alternating rounds, fresh sparse loop device per write, $(nproc) cores, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "| image | ours (wall / user / sys) | reference (wall / user / sys) | ratio |"
    echo "|---|---|---|---|"
    for mib in $raw_sizes; do
        drive=$(( mib + 64 ))
        n=$(( mib / 4 ))
        img="'$work/raw.img'"
        for kind in mixed random; do
            make_raw_image "$work/raw.img" "$mib" "$kind"
            sync
            k="$kind$mib"
            for r in $(seq "$rounds"); do
                # Every other round the other side goes first, so neither always follows the other.
                for side in $( ((r % 2)) && echo "dd ours" || echo "ours dd"); do
                    if [ "$side" = dd ]; then
                        raw_run "dd$k" "$dd_to_drive if=$img of=@DRIVE@"
                        raw_run "ddv$k" "$dd_to_drive if=$img of=@DRIVE@ && dd if=@DRIVE@ bs=4M count=$n iflag=direct status=none | sha256sum"
                    else
                        raw_run "ours$k" "$(ours --disable-verify "$img" @DRIVE@)"
                        raw_run "oursv$k" "$(ours "$img" @DRIVE@)"
                    fi
                done
            done
            raw_row "$mib MiB $kind, verify off, vs dd bs=4M conv=fsync" "ours$k" "dd$k"
            raw_row "$mib MiB $kind, verify on, vs that dd + dd iflag=direct \| sha256sum" "oursv$k" "ddv$k"
        done
        # Fixed costs: the same drive, an image of 1 MiB.
        head -c 1M /dev/urandom > "$work/raw.img"
        for r in $(seq "$rounds"); do
            raw_run "ddfix$mib" "$dd_to_drive if=$img of=@DRIVE@"
            raw_run "oursfix$mib" "$(ours --disable-verify "$img" @DRIVE@)"
        done
        raw_row "fixed costs, 1 MiB image on a $drive MiB drive (start-up, discard, zeroing, final sync), vs dd" "oursfix$mib" "ddfix$mib"
    done
    echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
    rm -f "$work/raw.img"
    detach
}
[ -z "$raw_sizes" ] || raw_table
[ "$codecs" -eq 1 ] || [ "$rss_mib" -gt 0 ] || exit 0

make_image "$work/image.img" "$size_mib"
pack "$work/image.img"
drive_mib=$(( size_mib + 64 ))
img="'$work/image.img'"

for r in $(seq "$rounds"); do
    [ "$codecs" -eq 1 ] || break
    fresh_drive $drive_mib; read -r t c m < <(measure "$dd_to_drive if=$img of=$loop"); record dd_raw "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "$(ours --disable-verify "$img" "$loop")"); record raw "$t" "$c" "$m"
    read -r t c m < <(measure "sha256sum $img"); record sha256sum "$t" "$c" "$m"

    read -r t c m < <(measure "xz -T0 -dc $img.T2.xz"); record xz_t0 "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "$(ours --disable-verify "$img.T2.xz" "$loop")"); record xz_blocks "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "xz -T0 -dc $img.T2.xz | $dd_to_drive of=$loop"); record xz_t0_dd "$t" "$c" "$m"
    # The limit on this machine: the decoder alone and the write alone, at the same time.
    fresh_drive $drive_mib; read -r t c m < <(measure "xz -T0 -dc $img.T2.xz > /dev/null & $dd_to_drive if=$img of=$loop; wait \$!"); record xz_t0_and_dd "$t" "$c" "$m"
    read -r t c m < <(measure "xz -T1 -dc $img.T1.xz"); record xz_t1 "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "$(ours --disable-verify "$img.T1.xz" "$loop")"); record xz_single "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "xz -T1 -dc $img.T1.xz | $dd_to_drive of=$loop"); record xz_t1_dd "$t" "$c" "$m"

    fresh_drive $drive_mib; read -r t c m < <(measure "gzip -dc $img.gz | $dd_to_drive of=$loop"); record gzip_dd "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "$(ours --disable-verify "$img.gz" "$loop")"); record gz "$t" "$c" "$m"

    fresh_drive $drive_mib; read -r t c m < <(measure "zstd -q -dc $img.zst | $dd_to_drive of=$loop"); record zstd_dd "$t" "$c" "$m"
    fresh_drive $drive_mib; read -r t c m < <(measure "$(ours --disable-verify "$img.zst" "$loop")"); record zst "$t" "$c" "$m"

    # Verification: our own timing of the read-back (its log line), then the direct-read
    # reference over the same written drive.
    fresh_drive $drive_mib
    cat "$work"/image.img > /dev/null
    "$imager" --cli --debug --enable-writing-system-drives --disable-eject "$work/image.img" "$loop" \
        > /dev/null 2> "$work/verify.log"
    t=$(grep -o 'Verify done in [0-9.]*' "$work/verify.log" | awk '{print $4}')
    record verify "$t" 0 0
    read -r t c m < <(measure "dd if=$loop bs=4M count=$(( size_mib / 4 )) iflag=direct status=none | sha256sum"); record dd_verify "$t" "$c" "$m"
done
detach

line() {  # title ours reference [reference2 added to the reference's CPU]
    local o r oc rc
    o=$(median "${wall[$2]}"); r=$(median "${wall[$3]}")
    oc=$(median "${cpu[$2]}"); rc=$(median "${cpu[$3]}")
    [ -n "${4:-}" ] && rc=$(awk -v a="$rc" -v b="$(median "${cpu[$4]}")" 'BEGIN{print a+b}')
    awk -v n="$1" -v o="$o" -v r="$r" -v oc="$oc" -v rc="$rc" -v m="${rss[$2]}" -v x="${4:-}" \
        'BEGIN{printf "%s: ours %.2f s, reference %.2f s, ratio %.2f; CPU ours %.2f s, reference%s %.2f s, ratio %.2f; peak RSS %.0f MB\n",
               n, o, r, o/r, oc, (x ? " + " x : ""), rc, (rc > 0 ? oc/rc : 0), m/1024}'
}
[ "$codecs" -eq 1 ] && {
echo "image: ${size_mib} MiB, medians of $rounds rounds, xz preset -$xz_preset, fresh sparse loop device per write, $(nproc) cores, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
line "raw write vs dd bs=4M conv=fsync" raw dd_raw
line "raw write vs dd bs=4M conv=fsync (CPU against dd + sha256sum)" raw dd_raw sha256sum
line ".xz (xz -T2, blocks) write vs xz -T0 -dc > /dev/null" xz_blocks xz_t0
line ".xz (xz -T1, one block) write vs xz -T1 -dc > /dev/null" xz_single xz_t1
line ".xz (xz -T2, blocks) write vs xz -T0 -dc | dd bs=4M conv=fsync" xz_blocks xz_t0_dd
line ".xz (xz -T2, blocks) write vs xz -T0 -dc > /dev/null and dd of the image, at the same time" xz_blocks xz_t0_and_dd
line ".xz (xz -T1, one block) write vs xz -T1 -dc | dd bs=4M conv=fsync" xz_single xz_t1_dd
line ".zst write vs zstd -dc | dd bs=4M conv=fsync" zst zstd_dd
line ".gz write vs gzip -dc | dd bs=4M conv=fsync" gz gzip_dd
awk -v o="$(median "${wall[verify]}")" -v r="$(median "${wall[dd_verify]}")" \
    'BEGIN{printf "verification read-back vs dd iflag=direct | sha256sum: ours %.2f s, reference %.2f s, ratio %.2f\n", o, r, o/r}'
}

if [ "$rss_mib" -gt 0 ]; then
    rm -f "$work"/image.img*
    make_image "$work/image.img" "$rss_mib"
    pack "$work/image.img" blocks-only
    for f in image.img image.img.T2.xz image.img.zst; do
        fresh_drive $(( rss_mib + 64 ))
        read -r t c m < <(measure "$(ours "'$work/$f'" "$loop")")
        awk -v f="$f" -v s="$rss_mib" -v t="$t" -v m="$m" \
            'BEGIN{printf "peak RSS, %s MiB image, %s with verification: %.0f MB (%.1f s)\n", s, f, m/1024, t}'
    done
    detach
fi
