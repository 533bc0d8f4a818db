#!/usr/bin/python3
"""A stand-in on 127.0.0.1 for the two web services the downloader tool asks: an LRCLIB-shaped
lyrics service and a SponsorBlock-shaped service of non-music parts.

Prints its port on the first line, then one JSON line per request ({"path", "query",
"user_agent"}), and serves until standard input closes. The first path part chooses how the
service behaves, so one server plays every case:

  /song/D/api/get?track_name=&artist_name=&album_name=&duration=
        the song "Night Drive" by "The Examples", D seconds long, with synced and plain lyrics;
        like LRCLIB it answers 404 for another song or a length more than 2 s from D
  /lenient/D/api/get       the same song whatever length was asked
  /instrumental/D/api/get  the song, marked instrumental, without lyrics
  /missing/...             404
  /error/...               500
  /slow/...                answers nothing for 60 s
  /huge/...                a 200 answer of 4 MB, without a Content-Length
  /parts/api/skipSegments/PREFIX?categories=["music_offtopic"]
        the parts of video VIDEO_ID (below) marked as non-music, 2.0 to 5.0 s, beside a
        "sponsor" part and another video's entry; 404 for another prefix
  /noparts/...             []
"""
import hashlib
import http.server
import json
import re
import sys
import threading
import time
import urllib.parse

VIDEO_ID = "dQw4w9WgXcQ"
TRACK = "Night Drive"
ARTIST = "The Examples"
SYNCED = "[00:00.50] First line of the night\n[00:01.50] Second line of the night"
PLAIN = "First line of the night\nSecond line of the night"
OUTPUT_LOCK = threading.Lock()


def song(duration, instrumental=False):
    return {"id": 7, "trackName": TRACK, "artistName": ARTIST, "albumName": "", "duration": duration,
            "instrumental": instrumental,
            "plainLyrics": None if instrumental else PLAIN,
            "syncedLyrics": None if instrumental else SYNCED}


def parts():
    return [
        {"videoID": "another0000", "segments": [{"segment": [0.0, 9.0], "category": "music_offtopic",
                                                  "actionType": "skip"}]},
        {"videoID": VIDEO_ID, "segments": [
            {"segment": [2.0, 5.0], "category": "music_offtopic", "actionType": "skip", "UUID": "a"},
            {"segment": [6.0, 7.0], "category": "sponsor", "actionType": "skip", "UUID": "b"}]},
    ]


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        with OUTPUT_LOCK:
            print(json.dumps({"path": url.path, "query": query,
                              "user_agent": self.headers.get("User-Agent", "")}), flush=True)
        kind = url.path.strip("/").split("/")[0]
        if kind == "slow":
            time.sleep(60)
            return
        if kind == "huge":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.end_headers()
            self.wfile.write(b'{"syncedLyrics": "')
            for _ in range(4096):
                self.wfile.write(b"[00:01.00] la" * 78 + b"\\n")
            self.wfile.write(b'"}')
            return
        if kind in ("song", "lenient", "instrumental"):
            return self.lyrics(kind, url.path, query)
        if kind == "parts":
            prefix = url.path.rstrip("/").split("/")[-1]
            own = hashlib.sha256(VIDEO_ID.encode()).hexdigest()[:4]
            if prefix != own or query.get("categories") != '["music_offtopic"]':
                return self.answer(404, "Not Found")
            return self.answer(200, parts())
        if kind == "noparts":
            return self.answer(200, [])
        self.answer(500 if kind == "error" else 404, "No")

    def lyrics(self, kind, path, query):
        match = re.fullmatch(r"/\w+/(\d+(?:\.\d+)?)/api/get", path)
        if not match:
            return self.answer(404, "Not Found")
        duration = float(match.group(1))
        asked = float(query.get("duration", "-100"))
        if query.get("track_name") != TRACK or query.get("artist_name") != ARTIST:
            return self.answer(404, {"message": "Failed to find specified track"})
        if kind == "song" and abs(asked - duration) > 2:
            return self.answer(404, {"message": "Failed to find specified track"})
        self.answer(200, song(duration, kind == "instrumental"))

    def answer(self, code, body):
        data = json.dumps(body).encode()
        self.send_response(code)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()


if __name__ == "__main__":
    main()
