#!/usr/bin/env python3
"""Prints the two tables of src/outputs/displaywidth.cpp from Python's
Unicode database: the code points a terminal gives no cell (combining and
enclosing marks, format characters such as ZERO WIDTH JOINER, controls,
the conjoining Hangul vowels and final consonants) and those it gives two
(East Asian Wide and Fullwidth). Unassigned code points between two ranges
are folded into them, which keeps the tables short; the planes of CJK
ideographs count as wide whole."""
import unicodedata as u


def ranges(pred):
    out, start = [], None
    for cp in range(0x110000):
        p = not (0xD800 <= cp <= 0xDFFF) and pred(cp)
        if p and start is None:
            start = cp
        if not p and start is not None:
            out.append([start, cp - 1])
            start = None
    if start is not None:
        out.append([start, 0x10FFFF])
    return out


def zero(cp):
    c = chr(cp)
    if cp == 0xAD:  # SOFT HYPHEN is shown, as wcwidth() counts it
        return False
    if u.category(c) in ('Mn', 'Me', 'Cf', 'Cc'):
        return True
    return 0x1160 <= cp <= 0x11FF or 0xD7B0 <= cp <= 0xD7FF


def wide(cp):
    c = chr(cp)
    if zero(cp):
        return False
    if 0x20000 <= cp <= 0x2FFFD or 0x30000 <= cp <= 0x3FFFD:
        return True
    return u.category(c) != 'Cn' and u.east_asian_width(c) in ('W', 'F')


def merged(rs):
    out = [rs[0]]
    for a, b in rs[1:]:
        if all(u.category(chr(c)) == 'Cn' for c in range(out[-1][1] + 1, a)):
            out[-1][1] = b
        else:
            out.append([a, b])
    return out


def table(name, rs):
    items = ['{0x%04X, 0x%04X}' % (a, b) for a, b in rs]
    rows = ['    ' + ', '.join(items[i:i + 5]) + ',' for i in range(0, len(items), 5)]
    return 'constexpr CodePointRange %s[] = {\n%s\n};\n' % (name, '\n'.join(rows))


print('// Unicode %s' % u.unidata_version)
print(table('ZeroWidth', merged(ranges(zero))))
print(table('DoubleWidth', merged(ranges(wide))), end='')
