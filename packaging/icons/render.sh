#!/bin/sh
# Renders the application icon's hicolor sizes from q5-orl-imager.svg (needs rsvg-convert from
# librsvg2-bin). Run after changing the drawing and commit the PNG files it writes.
set -eu
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" q5-orl-imager.svg -o "q5-orl-imager-$size.png"
done
