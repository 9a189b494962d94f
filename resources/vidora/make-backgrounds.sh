#!/usr/bin/env bash
# Draws the video page's built-in backgrounds with ImageMagick: eight pictures of 1920 x 1080 that
# the page puts behind the user's camera picture, and the 240 x 168 thumbnails of the video
# settings (the eight, "none" and "blur"). Everything is drawn here, from shapes, gradients and
# seeded noise, so the same ImageMagick makes the same pictures.
#   bash make-backgrounds.sh <convert> <picture folder> <thumbnail folder>
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 <convert> <picture folder> <thumbnail folder>" >&2; exit 2; }
convert=$1 pictures=$2 thumbnails=$3
mkdir -p "$pictures" "$thumbnails"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

picture() { # name, then the drawing's arguments
    local name=$1
    shift
    "$convert" "$@" -strip -interlace JPEG -quality 85 "$tmp/$name.jpg"
    mv "$tmp/$name.jpg" "$pictures/$name-1920x1080.jpg"
}

picture gradient -size 1920x1080 -define gradient:angle=135 gradient:'#1d3f72'-'#d9778f'

picture sunset -size 1920x760 gradient:'#3b1c5a'-'#ff9a62' -fill '#ffe0a0' -draw 'circle 960,760 960,620' \
    \( -size 1920x320 gradient:'#3a2f5b'-'#0e1430' \) -append \
    -fill '#ffcf8a' -draw 'rectangle 900,790 1020,796' -draw 'rectangle 860,840 1060,846' \
    -draw 'rectangle 920,900 1000,905' -blur 0x2

picture beach -size 1920x560 gradient:'#5fa8e0'-'#cfe9f7' -fill '#fff6d0' -draw 'circle 1500,180 1500,110' \
    \( -size 1920x180 gradient:'#1c8fb0'-'#48c1c9' \) -append \
    \( -size 1920x340 gradient:'#f1dcae'-'#d9b77c' \) -append \
    -fill '#ffffff' \
    -draw "path 'M 0,745 C 320,720 640,770 960,742 S 1600,720 1920,748 L 1920,760 C 1600,735 1280,782 960,756 S 320,736 0,760 Z'" \
    -fill '#7fd3dc' -draw 'rectangle 300,610 520,614' -draw 'rectangle 1100,650 1380,654' \
    -draw 'rectangle 700,690 860,693' -blur 0x3

picture cafe -size 1920x1080 gradient:'#3b2618'-'#1e120b' \
    -fill '#ffcc80' -draw 'circle 240,200 240,160' -draw 'circle 620,140 620,110' -draw 'circle 1040,230 1040,185' \
    -draw 'circle 1420,130 1420,100' -draw 'circle 1760,240 1760,195' \
    -fill '#ffab60' -draw 'circle 420,420 420,395' -draw 'circle 860,380 860,350' -draw 'circle 1250,440 1250,410' \
    -draw 'circle 1640,400 1640,375' \
    -fill '#6b4327' -draw 'rectangle 0,760 1920,1080' -fill '#8a5a36' -draw 'rectangle 0,740 1920,770' \
    -fill '#efe3d0' -draw 'rectangle 330,650 420,745' -draw 'rectangle 1480,660 1560,745' \
    -fill '#c58b52' -draw 'ellipse 375,650 45,10 0,360' -blur 0x18

picture design -size 1920x1080 xc:'#f2efe9' \
    -fill '#f6c1a8' -draw 'circle 420,360 420,60' -fill '#a9c9e8' -draw 'rectangle 980,180 1560,760' \
    -fill '#f3df9b' -draw 'polygon 1300,980 1760,380 1920,1080' -fill '#b9dcc2' -draw 'circle 760,860 760,640' \
    -fill '#d9b8e0' -draw 'rectangle 120,700 440,1020' \
    -stroke '#3d4a5c' -strokewidth 10 -fill none -draw 'circle 1340,520 1340,330' -blur 0x2

picture texture -seed 4711 -size 480x270 plasma:'#8c7b6b'-'#d8cbb8' -colorspace Gray -resize '1920x1080!' \
    -blur 0x4 -colorspace sRGB -type TrueColor +level-colors '#7a6756','#e6dac8'

picture window -size 1920x1080 xc:'#d8d0c4' \
    \( -size 1000x700 gradient:'#7db7e8'-'#e3f1fa' -fill '#7fa86a' \
        -draw "path 'M 0,520 C 200,430 420,470 560,420 S 860,380 1000,450 L 1000,700 L 0,700 Z'" -fill '#5e8a50' \
        -draw "path 'M 0,600 C 260,540 540,610 1000,560 L 1000,700 L 0,700 Z'" \) -geometry +460+160 -composite \
    -fill none -stroke '#f7f4ef' -strokewidth 36 -draw 'rectangle 460,160 1460,860' -strokewidth 24 \
    -draw 'line 960,160 960,860' -draw 'line 460,510 1460,510' \
    -stroke none -fill '#bfb5a6' -draw 'rectangle 420,860 1500,900' -fill '#e9e3da' -draw 'rectangle 0,960 1920,1080' \
    -blur 0x4

picture workspace -size 1920x1080 gradient:'#e7e2da'-'#cfc7bb' \
    -fill '#8d6e52' -draw 'rectangle 200,300 900,318' -draw 'rectangle 200,520 900,538' \
    -fill '#3f6e8c' -draw 'rectangle 230,200 270,300' -fill '#b5523b' -draw 'rectangle 275,215 310,300' \
    -fill '#d9a441' -draw 'rectangle 315,190 360,300' -fill '#4e7d5b' -draw 'rectangle 365,225 395,300' \
    -fill '#6a4c7a' -draw 'rectangle 400,205 450,300' \
    -fill '#2f4858' -draw 'rectangle 600,420 650,520' -fill '#c97c5d' -draw 'rectangle 655,440 700,520' \
    -fill '#8aa39b' -draw 'rectangle 705,410 745,520' \
    -fill '#ffffff' -draw 'rectangle 1150,180 1700,520' -fill '#a5c3dd' -draw 'rectangle 1170,200 1680,500' \
    -fill '#7a5a40' -draw 'rectangle 0,800 1920,840' -fill '#5e4431' -draw 'rectangle 0,840 1920,1080' \
    -fill '#9b5d3b' -draw 'polygon 1580,800 1600,700 1700,700 1720,800' \
    -fill '#3d8b4e' -draw 'circle 1650,620 1650,540' -draw 'circle 1590,660 1590,600' -draw 'circle 1710,650 1710,590' \
    -fill '#333a40' -draw 'rectangle 700,640 1180,800' -fill '#5f7d95' -draw 'rectangle 715,655 1165,785' -blur 0x6

# The thumbnails: the middle of each picture at the tiles' 10:7.
for name in beach cafe design gradient sunset texture window workspace; do
    "$convert" "$pictures/$name-1920x1080.jpg" -resize '240x168^' -gravity center -extent 240x168 -strip \
        -quality 85 "$tmp/$name.jpg"
    mv "$tmp/$name.jpg" "$thumbnails/$name-thumb-240x168.jpg"
done
# No background: a plain tile with a crossed-out circle.
"$convert" -size 240x168 xc:'#3a3f47' -fill none -stroke '#c9ced6' -strokewidth 8 -draw 'circle 120,84 120,44' \
    -draw 'line 92,112 148,56' -strip "$tmp/none.png"
mv "$tmp/none.png" "$thumbnails/no-thumb-240x168.png"
# Blur: a sharp figure before the workspace, blurred.
"$convert" "$pictures/workspace-1920x1080.jpg" -resize '240x168^' -gravity center -extent 240x168 -blur 0x5 \
    -fill '#4a5866' -draw 'circle 120,70 120,44' -draw 'ellipse 120,168 62,50 180,360' -strip -quality 85 \
    "$tmp/blur.jpg"
mv "$tmp/blur.jpg" "$thumbnails/blur-thumb-240x168.jpg"
