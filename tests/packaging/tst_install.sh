#!/bin/sh
# Installs the build into a fresh staging root as `cmake --install` lays it out for a system and
# checks what a desktop, polkit, udev and man find there, and that the installed program runs
# from that layout without a display. Usage: tst_install.sh SOURCE_DIR BUILD_DIR
set -eu
src=$1
build=$2
stage=$(mktemp -d "${TMPDIR:-/tmp}/q5-tst-install-XXXXXX")
trap 'rm -rf "$stage"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
app_id=$(sed -n 's/^Q5_DESKTOP_FILE_NAME:STRING=//p' "$build/CMakeCache.txt")
DESTDIR="$stage/root" cmake --install "$build" >"$stage/install.log"
root=$stage/root$prefix

# Everything a system installation holds, at the place its reader looks.
for f in bin/q5-orl-imager libexec/q5-orl-imager/q5-orl-imager libexec/q5-orl-imager/netfeeder \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/polkit-1/actions/$app_id.policy" lib/udev/rules.d/60-q5-orl-imager-dfu.rules \
    share/man/man1/q5-orl-imager.1.gz share/man/man8/netfeeder.8.gz \
    share/doc/q5-orl-imager/copyright share/doc/q5-orl-imager/changelog.gz \
    "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -e "$root/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    png="$root/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    dims=$(/usr/bin/python3 -c 'import struct, sys
d = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "no PNG")' "$png" 2>/dev/null)
    [ "$dims" = "${size}x$size" ] || fail "icon ${size}x$size is $dims"
done
[ "$(readlink -f "$root/bin/q5-orl-imager")" = "$(readlink -f "$root/libexec/q5-orl-imager/q5-orl-imager")" ] ||
    fail "bin/q5-orl-imager does not lead to the program beside netfeeder"
case $(readlink "$root/bin/q5-orl-imager") in
/*) fail "bin/q5-orl-imager is an absolute link: the installation could not be moved" ;;
esac

# The menu entry and the software-centre metadata, as their validators read them.
desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop file"
grep -qx "Icon=$app_id" "$root/share/applications/$app_id.desktop" || fail "desktop icon name"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")\"" \
    "$root/share/metainfo/$app_id.metainfo.xml" || fail "metainfo has no release entry for this version"

# polkit: each action allows one installed program, and says what it is for.
policy="$root/share/polkit-1/actions/$app_id.policy"
/usr/bin/python3 - "$policy" "$prefix" <<'PY' || fail "polkit policy"
import sys, xml.etree.ElementTree as ET
policy, prefix = sys.argv[1], sys.argv[2]
actions = ET.parse(policy).getroot().findall("action")
paths = {}
for a in actions:
    ann = {x.get("key"): x.text for x in a.findall("annotate")}
    path = ann.get("org.freedesktop.policykit.exec.path", "")
    paths[path] = ann
    assert len(a.findtext("message", "")) > 40, a.get("id") + ": prompt message too short"
    assert a.find("defaults").findtext("allow_active") == "auth_admin", a.get("id")
assert set(paths) == {prefix + "/libexec/q5-orl-imager/netfeeder",
                      prefix + "/libexec/q5-orl-imager/q5-orl-imager"}, paths
assert paths[prefix + "/libexec/q5-orl-imager/q5-orl-imager"].get(
    "org.freedesktop.policykit.exec.argv1") == "--install-dfu-udev-rules"
PY

# Each description and message of the policy carries the finished translation of every language
# the program speaks (context PolkitAction of its translation files).
/usr/bin/python3 - "$policy" "$src/qml/i18n" "$stage/polkit-expected.json" <<'PY' ||
import glob, json, os, sys, xml.etree.ElementTree as ET
policy, i18n, expected_out = sys.argv[1:4]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
translations = {}
for ts in sorted(glob.glob(os.path.join(i18n, "q5-orl-imager_*.ts"))):
    lang = os.path.basename(ts)[len("q5-orl-imager_"):-len(".ts")]
    if lang == "en":
        continue
    texts = translations.setdefault(lang, {})
    for context in ET.parse(ts).getroot().findall("context"):
        if context.findtext("name") != "PolkitAction":
            continue
        for m in context.findall("message"):
            t = m.find("translation")
            if t is not None and t.get("type") is None and t.text:
                texts[m.findtext("source")] = t.text
expected = {lang: {} for lang in translations}
errors = []
for action in ET.parse(policy).getroot().findall("action"):
    for tag in ("description", "message"):
        elements = action.findall(tag)
        english = [e.text for e in elements if e.get(XML_LANG) is None]
        assert len(english) == 1, (action.get("id"), tag, english)
        given = {e.get(XML_LANG): e.text for e in elements if e.get(XML_LANG) is not None}
        for lang, texts in translations.items():
            if english[0] not in texts:
                errors.append("%s: no translation of %r" % (lang, english[0]))
            elif given.get(lang) != texts[english[0]]:
                errors.append("%s: %s of %s is %r" % (lang, tag, action.get("id"), given.get(lang)))
            expected[lang].setdefault(action.get("id"), {})[tag] = texts.get(english[0])
assert not errors, "\n".join(errors)
json.dump(expected, open(expected_out, "w"))
PY
    fail "polkit translations"

# polkitd itself reads the installed policy (bound over its actions directory in a mount
# namespace of this test) on a private system bus, and answers an agent in each language.
if ! command -v dbus-daemon >/dev/null || [ ! -x /usr/lib/polkit-1/polkitd ] ||
    ! /usr/bin/python3 -c 'import dbus' 2>/dev/null || [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: polkitd reading the policy (needs root, dbus-daemon, polkitd and python3-dbus)"
else
    chmod 755 "$stage"
    cat >"$stage/bus.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$stage/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
  </policy>
</busconfig>
BUS
    cat >"$stage/polkitd.sh" <<NS
set -eu
mount --bind "$root/share/polkit-1/actions" /usr/share/polkit-1/actions
dbus-daemon --config-file="$stage/bus.conf" --nofork 2>/dev/null &
bus=\$!
polkitd=
trap 'kill \$polkitd \$bus 2>/dev/null; wait' EXIT
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$stage/bus
tries=0
while [ ! -S "$stage/bus" ]; do
    tries=\$((tries + 1))
    [ \$tries -lt 100 ] || { echo "dbus-daemon did not start"; exit 1; }
    sleep 0.1
done
/usr/lib/polkit-1/polkitd --no-debug >"$stage/polkitd.log" 2>&1 &
polkitd=\$!
/usr/bin/python3 - "$stage/polkit-expected.json" <<'PY'
import dbus, json, sys, time
expected = json.load(open(sys.argv[1]))
bus = dbus.SystemBus()
deadline = time.monotonic() + 20
while not bus.name_has_owner("org.freedesktop.PolicyKit1"):
    if time.monotonic() > deadline:
        sys.exit("polkitd did not start")
    time.sleep(0.1)
authority = dbus.Interface(
    bus.get_object("org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority"),
    "org.freedesktop.PolicyKit1.Authority")
errors = []
for lang, actions in sorted(expected.items()):
    locale = lang + ".UTF-8" if "_" in lang else "%s_%s.UTF-8" % (lang, lang.upper())
    given = {str(a[0]): (str(a[1]), str(a[2])) for a in authority.EnumerateActions(locale)}
    for action, texts in actions.items():
        if given.get(action) != (texts["description"], texts["message"]):
            errors.append("%s: polkitd says %r" % (locale, given.get(action)))
sys.exit("\n".join(errors) or None)
PY
NS
    unshare --mount --propagation private sh "$stage/polkitd.sh" ||
        fail "polkitd does not give the translated prompt"
fi

# Hardening as Debian builds its packages: position-independent, relocations read-only and
# resolved at start, stack protector, FORTIFY (optimised builds without a sanitizer) and, on
# x86-64, indirect-branch tracking at function entries. FORTIFY shows as calls of checked
# functions (__*_chk), or else, where every call could be proven safe while compiling, as glibc's
# fortified headers among the program's sources in its debug information.
sanitize=$(sed -n 's/^Q5_SANITIZE:STRING=//p' "$build/CMakeCache.txt")
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
for program in libexec/q5-orl-imager/q5-orl-imager libexec/q5-orl-imager/netfeeder; do
    elf=$root/$program
    LC_ALL=C readelf -hdlW "$elf" >"$stage/elf.txt"
    grep -Eq 'Type:[[:space:]]+DYN' "$stage/elf.txt" && grep -Eq 'FLAGS_1.*PIE' "$stage/elf.txt" ||
        fail "$program is not a position-independent executable"
    grep -q GNU_RELRO "$stage/elf.txt" || fail "$program has no read-only relocations (relro)"
    grep -Eq 'BIND_NOW|FLAGS_1.* NOW' "$stage/elf.txt" || fail "$program is not linked with -z now"
    LC_ALL=C readelf --dyn-syms -W "$elf" >"$stage/symbols.txt"
    grep -q ' __stack_chk_fail' "$stage/symbols.txt" || fail "$program has no stack protector"
    if [ -z "$sanitize" ] && [ "$build_type" != Debug ] &&
        ! grep -Eq ' __[a-z0-9_]+_chk(@|$)' "$stage/symbols.txt"; then
        if ! LC_ALL=C readelf -SW "$elf" | grep -q ' \.debug_line '; then
            echo "SKIP: $program calls no checked function, no debug information tells FORTIFY"
        elif ! LC_ALL=C readelf --debug-dump=rawline "$elf" 2>/dev/null |
            grep -q 'string_fortified\.h'; then
            fail "$program was not compiled with FORTIFY"
        fi
    fi
    if [ "$(uname -m)" = x86_64 ]; then
        objdump -d --no-show-raw-insn --disassemble=main "$elf" | grep -A1 '<main>:' |
            grep -q endbr64 || fail "$program: main does not begin with endbr64 (-fcf-protection)"
    fi
done

# The man pages format without warnings, and document every option the programs name.
for page in share/man/man1/q5-orl-imager.1.gz share/man/man8/netfeeder.8.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$root/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
manpage_options() { zcat "$1" | sed 's/\\-/-/g' | grep -o -- '--[a-z0-9-]*' | sort -u; }
manpage_options "$root/share/man/man1/q5-orl-imager.1.gz" >"$stage/man1.opts"
manpage_options "$root/share/man/man8/netfeeder.8.gz" >"$stage/man8.opts"

program="$root/bin/q5-orl-imager"
noshow() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$stage/home" \
    XDG_RUNTIME_DIR="$stage/home" "$@"; }
mkdir -m 700 "$stage/home"
noshow "$program" --help >"$stage/help.out" 2>&1 || fail "--help of the installed program: $(cat "$stage/help.out")"
noshow "$program" --cli >"$stage/cli.out" 2>&1 && fail "--cli without arguments succeeded"
{ grep -o -- '--[a-z0-9-]*' "$stage/help.out" "$stage/cli.out" | sed 's/^[^:]*://'
  echo --install-dfu-udev-rules; echo --enable-telemetry; } | sort -u >"$stage/program.opts"
missing=$(comm -23 "$stage/program.opts" "$stage/man1.opts")
[ -z "$missing" ] || fail "q5-orl-imager.1 lacks: $missing"
# Every command-line writer option the page names is one the writer accepts.
cd "$stage"
for opt in $(cat "$stage/man1.opts"); do
    case $opt in --help | --version | --repo | --qm | --disable-telemetry | --enable-telemetry | \
        --install-dfu-udev-rules | --cli | --platform) continue ;; esac
    noshow "$program" --cli "$opt" x x x >"$stage/opt.out" 2>&1 || true
    ! grep -q "Unknown option" "$stage/opt.out" || fail "q5-orl-imager.1 names $opt, which --cli refuses"
done

"$root/libexec/q5-orl-imager/netfeeder" --help >"$stage/netfeeder.out" 2>&1 || fail "netfeeder --help"
grep -o -- '--[a-z0-9-]*' "$stage/netfeeder.out" | sort -u >"$stage/netfeeder.opts"
missing=$(comm -23 "$stage/netfeeder.opts" "$stage/man8.opts")
[ -z "$missing" ] || fail "netfeeder.8 lacks: $missing"

# The installed program runs from the installed layout, without the build tree or a display.
noshow "$program" --version >"$stage/version.out" 2>&1 || fail "--version: $(cat "$stage/version.out")"
grep -q "^q5-orl-imager version " "$stage/version.out" || fail "--version printed: $(cat "$stage/version.out")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed layout checked"
