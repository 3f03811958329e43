#!/bin/sh
# Makes the seed inputs of the fuzz targets with the real tools: FAT16 and FAT32 file systems
# (mkfs.fat, mtools) behind MBR and GPT tables (sfdisk), archives (xz, zip, gzip, zstd, 7z), DFU
# files, DHCP and TFTP packets, and the recorded lsblk reports. Usage: makeseeds.sh OUTDIR
# Images are cut after their last non-zero byte: the targets read the missing rest as zeros.
set -eu
out=$1
src=$(cd "$(dirname "$0")" && pwd)
fixtures=$src/../fixtures
export PATH="$PATH:/usr/sbin:/sbin" MTOOLS_SKIP_CHECK=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
for t in partitiontable fatpartition customization bootfiles dfufile imagesize imagedecoder dhcp \
    tftp lsblk repositorylist controlchannel runlogmask blockmap; do
    mkdir -p "$out/fuzz_$t"
done

# trim FILE: drop the trailing zero bytes.
trim() {
    /usr/bin/python3 -c 'import sys
p = sys.argv[1]
d = open(p, "rb").read().rstrip(b"\0")
open(p, "wb").write(d)' "$1"
}

# fat IMAGE OFFSET_SECTORS SIZE_KIB MKFS_ARGS...: a file system with the boot files a customized
# or DFU-flashed image carries.
fat() {
    img=$1 offset=$2 size=$3
    shift 3
    [ -e "$img" ] || truncate -s "${size}K" "$img"
    mkfs.fat "$@" --offset "$offset" "$img" "$size" >/dev/null 2>&1
    printf 'dtparam=audio=on\n#gpu_mem=64\n' >"$work/config.txt"
    printf 'console=serial0,115200 root=/dev/mmcblk1p2 rootwait\n' >"$work/cmdline.txt"
    printf 'Orlith OS pml-gen 2026\n' >"$work/issue.txt"
    printf 'bootpart=1:1\nroot=/dev/mmcblk1p2\n' >"$work/uEnv.txt"
    printf 'ROM stage' >"$work/tiboot3.bin"
    printf 'SPL stage' >"$work/tispl.bin"
    printf 'U-Boot bootcmd_dfu=dfu 0 mmc 0' >"$work/u-boot.img"
    printf 'A long file name' >"$work/A Long File Name With Spaces.txt"
    for f in config.txt cmdline.txt issue.txt uEnv.txt tiboot3.bin tispl.bin u-boot.img \
        "A Long File Name With Spaces.txt"; do
        mcopy -i "$img@@$((offset * 512))" "$work/$f" "::/$f"
    done
}

# The file systems on their own, at offset 0.
fat "$work/fat16.img" 0 2200 -F 16 -s 1 -r 64 -R 1
fat "$work/fat32.img" 0 34000 -F 32 -s 1 -f 1 -R 2
for f in fat16 fat32; do
    cp "$work/$f.img" "$out/fuzz_fatpartition/$f"
    trim "$out/fuzz_fatpartition/$f"
done

# Behind partition tables: MBR and GPT, the partition starting early so that little comes first.
truncate -s 4M "$work/mbr.img"
echo 'start=8, size=4400, type=e' | sfdisk -q "$work/mbr.img"
fat "$work/mbr.img" 8 2200 -F 16 -s 1 -r 64 -R 1
truncate -s 4M "$work/gpt.img"
printf 'label: gpt\nfirst-lba: 34\nstart=40, size=4400\n' | sfdisk -q "$work/gpt.img"
fat "$work/gpt.img" 40 2200 -F 16 -s 1 -r 64 -R 1
# Only the primary table is read; the backup at the end would keep the seed at full size.
dd if=/dev/zero of="$work/gpt.img" bs=512 seek=$((8192 - 33)) count=33 conv=notrunc status=none
truncate -s 40M "$work/mbr32.img"
echo 'start=8, size=68000, type=c' | sfdisk -q "$work/mbr32.img"
fat "$work/mbr32.img" 8 34000 -F 32 -s 1 -f 1 -R 2
for f in mbr gpt mbr32; do
    trim "$work/$f.img"
    cp "$work/$f.img" "$out/fuzz_partitiontable/$f"
    cp "$work/$f.img" "$out/fuzz_customization/$f"
    { printf '{"files":[{"name":"tiboot3.bin","sha256":"%064d"},{"name":"u-boot.img","sha256":""}]}' 0
      printf '\036'
      cat "$work/$f.img"; } >"$out/fuzz_bootfiles/$f"
done
# The first byte picks the customization: systemd, and orlinit for the network-boot target.
for f in mbr gpt; do
    /usr/bin/python3 -c 'import sys
d = bytearray(open(sys.argv[1], "rb").read()); d[0] = 5
open(sys.argv[2], "wb").write(d)' "$work/$f.img" "$out/fuzz_customization/$f-uniflash"
done

# DFU files: with a valid suffix, with a wrong CRC, and none.
/usr/bin/python3 - "$out/fuzz_dfufile" <<'EOF'
import sys, zlib, struct
out = sys.argv[1]
payload = b"boot stage " * 20
body = payload + struct.pack("<HHHH3sB", 0x0100, 0x6165, 0x0451, 0x0110, b"UFD", 16)
crc = (zlib.crc32(body) ^ 0xffffffff) & 0xffffffff
open(out + "/suffix", "wb").write(body + struct.pack("<I", crc))
open(out + "/badcrc", "wb").write(body + struct.pack("<I", crc ^ 1))
open(out + "/plain", "wb").write(payload)
EOF

# Compressed images and archives.
head -c 300000 /dev/zero | tr '\0' 'i' >"$work/image.img"
xz -T1 --block-size=65536 -c "$work/image.img" >"$out/fuzz_imagesize/image.img.xz"
gzip -c "$work/image.img" >"$out/fuzz_imagesize/image.img.gz"
zstd -q -c "$work/image.img" >"$out/fuzz_imagesize/image.img.zst"
(cd "$work" && zip -q image.zip image.img config.txt && 7z a -bd -bso0 image.7z image.img >/dev/null)
cp "$work/image.zip" "$work/image.7z" "$out/fuzz_imagesize/"
xz -T1 -c "$work/config.txt" >"$out/fuzz_imagedecoder/small.xz"
cp "$out/fuzz_imagesize/image.img.xz" "$out/fuzz_imagesize/image.img.gz" \
    "$out/fuzz_imagesize/image.img.zst" "$out/fuzz_imagedecoder/"

# BOOTP/DHCP requests as a board's ROM and udhcpc send them, and TFTP requests.
/usr/bin/python3 - "$out" <<'EOF'
import sys, struct
out = sys.argv[1]
def bootp(options, ciaddr=0):
    hdr = struct.pack("!BBBBIHHIIII16s64s128s", 1, 1, 6, 0, 0x1234abcd, 0, 0x8000, ciaddr, 0, 0,
                      0, bytes.fromhex("020000000001"), b"", b"")
    return hdr + bytes([99, 130, 83, 99]) + options
def opt(code, value):
    return bytes([code, len(value)]) + value
seeds = {
    "bootp": bootp(b"\xff" + b"\0" * 59)[:300],
    "discover": bootp(opt(53, b"\x01") + opt(55, bytes([1, 3, 6, 12, 15, 66, 67])) + b"\xff"),
    "request": bootp(opt(53, b"\x03") + opt(50, bytes([10, 42, 0, 12])) +
                     opt(54, bytes([10, 42, 0, 11])) + b"\xff"),
    "renew": bootp(opt(53, b"\x03") + b"\xff", ciaddr=0x0a2a000c),
    "inform": bootp(b"\0\0" + opt(53, b"\x08") + b"\xff"),
    "release": bootp(opt(53, b"\x07") + b"\xff"),
}
for name, data in seeds.items():
    open(f"{out}/fuzz_dhcp/{name}", "wb").write(data)
def rrq(name, mode=b"octet", *options):
    return b"\0\1" + name + b"\0" + mode + b"\0" + b"".join(o + b"\0" for o in options)
tftp = {
    "plain": rrq(b"tiboot3.bin"),
    "options": rrq(b"tiboot3.bin", b"octet", b"tsize", b"0", b"blksize", b"1468"),
    "netascii": rrq(b"sub/tispl.bin", b"netascii", b"BLKSIZE", b"8", b"timeout", b"1"),
    "split": rrq(b"uniflash3", b"octet", b"tsize", b"0"),
    "outside": rrq(b"../secret"),
    "link": rrq(b"link"),
    "write": b"\0\2" + b"file\0octet\0",
    "ack": b"\0\4\0\1",
    "error": b"\0\5\0\1oops\0",
}
for name, data in tftp.items():
    open(f"{out}/fuzz_tftp/{name}", "wb").write(data)
EOF

cp "$fixtures"/lsblk-*.json "$out/fuzz_lsblk/"
