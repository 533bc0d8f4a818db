#!/usr/bin/python3
"""Times download-and-convert jobs through vidoray-dl against yt-dlp doing the same alone.

A 4-minute track served from 127.0.0.1 (tests/common/mediaserver.py) is fetched and made
into audio by the tool (as the application asks it) and by "yt-dlp -x", alternately,
several rounds each, for each kind of page:
  - an M4A on an HTML page to MP3 320K (both encode),
  - an MP3 file to MP3 "Best" (both keep the stream),
  - an M4A file to M4A "Best" (both keep the stream).
Then a local MP3 and M4A are converted to their own format by the tool (it keeps the stream)
and copied by a plain FFmpeg run, the least such a job can cost.
Prints the medians and the ratios (tool / yt-dlp). Goal: every page ratio at most 1.00.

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


def run_params(tool, params, folder):
    path = os.path.join(folder, "param.json")
    with open(path, "w") as file:
        json.dump(params, file, indent=4)
    elapsed, output = timed([tool, path], folder)
    finished = json.loads(output.strip().splitlines()[-1])
    if finished["msg"].get("ret_code") != 0:
        sys.exit(f"tool failed: {finished}")
    return elapsed, finished["msg"]


def tool_run(tool, url, work, presets, fmt, quality):
    folder = tempfile.mkdtemp(dir=work)
    params = {
        "ffmpeg_location": os.path.dirname(shutil.which("ffmpeg")) + "/",
        "log_path": work,
        "downloader": {"url": url, "media_type": "audio", "audio_quality": quality,
                       "add_playlist_index": "false", "save_path": folder, "save_id3": "true",
                       "uuid": "b3nchm4k", "read_cookie": "false"},
        "converter": {"input": "downloader", "preset": os.path.join(presets, fmt + ".json"),
                      "save_path": "downloader", "isNeedConvert": "true", "audio": {"bit_rate": quality}},
    }
    return run_params(tool, params, folder)[0]


def tool_convert(tool, source, work, presets, fmt):
    folder = tempfile.mkdtemp(dir=work)
    params = {
        "ffmpeg_location": os.path.dirname(shutil.which("ffmpeg")) + "/",
        "log_path": work,
        "converter": {"input": source, "preset": os.path.join(presets, fmt + ".json"), "save_path": folder,
                      "isNeedConvert": "true", "audio": {"bit_rate": "origin"}},
    }
    return run_params(tool, params, folder)[0]


def ffmpeg_copy(source, work):
    folder = tempfile.mkdtemp(dir=work)
    output = os.path.join(folder, "out" + os.path.splitext(source)[1])
    return timed(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", source, "-map", "0:a:0", "-c:a", "copy", output],
                 folder)[0]


def ytdlp_run(url, work, fmt, quality):
    folder = tempfile.mkdtemp(dir=work)
    command = ["yt-dlp", "--ignore-config", "-x", "--audio-format", fmt]
    if quality:
        command += ["--audio-quality", quality]
    elapsed, _ = timed(command + ["-o", "%(title)s.%(ext)s", "--", url], folder)
    return elapsed


def fmt_times(times):
    return ", ".join(f"{t:.2f}" for t in times)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", default=os.path.join(REPO, "build/bin/vidoray-dl"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=240)
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)  # the runs start in their own working folders
    presets = os.path.join(os.path.dirname(tool), "formats")

    kinds = [
        # name, server path, tool format and quality, yt-dlp format and quality
        ("M4A page to MP3 320K", f"/page/bench.html?seconds={args.seconds}&kind=audio&title=Bench%20Track",
         "mp3", "320Kb/s", "mp3", "320K"),
        ("MP3 file to MP3 Best", f"/media/bench.mp3?seconds={args.seconds}&kind=noise", "mp3", "Best", "mp3", None),
        ("M4A file to M4A Best", f"/media/bench.m4a?seconds={args.seconds}&kind=noise", "m4a", "Best", "m4a", None),
    ]
    results = []
    with tempfile.TemporaryDirectory(prefix="tunavo-bench-") as work:
        server, port = start_server(os.path.join(work, "server"))
        try:
            for name, path, fmt, quality, yfmt, yquality in kinds:
                url = f"http://127.0.0.1:{port}{path}"
                # The server makes the track on first request; that is not part of either job.
                tool_run(tool, url, work, presets, fmt, quality)
                ytdlp_run(url, work, yfmt, yquality)
                tool_times, ytdlp_times = [], []
                for _ in range(args.rounds):
                    tool_times.append(tool_run(tool, url, work, presets, fmt, quality))
                    ytdlp_times.append(ytdlp_run(url, work, yfmt, yquality))
                results.append((name, tool_times, ytdlp_times))
            conversions = []
            for ext in ("mp3", "m4a"):
                source = os.path.join(work, f"local.{ext}")
                urllib.request.urlretrieve(f"http://127.0.0.1:{port}/media/bench.{ext}?seconds={args.seconds}&kind=noise", source)
                tool_times = [tool_convert(tool, source, work, presets, ext) for _ in range(args.rounds)]
                ffmpeg_times = [ffmpeg_copy(source, work) for _ in range(args.rounds)]
                conversions.append((f"local {ext.upper()} to {ext.upper()}", tool_times, ffmpeg_times))
        finally:
            server.stdin.close()
            server.wait(timeout=10)

    print(f"track: {args.seconds} s from 127.0.0.1, {args.rounds} rounds")
    for name, tool_times, ytdlp_times in results:
        tool_median = statistics.median(tool_times)
        ytdlp_median = statistics.median(ytdlp_times)
        print(f"{name}:")
        print(f"  vidoray-dl: median {tool_median:.2f} s  ({fmt_times(tool_times)})")
        print(f"  yt-dlp -x:  median {ytdlp_median:.2f} s  ({fmt_times(ytdlp_times)})")
        print(f"  ratio (vidoray-dl / yt-dlp): {tool_median / ytdlp_median:.2f}  (goal: at most 1.00);"
              f" fastest rounds: {min(tool_times) / min(ytdlp_times):.2f}")
    for name, tool_times, ffmpeg_times in conversions:
        tool_median = statistics.median(tool_times)
        ffmpeg_median = statistics.median(ffmpeg_times)
        print(f"{name} (both keep the stream):")
        print(f"  vidoray-dl: median {tool_median:.2f} s  ({fmt_times(tool_times)})")
        print(f"  ffmpeg -c:a copy: median {ffmpeg_median:.2f} s  ({fmt_times(ffmpeg_times)})")
        print(f"  ratio (vidoray-dl / ffmpeg): {tool_median / ffmpeg_median:.2f}")


if __name__ == "__main__":
    main()
