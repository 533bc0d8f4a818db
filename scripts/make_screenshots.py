#!/usr/bin/python3
"""Screenshots of the real application for the software-centre metadata.

Runs the built application on the acceptance runs' private desktop (tests/e2e/session.py):
downloads a few songs from pages served on 127.0.0.1 and converts two local files, and keeps
the window at three moments, cut to the window and compressed, in the output folder
(default res/linux/screenshots). The metadata names them by their published URL.

Usage: scripts/make_screenshots.py <tunavo binary> [output folder]
Needs what the acceptance runs need (Xvfb, openbox, at-spi2-core, python3-pyatspi, xclip,
imagemagick, ffmpeg, yt-dlp).
"""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))
from cases import choose_files, finished_files, open_tab, page_url, paste, wait_row  # noqa: E402
from session import Session, wait_until  # noqa: E402

SONGS = ["Evening Song", "Harbour Lights", "Night Drive", "Paper Boats", "Summer Rain"]
CONVERTED = ["Morning Tune.wav", "Live At The Park.mp4"]


def keep(s, window, name, output):
    """The window alone, as a compressed PNG, with no metadata of its own."""
    import pyatspi
    shot = s.screenshot(name)
    x, y, width, height = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    target = os.path.join(output, name + ".png")
    subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-strip",
                    "-define", "png:compression-level=9", "-define", "png:compression-filter=5", target],
                   check=True)
    print(f"{target}: {width}x{height}, {os.path.getsize(target)} bytes")


def downloads(s, window, output):
    import pyatspi
    # Slowed down, so that the first shot shows songs on their way.
    s.rate(25_000)
    downloading = s.find(window, "Downloading", pyatspi.ROLE_LIST)
    for title in SONGS:
        time.sleep(1.2)  # the button takes one paste a second
        paste(s, window, page_url(s, title, seconds=150))
        wait_until(f"the row of {title}", lambda: len(s.list_rows(downloading)) > SONGS.index(title), 30)
    for title in SONGS:
        wait_row(s, downloading, title, 120)
    wait_until("three songs on their way", lambda: sum("MB of" in row for row in s.list_rows(downloading)) >= 3, 120)
    time.sleep(8)  # far enough along to show it
    keep(s, window, "downloading", output)
    s.rate(0)
    wait_until("every song downloaded", lambda: len(finished_files(s.download_dir, "*.mp3")) >= len(SONGS), 600)
    downloaded = open_tab(s, window, "Download", "Downloaded")
    for title in SONGS:
        wait_row(s, downloaded, title, 60)
    keep(s, window, "downloaded", output)


def conversions(s, window, output):
    import pyatspi
    videos = os.path.join(s.home, "Videos")
    os.makedirs(videos, exist_ok=True)
    sources = [os.path.join(videos, name) for name in CONVERTED]
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=330:duration=95",
                    sources[0]], check=True)
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc=size=320x180:rate=5:duration=200", "-f", "lavfi", "-i", "sine=frequency=550:duration=200",
                    "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-shortest", sources[1]],
                   check=True)
    converting = open_tab(s, window, "Convert", "Converting")
    s.press(s.find(window, "Add", pyatspi.ROLE_PUSH_BUTTON))
    choose_files(s, sources)
    for name in CONVERTED:
        wait_row(s, converting, os.path.splitext(name)[0], 60)
    s.press(s.find(window, "Convert All", pyatspi.ROLE_PUSH_BUTTON))
    formats = s.window("Select Format", 30)
    s.press(s.find(formats, "OK", pyatspi.ROLE_PUSH_BUTTON))
    wait_until("both files converted", lambda: len(finished_files(s.convert_dir, "*.*")) >= len(CONVERTED), 300)
    converted = open_tab(s, window, "Convert", "Converted")
    for name in CONVERTED:
        wait_row(s, converted, os.path.splitext(name)[0], 60)
    keep(s, window, "converted", output)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    output = os.path.abspath(sys.argv[2] if len(sys.argv) == 3 else os.path.join(REPO, "res", "linux", "screenshots"))
    os.makedirs(output, exist_ok=True)
    s = Session("screenshots", binary, os.path.join(output, ".work")).start()
    try:
        s.preset({})
        s.launch()
        window = s.main_window()
        downloads(s, window, output)
        conversions(s, window, output)
    except Exception:
        s.screenshot("failure")
        print(f"the steps so far: {s.output}")
        raise
    else:
        subprocess.run(["rm", "-rf", os.path.join(output, ".work")], check=False)
    finally:
        s.stop()


if __name__ == "__main__":
    main()
