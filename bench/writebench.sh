# Sourced by the write benchmarks, once they have set $work (their temporary directory) and
# $imager: a fresh sparse loop device per write, timing with the sources in the page cache, and
# medians of the rounds.

loop=""
detach() { if [ -n "$loop" ]; then losetup -d "$loop"; loop=""; fi; }

# A fresh sparse drive of the given size on a new loop device, in $loop.
fresh_drive() {  # size_mib
    detach
    rm -f "$work/drive.bin"
    truncate -s "$1M" "$work/drive.bin"
    loop=$(losetup -f --show "$work/drive.bin")
}

# Runs a command line with the sources in the page cache; prints "wall cpu peak_rss_kib".
measure() {
    cat "$work"/image.img* > /dev/null
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" bash -c "$1" >/dev/null 2>"$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    awk '{printf "%s %.2f %s\n", $1, $2 + $3, $4}' "$work/time"
}
ours() { echo "'$imager' --cli --quiet --enable-writing-system-drives --disable-eject $*"; }

declare -A wall cpu rss
record() {  # name wall cpu rss
    wall[$1]="${wall[$1]:-} $2"; cpu[$1]="${cpu[$1]:-} $3"; rss[$1]=$4
}
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{v[NR]=$1} END{print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
