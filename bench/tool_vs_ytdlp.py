#!/usr/bin/python3
"""Times one download-and-convert job through vidoray-dl against yt-dlp doing the same alone.

A 4-minute track on an HTML page served from 127.0.0.1 (tests/common/mediaserver.py) is
fetched and converted to MP3 320K, by the tool (as the application asks it) and by
"yt-dlp -x --audio-format mp3 --audio-quality 320K", alternately, several rounds each.
Prints the median of each and their ratio (tool / yt-dlp). Goal: a ratio of at most 1.00.

Usage: bench/tool_vs_ytdlp.py [--tool build/bin/vidoray-dl] [--rounds 3] [--seconds 240]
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
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)


def start_server(root):
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(REPO, "tests/common/mediaserver.py"), "--root", root],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    ready = json.loads(server.stdout.readline())
    return server, ready["port"]


def timed(command, cwd):
    # Standard input stays open as the application keeps it: its end means "stop".
    start = time.monotonic()
    errors_file = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=errors_file, text=True)
    output = process.stdout.read()
    process.wait()
    errors_file.seek(0)
    errors = errors_file.read()
    elapsed = time.monotonic() - start
    process.stdin.close()
    if process.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{output[-2000:]}\n{errors[-2000:]}")
    return elapsed, output


def tool_run(tool, url, work, presets):
    folder = tempfile.mkdtemp(dir=work)
    params = {
        "ffmpeg_location": os.path.dirname(shutil.which("ffmpeg")) + "/",
        "log_path": work,
        "downloader": {"url": url, "media_type": "audio", "audio_quality": "320Kb/s",
                       "add_playlist_index": "false", "save_path": folder, "save_id3": "true",
                       "uuid": "b3nchm4k", "read_cookie": "false"},
        "converter": {"input": "downloader", "preset": os.path.join(presets, "mp3.json"),
                      "save_path": "downloader", "isNeedConvert": "true", "audio": {"bit_rate": "320Kb/s"}},
    }
    path = os.path.join(folder, "param.json")
    with open(path, "w") as file:
        json.dump(params, file, indent=4)
    elapsed, output = timed([tool, path], folder)
    finished = json.loads(output.strip().splitlines()[-1])
    if finished["msg"].get("ret_code") != 0:
        sys.exit(f"tool failed: {finished}")
    return elapsed


def ytdlp_run(url, work):
    folder = tempfile.mkdtemp(dir=work)
    elapsed, _ = timed(["yt-dlp", "--ignore-config", "-x", "--audio-format", "mp3", "--audio-quality", "320K",
                        "-o", "%(title)s.%(ext)s", "--", url], folder)
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", default=os.path.join(REPO, "build/bin/vidoray-dl"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=240)
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)  # the runs start in their own working folders
    presets = os.path.join(os.path.dirname(tool), "formats")

    with tempfile.TemporaryDirectory(prefix="tunavo-bench-") as work:
        server, port = start_server(os.path.join(work, "server"))
        try:
            url = f"http://127.0.0.1:{port}/page/bench.html?seconds={args.seconds}&kind=audio&title=Bench%20Track"
            # The server makes the track on first request; that is not part of either job.
            urllib.request.urlopen(f"http://127.0.0.1:{port}/media/bench.m4a?seconds={args.seconds}&kind=noise").read()
            tool_run(tool, url, work, presets)
            ytdlp_run(url, work)
            tool_times, ytdlp_times = [], []
            for _ in range(args.rounds):
                tool_times.append(tool_run(tool, url, work, presets))
                ytdlp_times.append(ytdlp_run(url, work))
        finally:
            server.stdin.close()
            server.wait(timeout=10)

    tool_median = statistics.median(tool_times)
    ytdlp_median = statistics.median(ytdlp_times)
    print(f"track: {args.seconds} s on an HTML page from 127.0.0.1, to MP3 320K, {args.rounds} rounds")
    print(f"vidoray-dl: median {tool_median:.2f} s  ({', '.join(f'{t:.2f}' for t in tool_times)})")
    print(f"yt-dlp -x:  median {ytdlp_median:.2f} s  ({', '.join(f'{t:.2f}' for t in ytdlp_times)})")
    print(f"ratio (vidoray-dl / yt-dlp): {tool_median / ytdlp_median:.2f}  (goal: at most 1.00)")
    # On a busy machine the fastest rounds show the cost of the job itself best.
    print(f"ratio of the fastest rounds: {min(tool_times) / min(ytdlp_times):.2f}")


if __name__ == "__main__":
    main()
