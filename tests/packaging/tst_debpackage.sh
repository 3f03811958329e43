#!/bin/sh
# Builds the Debian packages (the program and its debug symbols) from the build tree, checks their
# control data and contents and runs lintian on them, installs both with apt into a fresh Debian
# 12 root made from Debian's mirror, and runs the installed program there: --version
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

echo "== building the packages"
rm -rf "$work/out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/q5-orl-imager_*.deb)
dbgsym=$(ls "$work"/out/q5-orl-imager-dbgsym_*.ddeb) ||
    { echo "FAIL: no debug-symbol package"; exit 1; }
dpkg-deb --info "$deb" | sed -n '/Depends:/p;/Recommends:/p;/Installed-Size:/p'

echo "== control data and contents"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
field() { dpkg-deb --field "$1" "$2"; }
contents=$work/contents
rm -rf "$contents"
mkdir -p "$contents/main" "$contents/dbgsym"
dpkg-deb --extract "$deb" "$contents/main"
dpkg-deb --extract "$dbgsym" "$contents/dbgsym"
# What apt shows before installing: the files' sizes in KiB, plus at most one for each entry.
bytes=$(find "$contents/main" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
entries=$(find "$contents/main" -mindepth 1 | wc -l)
least=$(((bytes + 1023) / 1024))
size=$(field "$deb" Installed-Size)
if [ "$size" -lt "$least" ] || [ "$size" -gt $((least + entries)) ]; then
    fail "Installed-Size is $size KiB; the $entries entries take $least KiB"
fi
# apt wraps the long description's lines; a line starting with two spaces it shows verbatim.
if field "$deb" Description | tail -n +2 | grep -n '^  '; then
    fail "the description's lines above are shown verbatim"
fi
field "$deb" Recommends | grep -qw fonts-noto-cjk || fail "fonts-noto-cjk is not recommended"
policy=$(find "$contents/main/usr/share/polkit-1/actions" -name '*.policy')
[ "$(grep -c '<message xml:lang=' "$policy")" -ge 2 ] ||
    fail "the polkit messages are not translated"
# The debug symbols: a package tied to this very version, holding each program's debug
# information under its build id; the programs themselves are stripped and point to it.
[ "$(field "$dbgsym" Package)" = q5-orl-imager-dbgsym ] ||
    fail "the debug package is $(field "$dbgsym" Package)"
[ "$(field "$dbgsym" Depends)" = "q5-orl-imager (= $(field "$deb" Version))" ] ||
    fail "the debug package depends on $(field "$dbgsym" Depends)"
for program in usr/libexec/q5-orl-imager/q5-orl-imager usr/libexec/q5-orl-imager/netfeeder; do
    elf=$contents/main/$program
    id=$(LC_ALL=C readelf -n "$elf" | sed -n 's/^ *Build ID: //p')
    debug=$contents/dbgsym/usr/lib/debug/.build-id/$(echo "$id" | sed 's|^..|&/|').debug
    if [ -z "$id" ] || [ ! -f "$debug" ]; then
        fail "$program: no debug file for its build id '$id'"
        continue
    fi
    # (A debug file keeps the program's headers but not its interpreter, which readelf notes.)
    LC_ALL=C readelf -SW "$debug" 2>/dev/null | grep -q ' \.debug_info ' ||
        fail "$program: no debug information"
    LC_ALL=C readelf -SW "$elf" >"$work/sections.txt"
    if grep -q ' \.debug_info ' "$work/sections.txt"; then fail "$program is not stripped"; fi
    grep -q ' \.gnu_debuglink ' "$work/sections.txt" || fail "$program has no debug link"
done

echo "== lintian"
if ! lintian --fail-on error --tag-display-limit 0 --display-info --allow-root "$deb" "$dbgsym" \
    >"$work/lintian.txt" 2>&1; then
    fail "lintian reports errors"
fi
cat "$work/lintian.txt"
# A tree without a sanitizer is built as Debian builds its packages. (tst_install checks FORTIFY:
# lintian also names a program whose every call of a checked function was proven safe while
# compiling, as netfeeder's only one, a recvfrom() into an array of known size.)
if [ -z "$(sed -n 's/^Q5_SANITIZE:STRING=//p' "$build/CMakeCache.txt")" ] &&
    grep -E 'hardening-no-(relro|bindnow|pie)' "$work/lintian.txt"; then
    fail "lintian finds binaries without hardening"
fi
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }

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
cp "$deb" "$dbgsym" "$root/tmp/"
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
echo "== apt-get install" ./q5-orl-imager*.*deb
apt-get -q update >/tmp/apt-update.log 2>&1 || { cat /tmp/apt-update.log; exit 1; }
# Depends alone must make it run; the test root's durability does not matter.
apt-get -q -y --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
    install ./q5-orl-imager_*.deb ./q5-orl-imager-dbgsym_*.ddeb >/tmp/apt-install.log 2>&1 ||
    { tail -40 /tmp/apt-install.log; exit 1; }
grep -E '^(Need to get|Fetched)' /tmp/apt-install.log || true
dpkg -L q5-orl-imager-dbgsym | grep -q '^/usr/lib/debug/\.build-id/.*\.debug$'
echo "ok: the debug symbols are installed"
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
