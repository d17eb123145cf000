#!/bin/sh
# Draws the window background and the program icon from scratch.
# Needs only ImageMagick 6 (convert) and the DejaVu fonts; run from anywhere.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
convert=/usr/bin/convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
drawn=$(mktemp --suffix=.jpg)
master=$(mktemp --suffix=.png)
trap 'rm -f "$drawn" "$master"' EXIT

# Background: the window paints it from its top-left corner behind black text,
# so it stays pale and quiet there; the livelier shapes sit further out.
$convert -size 1600x990 xc: \
    -sparse-color Bilinear '0,0 #f7fafd  1599,0 #e6effa  0,989 #eef6f1  1599,989 #dde9f6' \
    \( -size 1600x990 xc:none \
       -fill '#8fb3dd30' -draw 'circle 1230,260 1230,700' \
       -fill '#9fd0bf26' -draw 'circle 760,880 760,1260' \
       -fill '#b7cdea28' -draw 'circle 380,-120 380,140' \
       -blur 0x40 \) -composite \
    \( -size 1600x990 xc:none \
       -fill '#a9c6e630' -draw "path 'M 0,470 C 320,400 640,560 960,500 S 1420,400 1600,450 L 1600,990 L 0,990 Z'" \
       -fill '#a8d6c62a' -draw "path 'M 0,620 C 360,560 700,700 1040,640 S 1440,560 1600,600 L 1600,990 L 0,990 Z'" \
       -fill none -strokewidth 2 \
       -stroke '#9dbbe040' -draw 'circle 70,30 70,250' \
       -stroke '#9dbbe02a' -draw 'circle 70,30 70,330' \
       -blur 0x1.5 \) -composite \
    -strip -density 96 -units PixelsPerInch -interlace Plane -quality 86 \
    "$drawn"
# The window (334 x 317 pixels) only ever shows that corner, so only the corner
# ships: decoding the whole picture was the start-up's largest cost of its own. It
# is cut from the JPEG as drawn, so its pixels stay those of the full picture,
# and kept as raw pixels, which cost the least to read.
$convert "$drawn" -crop 334x317+0+0 +repage -strip "PPM:$here/background.ppm"

# Icon: an open book with "A" and "Z" on its pages on a blue tile, the same
# shapes as icons/org.brenvik.Dictionary.svg. Drawn at 256 px and shrunk for
# each size the desktop's icon theme asks for; the window's own is 32 px,
# cut to a palette.
icons="$here/../icons/hicolor"
$convert -size 256x256 xc:none \
    -fill '#2c5aa0' -draw 'roundrectangle 6,6 249,249 44,44' \
    -fill '#173a6e' -draw "path 'M 128,214 L 24,198 L 24,70 L 128,82 L 232,70 L 232,198 Z'" \
    -fill '#ffffff' -stroke '#d5deea' -strokewidth 4 \
    -draw "path 'M 124,200 C 100,186 64,182 34,186 L 34,56 C 64,52 100,56 124,72 Z'" \
    -draw "path 'M 132,200 C 156,186 192,182 222,186 L 222,56 C 192,52 156,56 132,72 Z'" \
    -stroke none -fill '#173a6e' \
    -draw "path 'M 46,164 L 70,90 L 90,90 L 114,164 L 96,164 L 91,148 L 69,148 L 64,164 Z'" \
    -draw "path 'M 148,90 L 208,90 L 208,104 L 170,150 L 210,150 L 210,164 L 146,164 L 146,150 L 184,104 L 148,104 Z'" \
    -fill '#ffffff' -draw "path 'M 73,134 L 87,134 L 80,111 Z'" \
    -strip "PNG32:$master"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}/apps"
    $convert "$master" -filter Lanczos -resize "${size}x${size}" -strip \
        "PNG32:$icons/${size}x${size}/apps/org.brenvik.Dictionary.png"
done
$convert "$master" -filter Lanczos -resize 32x32 -strip -colors 256 "PNG8:$here/icon.png"
