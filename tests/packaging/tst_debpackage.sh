#!/bin/sh
# Builds the Debian package from the build tree, checks it with lintian, installs it with apt into
# a fresh Debian 12 root made from Debian's mirror, and runs the installed program there: --version
# and --help without a display, a command-line write of the sample image into a file, netfeeder,
# the window under the offscreen platform, and the rule installer against the packaged rule.
# The base root and apt's downloads are kept under BUILD_DIR/packaging-test/cache between runs.
# Usage: tst_debpackage.sh SOURCE_DIR BUILD_DIR   (exit 77: skipped)
set -eu
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$build/packaging-test
cache=$work/cache
mirror=${Q5_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${Q5_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
suite=bookworm

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root to build and enter a Debian root"
for tool in mmdebstrap lintian cpack unshare chroot xz curl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
curl -sf --max-time 30 -o /dev/null "$mirror/dists/$suite/Release" ||
    skip "Debian's mirror $mirror cannot be reached"

root=$work/root
mkdir -p "$cache/archives/partial" "$work"
# Never delete a tree something is still mounted on.
remove_root() {
    if grep -q " $root[/ ]" /proc/mounts; then
        echo "FAIL: $root is still mounted on; left in place"
        return 1
    fi
    rm -rf "$root"
}
trap 'remove_root' EXIT
remove_root

echo "== building the package"
rm -rf "$work/out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb --info "$deb" | sed -n '/Depends:/p;/Recommends:/p'

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 --allow-root "$deb" || { echo "FAIL: lintian reports errors"; exit 1; }

echo "== Debian $suite base root"
base=$cache/$suite-base.tar
# A month-old base still is a clean Debian 12 (apt reads fresh lists each run); past that, renew it.
find "$cache" -maxdepth 1 -name "$suite-base.tar" -mtime +30 -delete
if [ ! -s "$base" ]; then
    mmdebstrap --variant=apt --mode=root --format=tar --skip=cleanup/apt/cache \
        --aptopt='APT::Keep-Downloaded-Packages "true"' \
        "$suite" "$base.tmp" \
        "deb $mirror $suite main" "deb $mirror $suite-updates main" \
        "deb $security $suite-security main" >"$work/mmdebstrap.log" 2>&1 ||
        { tail -30 "$work/mmdebstrap.log"; rm -f "$base.tmp"; echo "FAIL: mmdebstrap"; exit 1; }
    mv "$base.tmp" "$base"
fi
mkdir -p "$root"
tar -C "$root" -xpf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
"$src/scripts/make-sample-image.sh" "$root/tmp/sample.img.xz"
printf '{"os_list": []}\n' >"$root/tmp/list.json"

# Everything inside runs in a mount and PID namespace of its own: /proc and the download cache are
# mounted only there and vanish with it.
cat >"$work/inside.sh" <<INSIDE
set -eu
mount -t proc proc "$root/proc"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
exec chroot "$root" /bin/sh /tmp/steps.sh
INSIDE
cat >"$root/tmp/steps.sh" <<'STEPS'
set -eu
export PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cd /tmp
echo "== apt-get install ./$(basename /tmp/*.deb)"
apt-get -q update >/tmp/apt-update.log 2>&1 || { cat /tmp/apt-update.log; exit 1; }
# Depends alone must make it run; the test root's durability does not matter.
apt-get -q -y --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
    install ./q5-orl-imager_*.deb >/tmp/apt-install.log 2>&1 ||
    { tail -40 /tmp/apt-install.log; exit 1; }
grep -E '^(Need to get|Fetched)' /tmp/apt-install.log || true
check() { # expected-exit-code description command...
    want=$1; what=$2; shift 2
    set +e; "$@" >/tmp/out.txt 2>&1; got=$?; set -e
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: $what: exit $got, expected $want"; cat /tmp/out.txt; exit 1
    fi
    echo "ok: $what"
}
check 0 "q5-orl-imager --version" q5-orl-imager --version
grep -q '^q5-orl-imager version ' /tmp/out.txt
check 0 "q5-orl-imager --help" q5-orl-imager --help
grep -q -- '--cli' /tmp/out.txt
check 1 "a windowed run without a display says so" q5-orl-imager
grep -q 'no display' /tmp/out.txt
check 0 "q5-orl-imager --cli writes the sample image into a file" \
    q5-orl-imager --cli --enable-writing-system-drives /tmp/sample.img.xz /tmp/written.img
grep -q 'Write successful.' /tmp/out.txt
check 0 "netfeeder --help" /usr/libexec/q5-orl-imager/netfeeder --help
[ "$(dirname "$(readlink -f /usr/bin/q5-orl-imager)")" = /usr/libexec/q5-orl-imager ]
# The window with its QML modules and resources, on the offscreen platform, until it is stopped.
check 124 "the window loads and runs" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp \
    timeout 30 q5-orl-imager --repo /tmp/list.json
log=$(ls -t /root/.local/share/Orlith/"Q5 Orlith Imager"/logs/*.log | head -1)
if grep -E 'is not installed|Failed to load|failed to load|Cannot load library' "$log"; then
    echo "FAIL: the window reports missing parts"; exit 1
fi
mkdir -p /etc/udev/rules.d
check 0 "the rule installer" q5-orl-imager --install-dfu-udev-rules
cmp /etc/udev/rules.d/60-q5-orl-imager-dfu.rules /usr/lib/udev/rules.d/60-q5-orl-imager-dfu.rules
echo "ok: the installer writes the packaged rule"
STEPS
echo "== in a fresh Debian $suite root"
unshare --mount --propagation private --pid --fork /bin/sh "$work/inside.sh"

xz -dc "$root/tmp/sample.img.xz" | cmp - "$root/tmp/written.img"
echo "ok: the written file equals the sample image"
echo "Debian package installed and ran"
