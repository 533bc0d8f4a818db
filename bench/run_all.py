#!/usr/bin/python3
"""Prints every benchmark: the application's engine and binary against the same work by hand,
measured side by side in one run, each as a ratio with its goal.

Usage: bench/run_all.py [build folder, default ./build]
"""

import concurrent.futures
import glob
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
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))
from session import Session, wait_until  # noqa: E402

# Rounds alternate the two sides, and the figure is the median of each round's ratio: on a
# shared machine the speed of the CPU drifts by half within a minute, which a ratio of
# neighbouring runs cancels and a ratio of separate medians does not.
ROUNDS = 5


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{result.stdout[-2000:]}\n{result.stderr[-2000:]}")
    return result.stdout


def timed(function):
    start = time.monotonic()
    function()
    return time.monotonic() - start


def verdict(name, ratio, goal, extra=""):
    # Three decimals: a ratio of 1.024 against a goal of 1.02 must not read as "1.02, MISSES".
    state = "meets" if ratio <= goal else "MISSES"
    print(f"{name}: ratio {ratio:.3f} (goal at most {goal:.2f}, {state}){extra}", flush=True)


def medians(pairs):
    ours = statistics.median(p[0] for p in pairs)
    hand = statistics.median(p[1] for p in pairs)
    ratio = statistics.median(p[0] / p[1] for p in pairs)
    return ours, hand, ratio


# ---- one download-and-convert job -----------------------------------------------------------

# The throttled route's speed, a good home connection: the download and the encoding then take
# about as long as each other.
THROTTLED_RATE = 2 * 1000 * 1000


def bench_download(s, engine, work):
    env = dict(s.env)  # the desktop's session bus, as the application has
    # An M4A made for the web (its index first), as sites serve them.
    url = s.url("/page/bench-song.html?seconds=240&kind=audio&faststart=1&title=Bench%20Song")
    run(["curl", "-s", "-o", "/dev/null", s.url("/media/bench-song.m4a?seconds=240&kind=noise&faststart=1")])  # generated once
    after_env = dict(env, TUNAVO_ENCODE_AFTER_DOWNLOAD="1")

    def engine_seconds(environment):
        result = json.loads(run([engine, "download", url], env=environment).splitlines()[-1])
        return result["seconds"], result["output_bytes"]

    def by_hand(folder):
        """yt-dlp's download alone, then ffmpeg's encoding alone: their times, how long yt-dlp took
        to start and analyse the page before the first byte, and the MP3's size."""
        start = time.monotonic()
        # Quiet but for one line printed as the download begins.
        ytdlp = subprocess.Popen(["yt-dlp", "--ignore-config", "--no-playlist", "-f", "bestaudio", "--no-simulate",
                                  "--print", "before_dl:%(id)s", "-o", "source.%(ext)s", "--", url], cwd=folder,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        analysed = None
        for _ in ytdlp.stdout:
            if analysed is None:
                analysed = time.monotonic() - start
        if ytdlp.wait() != 0 or analysed is None:
            sys.exit("yt-dlp by hand failed")
        fetched = time.monotonic() - start
        source = glob.glob(os.path.join(folder, "source.*"))[0]
        start = time.monotonic()
        run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", source, "-vn", "-c:a", "libmp3lame", "-b:a", "320k",
             os.path.join(folder, "Bench Song.mp3")])
        encoded = time.monotonic() - start
        return fetched, encoded, analysed, os.path.getsize(os.path.join(folder, "Bench Song.mp3"))

    for rate, name in ((THROTTLED_RATE, "at 2 MB/s"), (0, "at full speed")):
        s.rate(rate)
        rounds = []
        for _ in range(ROUNDS):
            ours, size = engine_seconds(env)
            after, _ = engine_seconds(after_env)
            fetched, encoded, analysed, hand_size = by_hand(tempfile.mkdtemp(dir=work))
            rounds.append((ours, after, fetched, encoded, analysed, size, hand_size))
        s.rate(0)
        med = lambda i: statistics.median(r[i] for r in rounds)  # noqa: E731
        # Throttled, the yardstick is the longer of the two; at full speed the download is too
        # short to hide the encoding behind, and it is their sum.
        if rate:
            limit = [max(r[2], r[3]) for r in rounds]
            against = "the longer of yt-dlp alone and ffmpeg alone"
        else:
            limit = [r[2] + r[3] for r in rounds]
            against = "yt-dlp then ffmpeg"
        ratio = statistics.median(r[0] / l for r, l in zip(rounds, limit))
        before = statistics.median(r[1] / l for r, l in zip(rounds, limit))
        extra = ""
        if rate:
            # No byte exists before yt-dlp has started and analysed the page, so no encoding can
            # begin before: the least a job can take is that, then the longer of the transfer and
            # the encoding.
            bound = [r[4] + max(r[2] - r[4], r[3]) for r in rounds]
            extra = (f"; against yt-dlp's start and analysis ({med(4):.2f} s) then the longer of the transfer "
                     f"and the encoding ({statistics.median(bound):.2f} s): "
                     f"{statistics.median(r[0] / b for r, b in zip(rounds, bound)):.2f}")
        verdict(f"download and convert one 4-minute track {name}", ratio, 1.10,
                f"; encoding after the download {before:.2f}; engine {med(0):.2f} s (after the download "
                f"{med(1):.2f} s), {against} {statistics.median(limit):.2f} s (download {med(2):.2f} s, "
                f"encoding {med(3):.2f} s){extra}; MP3 of {med(5) / 1e6:.2f} MB against {med(6) / 1e6:.2f} MB")


# ---- twenty conversions, two at a time ------------------------------------------------------

def bench_convert(s, engine, work):
    sources = os.path.join(work, "sources")
    os.makedirs(sources)
    files = []
    for i in range(20):
        path = os.path.join(sources, f"track {i:02d}.wav")
        run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
             f"sine=frequency={300 + 20 * i}:sample_rate=44100:duration=60", "-ac", "2", path])
        files.append(path)

    sizes = {}

    def by_hand():
        out = tempfile.mkdtemp(dir=work)

        def one(path):
            run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", path, "-vn", "-c:a", "libmp3lame", "-b:a", "320k",
                 os.path.join(out, os.path.basename(path)[:-4] + ".mp3")])
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            list(pool.map(one, files))
        sizes["hand"] = os.path.getsize(os.path.join(out, "track 00.mp3"))

    pairs = []
    for _ in range(ROUNDS):
        result = json.loads(run([engine, "convert", *files], env=dict(s.env)).splitlines()[-1])
        sizes["engine"] = result["output_bytes"]
        pairs.append((result["seconds"], timed(by_hand)))
    ours, hand, ratio = medians(pairs)
    verdict("twenty 1-minute conversions to MP3 under a limit of two", ratio, 1.02,
            f"; engine {ours:.2f} s, ffmpeg by hand two at a time {hand:.2f} s; first MP3 "
            f"{sizes['engine'] / 1e6:.2f} MB against {sizes['hand'] / 1e6:.2f} MB")


# ---- adding 100 files -----------------------------------------------------------------------

def bench_adding(build):
    # The convert pages' own benchmark measures this (probes against ffprobe and the still
    # frames by hand, and the longest stall of the GUI thread meanwhile).
    found = glob.glob(os.path.join(build, "**", "convertpages_bench"), recursive=True)
    if not found:
        print("adding 100 files for conversion: convertpages_bench is not built (target convertpages_bench)")
        return
    print("adding 100 files for conversion (convertpages_bench, goal: ratio at most 1.20, stall under 50 ms):")
    print(run([found[0], "100"]), end="", flush=True)


# ---- loudness tags --------------------------------------------------------------------------

def bench_loudness(build):
    # Its own script times the tool's conversions with the tags against without.
    print(run(["/usr/bin/python3", os.path.join(HERE, "loudness_tags.py"), "--tool",
               os.path.join(build, "bin", "vidoray-dl")]), end="", flush=True)


# ---- start-up with full lists ---------------------------------------------------------------

def rss_mb(pid, field="VmRSS"):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return 0.0


def window_shown(s):
    result = subprocess.run(["xwininfo", "-name", "Tunavo"], env=s.env, capture_output=True, text=True)
    return "IsViewable" in result.stdout


def start_up(s, binary, expected):
    env = dict(s.env, QT_QPA_PLATFORM="xcb")
    output = tempfile.TemporaryFile(mode="w+")
    start = time.monotonic()
    app = subprocess.Popen([binary], env=env, stdout=output, stderr=subprocess.STDOUT)
    try:
        wait_until("the window", lambda: window_shown(s), 120, interval=0.01)
        seconds = time.monotonic() - start
        shown_rss = rss_mb(app.pid)
        time.sleep(2)  # what the lists take once everything is shown
        settled_rss = rss_mb(app.pid)
    finally:
        app.terminate()
        app.wait(30)
    output.seek(0)
    if expected not in output.read():  # the lists must really have been read
        sys.exit(f"start-up did not load the lists: {expected!r} missing from its output")
    return seconds, shown_rss, settled_rss


def bench_startup(s, binary, engine):
    empty_home = s.home + "-empty"
    full_home = s.home
    s.preset({})
    run([engine, "lists", s.url("/page/listed.html?seconds=3&kind=audio&title=Listed"), "10000", "1000"],
        env=dict(s.env))
    shutil.copytree(full_home, empty_home, symlinks=True)
    for path in glob.glob(os.path.join(empty_home, ".local", "share", "**", "*.dat"), recursive=True):
        os.remove(path)

    results = {"full": [], "empty": []}
    # A start takes a few hundred milliseconds, so the load of a shared machine moves single
    # figures by half of that: more rounds than elsewhere keep the medians steady.
    for _ in range(2 * ROUNDS - 1):
        for kind, home, expected in (("empty", empty_home, "mTaskList 0 mDoneList: 0"),
                                     ("full", full_home, "mTaskList 1000 mDoneList: 10000")):
            s.env["HOME"] = home
            for variable, relative in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                                       ("XDG_CACHE_HOME", ".cache")):
                s.env[variable] = os.path.join(home, relative)
            results[kind].append(start_up(s, binary, expected))
    s.env["HOME"] = full_home
    full = statistics.median(r[0] for r in results["full"])
    empty = statistics.median(r[0] for r in results["empty"])
    full_mem = statistics.median(r[2] for r in results["full"])
    empty_mem = statistics.median(r[2] for r in results["empty"])
    verdict("start-up to the first shown window with 10,000 finished and 1,000 waiting tasks", full / empty, 2.0,
            f"; {full * 1000:.0f} ms against {empty * 1000:.0f} ms with empty lists; resident memory "
            f"{full_mem:.0f} MB against {empty_mem:.0f} MB")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build"))
    binary = os.path.join(build, "bin", "tunavo")
    engine = os.path.join(build, "bin", "jobbench")
    for path in (binary, engine):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build the targets tunavo, vidoray-dl, tunavo_formats and jobbench")
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")), "?")
    print(f"{time.strftime('%Y-%m-%d')}, {os.cpu_count()} CPUs, {cpu}", flush=True)
    s = Session("bench", binary, os.path.join(build, "bench-output")).start()
    work = tempfile.mkdtemp(prefix="tunavo-bench-")
    try:
        only = os.environ.get("TUNAVO_BENCH_ONLY", "download,convert,adding,loudness,startup").split(",")
        if "download" in only:
            bench_download(s, engine, work)
        if "convert" in only:
            bench_convert(s, engine, work)
        if "adding" in only:
            bench_adding(build)
        if "loudness" in only:
            bench_loudness(build)
        if "startup" in only:
            bench_startup(s, binary, engine)
    finally:
        s.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
