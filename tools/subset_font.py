#!/usr/bin/env python3
"""Cuts a TrueType font down to the glyphs the browser version can show: tools/subset_font.py IN OUT.

The game's texts are English: Latin letters with their accented forms, digits and punctuation. Every other
glyph is emptied (glyph numbers stay as they are, so the character map and the kerning still hold), and the
tables only a shaping engine reads (the game's text renderer has none) and the glyph names are left out.
DejaVu Sans shrinks from 740 to 145 kB this way, 63 kB gzipped."""
import struct
import sys

# The characters kept: printable ASCII, Latin-1 and Latin Extended-A, general punctuation, currency signs,
# arrows and the mathematical minus and times.
KEPT = [range(0x20, 0x7F), range(0xA0, 0x180), range(0x2000, 0x2070), range(0x20A0, 0x20C0),
        range(0x2190, 0x2200), [0x2212, 0x00D7]]
DROPPED_TABLES = {b'GDEF', b'GPOS', b'GSUB', b'MATH', b'FFTM', b'DSIG'}


def tables_of(font):
    count = struct.unpack_from('>H', font, 4)[0]
    out = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from('>4sIII', font, 12 + 16 * i)
        out[tag] = font[offset:offset + length]
    return out


def glyphs_of_characters(cmap, characters):
    """Glyph numbers of the characters, read from the Windows Unicode (3, 1) format 4 subtable."""
    count = struct.unpack_from('>H', cmap, 2)[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack_from('>HHI', cmap, 4 + 8 * i)
        if (platform, encoding) == (3, 1) and struct.unpack_from('>H', cmap, offset)[0] == 4:
            break
    else:
        sys.exit('no Unicode character map in the font')
    segments = struct.unpack_from('>H', cmap, offset + 6)[0] // 2
    ends = offset + 14
    starts = ends + 2 * segments + 2
    deltas = starts + 2 * segments
    ranges = deltas + 2 * segments
    glyphs = set()
    for s in range(segments):
        end, start = struct.unpack_from('>H', cmap, ends + 2 * s)[0], struct.unpack_from('>H', cmap, starts + 2 * s)[0]
        delta = struct.unpack_from('>h', cmap, deltas + 2 * s)[0]
        range_offset = struct.unpack_from('>H', cmap, ranges + 2 * s)[0]
        for c in range(start, end + 1):
            if c not in characters:
                continue
            if range_offset == 0:
                glyph = (c + delta) & 0xFFFF
            else:
                at = ranges + 2 * s + range_offset + 2 * (c - start)
                glyph = struct.unpack_from('>H', cmap, at)[0]
                glyph = (glyph + delta) & 0xFFFF if glyph else 0
            if glyph:
                glyphs.add(glyph)
    return glyphs


def components(glyph):
    """The glyph numbers a composite glyph is made of."""
    if len(glyph) < 10 or struct.unpack_from('>h', glyph, 0)[0] >= 0:
        return []
    out, at = [], 10
    while True:
        flags, part = struct.unpack_from('>HH', glyph, at)
        out.append(part)
        at += 4 + (4 if flags & 0x0001 else 2)
        at += 2 if flags & 0x0008 else 4 if flags & 0x0040 else 8 if flags & 0x0080 else 0
        if not flags & 0x0020:
            return out


def checksum(data):
    data += b'\0' * (-len(data) % 4)
    return sum(struct.unpack('>%dI' % (len(data) // 4), data)) & 0xFFFFFFFF


def main():
    font = open(sys.argv[1], 'rb').read()
    t = tables_of(font)
    glyph_count = struct.unpack_from('>H', t[b'maxp'], 4)[0]
    long_loca = struct.unpack_from('>h', t[b'head'], 50)[0] == 1
    if long_loca:
        loca = struct.unpack('>%dI' % (glyph_count + 1), t[b'loca'][:4 * (glyph_count + 1)])
    else:
        loca = [2 * v for v in struct.unpack('>%dH' % (glyph_count + 1), t[b'loca'][:2 * (glyph_count + 1)])]
    glyph = lambda g: t[b'glyf'][loca[g]:loca[g + 1]]
    characters = {c for r in KEPT for c in r}
    wanted = {0} | glyphs_of_characters(t[b'cmap'], characters)
    todo = list(wanted)
    while todo:
        for part in components(glyph(todo.pop())):
            if part not in wanted:
                wanted.add(part)
                todo.append(part)

    glyf, offsets = b'', []
    for g in range(glyph_count):
        offsets.append(len(glyf))
        if g in wanted:
            data = glyph(g)
            glyf += data + b'\0' * (-len(data) % 4)
    offsets.append(len(glyf))
    t[b'glyf'] = glyf
    t[b'loca'] = struct.pack('>%dI' % len(offsets), *offsets)
    head = bytearray(t[b'head'])
    struct.pack_into('>h', head, 50, 1)  # long offsets
    struct.pack_into('>I', head, 8, 0)  # the whole font's checksum, filled in below
    t[b'head'] = bytes(head)
    t[b'post'] = struct.pack('>I', 0x00030000) + t[b'post'][4:32]  # no glyph names
    for tag in DROPPED_TABLES:
        t.pop(tag, None)

    tags = sorted(t)
    count = len(tags)
    power = 1 << (count.bit_length() - 1)
    header = struct.pack('>IHHHH', 0x00010000, count, 16 * power, power.bit_length() - 1, 16 * (count - power))
    offset = 12 + 16 * count
    directory, body = b'', b''
    for tag in tags:
        data = t[tag]
        directory += struct.pack('>4sIII', tag, checksum(data), offset + len(body), len(data))
        body += data + b'\0' * (-len(data) % 4)
    out = bytearray(header + directory + body)
    head_at = struct.unpack_from('>I', out, 12 + 16 * tags.index(b'head') + 8)[0]
    struct.pack_into('>I', out, head_at + 8, (0xB1B0AFBA - checksum(bytes(out))) & 0xFFFFFFFF)
    open(sys.argv[2], 'wb').write(out)


if __name__ == '__main__':
    main()
