#!/usr/bin/python3
"""Times a conversion through vidoray-dl with loudness tags against the same conversion
without: the tool measures in the converting FFmpeg run and writes the tags afterwards, so
the difference is the measuring filter and the tagging step.

A 4-minute stereo source (pink noise, WAV) is converted to each format, the two sides
alternating, several rounds; the figure is the median of each round's ratio.
Goal: ratio at most 1.05.

Usage: bench/loudness_tags.py [--tool build/bin/vidoray-dl] [--rounds 5] [--seconds 240]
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
FORMATS = [("mp3", "320K"), ("m4a", "256K"), ("flac", "origin")]


def convert(tool, source, format_name, quality, tags, work):
    folder = tempfile.mkdtemp(dir=work)
    converter = {"input": source, "preset": os.path.join(os.path.dirname(tool), "formats", format_name + ".json"),
                 "save_path": folder, "isNeedConvert": "true", "audio": {"bit_rate": quality}}
    if tags:
        converter["loudness_tags"] = "true"
    params = os.path.join(folder, "param.json")
    with open(params, "w") as out:
        json.dump({"ffmpeg_location": os.path.dirname(shutil.which("ffmpeg")) + "/", "log_path": work,
                   "uuid": "0a1b2c3d", "converter": converter}, out)
    start = time.monotonic()
    # Standard input stays open as the application keeps it: its end means "stop".
    tool_run = subprocess.Popen([tool, params], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    output = tool_run.stdout.read()
    tool_run.wait()
    seconds = time.monotonic() - start
    tool_run.stdin.close()
    if tool_run.returncode != 0:
        sys.exit(f"the conversion failed: {output[-2000:]}")
    finished = json.loads(output.strip().splitlines()[-1])["msg"]
    if tags != ("loudness" in finished):
        sys.exit(f"loudness tags {'missing' if tags else 'written unasked'}: {finished}")
    shutil.rmtree(folder)
    return seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", default=os.path.join(REPO, "build", "bin", "vidoray-dl"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=int, default=240)
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    work = tempfile.mkdtemp(prefix="tunavo-loudness-bench-")
    try:
        source = os.path.join(work, "source.wav")
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                        f"anoisesrc=color=pink:sample_rate=44100:duration={args.seconds}:amplitude=0.3",
                        "-ac", "2", source], check=True)
        print(f"conversion of a {args.seconds / 60:.0f}-minute WAV with loudness tags against without "
              f"(median of {args.rounds} rounds; goal: ratio at most 1.05)", flush=True)
        for format_name, quality in FORMATS:
            pairs = []
            for _ in range(args.rounds):
                plain = convert(tool, source, format_name, quality, False, work)
                tagged = convert(tool, source, format_name, quality, True, work)
                pairs.append((tagged, plain))
            ratio = statistics.median(t / p for t, p in pairs)
            state = "meets" if ratio <= 1.05 else "MISSES"
            print(f"  {format_name.upper():5} {quality:7} with tags {statistics.median(p[0] for p in pairs):.2f} s, "
                  f"without {statistics.median(p[1] for p in pairs):.2f} s: ratio {ratio:.3f} ({state})", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
