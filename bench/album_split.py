#!/usr/bin/python3
"""Times an album split by its chapters against the same download as one file.

A 40-minute album of 12 chapters served from 127.0.0.1 (tests/common/mediaserver.py, the
chapters in the file) is downloaded by vidoray-dl once as one file and once split into tracks,
alternately, several rounds each, for:
  - M4A to M4A "Best": the audio is copied, then cut by copying,
  - M4A to MP3 320K: encoded once, then cut by copying,
  - M4A to OGG 320K: a lossless master, then each track encoded once.
Prints the medians, the ratio (split / one file) and the time each track adds. Goals: cutting
costs no second encode, so the MP3 album takes at most 1.15 times the one file, and a copied
album adds at most 0.3 s per track (one cut shared by all, one tagging copy each); the OGG
album is shown for what it costs.

Usage: bench/album_split.py [--tool build/bin/vidoray-dl] [--rounds 3] [--seconds 2400]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)


def start_server(root):
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(REPO, "tests/common/mediaserver.py"), "--root", root],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    ready = json.loads(server.stdout.readline())
    return server, ready["port"]


def tool_run(tool, url, work, presets, fmt, quality, split):
    folder = tempfile.mkdtemp(dir=work)
    downloader = {"url": url, "media_type": "audio", "audio_quality": quality, "add_playlist_index": "false",
                  "save_path": folder, "save_id3": "true", "uuid": "b3nchm4k", "read_cookie": "false"}
    if split:
        downloader["split_chapters"] = "true"
    params = {
        "ffmpeg_location": os.path.dirname(shutil.which("ffmpeg")) + "/",
        "log_path": work,
        "downloader": downloader,
        "converter": {"input": "downloader", "preset": os.path.join(presets, fmt + ".json"),
                      "save_path": "downloader", "isNeedConvert": "true", "audio": {"bit_rate": quality}},
    }
    path = os.path.join(folder, "param.json")
    with open(path, "w") as file:
        json.dump(params, file, indent=4)
    start = time.monotonic()
    # Standard input stays open as the application keeps it: its end means "stop".
    process = subprocess.Popen([tool, path], cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    output = process.stdout.read()
    process.wait()
    elapsed = time.monotonic() - start
    process.stdin.close()
    finished = json.loads(output.strip().splitlines()[-1])["msg"]
    if finished.get("ret_code") != 0 or (split and finished.get("track_count") != 12):
        sys.exit(f"tool failed: {finished}")
    shutil.rmtree(folder)
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", default=os.path.join(REPO, "build/bin/vidoray-dl"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=2400)
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    presets = os.path.join(os.path.dirname(tool), "formats")
    # name, format, quality, goal as (ratio, seconds per track)
    kinds = [("M4A to M4A Best", "m4a", "Best", (None, 0.3)), ("M4A to MP3 320K", "mp3", "320Kb/s", (1.15, None)),
             ("M4A to OGG 320K", "ogg", "320Kb/s", (None, None))]
    page = f"/album/Bench%20Album.html?seconds={args.seconds}&chapters=12&ext=m4a&in=file&kind=noise"
    failed = False
    with tempfile.TemporaryDirectory(prefix="tunavo-bench-") as work:
        server, port = start_server(os.path.join(work, "server"))
        try:
            url = f"http://127.0.0.1:{port}{page}"
            # The server makes the album on first request; that is not part of either job.
            tool_run(tool, url, work, presets, "m4a", "Best", False)
            for name, fmt, quality, goal in kinds:
                whole, split = [], []
                for _ in range(args.rounds):
                    whole.append(tool_run(tool, url, work, presets, fmt, quality, False))
                    split.append(tool_run(tool, url, work, presets, fmt, quality, True))
                ratio = statistics.median(split) / statistics.median(whole)
                per_track = (statistics.median(split) - statistics.median(whole)) / 12
                goal_ratio, goal_track = goal
                above = (goal_ratio is not None and ratio > goal_ratio) or (goal_track is not None and per_track > goal_track)
                verdict = "" if goal == (None, None) else (" ABOVE GOAL" if above else " ok")
                failed |= above
                print(f"{name}: one file {statistics.median(whole):.2f} s, 12 tracks {statistics.median(split):.2f} s,"
                      f" ratio {ratio:.2f}, {per_track:.3f} s per track{verdict}")
        finally:
            server.stdin.close()
            server.wait()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
