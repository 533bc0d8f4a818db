#!/usr/bin/python3
"""The application used end to end as a person would: through its controls on the accessibility
bus, with the clipboard, against pages and media served from 127.0.0.1.

Usage: cases.py <tunavo binary> <output folder> <case>
Cases: paste, playlist, convert, restart, second_instance, notify. Screenshots of each step land in
<output folder>/<case>/.
"""

import glob
import os
import re
import subprocess
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Failure, Session, wait_until  # noqa: E402

DOWNLOAD_TIMEOUT = 180


def check(condition, message):
    if not condition:
        raise Failure(message)


def finished_files(folder, pattern):
    """Files the application has finished writing (nothing of its temporary folder)."""
    return sorted(path for path in glob.glob(os.path.join(folder, pattern))
                  if "/.temp/" not in path and os.path.getsize(path) > 0)


def open_tab(s, window, page, sub_page):
    """Shows a page and one of its two lists. The switches' Toggle action checks them without
    showing their page (see the report), so they are clicked with the mouse."""
    import pyatspi
    for name in (page, sub_page):
        s.click(s.find(window, name, pyatspi.ROLE_CHECK_BOX))
    list_obj = s.find(window, sub_page, pyatspi.ROLE_LIST, showing=False)
    # The list itself claims to be showing on a hidden page; its page's panel tells the truth.
    wait_until(f"the {sub_page} list shown", lambda: s.showing(list_obj.parent), 10)
    return list_obj


def rows(s, list_obj):
    return s.list_rows(list_obj)


def wait_row(s, list_obj, text, timeout=30):
    return wait_until(f"a row with {text!r} in the {list_obj.name} list",
                      lambda: [row for row in rows(s, list_obj) if text in row], timeout)


def page_url(s, title, seconds=3, subs="en", kind="audio"):
    query = urllib.parse.urlencode({"seconds": seconds, "title": title, "subs": subs, "kind": kind})
    return s.url(f"/page/{urllib.parse.quote(title.replace(' ', '-'))}.html?{query}")


def paste(s, window, text):
    import pyatspi
    s.copy(text)
    s.press(s.find(window, "Paste URL", pyatspi.ROLE_PUSH_BUTTON))


# ---- cases ---------------------------------------------------------------------------------

def case_paste(s):
    """A page address on the clipboard becomes a tagged MP3 with its lyrics, listed as downloaded."""
    import mutagen
    import pyatspi
    s.preset({})
    s.launch()
    window = s.main_window()
    s.screenshot("started")
    paste(s, window, page_url(s, "Evening Song"))
    downloading = s.find(window, "Downloading", pyatspi.ROLE_LIST)
    wait_row(s, downloading, "Evening Song", 60)
    s.screenshot("pasted")

    songs = wait_until("the MP3 in the download folder",
                       lambda: finished_files(s.download_dir, "*.mp3"), DOWNLOAD_TIMEOUT)
    check(len(songs) == 1, f"one MP3 expected: {songs}")
    song = songs[0]
    lyrics = os.path.splitext(song)[0] + ".lrc"
    wait_until("the lyrics beside the MP3", lambda: os.path.exists(lyrics), 30)
    with open(lyrics, encoding="utf-8") as file:
        text = file.read()
    check("First line of the song" in text and re.search(r"\[00:00\.\d\d\]", text), f"lyrics: {text!r}")
    tags = mutagen.File(song, easy=True)
    # yt-dlp names a page's media entry after the page title, numbered: "Evening Song (1)".
    check(tags is not None and tags.get("title", [""])[0].startswith("Evening Song"),
          f"tags of {song}: {tags}; folder: {sorted(os.listdir(s.download_dir))}")

    downloaded = open_tab(s, window, "Download", "Downloaded")
    wait_row(s, downloaded, "Evening Song", 60)
    s.screenshot("downloaded")
    wait_until("the row off the Downloading list", lambda: not rows(s, downloading), 30)
    return f"{os.path.basename(song)} with {os.path.basename(lyrics)}, title tag {tags.get('title')}"


def case_playlist(s):
    """A podcast feed: two of its three entries ticked and numbered land in the feed's folder."""
    import pyatspi
    s.preset({"kDownloadPlaylist_OrderNumber": "false"})
    s.launch()
    window = s.main_window()
    # The address names a list site, so that the application asks about a list (see the report).
    feed = s.url("/feed.rss?" + urllib.parse.urlencode(
        {"items": 3, "seconds": 2, "title": "Night Radio", "via": "soundcloud.com/sets/night"}, safe="/"))
    paste(s, window, feed)
    dialog = s.window("Confirm the list", 30)
    table = s.find(dialog, "Title", pyatspi.ROLE_TABLE)
    wait_until("the feed's entries", lambda: any("Episode 3" in name for name in rows(s, table)), 120)
    s.screenshot("entries")

    # Untick "Episode 2": the tick box cell of its row. The cell's Toggle action changes the
    # selection, not the tick, so the box is clicked with the mouse, at the left of the cell.
    grid = table.queryTable()
    row = next(r for r in range(grid.nRows) if grid.getAccessibleAt(r, 1).name == "Episode 2")
    tick = grid.getAccessibleAt(row, 0)
    check(tick.getState().contains(pyatspi.STATE_CHECKED), "entries start ticked")
    s.click(tick, x=10)
    wait_until("Episode 2 unticked", lambda: not tick.getState().contains(pyatspi.STATE_CHECKED), 10)
    numbering = s.find(dialog, "Add numerical order to the file name.", pyatspi.ROLE_CHECK_BOX)
    s.press(numbering)
    wait_until("numbering ticked", lambda: numbering.getState().contains(pyatspi.STATE_CHECKED), 10)
    s.screenshot("two-ticked-numbered")
    s.press(s.find(dialog, "Download", pyatspi.ROLE_PUSH_BUTTON))

    folder = os.path.join(s.download_dir, "Night Radio")
    files = wait_until("two episodes in the list's folder",
                       lambda: (lambda f: f if len(f) >= 2 else None)(finished_files(folder, "*.mp3")),
                       DOWNLOAD_TIMEOUT)
    s.screenshot("downloading")
    names = [os.path.basename(path) for path in files]
    check(len(names) == 2, f"two files expected: {names}")
    check(all(re.match(r"^\d+\D", name) for name in names), f"numbered names expected: {names}")
    check(not any("Episode 2" in name for name in names), f"the unticked entry came: {names}")
    check(sorted(re.sub(r"^\d+\s*[-.]\s*", "", name) for name in names) == ["Episode 1.mp3", "Episode 3.mp3"],
          f"entries 1 and 3 expected: {names}")
    downloaded = open_tab(s, window, "Download", "Downloaded")
    wait_row(s, downloaded, "Episode 3", 60)
    wait_row(s, downloaded, "Episode 1", 60)
    s.screenshot("downloaded")
    return ", ".join(names)


def choose_files(s, paths):
    """Picks files in the application's file dialog as a person would: types their names."""
    import pyatspi
    dialog = s.window("Add Files", 30)
    s.screenshot("file-dialog")
    field = s.find(dialog, None, pyatspi.ROLE_TEXT, what="the file name field")
    folder = os.path.dirname(paths[0])
    # The dialog opens in the Videos folder where the files are; a full path works from anywhere.
    s.set_text(field, " ".join(f'"{os.path.basename(p)}"' for p in paths)
               if all(os.path.dirname(p) == folder for p in paths) else paths[0])
    s.screenshot("file-names-typed")
    s.press(s.find(dialog, "Open", pyatspi.ROLE_PUSH_BUTTON))


def case_convert(s):
    """Two local files added through the file dialog, converted to M4A, listed as converted."""
    import pyatspi
    s.preset({})
    videos = os.path.join(s.home, "Videos")
    os.makedirs(videos, exist_ok=True)
    sources = [os.path.join(videos, "Morning Tune.wav"), os.path.join(videos, "Clip With Sound.mp4")]
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=330:duration=3",
                    sources[0]], check=True)
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x90:rate=5:duration=3",
                    "-f", "lavfi", "-i", "sine=frequency=550:duration=3", "-c:v", "libx264", "-preset", "ultrafast",
                    "-pix_fmt", "yuv420p", "-shortest", sources[1]], check=True)
    s.launch()
    window = s.main_window()
    converting = open_tab(s, window, "Convert", "Converting")
    s.screenshot("convert-page")
    s.press(s.find(window, "Add", pyatspi.ROLE_PUSH_BUTTON))
    choose_files(s, sources)
    wait_row(s, converting, "Morning Tune", 60)
    wait_row(s, converting, "Clip With Sound", 60)
    s.screenshot("added")

    s.press(s.find(window, "Convert All", pyatspi.ROLE_PUSH_BUTTON))
    formats = s.window("Select Format", 30)
    # A checkable button that reacts to clicks only: its Toggle action would check it silently.
    m4a = s.find(formats, "M4A", pyatspi.ROLE_CHECK_BOX)
    s.click(m4a)
    wait_until("M4A chosen", lambda: m4a.getState().contains(pyatspi.STATE_CHECKED), 10)
    s.screenshot("m4a-chosen")
    s.press(s.find(formats, "OK", pyatspi.ROLE_PUSH_BUTTON))

    outputs = wait_until("two M4A files in the converted folder",
                         lambda: (lambda f: f if len(f) >= 2 else None)(finished_files(s.convert_dir, "*.m4a")),
                         DOWNLOAD_TIMEOUT)
    names = sorted(os.path.basename(path) for path in outputs)
    check(names == ["Clip With Sound.m4a", "Morning Tune.m4a"], f"outputs: {names}")
    for path in outputs:
        probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type,codec_name",
                                "-of", "csv=p=0", path], capture_output=True, text=True)
        check(probe.stdout.strip().splitlines()[:1] == ["aac,audio"] or "aac,audio" in probe.stdout,
              f"{path}: {probe.stdout!r}")
    converted = open_tab(s, window, "Convert", "Converted")
    wait_row(s, converted, "Morning Tune", 60)
    wait_row(s, converted, "Clip With Sound", 60)
    s.screenshot("converted")
    return ", ".join(names)


def confirm_quit(s, window):
    import pyatspi
    s.press(s.find(window, "Close", pyatspi.ROLE_PUSH_BUTTON))

    def dialog():
        for candidate in s.windows():
            if candidate is None or candidate.name == "Tunavo" or not s.showing(candidate):
                continue
            labels = pyatspi.findAllDescendants(candidate, lambda o: o.getRole() == pyatspi.ROLE_LABEL)
            if any("are you sure you want to quit" in label.name.lower() for label in labels):
                return candidate
        return None
    confirm = wait_until("the quit question", dialog, 30)
    s.screenshot("quit-question")
    s.press(s.find(confirm, "OK", pyatspi.ROLE_PUSH_BUTTON))


def case_restart(s):
    """Quit with a task running: it comes back paused. Killed mid-download: lists intact, it resumes."""
    import pyatspi
    s.preset({})
    s.launch()
    window = s.main_window()
    # A finished download first, so that the Downloaded list has something to keep.
    paste(s, window, page_url(s, "Kept Song", subs=""))
    wait_until("the first song", lambda: finished_files(s.download_dir, "Kept Song*.mp3"), DOWNLOAD_TIMEOUT)

    # A long page served slowly: its download is in progress for as long as needed.
    s.rate(8000)
    time.sleep(1.1)  # the paste button drops a second request within one second
    paste(s, window, page_url(s, "Slow Song", seconds=60, subs=""))
    downloading = s.find(window, "Downloading", pyatspi.ROLE_LIST)
    wait_row(s, downloading, "Slow Song", 60)
    wait_until("the slow song downloading", lambda: "KB/s" in " ".join(rows(s, downloading)), 90)
    s.screenshot("slow-download-running")
    confirm_quit(s, window)
    check(s.wait_app_exit(60) == 0, "the application did not end cleanly")

    s.launch()
    window = s.main_window()
    downloading = s.find(window, "Downloading", pyatspi.ROLE_LIST)
    row = wait_row(s, downloading, "Slow Song", 30)[0]
    check("Paused" in row or "paused" in row, f"the task is not paused after a restart: {row!r}")
    check(len(rows(s, downloading)) == 1, f"rows: {rows(s, downloading)}")
    downloaded = open_tab(s, window, "Download", "Downloaded")
    wait_row(s, downloaded, "Kept Song", 30)
    s.screenshot("restarted-paused")

    # Resumed, then killed while the download runs.
    open_tab(s, window, "Download", "Downloading")
    s.press(s.find(window, "Retry", pyatspi.ROLE_PUSH_BUTTON))
    wait_until("the download running again", lambda: "KB/s" in " ".join(rows(s, downloading)), 90)
    s.screenshot("resumed-before-kill")
    s.kill_app()

    s.launch()
    window = s.main_window()
    downloading = s.find(window, "Downloading", pyatspi.ROLE_LIST)
    wait_row(s, downloading, "Slow Song", 30)
    check(len(rows(s, downloading)) == 1, f"rows after the kill: {rows(s, downloading)}")
    damaged = glob.glob(os.path.join(s.home, ".local", "share", "**", "*.damaged-*"), recursive=True)
    check(not damaged, f"list files set aside as damaged: {damaged}")
    s.screenshot("after-kill")
    s.rate(0)
    s.press(s.find(window, "Retry", pyatspi.ROLE_PUSH_BUTTON))
    song = wait_until("the slow song finished", lambda: finished_files(s.download_dir, "Slow Song*.mp3"),
                      DOWNLOAD_TIMEOUT)
    downloaded = open_tab(s, window, "Download", "Downloaded")
    wait_row(s, downloaded, "Slow Song", 60)
    wait_row(s, downloaded, "Kept Song", 10)
    s.screenshot("resumed-finished")
    return os.path.basename(song[0])


def case_second_instance(s):
    """A second start while one runs ends at once and leaves the first alone."""
    import pyatspi
    s.preset({})
    s.launch()
    s.main_window()
    s.screenshot("first")
    code, seconds = s.run_second(30)  # a start that waited would run into the timeout
    check(code == 0, f"the second instance ended with {code}")
    check(s.app.poll() is None, "the first instance ended")
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    check(sum(1 for a in apps if a is not None and a.name == "Tunavo") == 1, "two applications on the bus")
    s.find(s.main_window(), "Paste URL", pyatspi.ROLE_PUSH_BUTTON)
    s.screenshot("still-one")
    return f"second instance ended with 0 after {seconds:.2f} s"


def case_notify(s):
    """A download that ends while the window is in the background is told by one desktop
    notification with a "Show in Folder" button; clicking the notification brings the window."""
    import dbus
    import pyatspi
    # python3-dbusmock's notification service, with buttons, on the session's bus.
    s._spawn(["/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon", "--parameters",
              '{"capabilities": "body actions"}'])
    bus = dbus.bus.BusConnection(s.env["DBUS_SESSION_BUS_ADDRESS"])
    wait_until("the notification service", lambda: bus.name_has_owner("org.freedesktop.Notifications"), 20)
    mock = dbus.Interface(bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                          "org.freedesktop.DBus.Mock")
    s.preset({})
    s.launch()
    window = s.main_window()
    # Another window takes the focus, as when the user works elsewhere.
    s._spawn(["xmessage", "-center", "Working elsewhere"])
    wait_until("the window in the background", lambda: not window.getState().contains(pyatspi.STATE_ACTIVE), 20)
    paste(s, window, page_url(s, "Evening Song"))
    calls = wait_until("a notification", lambda: mock.GetMethodCalls("Notify"), DOWNLOAD_TIMEOUT)
    time.sleep(6)  # a batch is told once the downloads have been quiet for a few seconds
    calls = mock.GetMethodCalls("Notify")
    check(len(calls) == 1, f"one notification expected: {calls}")
    app_name, _, icon, summary, body, actions, hints, _ = calls[0][1]
    check(str(summary) == "Evening Song downloaded", f"summary: {summary!r}")
    check((str(app_name), str(icon)) == ("Tunavo", "com.brambleworks.Tunavo"), f"name and icon: {app_name}, {icon}")
    check("show-folder" in [str(a) for a in actions], f"actions: {list(actions)}")
    s.screenshot("notified")

    mock.EmitSignal("org.freedesktop.Notifications", "ActionInvoked", "us", [dbus.UInt32(1), "default"])
    wait_until("the window in front", lambda: window.getState().contains(pyatspi.STATE_ACTIVE), 20)
    s.screenshot("window-in-front")
    return f"{summary!r}, actions {[str(a) for a in actions]}"


CASES = {"paste": case_paste, "playlist": case_playlist, "convert": case_convert,
         "restart": case_restart, "second_instance": case_second_instance, "notify": case_notify}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        sys.exit(__doc__)
    binary, output, name = sys.argv[1:]
    session = Session(name, os.path.abspath(binary), os.path.abspath(output)).start()
    try:
        summary = CASES[name](session)
        print(f"PASS {name}: {summary}")
    except Exception:
        session.screenshot("failure")
        raise
    finally:
        print(f"screenshots: {session.output}")
        session.stop()


if __name__ == "__main__":
    main()
