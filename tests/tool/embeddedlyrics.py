#!/usr/bin/python3
"""Prints the lyrics embedded in an audio file as a tag reader that is not Tunavo's (mutagen)
finds them: an MP3's USLT frames, an MP4's \u00a9lyr, Vorbis comments' LYRICS. Prints nothing
when the file has none."""
import sys

import mutagen
from mutagen.id3 import ID3, ID3NoHeaderError
from mutagen.mp4 import MP4Tags


def lyrics(path):
    audio = mutagen.File(path)
    if audio is None or audio.tags is None:
        return []
    tags = audio.tags
    if isinstance(tags, ID3):
        return [frame.text for frame in tags.getall("USLT")]
    if isinstance(tags, MP4Tags):
        return list(tags.get("\u00a9lyr", []))
    return [value for key, values in tags.items() if key.lower() == "lyrics" for value in values]


try:
    sys.stdout.write("\n---\n".join(lyrics(sys.argv[1])))
except ID3NoHeaderError:
    pass
