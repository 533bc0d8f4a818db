#!/usr/bin/python3
"""Prints every tag of an MP3 or FLAC file as a tag reader that is not Tunavo's (mutagen) reads
it, and how many pictures it holds: {"tags": {"TIT2": ["..."], "TXXX:REPLAYGAIN_TRACK_GAIN":
["..."], ...}, "pictures": 1}. ID3 frames by mutagen's key (a TXXX by its description, as
written), FLAC's Vorbis comments by name in upper case; a repeated frame or comment lists every
value. Exits 1 when mutagen cannot read the file.

    tagdump.py FILE
"""
import json
import sys

import mutagen
from mutagen.flac import FLAC
from mutagen.id3 import ID3


def main():
    audio = mutagen.File(sys.argv[1])
    if audio is None:
        sys.exit(1)
    tags = {}
    pictures = 0
    if isinstance(audio, FLAC):
        for name, value in (audio.tags or []):
            tags.setdefault(name.upper(), []).append(value)
        pictures = len(audio.pictures)
    elif isinstance(audio.tags, ID3):
        for frame in audio.tags.values():
            if frame.FrameID == "APIC":
                pictures += 1
                continue
            key = "TXXX:" + frame.desc if frame.FrameID == "TXXX" else frame.FrameID
            tags.setdefault(key, []).extend(str(text) for text in getattr(frame, "text", []))
    print(json.dumps({"tags": tags, "pictures": pictures}, ensure_ascii=False))


if __name__ == "__main__":
    main()
