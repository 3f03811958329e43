#!/bin/bash
# The image phase of a network-boot flash against a real U-Boot: Debian's qemu_arm64 U-Boot
# (package u-boot-qemu) in QEMU (qemu-system-arm), on a TAP device in a private network namespace,
# fetches the ten parts "uniflash0" ... "uniflash9" from netfeeder with `tftpboot`, as the board's
# Linux stage fetches them. Each U-Boot setting of tftpblocksize and tftpwindowsize is timed
# against 512-byte blocks one at a time, which is what netfeeder served before, whatever the board
# asked for. Needs root; run by hand, not in CI.
#
#   bench/tftp_uboot.sh [path/to/netfeeder] [part MiB] [rounds]
#
# Prints one line per setting: name: ours X s, reference Y s, ratio X/Y, peak RSS Z MB
set -eu

NETFEEDER=$(readlink -f "${1:-build/netfeeder/netfeeder}")
PART_MIB=${2:-16}
ROUNDS=${3:-3}
UBOOT=/usr/lib/u-boot/qemu_arm64/u-boot.bin
[ "$(id -u)" = 0 ] || { echo "needs root (network namespaces, TAP)"; exit 1; }
[ -x "$NETFEEDER" ] || { echo "netfeeder not found at $NETFEEDER"; exit 1; }
[ -r "$UBOOT" ] || { echo "needs $UBOOT (apt-get install u-boot-qemu)"; exit 1; }
command -v qemu-system-aarch64 >/dev/null || { echo "needs qemu-system-aarch64 (apt-get install qemu-system-arm)"; exit 1; }
command -v socat >/dev/null || { echo "needs socat"; exit 1; }

NS=q5ub-$$
WORK=$(mktemp -d)
CHANNEL_PID=
cleanup() {
    set +e
    exec 3>&- 2>/dev/null
    for pid in $(ip netns pids "$NS" 2>/dev/null); do kill "$pid"; done
    [ -n "$CHANNEL_PID" ] && kill "$CHANNEL_PID"
    sleep 1
    for pid in $(ip netns pids "$NS" 2>/dev/null); do kill -9 "$pid"; done
    ip netns del "$NS" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

mkdir "$WORK/served" "$WORK/shim" "$WORK/channel"
chmod 700 "$WORK/channel"
head -c $((10 * PART_MIB * 1024 * 1024)) /dev/urandom > "$WORK/served/uniflash"
# netfeeder configures the TAP device through pkexec; the real one needs a polkit agent.
printf '#!/bin/sh\nexec "$@"\n' > "$WORK/shim/pkexec"
chmod +x "$WORK/shim/pkexec"
mkfifo "$WORK/console"

ip netns add "$NS"
ip -n "$NS" link set lo up
# U-Boot's console on QEMU's standard input and output; the TAP device lives in the namespace.
ip netns exec "$NS" qemu-system-aarch64 -M virt -cpu cortex-a57 -m 1024 -bios "$UBOOT" \
    -display none -monitor none -serial stdio \
    -netdev tap,id=n0,ifname=q5tap0,script=no,downscript=no \
    -device virtio-net-pci,netdev=n0,romfile= < "$WORK/console" > "$WORK/uboot.log" 2>&1 &
exec 3>"$WORK/console"
for _ in $(seq 100); do ip -n "$NS" link show q5tap0 >/dev/null 2>&1 && break; sleep 0.1; done

# netfeeder ends when its control channel closes: a silent listener keeps it open.
socat -u UNIX-LISTEN:"$WORK/channel/control" OPEN:/dev/null >/dev/null 2>&1 &
CHANNEL_PID=$!
sleep 0.3
PATH="$WORK/shim:$PATH" ip netns exec "$NS" "$NETFEEDER" --interface q5tap0 \
    --target-directory "$WORK/served" --control-socket "$WORK/channel/control" \
    > "$WORK/feeder.log" 2>&1 &
FEEDER_PID=$!
for _ in $(seq 100); do grep -q "Main loop started!" "$WORK/feeder.log" && break; sleep 0.1; done
grep -q "Main loop started!" "$WORK/feeder.log" || { cat "$WORK/feeder.log"; exit 1; }

console() { printf '%s\n' "$*" >&3; }
transfers() { grep -c "Bytes transferred = $((PART_MIB * 1024 * 1024)) " "$WORK/uboot.log" || true; }
# Stop U-Boot's own boot attempt (it asks DHCP for its boot file) and wait for its prompt.
for _ in $(seq 50); do console ""; sleep 0.2; done
console "setenv autoload no; setenv ipaddr 10.42.0.12; setenv serverip 10.42.0.11; setenv netmask 255.255.255.0"
# U-Boot reads (and drops) console input while it transfers, looking for Ctrl-C: the ten fetches
# are typed at the idle prompt as two scripts and run by one command.
console "setenv parts1 'tftpboot 0x40400000 uniflash0; tftpboot 0x40400000 uniflash1; tftpboot 0x40400000 uniflash2; tftpboot 0x40400000 uniflash3; tftpboot 0x40400000 uniflash4'"
console "setenv parts2 'tftpboot 0x40400000 uniflash5; tftpboot 0x40400000 uniflash6; tftpboot 0x40400000 uniflash7; tftpboot 0x40400000 uniflash8; tftpboot 0x40400000 uniflash9'"
sleep 1

image_phase() { # block size, window -> seconds for the ten parts
    console "setenv tftpblocksize $1; setenv tftpwindowsize $2"
    sleep 0.5
    before=$(transfers)
    start=$(date +%s.%N)
    console "run parts1 parts2"
    for _ in $(seq 6000); do
        [ "$(transfers)" -ge $((before + 10)) ] && break
        sleep 0.05
    done
    end=$(date +%s.%N)
    [ "$(transfers)" -ge $((before + 10)) ] || { tail -20 "$WORK/uboot.log" >&2; exit 1; }
    echo "$end - $start" | bc -l
}

peak_rss_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

declare -A total
settings="512/1 1468/1 512/8 1468/8 1468/16"
for round in $(seq "$ROUNDS"); do
    for setting in $settings; do
        t=$(image_phase "${setting%/*}" "${setting#*/}")
        total[$setting]=$(echo "${total[$setting]:-0} + $t" | bc -l)
    done
    echo "round $round done" >&2
done

feeder=$(pgrep -P "$FEEDER_PID" -x netfeeder || echo "$FEEDER_PID")
reference=$(echo "${total[512/1]} / $ROUNDS" | bc -l)
for setting in $settings; do
    ours=$(echo "${total[$setting]} / $ROUNDS" | bc -l)
    printf 'uboot image phase %d MiB, blocks %s, window %s: ours %.2f s, reference %.2f s (512/1), ratio %.2f, peak RSS %s MB\n' \
        $((10 * PART_MIB)) "${setting%/*}" "${setting#*/}" "$ours" "$reference" \
        "$(echo "$ours / $reference" | bc -l)" "$(peak_rss_mb "$feeder" 2>/dev/null || echo '?')"
done
