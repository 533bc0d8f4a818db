#!/usr/bin/python3
"""Prints the ReplayGain tags and whether a cover is embedded, as players read them: with
mutagen, not with the application's code. One JSON object: track_gain, track_peak,
album_gain, album_peak (text or null) and cover (true/false).

    replaygaintags.py FILE
"""
import json
import sys

import mutagen
from mutagen.id3 import ID3
from mutagen.mp4 import MP4Tags


def value(tags, name):
    if isinstance(tags, ID3):
        frames = tags.getall("TXXX:" + name.upper())
        return str(frames[0].text[0]) if frames else None
    if isinstance(tags, MP4Tags):
        items = tags.get("----:com.apple.iTunes:" + name.lower())
        return bytes(items[0]).decode("utf-8") if items else None
    items = tags.get(name.upper())  # Vorbis comments: names are read without regard to case
    return items[0] if items else None


def has_cover(audio):
    tags = audio.tags
    if isinstance(tags, ID3):
        return bool(tags.getall("APIC"))
    if isinstance(tags, MP4Tags):
        return "covr" in tags
    return bool(getattr(audio, "pictures", []))


def main():
    audio = mutagen.File(sys.argv[1])
    tags = audio.tags if audio is not None else None
    names = ["track_gain", "track_peak", "album_gain", "album_peak"]
    report = {name: value(tags, "replaygain_" + name) if tags is not None else None for name in names}
    report["cover"] = has_cover(audio) if tags is not None else False
    print(json.dumps(report))


if __name__ == "__main__":
    main()
