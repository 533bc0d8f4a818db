#!/usr/bin/env bash
# Renders every compiled-in picture from its SVG source under res/svg/:
#   res/images/      PNG and JPG pictures (the ":/tunavo-icon/" names)
#   res/animations/  animated GIFs (":/tunavo-icon/loading.gif" and the ":/res/" animations)
# Every picture is rendered at twice the size at which the interface shows it, under its
# plain name, so it stays sharp on screens with a device pixel ratio of 2; the code always
# draws it into the size it shows (labels with scaled contents, nine-slice buttons, icons).
#
# Needs rsvg-convert (librsvg2-bin), ffmpeg and python3. Run from anywhere:
#   scripts/render_images.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
svg="$root/res/svg"
images="$root/res/images"
animations="$root/res/animations"
python=/usr/bin/python3
[ -x "$python" ] || python=python3

for tool in rsvg-convert ffmpeg; do
    command -v "$tool" >/dev/null || { echo "error: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$images" "$animations"

# png SOURCE OUTPUT WIDTH HEIGHT [STATE]: STATE is a style sheet in res/svg/states/
png() {
    local style=()
    [ -n "${5:-}" ] && style=(--stylesheet "$svg/states/$5.css")
    rsvg-convert "${style[@]}" -w "$3" -h "$4" -o "$images/$2" "$svg/$1"
}

# Buttons with four state pictures ":/tunavo-icon/btn_<name>_<0..3>.png":
# 0 normal, 1 pointer over, 2 pressed, 3 disabled. Shown at 32 x 32.
state_buttons=(
    pause resume retry cancel convert  # task rows
    folder delete                      # finished rows
    add pauseall resumeall deleteall deleteselected  # page toolbars
    set menu min close                 # window title strip
)
for name in "${state_buttons[@]}"; do
    png "buttons/$name.svg" "btn_${name}_0.png" 64 64
    png "buttons/$name.svg" "btn_${name}_1.png" 64 64 hover
    png "buttons/$name.svg" "btn_${name}_2.png" 64 64 pressed
    png "buttons/$name.svg" "btn_${name}_3.png" 64 64 disabled
done

# The play button over a finished row's cover: 40 x 36, normal, pointer over, pressed.
png buttons/bigplay.svg bigplay.png 80 72
png buttons/bigplay.svg bigplay_1.png 80 72 hover
png buttons/bigplay.svg bigplay_2.png 80 72 pressed

# The maximise button's two looks: maximise (window shown normal), restore (maximised).
png buttons/maximize.svg l_0.png 64 64
png buttons/restore.svg windows_0.png 64 64

# Single pictures: source, display width and height.
singles=(
    "appIcon 128 128"  # 70 x 70 at most in dialogs; 256 pixels also serve as the window icon
    "time 16 16" "size 16 16" "file 16 16" "bitrate 16 16"
    "mp3 100 100" "m4a 100 100" "wav 100 100"
    "tab_downloading 32 32" "tab_convert 32 32"
    "convert_all 20 20"
    "gou_20 20 20"
    "bdown 12 12" "bluedown 12 12"
    "error 40 40"
)
for entry in "${singles[@]}"; do
    read -r name width height <<<"$entry"
    png "icons/$name.svg" "$name.png" $((width * 2)) $((height * 2))
done

# The default cover, 100 x 60 in the rows and 200 x 120 as a converted file's thumbnail.
rsvg-convert -w 200 -h 120 -o "$work/default_cover.png" "$svg/icons/default_cover.svg"
ffmpeg -v error -y -i "$work/default_cover.png" -q:v 2 "$images/default_cover.jpg"

# gif SOURCE OUTPUT WIDTH HEIGHT FRAMES MATTE: one loop played at 25 frames a second, forever.
# A GIF pixel is either opaque or transparent: the soft edges are blended with MATTE, the
# background the animation is meant for, and only the faintest edge pixels are dropped.
gif() {
    local frames="$work/${2%.gif}"
    "$python" "$root/scripts/svg_frames.py" "$svg/animations/$1" "$5" "$frames"
    for frame in "$frames"/frame_*.svg; do
        rsvg-convert -w "$3" -h "$4" -o "${frame%.svg}.png" "$frame"
    done
    ffmpeg -v error -y -framerate 25 -i "$frames/frame_%03d.png" -filter_complex \
        "color=c=$6:s=$3x$4:r=25[matte];[0:v]format=rgba,split[pic][alpha];\
[matte][pic]overlay=shortest=1:format=auto,format=rgb24[rgb];\
[alpha]alphaextract,lut=y='if(gte(val\,40)\,255\,0)'[mask];\
[rgb][mask]alphamerge,split[a][b];\
[a]palettegen=max_colors=32:reserve_transparent=1:stats_mode=full[p];\
[b][p]paletteuse=dither=none:alpha_threshold=128" \
        -gifflags -transdiff -loop 0 "$animations/$2"
}
gif loading_playlist.svg loading_playlist.gif 600 450 30 '#FFFFFF'  # ":/tunavo-icon/loading.gif", 300 x 225, on a list
gif loading.svg loading.gif 240 240 24 '#F5FAFD'                   # ":/res/loading.gif", 120 x 120, light dialog
gif loading_black.svg loading_black.gif 240 240 24 '#303236'       # ":/res/loading_black.gif", dark dialog

# The desktop's application icon at the hicolor theme's sizes (res/linux/icons/), plus the
# scalable source itself.
hicolor="$root/res/linux/icons/hicolor"
for size in 16 24 32 48 64 128 256 512; do
    mkdir -p "$hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" -o "$hicolor/${size}x${size}/apps/com.brambleworks.Tunavo.png" \
        "$svg/icons/appIcon.svg"
done
mkdir -p "$hicolor/scalable/apps"
cp "$svg/icons/appIcon.svg" "$hicolor/scalable/apps/com.brambleworks.Tunavo.svg"

echo "Rendered $(find "$images" -type f | wc -l) pictures and $(find "$animations" -type f | wc -l) animations."
