#!/usr/bin/python3
"""Writes the frames of an animated picture as separate SVG files.

The source is an ordinary SVG (it shows frame 0 when opened as is) in which some elements
carry an animation attribute:
  data-spin="cx cy degrees"   the element turns about (cx, cy) by `degrees` over one loop;
  data-eq="ymin ymax phase"   a line's top end (y1) moves between ymax and ymin and back
                              once per loop, `phase` (0..1) shifting it in time.

Usage: svg_frames.py SOURCE.svg FRAME_COUNT OUTPUT_DIR  ->  OUTPUT_DIR/frame_000.svg ...
"""
import math
import pathlib
import re
import sys

ELEMENT = re.compile(r'<(?P<tag>\w+)(?P<attrs>[^>]*?)(?P<end>/?)>')


def set_attr(attrs, name, value):
    pattern = re.compile(r'\s%s="[^"]*"' % re.escape(name))
    if pattern.search(attrs):
        return pattern.sub(' %s="%s"' % (name, value), attrs)
    return attrs + ' %s="%s"' % (name, value)


def get_attr(attrs, name):
    match = re.search(r'\s%s="([^"]*)"' % re.escape(name), attrs)
    return match.group(1) if match else None


def animate(svg, t):
    def one(match):
        attrs = match.group('attrs')
        spin = get_attr(attrs, 'data-spin')
        if spin:
            cx, cy, degrees = (float(v) for v in spin.split())
            turn = 'rotate(%.3f %g %g)' % (degrees * t, cx, cy)
            before = get_attr(attrs, 'transform')
            attrs = set_attr(attrs, 'transform', turn + (' ' + before if before else ''))
        eq = get_attr(attrs, 'data-eq')
        if eq:
            ymin, ymax, phase = (float(v) for v in eq.split())
            lift = 0.5 - 0.5 * math.cos(2 * math.pi * (t + phase))
            attrs = set_attr(attrs, 'y1', '%.3f' % (ymax - (ymax - ymin) * lift))
        return '<%s%s%s>' % (match.group('tag'), attrs, match.group('end'))
    return ELEMENT.sub(one, svg)


def main():
    source, count, outdir = sys.argv[1], int(sys.argv[2]), pathlib.Path(sys.argv[3])
    svg = pathlib.Path(source).read_text()
    outdir.mkdir(parents=True, exist_ok=True)
    for i in range(count):
        (outdir / ('frame_%03d.svg' % i)).write_text(animate(svg, i / count))


if __name__ == '__main__':
    main()
