#!/usr/bin/env bash
# Draws the program's 64 x 64 icon, dist/falblok.png, from its own skin (Data/ZR_skin.bmp,
# cells of 16 x 16; layout in docs/formats/skin.md) with ImageMagick: a T piece falling
# onto two rows with a gap at the right, on the well's background. Run by hand when the
# skin changes; the build installs the committed picture.
set -euo pipefail
cd "$(dirname "$0")/.."

skin=Data/ZR_skin.bmp
# The 3D block cells lie in the first row of the skin, one colour every 16 pixels.
red=0 blue=1 orange=2 green=3 purple=4
# column row colour: the blocks of the picture, on a 4 x 4 grid of cells.
blocks=(
    1 0 $blue
    0 1 $blue 1 1 $blue 2 1 $blue
    0 2 $orange 1 2 $orange 2 2 $green
    0 3 $red 1 3 $purple 2 3 $green
)

layers=()
for ((i = 0; i < ${#blocks[@]}; i += 3)); do
    layers+=('(' "$skin" -crop "16x16+$((blocks[i + 2] * 16))+0" +repage ')')
    layers+=(-geometry "+$((blocks[i] * 16))+$((blocks[i + 1] * 16))" -composite)
done
convert "$skin" -crop 64x64+0+24 +repage "${layers[@]}" \
    -strip -define png:exclude-chunks=date,time PNG24:dist/falblok.png
