#!/usr/bin/python3
"""A simulated AM67 board for the network-boot tests, run inside the board's network namespace.

It behaves as the board's boot firmware does towards the host:
  1. boot ROM: broadcasts a BOOTREQUEST from port 68 until a reply comes, takes the offered
     address and fetches the reply's boot file ("tiboot3.bin") by TFTP from the reply's server
     address (with --withhold-last-ack the last data block is not acknowledged, as the ROM may);
  2. first loader stage: receives two files on the serial line (--pty) with lrzsz's XMODEM
     receiver in CRC mode (`rx -c`): the eMMC-boot loader, then "linux.appimage.hs_fs";
  3. Linux stage: fetches "uniflash0" ... "uniflash9" by TFTP and writes them one after the
     other into the eMMC backing file (--emmc).
Received files land in --workdir. Progress lines go to standard output:
  BOOTREPLY <yiaddr> <siaddr> <file>, TFTP <name> <bytes>, XMODEM <n> <name> <bytes>,
  IMAGE waiting, PART <n> <bytes>, DONE, and ERROR <text> before a non-zero exit.

The Linux stage fetches the parts as U-Boot's TFTP client does with tftpblocksize 1468 and
tftpwindowsize 8 (--blksize, --windowsize; 0 asks for no option).

Faults and real-world behaviour on request: --start-byte X answers the first serial stage with
the byte X instead of running a receiver; --silent-serial never answers on the serial line;
--stall-before-image waits (until killed) instead of fetching the image; --stall-after-part N
stops after part N; --bad-part asks for "uniflashx" instead of "uniflash0"; --withhold-final-ack
never acknowledges the last block of the last part; --banner prints a loader's banner on the
console before each serial stage; --serial-rate B lets the board read at most B bytes per second
from the serial line; --stray-client asks for "pxelinux.0" before the image, as U-Boot's boot
probing does, from its own address and from a second host on the link (10.42.0.99);
--linux-running is a board that runs Linux already: it asks for no address and prints kernel
messages on its console.
"""

import argparse
import os
import socket
import struct
import subprocess
import sys
import threading
import time
import tty

STAGE_FILES = ["texas_am67_sbl_emmcboot.release.hs_fs.tiimage", "linux.appimage.hs_fs"]
BANNER = "\r\nSBL ready\u2026\r\n".encode()
STRAY_ADDRESS = "10.42.0.99"


def say(text):
    print(text, flush=True)


def fail(text):
    say("ERROR " + text)
    sys.exit(1)


def udp_socket(interface):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_BINDTODEVICE, interface.encode())
    return s


def bootp(interface, tries):
    s = udp_socket(interface)
    s.bind(("0.0.0.0", 68))
    s.settimeout(1.0)
    xid = os.getpid() & 0xFFFFFFFF
    mac = bytes.fromhex("02aa67000001")
    request = struct.pack("!BBBBIHH4s4s4s4s16s64s128s", 1, 1, 6, 0, xid, 0, 0x8000, b"", b"",
                          b"", b"", mac, b"", b"") + bytes([99, 130, 83, 99, 53, 1, 1])
    # The boot ROM names itself by its vendor class identifier.
    vendor_class = b"TI K3 Bootp Boot"
    request += bytes([60, len(vendor_class)]) + vendor_class + bytes([255])
    request += bytes(300 - len(request))
    for _ in range(tries):
        s.sendto(request, ("255.255.255.255", 67))
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            try:
                reply, _ = s.recvfrom(2048)
            except socket.timeout:
                break
            if len(reply) < 240 or reply[0] != 2 or struct.unpack("!I", reply[4:8])[0] != xid:
                continue
            yiaddr = socket.inet_ntoa(reply[16:20])
            siaddr = socket.inet_ntoa(reply[20:24])
            bootfile = reply[108:236].split(b"\0")[0].decode()
            s.close()
            return yiaddr, siaddr, bootfile
    fail("no BOOTREPLY")


class TftpError(Exception):
    pass


def tftp_get(local, server, name, blksize=None, windowsize=None, withhold_last_ack=False,
             timeout=2.0, tries=5):
    """Reads one file; returns its bytes. Follows the server's transfer port and its OACK; with a
    window (RFC 7440) acknowledges every window's last block, or the last one in order after a
    gap."""
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((local, 0))
    s.settimeout(timeout)
    request = b"\0\1" + name.encode() + b"\0octet\0"
    if blksize:
        request += b"blksize\0" + str(blksize).encode() + b"\0"
    if windowsize:
        request += b"windowsize\0" + str(windowsize).encode() + b"\0"
    size = 512
    window = 1
    last_sent = request
    destination = (server, 69)
    s.sendto(request, destination)
    peer = None
    expected = 1
    unacknowledged = 0
    data = bytearray()
    misses = 0
    try:
        while True:
            try:
                packet, addr = s.recvfrom(65536 + 4)
            except socket.timeout:
                misses += 1
                if misses >= tries:
                    raise TftpError("timeout waiting for block %d of %s" % (expected, name))
                s.sendto(last_sent, destination)
                continue
            if peer is None:
                peer = addr
                destination = addr
            elif addr != peer:
                continue
            misses = 0
            opcode = struct.unpack("!H", packet[:2])[0]
            if opcode == 5:
                code = struct.unpack("!H", packet[2:4])[0]
                raise TftpError("error %d %s" % (code, packet[4:].split(b"\0")[0].decode()))
            if opcode == 6:
                fields = packet[2:].split(b"\0")
                options = dict(zip(fields[0::2], fields[1::2]))
                if b"blksize" in options:
                    size = int(options[b"blksize"])
                if b"windowsize" in options:
                    window = int(options[b"windowsize"])
                last_sent = b"\0\4\0\0"
                s.sendto(last_sent, destination)
                continue
            if opcode != 3:
                continue
            block = struct.unpack("!H", packet[2:4])[0]
            if block == expected & 0xFFFF:
                payload = packet[4:]
                data += payload
                final = len(payload) < size
                if final and withhold_last_ack:
                    return bytes(data)
                expected += 1
                unacknowledged += 1
                if final or unacknowledged >= window:
                    last_sent = b"\0\4" + packet[2:4]
                    s.sendto(last_sent, destination)
                    unacknowledged = 0
                if final:
                    return bytes(data)
            elif window > 1:
                # A gap: the last block in order is acknowledged, the window starts after it.
                last_sent = b"\0\4" + struct.pack("!H", (expected - 1) & 0xFFFF)
                s.sendto(last_sent, destination)
                unacknowledged = 0
            elif block == (expected - 1) & 0xFFFF:
                s.sendto(last_sent, destination)
    finally:
        s.close()


def receive_xmodem(pty, workdir, name, timeout, rate=None):
    # rx flushes its terminal when it ends, which on a pty can swallow its last ACK: it talks
    # through pipes and socat (or the rate-limited relay) carries the bytes to the line.
    if rate:
        return receive_xmodem_slowly(pty, workdir, name, timeout, rate)
    try:
        result = subprocess.run(["socat", "FILE:%s,raw,echo=0" % pty,
                                 "EXEC:rx -c %s,pipes" % name],
                                stderr=subprocess.DEVNULL, cwd=workdir, timeout=timeout)
    except subprocess.TimeoutExpired:
        fail("XMODEM receiver timed out for " + name)
    if result.returncode != 0:
        fail("XMODEM receiver failed for %s (%d)" % (name, result.returncode))
    return os.path.getsize(os.path.join(workdir, name))


def receive_xmodem_slowly(pty, workdir, name, timeout, rate):
    """rx behind a relay that takes at most `rate` bytes per second off the line, as a slow UART
    bridge does."""
    fd = os.open(pty, os.O_RDWR | os.O_NOCTTY)
    tty.setraw(fd)
    rx = subprocess.Popen(["rx", "-c", name], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, cwd=workdir)
    done = threading.Event()

    def to_line():
        while True:
            chunk = os.read(rx.stdout.fileno(), 256)
            if not chunk:
                return
            os.write(fd, chunk)

    def from_line():
        import select
        while not done.is_set():
            ready, _, _ = select.select([fd], [], [], 0.2)
            if not ready:
                continue
            chunk = os.read(fd, 16)
            time.sleep(len(chunk) / rate)
            try:
                rx.stdin.write(chunk)
                rx.stdin.flush()
            except (BrokenPipeError, ValueError):
                return

    threads = [threading.Thread(target=to_line, daemon=True),
               threading.Thread(target=from_line, daemon=True)]
    for t in threads:
        t.start()
    try:
        code = rx.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        rx.kill()
        fail("XMODEM receiver timed out for " + name)
    done.set()
    time.sleep(0.3)
    os.close(fd)
    if code != 0:
        fail("XMODEM receiver failed for %s (%d)" % (name, code))
    return os.path.getsize(os.path.join(workdir, name))


def write_console(pty, text):
    fd = os.open(pty, os.O_RDWR | os.O_NOCTTY)
    os.write(fd, text)
    os.close(fd)


def run_linux(pty):
    """A board running Linux already: no BOOTP, kernel messages on the console."""
    say("LINUX running")
    for n in range(600):
        write_console(pty, b"[%6d.000000] systemd[1]: Started Session %d of user orl.\r\n" % (n, n))
        time.sleep(1)


def probe_like_uboot(interface, yiaddr, siaddr):
    """U-Boot's boot probing from the board's own address, and a PXE client on a second host of
    the link: both ask for a file the job does not serve."""
    subprocess.run(["ip", "addr", "add", STRAY_ADDRESS + "/24", "dev", interface], check=True)
    for local in (yiaddr, STRAY_ADDRESS):
        try:
            tftp_get(local, siaddr, "pxelinux.0", timeout=0.5, tries=2)
        except TftpError as e:
            say("STRAY %s %s" % (local, e))
    subprocess.run(["ip", "addr", "del", STRAY_ADDRESS + "/24", "dev", interface], check=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--interface", required=True)
    p.add_argument("--pty", required=True)
    p.add_argument("--workdir", required=True)
    p.add_argument("--emmc", required=True)
    p.add_argument("--withhold-last-ack", action="store_true")
    p.add_argument("--start-byte")
    p.add_argument("--silent-serial", action="store_true")
    p.add_argument("--stall-before-image", action="store_true")
    p.add_argument("--bad-part", action="store_true")
    p.add_argument("--stall-after-part", type=int)
    p.add_argument("--withhold-final-ack", action="store_true")
    p.add_argument("--banner", action="store_true")
    p.add_argument("--serial-rate", type=int)
    p.add_argument("--stray-client", action="store_true")
    p.add_argument("--linux-running", action="store_true")
    p.add_argument("--blksize", type=int, default=1468)
    p.add_argument("--windowsize", type=int, default=8)
    p.add_argument("--bootp-tries", type=int, default=60)
    args = p.parse_args()

    if args.linux_running:
        run_linux(args.pty)
        return
    yiaddr, siaddr, bootfile = bootp(args.interface, args.bootp_tries)
    say("BOOTREPLY %s %s %s" % (yiaddr, siaddr, bootfile))
    subprocess.run(["ip", "addr", "add", yiaddr + "/24", "dev", args.interface], check=True)

    try:
        first = tftp_get(yiaddr, siaddr, bootfile, withhold_last_ack=args.withhold_last_ack)
    except TftpError as e:
        fail(str(e))
    with open(os.path.join(args.workdir, bootfile), "wb") as f:
        f.write(first)
    say("TFTP %s %d" % (bootfile, len(first)))

    if args.silent_serial:
        say("XMODEM silent")
        time.sleep(120)
        return
    for number, name in enumerate(STAGE_FILES, 1):
        if number == 1 and args.start_byte:
            fd = os.open(args.pty, os.O_RDWR | os.O_NOCTTY)
            os.write(fd, args.start_byte.encode())
            os.close(fd)
            say("XMODEM %d refused" % number)
            time.sleep(120)
            return
        if args.banner:
            write_console(args.pty, BANNER)
        size = receive_xmodem(args.pty, args.workdir, name, 300, args.serial_rate)
        say("XMODEM %d %s %d" % (number, name, size))

    if args.stall_before_image:
        say("IMAGE waiting")
        time.sleep(600)
        return

    if args.stray_client:
        probe_like_uboot(args.interface, yiaddr, siaddr)
    with open(args.emmc, "wb") as emmc:
        for part in range(10):
            if args.stall_after_part is not None and part > args.stall_after_part:
                say("IMAGE stalled")
                time.sleep(600)
                return
            name = "uniflashx" if args.bad_part and part == 0 else "uniflash%d" % part
            try:
                data = tftp_get(yiaddr, siaddr, name, blksize=args.blksize or None,
                                windowsize=args.windowsize or None,
                                withhold_last_ack=args.withhold_final_ack and part == 9)
            except TftpError as e:
                fail("%s: %s" % (name, e))
            if len(data) % 512:
                fail("%s is not a whole number of sectors (%d bytes)" % (name, len(data)))
            emmc.write(data)
            say("PART %d %d" % (part, len(data)))
    say("DONE")


if __name__ == "__main__":
    main()
