#!/usr/bin/env bash
# Draws the start-up picture (splash screen and start screen) with ImageMagick:
#   bash make_startup.sh
set -euo pipefail
cd "$(dirname "$0")"
convert -size 600x340 gradient:'#dfe7f2'-'#9fb3cf' \
  -fill '#00000022' -draw "roundrectangle 238,92 398,212 8,8" \
  -fill '#ffffff' -stroke '#2a3d66' -strokewidth 3 -draw "roundrectangle 214,74 374,194 8,8" \
  -fill '#cfe0f5' -draw "roundrectangle 196,58 356,178 8,8" \
  -fill '#3d6fb6' -stroke none -draw "polygon 204,170 252,112 282,146 310,118 348,170" \
  -fill '#f5c542' -draw "circle 322,84 334,84" \
  -fill '#000d3b' -font DejaVu-Sans-Bold -pointsize 40 -gravity north -annotate +0+222 'Nevko Arvello' \
  -fill '#2a3d66' -font DejaVu-Sans -pointsize 15 -gravity north -annotate +0+272 'Focus stacking · Exposure fusion' \
  nevko_startup.png
