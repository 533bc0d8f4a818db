#!/usr/bin/env bash
# Lays every rendered picture out on one sheet, on a light and on a dark background, each
# at the size the interface shows it, for a reviewer to look at:
#   scripts/contact_sheet.sh [OUTPUT.png]   (default: build/contact_sheet.png)
# Animations show four of their frames. Needs rsvg-convert, ffmpeg and python3.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="$(realpath -m "${1:-$root/build/contact_sheet.png}")"
python=/usr/bin/python3
[ -x "$python" ] || python=python3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The renderer reads pictures only from the sheet's own folder.
cp "$root"/res/images/* "$work/"

for gif in "$root"/res/animations/*.gif; do
    name="$(basename "$gif" .gif)"
    count="$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 "$gif")"
    step=$(( count / 4 > 0 ? count / 4 : 1 ))
    ffmpeg -v error -i "$gif" -vf "select='not(mod(n\,$step))'" -vsync 0 -frames:v 4 "$work/${name}.frame%d.png"
done

"$python" - "$work" "$work/sheet.svg" <<'PY'
import pathlib, struct, sys
from xml.sax.saxutils import escape

def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    return struct.unpack('>II', head[16:24])

def jpg_size(path):
    data = open(path, 'rb').read()
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack('>H', data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC2):
            h, w = struct.unpack('>HH', data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise ValueError(path)

files = sorted(f for f in pathlib.Path(sys.argv[1]).iterdir() if f.suffix in ('.png', '.jpg'))
cells = []
for f in files:
    w, h = jpg_size(f) if f.suffix == '.jpg' else png_size(f)
    cells.append((f, w // 2, h // 2))   # everything is rendered at twice its display size

sheet_w, label_h, pad = 1100, 14, 12
def layout(x0, y0):
    # Rows of pictures, each cell as wide as its picture or its label.
    out, x, y, row_h = [], x0, y0, 0
    for (f, w, h) in cells:
        cell_w = max(w, 6 * len(f.name)) + pad
        if x > x0 and x + cell_w > x0 + sheet_w:
            x, y, row_h = x0, y + row_h + label_h + pad, 0
        out.append((f, w, h, x, y))
        row_h = max(row_h, h)
        x += cell_w
    return out, y + row_h + label_h + pad

half_w = sheet_w + 2 * pad
light, height = layout(pad, pad)
parts = []
for (f, w, h, x, y) in light:
    for dx, colour in ((0, '#333333'), (half_w, '#DDDDDD')):
        parts.append('<image x="%d" y="%d" width="%d" height="%d" href="%s"/>' % (x + dx, y, w, h, escape(f.name)))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="9" fill="%s">%s</text>'
                     % (x + dx, y + h + 10, colour, escape(f.name)))
svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
       '<rect width="%d" height="%d" fill="#FFFFFF"/><rect x="%d" width="%d" height="%d" fill="#2B2F33"/>%s</svg>'
       % (2 * half_w, height, half_w, height, half_w, half_w, height, ''.join(parts)))
pathlib.Path(sys.argv[2]).write_text(svg)
PY

mkdir -p "$(dirname "$output")"
rsvg-convert -z 2 -o "$output" "$work/sheet.svg"
echo "$output"
