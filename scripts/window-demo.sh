#!/bin/sh
# Opens the window on a bundled sample repository: a local list offering the generated sample
# image for a sample board, so boards and images show without any server.
#   scripts/window-demo.sh          choose, confirm and watch; the window lists your machine's
#                                   removable drives (none is written unless you confirm)
#   scripts/window-demo.sh --card   (as root) also offers a 128 MiB loop device as a card
#                                   reader "Demo Card"; after the window closes, the card's
#                                   boot partition is listed and the loop device detached
set -eu
cd "$(dirname "$0")/.."
card=false
[ "${1:-}" = "--card" ] && card=true
scripts/setup.sh build -DQ5_BUILD_TESTS=OFF
demo=$PWD/build/window-demo
mkdir -p "$demo"
[ -f "$demo/sample.img.xz" ] || scripts/make-sample-image.sh "$demo/sample.img.xz"
size=$(xz -dc "$demo/sample.img.xz" | wc -c)
sha=$(xz -dc "$demo/sample.img.xz" | sha256sum | cut -d' ' -f1)
cat > "$demo/list.json" <<JSON
{
  "imager": {
    "devices": [
      {"name": "Q5-ORL-O1", "description": "Sample board booting from its SD card",
       "tags": ["q5-orl-o1"], "default": true},
      {"name": "Q5-ORL-E1", "description": "Sample board with on-board eMMC",
       "tags": ["q5-orl-e1"], "emmc": true}
    ]
  },
  "os_list": [
    {"name": "Sample image", "description": "A small MBR + FAT image made by scripts/make-sample-image.sh",
     "url": "file://$demo/sample.img.xz", "extract_size": $size, "extract_sha256": "$sha",
     "release_date": "$(date +%Y-%m-%d)", "devices": ["q5-orl-o1", "q5-orl-e1"]}
  ]
}
JSON

run_window() {
    build/src/app/q5-orl-imager --repo "$demo/list.json"
}

if ! $card; then
    run_window
    exit 0
fi

[ "$(id -u)" -eq 0 ] || { echo "--card needs root (losetup, mknod)" >&2; exit 1; }
truncate -s 128M "$demo/card.img"
loop=$(losetup -f --show "$demo/card.img")
shims=$(mktemp -d)
trap 'losetup -d "$loop"; rm -rf "$shims"' EXIT
# The window does not offer /dev/loop* (no person's card is one); a node of the same device
# under another name, listed by a small lsblk stand-in, is the card reader.
node="$shims/demo-card"
mknod "$node" b $(stat -c '%t %T' "$loop" | (read a b; echo $((0x$a)) $((0x$b))))
cat > "$shims/lsblk" <<SHIM
#!/bin/sh
cat <<'LIST'
{"blockdevices": [{"kname": "$node", "type": "disk", "subsystems": "block:scsi:usb:pci",
  "ro": false, "rm": true, "hotplug": true, "size": $(stat -c %s "$demo/card.img"),
  "phy-sec": 512, "log-sec": 512, "label": null, "vendor": "Demo", "model": "Card",
  "mountpoint": null}]}
LIST
SHIM
chmod +x "$shims/lsblk"
PATH="$shims:$PATH" run_window
echo "Boot partition of the demo card:"
mdir -i "$demo/card.img@@4M" ::/ || echo "(nothing written)"
