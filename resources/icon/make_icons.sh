#!/bin/bash
# Regenerates the raster program icons from ploxen.svg.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert/identify.
# Run by hand after editing the SVG; the outputs are committed.
set -euo pipefail

cd "$(dirname "$0")"

for size in 16 32 48; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "ploxen-$size.png" ploxen.svg
    # Force 8-bit RGBA so every PNG keeps a real alpha channel.
    convert "ploxen-$size.png" -define png:color-type=6 -depth 8 "PNG32:ploxen-$size.png"
    # The same pixels raw (RGBA, 8 bits each, rows top down): the program shows them
    # without decoding an image, which keeps image readers out of its start-up.
    convert "ploxen-$size.png" -depth 8 "rgba:ploxen-$size.rgba"
done

# Windows icon: 16, 32 and 48 px, each quantised in this same command to at
# most 255 colours with a 1-bit transparency (alpha thresholded at 50%), so
# ImageMagick keeps them colour-mapped and writes 8 bits per pixel plus the
# AND mask.  (Reading already-quantised PNG8 files back in would give
# direct-colour images and 32-bit entries.)
convert ploxen-16.png ploxen-32.png ploxen-48.png \
    -alpha on -channel A -threshold 50% +channel \
    -colors 255 ploxen.ico

identify ploxen.ico
