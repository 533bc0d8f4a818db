#!/usr/bin/python3
"""A small web server on 127.0.0.1 for tests that fetch media.

Serves media that ffmpeg generates on first request, HTML pages with a <video> and a
subtitle <track>, a podcast RSS feed, error routes, Range requests, and (optionally) an
HTTP proxy that requires a login. Start it with --root FOLDER; it prints one JSON line
{"event": "ready", "port": N, "proxy_port": M} and then one JSON line per request.
Commands on standard input, one per line: "rate N" limits every later response to N bytes
per second (0: no limit). End of standard input ends the server.

Routes:
  /media/NAME.EXT?seconds=S&kind=tone|noise|video   generated media (mp3, m4a, mp4, ogg, wav...)
                 &kind=cut|cut-index-first          an M4A whose media data is gone while its
                                                    index (moov), behind or before that data,
                                                    still tells S seconds of AAC: FFmpeg reads
                                                    a partial file
                 &stall_after=B                     ...that stops after B bytes and holds the
                                                    connection open (60 s)
                 &trickle=S                         ...sent one byte every S seconds
                 &refuse=N                          ...answered with 429 Too Many Requests
                                                    the first N times it is asked for
                 &faststart=1                       ...an MP4 or M4A with its index (moov) first,
                                                    as files made for the web are
                 &break_after=B                     ...whose first answer ends after B bytes
                                                    (the connection closes mid-body)
                 &ranges=0                          ...answered whole whatever Range asks
                 &chapters=N&titles=A|B|...         ...with N chapters of equal length, their
                                                    titles from "titles" ("Part K" when
                                                    missing, an empty one stays empty)
  /cover.jpg                                        a 16:9 picture
  /subs/LANG.vtt                                    WebVTT subtitles
  /page/NAME.html?seconds=S&title=T&kind=video|audio&subs=LANG&title_repeat=N
                                                    a page with one <video> or <audio>
                                                    (title_repeat: the title N times over;
                                                    faststart, break_after, ranges and
                                                    stall_after go on to its media)
  /album/NAME.html?seconds=S&chapters=N&titles=A|B&ext=m4a|mp3&in=page|file&artist=X&kind=K
                                                    a page whose schema.org AudioObject names
                                                    the media, its cover and artist, and lists
                                                    N equal chapters (Clips) of its own
                                                    (in=page) or leaves them to the media file
                                                    (in=file)
  /feed.rss?items=N&seconds=S&title=T               a podcast feed of N episodes
  /status/CODE                                      answers with that status (404, 429...)
  /playlist-as-media/NAME.EXT?target=PATH&as=playlist&key=METHOD
                                                    an HLS playlist whose one segment is the
                                                    local file PATH, served as that media type
                                                    (or as a playlist), with a key line when
                                                    METHOD is given
  /key.bin                                          16 zero bytes
The proxy environment variable MEDIASERVER_PROXY_AUTH ("user:password") switches the proxy
on; the password never appears on a command line.
"""

import argparse
import base64
import hashlib
import html
import http.client
import http.server
import json
import os
import re
import socket
import struct
import subprocess
import sys
import threading
import time
import urllib.parse

LOCK = threading.Lock()
OUTPUT_LOCK = threading.Lock()
STATE = {"rate": 0}
REFUSED = {}  # request path and query -> how many times it was answered with 429
BROKEN = set()  # request paths and queries whose first answer was cut short
CONTENT_TYPES = {
    "mp3": "audio/mpeg", "m4a": "audio/mp4", "mp4": "video/mp4", "ogg": "audio/ogg",
    "wav": "audio/wav", "flac": "audio/flac", "webm": "video/webm", "jpg": "image/jpeg",
    "vtt": "text/vtt", "html": "text/html; charset=utf-8", "rss": "application/rss+xml",
}
VTT = """WEBVTT

00:00:00.500 --> 00:00:01.500
First <b>line</b> of the song

00:00:02.000 --> 00:00:03.000
Second line &amp; more
"""


def log(event):
    with OUTPUT_LOCK:
        sys.stdout.write(json.dumps(event) + "\n")
        sys.stdout.flush()


def chapter_list(seconds, count, titles):
    """(start ms, end ms, title) of count chapters of equal length."""
    names = titles.split("|") if titles else []
    total = int(float(seconds) * 1000)
    return [(total * k // count, total * (k + 1) // count, names[k] if k < len(names) else f"Part {k + 1}")
            for k in range(count)]


def ffmetadata(chapters):
    def escaped(text):
        return re.sub(r"([=;#\\\n])", r"\\\1", text)
    lines = [";FFMETADATA1"]
    for start, end, title in chapters:
        lines += ["[CHAPTER]", "TIMEBASE=1/1000", f"START={start}", f"END={end}", f"title={escaped(title)}"]
    return "\n".join(lines) + "\n"


def generate(root, name, ext, seconds, kind, chapters=0, titles="", faststart=False):
    """Makes the file once with ffmpeg and returns its path."""
    safe = re.sub(r"[^A-Za-z0-9_-]", "_", name)
    marks = f"-ch{chapters}-{hashlib.sha1(titles.encode()).hexdigest()[:8]}" if chapters else ""
    marks += "-faststart" if faststart else ""
    path = os.path.join(root, f"{safe}-{kind}-{seconds}{marks}.{ext}")
    with LOCK:
        if os.path.exists(path):
            return path
        sources = {
            "tone": ["-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=44100:duration={seconds}"],
            "noise": ["-f", "lavfi", "-i", f"anoisesrc=color=pink:sample_rate=44100:duration={seconds}",
                      "-ac", "2"],
        }
        if kind == "video":
            inputs = ["-f", "lavfi", "-i", f"testsrc=size=160x90:rate=5:duration={seconds}",
                      "-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=44100:duration={seconds}",
                      "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-shortest"]
        else:
            inputs = sources.get(kind, sources["tone"])
        codecs = {"mp3": ["-c:a", "libmp3lame", "-b:a", "128k"], "m4a": ["-c:a", "aac", "-b:a", "128k"],
                  "mp4": ["-c:a", "aac", "-b:a", "128k"], "ogg": ["-c:a", "libvorbis"],
                  "wav": ["-c:a", "pcm_s16le"], "flac": ["-c:a", "flac"]}
        if kind == "cut-index-first" or faststart:
            inputs += ["-movflags", "+faststart"]
        temp = path + ".tmp." + ext
        if chapters:
            metadata = path + ".ffmetadata"
            with open(metadata, "w", encoding="utf-8") as file:
                file.write(ffmetadata(chapter_list(seconds, chapters, titles)))
            # The first input, so that the options after the sources stay output options.
            inputs = ["-i", metadata] + inputs + ["-map_chapters", "0"]
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", *inputs, *codecs.get(ext, []),
                        "-metadata", f"title={name}", temp], check=True)
        if kind.startswith("cut"):
            cut_media_data(temp)
        os.replace(temp, path)
        return path


def cut_media_data(path):
    """Keeps every box of an MP4 file but empties its "mdat", as a download that lost part of
    the file would; the "moov" still describes all the samples."""
    with open(path, "rb") as file:
        data = file.read()
    boxes, at = [], 0
    while at + 8 <= len(data):
        size = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        if size < 8:
            raise ValueError(f"unexpected box size in {path}")
        boxes.append(struct.pack(">I4s", 8, kind) if kind == b"mdat" else data[at:at + size])
        at += size
    if not {b"mdat", b"moov"} <= {box[4:8] for box in boxes}:
        raise ValueError(f"{path} has no index or no media data")
    with open(path, "wb") as file:
        file.write(b"".join(boxes))


def cover(root):
    path = os.path.join(root, "cover.jpg")
    with LOCK:
        if not os.path.exists(path):
            subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                            "testsrc=size=320x180", "-frames:v", "1", path], check=True)
    return path


def page(query, name):
    seconds = query.get("seconds", "3")
    kind = query.get("kind", "video")
    title = query.get("title", name) * int(query.get("title_repeat", "1"))
    subs = query.get("subs", "")
    tag, ext = ("audio", "m4a") if kind == "audio" else ("video", "mp4")
    media_kind = "noise" if kind == "audio" else "video"
    src = f"/media/{urllib.parse.quote(name)}.{ext}?seconds={seconds}&kind={media_kind}"
    for option in ("faststart", "break_after", "ranges", "stall_after"):
        if option in query:
            src += f"&{option}={urllib.parse.quote(query[option])}"
    track = (f'<track kind="subtitles" srclang="{html.escape(subs)}" label="Lyrics" '
             f'src="/subs/{urllib.parse.quote(subs)}.vtt">') if subs else ""
    return f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{html.escape(title)}</title></head>
<body><{tag} controls poster="/cover.jpg" src="{html.escape(src)}">{track}</{tag}></body></html>
"""


def album_page(query, name, host):
    seconds = query.get("seconds", "9")
    count = int(query.get("chapters", "3"))
    titles = query.get("titles", "")
    ext = query.get("ext", "m4a")
    in_file = query.get("in", "page") == "file"
    src = f"http://{host}/media/{urllib.parse.quote(name)}.{ext}?seconds={seconds}&kind={query.get('kind', 'tone')}"
    if in_file:
        src += "&" + urllib.parse.urlencode({"chapters": count, "titles": titles})
    media = {
        "@context": "https://schema.org", "@type": "AudioObject", "name": name, "contentUrl": src,
        "encodingFormat": CONTENT_TYPES.get(ext, "audio/mp4"), "thumbnailUrl": f"http://{host}/cover.jpg",
        "byArtist": {"@type": "MusicGroup", "name": query.get("artist", "The Testers")},
    }
    if not in_file:
        media["hasPart"] = [{"@type": "Clip", "name": title, "startOffset": start / 1000, "endOffset": end / 1000}
                            for start, end, title in chapter_list(seconds, count, titles)]
    return f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{html.escape(name)}</title>
<script type="application/ld+json">{json.dumps(media)}</script></head>
<body><p>{html.escape(name)}</p></body></html>
"""


def feed(query, port):
    items = int(query.get("items", "3"))
    seconds = query.get("seconds", "2")
    title = query.get("title", "Test Podcast")
    entries = []
    for i in range(1, items + 1):
        url = f"http://127.0.0.1:{port}/media/episode{i}.mp3?seconds={seconds}&kind=tone"
        entries.append(f"""<item><title>Episode {i}</title><guid>episode-{i}</guid>
<enclosure url="{html.escape(url)}" type="audio/mpeg" length="0"/>
<itunes:duration>{seconds}</itunes:duration></item>""")
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd"><channel>
<title>{html.escape(title)}</title><link>http://127.0.0.1:{port}/</link><description>Test feed</description>
{''.join(entries)}
</channel></rss>
"""


class MediaHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "MediaServer/1"

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.handle_get(head=True)

    def do_GET(self):
        self.handle_get(head=False)

    def handle_get(self, head):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        path = urllib.parse.unquote(url.path)
        event = {"event": "request", "path": path, "query": url.query,
                 "range": self.headers.get("Range", ""), "via": self.headers.get("Via", ""),
                 "authorization": self.headers.get("Authorization", ""),
                 "cookie": self.headers.get("Cookie", "")}
        try:
            status = self.route(path, query, head)
        except Exception as error:  # a broken test request must not stop the server
            status = 500
            self.send_text(500, f"error: {error}", head)
        event["status"] = status
        log(event)

    def route(self, path, query, head):
        root = self.server.root
        match = re.fullmatch(r"/media/(.+)\.(\w+)", path)
        if match and self.refuse(query):
            return self.send_text(429, "too many requests", head)
        if match:
            file = generate(root, match.group(1), match.group(2), query.get("seconds", "3"),
                            query.get("kind", "tone"), int(query.get("chapters", "0")), query.get("titles", ""),
                            query.get("faststart") == "1")
            return self.send_file(file, match.group(2), head, query)
        if path == "/cover.jpg":
            return self.send_file(cover(root), "jpg", head)
        match = re.fullmatch(r"/subs/([\w-]+)\.vtt", path)
        if match:
            return self.send_bytes(200, VTT.encode(), "vtt", head)
        match = re.fullmatch(r"/page/(.+)\.html", path)
        if match:
            return self.send_bytes(200, page(query, match.group(1)).encode(), "html", head)
        match = re.fullmatch(r"/album/(.+)\.html", path)
        if match:
            return self.send_bytes(200, album_page(query, match.group(1), self.headers.get("Host", "")).encode(), "html", head)
        if path == "/feed.rss":
            return self.send_bytes(200, feed(query, self.server.server_port).encode(), "rss", head)
        match = re.fullmatch(r"/playlist-as-media/.+\.(\w+)", path)
        if match:
            return self.send_playlist(query, match.group(1), head)
        if path == "/key.bin":
            return self.send_bytes(200, bytes(16), "bin", head)
        match = re.fullmatch(r"/status/(\d{3})", path)
        if match:
            code = int(match.group(1))
            return self.send_text(code, f"answered with {code}", head)
        return self.send_text(404, "not found", head)

    def refuse(self, query):
        with LOCK:
            count = REFUSED.get(self.path, 0)
            if count >= int(query.get("refuse", "0")):
                return False
            REFUSED[self.path] = count + 1
            return True

    def send_playlist(self, query, ext, head):
        key = query.get("key", "")
        key_line = f'#EXT-X-KEY:METHOD={key},URI="/key.bin"\n' if key else ""
        body = ("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n"
                f"{key_line}#EXTINF:4.0,\n{query.get('target', '/nonexistent.wav')}\n#EXT-X-ENDLIST\n")
        if query.get("as") == "playlist":
            self.send_response(200)
            self.send_header("Content-Type", "application/vnd.apple.mpegurl")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if not head:
                self.wfile.write(body.encode())
            return 200
        return self.send_bytes(200, body.encode(), ext, head)

    def send_text(self, code, text, head):
        return self.send_bytes(code, text.encode(), "html", head)

    def send_bytes(self, code, body, ext, head):
        self.send_response(code)
        self.send_header("Content-Type", CONTENT_TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head:
            self.wfile.write(body)
        return code

    def send_file(self, file, ext, head, query=None):
        query = query or {}
        stall_after = int(query.get("stall_after", "-1"))
        trickle = float(query.get("trickle", "0"))
        break_after = -1
        if "break_after" in query:
            with LOCK:
                if self.path not in BROKEN:
                    BROKEN.add(self.path)
                    break_after = int(query["break_after"])
        size = os.path.getsize(file)
        start, end, code = 0, size - 1, 200
        asked = self.headers.get("Range", "").strip() if query.get("ranges") != "0" else ""
        match = re.fullmatch(r"bytes=(\d*)-(\d*)", asked)
        if match and (match.group(1) or match.group(2)):
            if match.group(1):
                start = int(match.group(1))
                end = int(match.group(2)) if match.group(2) else size - 1
            else:
                start = max(0, size - int(match.group(2)))
            end = min(end, size - 1)
            if start > end:
                self.send_response(416)
                self.send_header("Content-Range", f"bytes */{size}")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return 416
            code = 206
        self.send_response(code)
        self.send_header("Content-Type", CONTENT_TYPES.get(ext, "application/octet-stream"))
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(end - start + 1))
        if code == 206:
            self.send_header("Content-Range", f"bytes {start}-{end}/{size}")
        self.end_headers()
        if head:
            return code
        with open(file, "rb") as source:
            source.seek(start)
            left = end - start + 1
            sent = 0
            while left > 0:
                if sent == stall_after:
                    time.sleep(60)
                    break
                if sent == break_after:
                    self.close_connection = True
                    self.wfile.flush()
                    self.connection.shutdown(socket.SHUT_RDWR)
                    break
                rate = STATE["rate"]
                want = min(left, 8192 if rate else 65536)
                if stall_after >= 0:
                    want = min(want, stall_after - sent)
                if break_after >= 0:
                    want = min(want, break_after - sent)
                if trickle:
                    want = 1
                    time.sleep(trickle)
                chunk = source.read(want)
                if not chunk:
                    break
                try:
                    self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    break
                left -= len(chunk)
                sent += len(chunk)
                if trickle:
                    self.wfile.flush()
                if rate:
                    time.sleep(len(chunk) / rate)
        return code


class ProxyHandler(http.server.BaseHTTPRequestHandler):
    """A forward proxy for plain http to 127.0.0.1 only, behind Basic authentication."""
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        expected = "Basic " + base64.b64encode(self.server.auth.encode()).decode()
        if self.headers.get("Proxy-Authorization", "") != expected:
            log({"event": "proxy_denied", "path": self.path})
            self.send_response(407)
            self.send_header("Proxy-Authenticate", 'Basic realm="test"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        target = urllib.parse.urlsplit(self.path)
        if target.hostname != "127.0.0.1":
            log({"event": "proxy_refused", "path": self.path})
            self.send_response(403)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() not in ("proxy-authorization", "proxy-connection", "connection", "host")}
        headers["Via"] = "test-proxy"
        connection = http.client.HTTPConnection("127.0.0.1", target.port, timeout=60)
        connection.request("GET", target.path + ("?" + target.query if target.query else ""), headers=headers)
        response = connection.getresponse()
        body = response.read()
        log({"event": "proxied", "path": target.path, "status": response.status})
        self.send_response(response.status)
        for key, value in response.getheaders():
            if key.lower() not in ("connection", "transfer-encoding", "content-length"):
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        connection.close()


def serve(server):
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    os.makedirs(args.root, exist_ok=True)

    http.server.ThreadingHTTPServer.daemon_threads = True
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), MediaHandler)
    server.root = args.root
    serve(server)
    proxy_port = 0
    auth = os.environ.pop("MEDIASERVER_PROXY_AUTH", "")
    if auth:
        proxy = http.server.ThreadingHTTPServer(("127.0.0.1", 0), ProxyHandler)
        proxy.auth = auth
        serve(proxy)
        proxy_port = proxy.server_port
    log({"event": "ready", "port": server.server_port, "proxy_port": proxy_port})

    for line in sys.stdin:
        words = line.split()
        if len(words) == 2 and words[0] == "rate":
            STATE["rate"] = int(words[1])
    server.shutdown()


if __name__ == "__main__":
    main()
