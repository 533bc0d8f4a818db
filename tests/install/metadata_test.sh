#!/usr/bin/env bash
# The desktop entry and the software-centre metadata as installed: both validate with the
# desktop's own tools, the metadata uses no tag that AppStream 1.0 deprecates, and every
# screenshot it names by URL is a picture kept in the repository, of the size it states.
#   metadata_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop="$prefix/share/applications/com.brambleworks.Tunavo.desktop"
metainfo="$prefix/share/metainfo/com.brambleworks.Tunavo.metainfo.xml"
[ -f "$desktop" ] || fail "the desktop entry is not installed"
[ -f "$metainfo" ] || fail "the AppStream metadata is not installed"

desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata does not validate"

/usr/bin/python3 - "$metainfo" "$source/res/linux/screenshots" <<'PYTHON'
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

metainfo, screenshots = sys.argv[1:3]
root = ET.parse(metainfo).getroot()
problems = []

# Tags AppStream 1.0 deprecates, with what replaces them.
for tag, instead in (("developer_name", "<developer id><name>"), ("updatecontact", "<update_contact>"),
                     ("mimetypes", "<provides><mediatype>")):
    if root.find(".//" + tag) is not None:
        problems.append(f"deprecated <{tag}>: use {instead}")
developer = root.find("developer")
if developer is None or not developer.get("id") or not (developer.findtext("name") or "").strip():
    problems.append("no <developer id=...> with a <name>")
homepage = root.find("url[@type='homepage']")
if homepage is None or not homepage.text.startswith("https://"):
    problems.append("no https homepage")
for release in root.iter("release"):
    if not re.fullmatch(r"\d{4}-\d{2}-\d{2}", release.get("date", "")):
        problems.append(f"release {release.get('version')} has no date")
rating = root.find("content_rating")
if rating is None or rating.get("type") != "oars-1.1":
    problems.append("no OARS 1.1 content rating")

# Software centres fetch screenshots from the web: they live under the homepage, and the
# pictures published there are the ones in the repository.
base = homepage.text.rstrip("/") + "/screenshots/" if homepage is not None else ""
images = root.findall("screenshots/screenshot/image")
if not images or root.find("screenshots/screenshot[@type='default']") is None:
    problems.append("no screenshots, or none marked default")
for image in images:
    url = image.text.strip()
    if not url.startswith(base):
        problems.append(f"{url} is not under {base}")
        continue
    path = os.path.join(screenshots, url[len(base):])
    if not os.path.isfile(path):
        problems.append(f"{url}: no {path}")
        continue
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        problems.append(f"{path} is not a PNG")
        continue
    width, height = struct.unpack(">II", head[16:24])
    if (str(width), str(height)) != (image.get("width"), image.get("height")):
        problems.append(f"{path} is {width}x{height}, the metadata says {image.get('width')}x{image.get('height')}")
    if os.path.getsize(path) > 400_000:
        problems.append(f"{path} is {os.path.getsize(path)} bytes: optimise it")

if problems:
    print("\n".join("FAIL: " + p for p in problems), file=sys.stderr)
    sys.exit(1)
PYTHON
echo "1 passed, 0 failed"
