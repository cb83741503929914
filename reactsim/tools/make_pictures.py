#!/usr/bin/env python3
"""Draws the bench's apparatus pictures, their masks, the start picture and
the button glyphs as 24-bit BMP files into an output folder (the program's
folder): res/ (the shaded set), res/white/ (the black-and-white set),
res/balance/, res/tool/ (the tool bar), res/part/ (the parts box) and help/. White is the transparent
colour of every apparatus picture; a mask is the silhouette in black on white.
Usage: make_pictures.py <program folder>"""
import os
import struct
import sys

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GLASS = (110, 110, 110)
IRON = (60, 60, 60)


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[WHITE] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def hline(self, x1, x2, y, c):
        for x in range(min(x1, x2), max(x1, x2) + 1):
            self.put(x, y, c)

    def vline(self, x, y1, y2, c):
        for y in range(min(y1, y2), max(y1, y2) + 1):
            self.put(x, y, c)

    def rect(self, x1, y1, x2, y2, c):
        self.hline(x1, x2, y1, c)
        self.hline(x1, x2, y2, c)
        self.vline(x1, y1, y2, c)
        self.vline(x2, y1, y2, c)

    def fill(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            self.hline(x1, x2, y, c)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.put(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)

    def save(self, path):
        row = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for r, g, b in self.px[y]:
                line += bytes((b, g, r))
            line += b"\0" * (row - len(line))
            data += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(header + info + data)


def vessel(w, h, c=GLASS, neck=0):
    """An open glass vessel: walls, a round bottom and a rim; a neck of the
    given width narrows the top third."""
    p = Picture(w, h)
    top = 1
    if neck:
        nx1, nx2 = (w - neck) // 2, (w + neck) // 2
        body = h // 3
        p.vline(nx1, top, body, c)
        p.vline(nx2, top, body, c)
        p.line(nx1, body, 1, body + h // 6, c)
        p.line(nx2, body, w - 2, body + h // 6, c)
        p.vline(1, body + h // 6, h - 4, c)
        p.vline(w - 2, body + h // 6, h - 4, c)
        p.hline(nx1 - 2, nx2 + 2, top, c)
    else:
        p.vline(1, top, h - 4, c)
        p.vline(w - 2, top, h - 4, c)
        p.hline(0, 3, top, c)
        p.hline(w - 4, w - 1, top, c)
    p.line(1, h - 4, 4, h - 2, c)
    p.line(w - 2, h - 4, w - 5, h - 2, c)
    p.hline(4, w - 5, h - 2, c)
    return p


def slanted_tube(w, h, bottom, mouth, half=7, c=GLASS):
    """A test tube held slanting: its axis from the closed bottom to the
    open mouth (picture points), walls `half` either side of it, the bottom
    closed by a short round end, a rim at the mouth."""
    (x1, y1), (x2, y2) = bottom, mouth
    n = max(((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5, 1)
    ux, uy = (x2 - x1) / n, (y2 - y1) / n  # along the axis
    px, py = -uy * half, ux * half  # across it
    p = Picture(w, h)
    for s in (1, -1):
        p.line(round(x1 + s * px), round(y1 + s * py), round(x2 + s * px), round(y2 + s * py), c)
        # The rim: a short lip outwards at the mouth.
        p.line(round(x2 + s * px), round(y2 + s * py), round(x2 + s * px * 1.3), round(y2 + s * py * 1.3), c)
    # The round bottom: the walls' ends joined through a point behind the axis's end.
    bx, by = x1 - ux * half * 0.8, y1 - uy * half * 0.8
    for s in (1, -1):
        p.line(round(x1 + s * px), round(y1 + s * py), round(bx + s * px * 0.5), round(by + s * py * 0.5), c)
    p.line(round(bx + px * 0.5), round(by + py * 0.5), round(bx - px * 0.5), round(by - py * 0.5), c)
    return p


def box(w, h, c=IRON, filled=False):
    p = Picture(w, h)
    if filled:
        p.fill(0, 0, w - 1, h - 1, c)
    else:
        p.rect(0, 0, w - 1, h - 1, c)
    return p


def mask_of(p, rows_only=False):
    """Black inside the drawn outline, white outside: a pixel is inside when
    it lies between the outermost drawn pixels of its row or of its column,
    so that a vessel lying on its side (walls along the rows) is masked as
    well as an upright one. A vessel of two bulbs is masked by its rows
    only (its columns would join the bulbs outside the waist)."""
    m = Picture(p.w, p.h)
    for y in range(p.h):
        xs = [x for x in range(p.w) if p.px[y][x] != WHITE]
        if xs:
            m.hline(xs[0], xs[-1], y, BLACK)
    for x in range(0 if rows_only else p.w):
        ys = [y for y in range(p.h) if p.px[y][x] != WHITE]
        if ys:
            m.vline(x, ys[0], ys[-1], BLACK)
    return m


def black_and_white(p):
    """The picture of the black-and-white set: every drawn pixel black."""
    q = Picture(p.w, p.h)
    q.px = [[WHITE if c == WHITE else BLACK for c in row] for row in p.px]
    return q


def shaded(p):
    """The picture of the shaded set: the glass (grey) outline keeps its
    colour, with a light band just inside its left edge and a shadow just
    inside its right edge on every row."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in p.px]
    for y in range(p.h):
        xs = [x for x in range(p.w) if p.px[y][x] == GLASS]
        if len(xs) < 2 or xs[-1] - xs[0] < 8:
            continue
        q.put(xs[0] + 2, y, (205, 220, 235))
        q.put(xs[-1] - 2, y, (175, 175, 180))
    return q


def arc(p, cx, cy, rx, ry, c, keep=lambda x, y: True, steps=180):
    """The outline of an ellipse, drawn as short lines between points on it;
    a point that `keep` refuses leaves a gap (a neck or an outlet)."""
    import math
    last = None
    for i in range(steps + 1):
        t = 2 * math.pi * i / steps
        pt = (round(cx + rx * math.cos(t)), round(cy + ry * math.sin(t)))
        ok = keep(*pt)
        if ok and last is not None:
            p.line(last[0], last[1], pt[0], pt[1], c)
        last = pt if ok else None


def conical_flask(w, h, neck, c=GLASS):
    """A neck on the upper quarter, then straight walls widening to a flat
    bottom with rounded corners."""
    p = Picture(w, h)
    nx1, nx2 = (w - neck) // 2, (w + neck) // 2
    shoulder = h // 4
    p.hline(nx1 - 2, nx2 + 2, 1, c)
    p.vline(nx1, 1, shoulder, c)
    p.vline(nx2, 1, shoulder, c)
    p.line(nx1, shoulder, 1, h - 5, c)
    p.line(nx2, shoulder, w - 2, h - 5, c)
    p.line(1, h - 5, 4, h - 2, c)
    p.line(w - 2, h - 5, w - 5, h - 2, c)
    p.hline(4, w - 5, h - 2, c)
    return p


def round_flask(w, h, neck, radius, flat=False, c=GLASS):
    """A neck from the top into a round bulb standing on the picture's
    bottom; a flat-bottomed flask has the bulb cut by a short foot."""
    p = Picture(w, h)
    nx1, nx2 = (w - neck) // 2, (w + neck) // 2
    cx, cy = (w - 1) / 2, h - 2 - radius + (3 if flat else 0)
    foot = h - 2
    keep = lambda x, y: not (nx1 < x < nx2 and y < cy) and (not flat or y <= foot)
    arc(p, cx, cy, radius, radius, c, keep)
    top = round(cy - (radius ** 2 - ((nx2 - nx1) / 2) ** 2) ** 0.5)
    p.hline(nx1 - 2, nx2 + 2, 1, c)
    p.vline(nx1, 1, top, c)
    p.vline(nx2, 1, top, c)
    if flat:
        half = round((radius ** 2 - (foot - cy) ** 2) ** 0.5)
        p.hline(round(cx - half), round(cx + half), foot, c)
    return p


def funnel(w, h, cone, stem=6, c=GLASS):
    """A cone from the rim on row 1 down to row `cone`, then a stem of
    `stem` pixels' width, its tip cut slanting."""
    p = Picture(w, h)
    sx1, sx2 = (w - stem) // 2, (w + stem) // 2 - 1
    p.hline(0, w - 1, 1, c)
    p.line(0, 1, sx1, cone, c)
    p.line(w - 1, 1, sx2, cone, c)
    p.vline(sx1, cone, h - 3, c)
    p.vline(sx2, cone, h - 1, c)
    p.line(sx1, h - 3, sx2, h - 1, c)
    return p


def separating_funnel(w, h, c=GLASS):
    """A stoppered neck, a pear-shaped bulb down to row 44, the tap's key
    across the stem below it and the stem down to the bottom."""
    p = Picture(w, h)
    m = w // 2
    p.hline(m - 4, m + 3, 0, c)
    p.vline(m - 3, 0, 5, c)
    p.vline(m + 2, 0, 5, c)
    for s, x0, x1 in ((-1, m - 3, 2), (1, m + 2, w - 3)):
        p.line(x0, 5, x1, 16, c)
        p.vline(x1, 16, 26, c)
        p.line(x1, 26, m - 2 if s < 0 else m + 1, 44, c)
    p.vline(m - 2, 44, h - 3, c)
    p.vline(m + 1, 44, h - 1, c)
    p.line(m - 2, h - 3, m + 1, h - 1, c)
    p.rect(m - 8, 46, m + 7, 49, c)
    return p


def burette(w, h, acid, c=GLASS):
    """A graduated tube on the left 15 columns (its tip 13 pixels left of the
    picture's centre when the picture is 40 wide), closed by a glass tap
    with its key to the right (acid) or a rubber joint with a bead (base)."""
    p = Picture(w, h)
    tube_end = h - 16
    p.vline(1, 0, tube_end, c)
    p.vline(13, 0, tube_end, c)
    p.hline(0, 2, 0, c)
    p.hline(12, 14, 0, c)
    for y in range(12, tube_end - 4, 10):
        p.hline(2, 4 if (y - 12) % 50 else 6, y, c)
    if acid:
        p.line(1, tube_end, 5, tube_end + 4, c)
        p.line(13, tube_end, 9, tube_end + 4, c)
        p.rect(5, tube_end + 4, 9, tube_end + 9, c)
        p.rect(9, tube_end + 5, 22, tube_end + 8, c)
        p.rect(22, tube_end + 3, 25, tube_end + 10, c)
    else:
        p.line(1, tube_end, 5, tube_end + 3, c)
        p.line(13, tube_end, 9, tube_end + 3, c)
        rubber = (70, 70, 70)
        p.vline(4, tube_end + 3, tube_end + 10, rubber)
        p.vline(10, tube_end + 3, tube_end + 10, rubber)
        arc(p, 7, tube_end + 6, 2, 2, rubber)
    p.vline(6, tube_end + 10, h - 1, c)
    p.vline(8, tube_end + 10, h - 1, c)
    return p


def dropper(w, h, c=GLASS):
    """A rubber bulb on the top 24 rows over a glass tube narrowing to its
    tip."""
    p = Picture(w, h)
    arc(p, (w - 1) / 2, 12, (w - 2) / 2, 11, (150, 40, 40), lambda x, y: y < 22)
    p.hline(1, w - 2, 22, (150, 40, 40))
    p.vline(3, 23, h - 8, c)
    p.vline(w - 4, 23, h - 8, c)
    p.line(3, h - 8, w // 2 - 1, h - 1, c)
    p.line(w - 4, h - 8, w // 2, h - 1, c)
    return p


def condenser(w, h, c=GLASS):
    """An inner tube the whole length, inside a jacket closed at both ends,
    with the water's inlet low on the left and its outlet high on the
    right."""
    p = Picture(w, h)
    a, b = w // 2 - 3, w // 2 + 2
    p.vline(a, 0, h - 1, c)
    p.vline(b, 0, h - 1, c)
    p.vline(1, 16, h - 17, c)
    p.vline(w - 2, 16, h - 17, c)
    p.line(1, 16, a, 10, c)
    p.line(w - 2, 16, b, 10, c)
    p.line(1, h - 17, a, h - 11, c)
    p.line(w - 2, h - 17, b, h - 11, c)
    p.hline(0, 1, h - 30, c)
    p.hline(0, 1, h - 25, c)
    p.hline(w - 2, w - 1, 25, c)
    p.hline(w - 2, w - 1, 30, c)
    return p


def kipp_body(w, h, c=GLASS):
    """The Kipp generator's body: a neck (for the funnel's stem, centred 4
    pixels right of the picture's centre, as the whole glass is), the middle bulb with the gas
    outlet on its right at row 53 (where the valve sits), a waist and the
    wide bottom bulb."""
    p = Picture(w, h)
    cx = w // 2 + 4
    n1, n2 = cx - 12, cx + 12
    p.hline(n1 - 2, n2 + 2, 0, c)
    p.vline(n1, 0, 14, c)
    p.vline(n2, 0, 14, c)
    upper = lambda x, y: not (n1 < x < n2 and y < 30) and not (x > cx and 49 < y < 57) and not (
        cx - 12 < x < cx + 12 and y > 80)
    arc(p, cx, 50, 38, 37, c, upper, 240)
    for y in (49, 57):
        p.hline(cx + 36, cx + 44, y, c)
    p.vline(cx - 12, 84, 100, c)
    p.vline(cx + 12, 84, 100, c)
    # The bottom bulb from column 10 to the right edge: the solid's plate
    # (row h - 36) and the bubbles keep 10 pixels from the left edge.
    lower = lambda x, y: not (cx - 12 < x < cx + 12 and y < 110)
    arc(p, cx + 0.5, h - 31, w - cx - 2.5, 29, c, lower, 300)
    return p


def kipp_funnel(w, h, c=GLASS):
    """The Kipp generator's funnel: a mouth on the top, a round bulb down to
    row 60 and the long stem that reaches into the bottom bulb."""
    p = Picture(w, h)
    m = w // 2
    p.hline(m - 6, m + 5, 0, c)
    p.vline(m - 4, 0, 8, c)
    p.vline(m + 3, 0, 8, c)
    arc(p, (w - 1) / 2, 34, (w - 2) / 2, 26, c, lambda x, y: not (m - 4 < x < m + 3 and (y < 20 or y > 50)), 200)
    p.vline(m - 3, 58, h - 1, c)
    p.vline(m + 2, 58, h - 1, c)
    return p


def kipp_valve(w, h, c=GLASS):
    """The gas outlet's tap: a horizontal tube with a round key."""
    p = Picture(w, h)
    p.hline(0, w - 1, h // 2 - 3, c)
    p.hline(0, w - 1, h // 2 + 3, c)
    arc(p, w // 2, h // 2, 6, 6, c)
    p.vline(w // 2, 1, h // 2 - 7, c)
    p.hline(w // 2 - 4, w // 2 + 4, 1, c)
    return p


def filter_paper(w, h, c=(150, 150, 150)):
    """A filter paper folded into a cone, its rim on row 1."""
    p = Picture(w, h)
    p.hline(1, w - 2, 1, c)
    p.line(1, 1, w // 2 - 1, h - 2, c)
    p.line(w - 2, 1, w // 2, h - 2, c)
    p.hline(w // 2 - 1, w // 2, h - 2, c)
    return p


# The colours of pH paper from 1 to 14 (red, green, blue), as the pH card
# shows them after a drop.
PH_SCALE = [(0xC8, 0x5F, 0x66), (0xEB, 0x5D, 0x46), (0xF0, 0x87, 0x5C), (0xFA, 0x8C, 0x41), (0xF2, 0xB7, 0x5F),
            (0xFA, 0xB7, 0x3C), (0xB6, 0xB0, 0x53), (0x82, 0x8F, 0x5B), (0x5C, 0x80, 0x73), (0x46, 0x5D, 0x84),
            (0x56, 0x50, 0x8C), (0x5E, 0x47, 0x8F), (0x5C, 0x38, 0x80), (0x48, 0x32, 0x6A)]


def ph_scale(w, h):
    """The comparison card: the fourteen colours side by side, pH 1 on the
    left, in a dark frame."""
    p = Picture(w, h)
    band = w // len(PH_SCALE)
    for i, colour in enumerate(PH_SCALE):
        p.fill(i * band, 1, i * band + band - 1, h - 2, colour)
    p.rect(0, 0, w - 1, h - 1, (60, 60, 60))
    return p


def alcohol_lamp(w, h, c):
    """A squat glass body with a short neck; the wick stands in the neck at
    column 22, its tip on row 8 where the flame's box ends."""
    p = Picture(w, h)
    p.hline(16, 28, 12, c)
    p.vline(17, 12, 18, c)
    p.vline(27, 12, 18, c)
    p.line(17, 18, 2, 26, c)
    p.line(27, 18, w - 3, 26, c)
    p.vline(2, 26, h - 4, c)
    p.vline(w - 3, 26, h - 4, c)
    p.line(2, h - 4, 5, h - 2, c)
    p.line(w - 3, h - 4, w - 6, h - 2, c)
    p.hline(5, w - 6, h - 2, c)
    wick = (90, 90, 90)
    p.vline(21, 8, 30, wick)
    p.vline(23, 8, 30, wick)
    p.hline(21, 23, 8, wick)
    return p


def blast_lamp(w, h, c):
    """The burner's barrel on the left (its mouth at column 14, on the top
    row, under the flame's box), the fuel bowl on the right and the foot."""
    p = Picture(w, h)
    p.vline(11, 0, h - 9, c)
    p.vline(17, 0, h - 9, c)
    p.hline(10, 18, 0, c)
    arc(p, 29, h - 24, 9, 12, c)
    p.line(17, h - 30, 20, h - 27, c)
    p.vline(29, h - 12, h - 8, c)
    p.fill(2, h - 8, w - 3, h - 6, c)
    p.rect(0, h - 6, w - 1, h - 1, c)
    return p


def gas_jar(w, h, c=GLASS):
    """A straight glass cylinder with a wide ground rim and a thick foot."""
    p = vessel(w, h, c)
    p.hline(0, w - 1, 1, c)
    p.hline(0, w - 1, 2, c)
    p.hline(1, w - 2, h - 3, c)
    return p


def dish(w, h, c=GLASS):
    """An evaporating dish: a shallow bowl, its rim on row 1 with a lip on
    the right."""
    p = Picture(w, h)
    arc(p, (w - 1) / 2, 1, (w - 2) / 2, h - 3, c, lambda x, y: y >= 1)
    p.hline(0, w - 1, 1, c)
    p.hline(w - 4, w - 1, 0, c)
    return p


def u_tube(w, h, c=GLASS):
    """Two upright arms joined by a round bend; the mask is the inside of
    the glass only, not the room between the arms."""
    p, m = Picture(w, h), Picture(w, h)
    l1, l2, r1, r2, top, bend = 8, 19, w - 20, w - 9, 4, h - 26
    cx = (w - 1) / 2
    ro, ri = (cx - l1, h - 3 - bend), (cx - l2, h - 16 - bend)
    for x in (l1, l2, r1, r2):
        p.vline(x, top, bend, c)
    p.hline(l1 - 1, l2 + 1, top, c)
    p.hline(r1 - 1, r2 + 1, top, c)
    arc(p, cx, bend, ro[0], ro[1], c, lambda x, y: y >= bend)
    arc(p, cx, bend, ri[0], ri[1], c, lambda x, y: y >= bend)
    for y in range(top, h):
        for x in range(w):
            if y <= bend:
                inside = l1 <= x <= l2 or r1 <= x <= r2
            else:
                outer = ((x - cx) / ro[0]) ** 2 + ((y - bend) / ro[1]) ** 2 <= 1.05
                inner = ((x - cx) / ri[0]) ** 2 + ((y - bend) / ri[1]) ** 2 < 0.95
                inside = outer and not inner
            if inside:
                m.put(x, y, BLACK)
    return p, m


def cylinder(w, h, c=GLASS):
    """A measuring cylinder: a narrow tube with a lip, marks every 10 rows
    on its left (a long one every 50) and a wide foot."""
    p = Picture(w, h)
    a, b = 3, w - 4
    p.vline(a, 1, h - 6, c)
    p.vline(b, 1, h - 6, c)
    p.hline(a - 2, a, 1, c)
    p.hline(b, b + 1, 1, c)
    p.hline(a, b, h - 6, c)
    for y in range(12, h - 10, 10):
        p.hline(a + 1, a + (5 if (h - 6 - y) % 50 < 10 else 3), y, c)
    p.fill(0, h - 5, w - 1, h - 3, c)
    return p


def volumetric_flask(w, h, neck, radius, c=GLASS):
    """A flat-bottomed round bulb under a long neck with its filling mark."""
    p = round_flask(w, h, neck, radius, flat=True, c=c)
    nx1, nx2 = (w - neck) // 2, (w + neck) // 2
    p.hline(nx1, nx2, h // 5, c)
    return p


def stand(w, h):
    p = Picture(w, h)
    p.fill(0, h - 8, w - 1, h - 1, IRON)
    p.fill(w - 14, 0, w - 10, h - 9, IRON)
    return p


# stem: picture; sizes fit the relations of the bench (a test tube is
# 16 x 96, a 200 ml beaker 60 x 80, a funnel 40 wide, an iron stand 100 x 200).
BENCH = {
    # Held slanting in a clamp: at 45 degrees, its mouth to the upper right;
    # nearly lying, its mouth to the right and a little lower.
    "sg0": vessel(16, 96), "sg45": slanted_tube(60, 76, (10, 64), (52, 14)), "sg97": slanted_tube(96, 30, (9, 12), (93, 18)),
    "sb100": vessel(50, 64), "sb200": vessel(60, 80), "sb500": vessel(80, 100),
    "zxp100": conical_flask(60, 76, 14), "zxp250": conical_flask(76, 96, 18),
    "ydsp100": round_flask(64, 100, 14, 26), "pdsp100": round_flask(64, 96, 14, 30, flat=True),
    "blg": box(110, 18, GLASS), "jqp": gas_jar(40, 70), "uxg": u_tube(60, 96)[0],
    "zfm_50": dish(60, 24), "gkp": vessel(40, 64, neck=18), "gkp_z": vessel(40, 64, neck=18),
    "xkp": vessel(40, 66, neck=12), "xkp_z": vessel(40, 66, neck=12),
    "lng": condenser(20, 160), "jtdg_2": dropper(12, 80), "ssddg": burette(40, 200, True),
    "jsddg": burette(40, 200, False),
    "ld": funnel(40, 70, 40), "cjld": funnel(30, 150, 62), "fyld": separating_funnel(40, 120),
    "shuic": vessel(200, 80), "lt50": cylinder(22, 118), "lt100": cylinder(26, 166), "lt250": cylinder(30, 220),
    "rlp_50": volumetric_flask(40, 90, 10, 18), "rlp_100": volumetric_flask(48, 110, 10, 22),
    "rlp_250": volumetric_flask(60, 130, 12, 28),
    "qpfsq_1": kipp_body(120, 160), "qpfsq_2": kipp_funnel(40, 160), "qpfsq_3": kipp_valve(40, 20),
    "tiejt0": stand(100, 200), "tiejt1": stand(100, 200), "tiej0": box(60, 15), "tiej1": box(40, 22),
    "tieq0": box(70, 8), "tieq1": box(70, 8), "shimm": box(70, 4, filled=True), "shimm1": box(70, 4, filled=True),
    "jjd": alcohol_lamp(40, 50, (40, 40, 140)), "jjd_g": box(14, 14, (40, 40, 140)),
    "jjpd": blast_lamp(40, 80, IRON), "wendj": box(8, 160, (160, 40, 40)),
}


def turned(p):
    """The picture lying on its side, mouth to the right (a vessel tilted
    for pouring): column x of the result is row h - 1 - x of the source."""
    q = Picture(p.h, p.w)
    for y in range(p.h):
        for x in range(p.w):
            q.px[x][p.h - 1 - y] = p.px[y][x]
    return q


def flipped(p):
    """The picture upside down (an inverted vessel)."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in reversed(p.px)]
    return q


def with_paper(p):
    """A funnel with a folded filter paper in its cone."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in p.px]
    for y in range(4, p.h // 2):
        half = max(1, (p.h // 2 - y) * (p.w // 2 - 3) // (p.h // 2))
        q.put(p.w // 2 - half, y, (150, 150, 150))
        q.put(p.w // 2 + half, y, (150, 150, 150))
    return q


# Tilted ("d") and inverted ("dz") poses, and the stoppered volumetric flasks.
for stem in ("sb100", "sb200", "sb500", "zxp100", "zxp250", "ydsp100", "pdsp100", "jqp", "zfm_50", "gkp", "gkp_z",
             "xkp", "xkp_z", "lt50", "lt100", "lt250", "rlp_50", "rlp_100", "rlp_250"):
    BENCH["d" + stem] = turned(BENCH[stem])
for stem in ("sb100", "sb200", "sb500", "ydsp100", "jqp", "jtdg_2", "rlp_50", "rlp_100", "rlp_250"):
    BENCH["dz" + stem] = flipped(BENCH[stem])
BENCH["sg180"] = flipped(BENCH["sg0"])
BENCH["dsg"] = turned(BENCH["sg0"])
BENCH["ld_lz"] = with_paper(BENCH["ld"])
BENCH["tiej1_97"] = turned(BENCH["tiej1"])
for size in ("50", "100", "250"):
    BENCH["grlp_" + size] = BENCH["rlp_" + size]
ROW_MASKS = {"qpfsq_1"}
# Masks drawn with their pictures (the U tube's inside is not the room
# between its outermost walls).
MASKS = {"uxg": u_tube(60, 96)[1]}
# Pictures read from res/ whatever the background.
TOOLS = {
    "rshch": Picture(14, 130), "filter_paper": filter_paper(36, 30), "ph_jc_h": box(60, 30, (180, 160, 40)),
    "ph_sz": ph_scale(140, 30), "bolb": box(4, 120, GLASS), "bolb_x": Picture(60, 110),
    "bos": Picture(50, 90), "hcb": box(40, 4, (150, 100, 40), True), "blp": box(40, 4, GLASS, True),
    "ysbt": box(10, 60, (48, 48, 219), True), "guti": Picture(240, 240),
}
TOOLS["bolb_x"].line(1, 0, 58, 109, GLASS)
# The solid texture: grains of grey speckle (a fixed pattern, no randomness).
for y in range(240):
    for x in range(240):
        v = 150 + ((x * 37 + y * 91 + (x * y) % 23) % 61)
        TOOLS["guti"].px[y][x] = (v, v, v)
TOOLS["bos"].line(3, 88, 46, 1, GLASS)
# The combustion spoon: a handle with a crossbar and a cup at its foot,
# where its contents lie and burn (rows 110 to 128).
TOOLS["rshch"].hline(2, 11, 1, IRON)
TOOLS["rshch"].vline(7, 1, 119, IRON)
TOOLS["rshch"].line(1, 120, 3, 127, IRON)
TOOLS["rshch"].line(12, 120, 10, 127, IRON)
TOOLS["rshch"].hline(3, 10, 127, IRON)
TOOLS["rshch"].hline(1, 12, 120, IRON)


def wood_grain(w=800, h=600):
    """The wood block's texture: brown with darker rings that wander."""
    import math
    p = Picture(w, h)
    for y in range(h):
        bend = 9 * math.sin(y * 0.013) + 4 * math.sin(y * 0.051)
        for x in range(w):
            ring = math.sin((x + bend) * 0.21 + 2.5 * math.sin(y * 0.007))
            v = int(18 * ring + 6 * math.sin(x * 1.7 + y * 0.9))
            p.px[y][x] = (max(0, min(255, 160 + v)), max(0, min(255, 110 + v)), max(0, min(255, 60 + v // 2)))
    return p
def balance_base():
    """The balance's foot and post, the pointer's pivot at (141, 116) with
    110 pixels of room above it and a scale behind the pointer's tip."""
    p = Picture(240, 160)
    p.fill(40, 150, 239, 159, IRON)
    p.fill(138, 118, 144, 149, IRON)
    p.fill(120, 110, 162, 122, IRON)
    for x in range(121, 162, 5):
        p.vline(x, 2, 6 if x % 10 else 9, (40, 40, 40))
    return p


BALANCE = {
    "b_weight_box": box(110, 60, (120, 80, 40)), "b_base": balance_base(), "b_horizontal": box(200, 6, IRON, True),
    "b_tray": box(60, 8, IRON, True), "b_vernier": box(6, 10, (40, 40, 200), True),
}
for grams, size in ((5, 8), (10, 10), (20, 12), (50, 14), (100, 16)):
    BALANCE["b_weight_box_%d" % grams] = box(size, size, (120, 120, 120))
    BALANCE["b_weight_%d" % grams] = box(size, size, (120, 120, 120), True)


def start_picture():
    p = Picture(320, 120)
    p.rect(0, 0, 319, 119, (0, 0, 128))
    flask = vessel(60, 90, neck=16)
    for y in range(flask.h):
        for x in range(flask.w):
            if flask.px[y][x] != WHITE:
                p.put(30 + x, 15 + y, (0, 0, 128))
    for k, x in enumerate(range(120, 300, 24)):
        p.fill(x, 50 - k * 3, x + 14, 90, (0, 80 + k * 20, 160))
    return p


# ---- glyphs of the tool bar (res/tool/<button>.bmp, 22 x 22) and the parts
# box (res/part/<kind>_<variant>.bmp, 26 x 26, the Kipp generator 26 x 56).
# White is the background the buttons leave out (their bottom-left pixel).

BLUE = (40, 90, 200)
WATER = (150, 190, 240)
RED = (200, 40, 40)
GREEN = (30, 150, 50)
BROWN = (150, 100, 50)
YELLOW = (230, 190, 40)
DARK = (30, 30, 30)


def disc(p, cx, cy, r, c, filled=True):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if (filled and d <= r * r) or (not filled and r * r - 2 * r <= d <= r * r + r):
                p.put(x, y, c)


def poly(p, pts, c):
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        p.line(x1, y1, x2, y2, c)


def thick(p, x1, y1, x2, y2, c):
    for d in (-1, 0, 1):
        p.line(x1 + d, y1, x2 + d, y2, c)
        p.line(x1, y1 + d, x2, y2 + d, c)


def tool_glyphs():
    g = {}
    def pic():
        return Picture(22, 22)
    q = pic()  # new: a page with a folded corner
    poly(q, [(4, 2), (13, 2), (18, 7), (18, 20), (4, 20), (4, 2)], DARK)
    poly(q, [(13, 2), (13, 7), (18, 7)], DARK)
    g["SpeedButton_new"] = q
    q = pic()  # open: a folder
    q.fill(2, 8, 19, 19, YELLOW)
    q.rect(2, 8, 19, 19, BROWN)
    q.fill(2, 5, 9, 8, YELLOW)
    q.rect(2, 5, 9, 8, BROWN)
    g["SpeedButton_open"] = q
    q = pic()  # save: a diskette
    q.fill(3, 3, 18, 18, BLUE)
    q.fill(6, 3, 15, 8, (230, 230, 230))
    q.fill(6, 12, 15, 18, WHITE if False else (250, 250, 250))
    q.put(3, 18, BLUE)
    g["SpeedButton_save"] = q
    q = pic()  # print: a printer with a sheet
    q.rect(6, 2, 15, 9, DARK)
    q.fill(2, 9, 19, 16, (120, 120, 120))
    q.fill(6, 14, 15, 20, (250, 250, 250))
    q.rect(6, 14, 15, 20, DARK)
    g["SpeedButton_print"] = q
    for name, tip_left in (("SpeedButton34", True), ("SpeedButton35", False)):
        q = pic()  # undo / redo: an arc whose head ends on the left / right
        for a in range(0, 181, 6):
            import math
            x = 11 + 7 * math.cos(math.radians(a))
            y = 13 - 6 * math.sin(math.radians(a))
            q.put(round(x if tip_left else 22 - x), round(y), BLUE)
            q.put(round(x if tip_left else 22 - x), round(y) + 1, BLUE)
        tip = 4 if tip_left else 17
        for k in range(5):
            q.hline(tip - k, tip + k, 13 + k, BLUE)
        g[name] = q
    q = pic()  # copy: two pages
    q.rect(2, 2, 12, 14, DARK)
    q.fill(8, 7, 19, 20, (250, 250, 250))
    q.rect(8, 7, 19, 20, DARK)
    g["SpeedButton37"] = q
    q = pic()  # paste: a clipboard with a page
    q.fill(3, 3, 16, 20, BROWN)
    q.fill(7, 1, 12, 4, (120, 120, 120))
    q.fill(9, 8, 19, 20, (250, 250, 250))
    q.rect(9, 8, 19, 20, DARK)
    g["SpeedButton53"] = q
    q = pic()  # delete: a red cross
    thick(q, 4, 4, 17, 17, RED)
    thick(q, 17, 4, 4, 17, RED)
    g["SpeedButton54"] = q
    q = pic()  # properties: a form with lines and a tick box
    q.rect(3, 2, 18, 19, DARK)
    for y in (6, 10, 14):
        q.hline(9, 16, y, DARK)
        q.rect(5, y - 1, 7, y + 1, BLUE)
    g["SpeedButton55"] = q
    q = pic()  # run: a green triangle
    for x in range(6, 18):
        h = (x - 6) * 8 // 12
        q.vline(x, 3 + h, 18 - h, GREEN)
    g["SpeedButton19"] = q
    q = pic()  # stop: a red square
    q.fill(5, 5, 16, 16, RED)
    g["SpeedButton20"] = q
    q = pic()  # pause: two bars
    q.fill(5, 4, 8, 17, BLUE)
    q.fill(13, 4, 16, 17, BLUE)
    g["SpeedButton21"] = q
    for name, plus in (("SpeedButton28", True), ("SpeedButton29", False)):
        q = pic()  # zoom: a magnifier with + or -
        disc(q, 9, 9, 6, DARK, filled=False)
        thick(q, 13, 13, 19, 19, BROWN)
        q.hline(6, 12, 9, DARK)
        if plus:
            q.vline(9, 6, 12, DARK)
        g[name] = q
    q = pic()  # move: four arrows
    q.hline(2, 19, 10, DARK)
    q.vline(10, 2, 19, DARK)
    for k in range(4):
        q.vline(2 + k, 10 - k, 10 + k, DARK)
        q.vline(19 - k, 10 - k, 10 + k, DARK)
        q.hline(10 - k, 10 + k, 2 + k, DARK)
        q.hline(10 - k, 10 + k, 19 - k, DARK)
    g["SpeedButton57"] = q
    q = pic()  # help: a question mark in a ring
    disc(q, 10, 10, 9, BLUE, filled=False)
    poly(q, [(7, 7), (8, 5), (12, 5), (13, 7), (13, 9), (10, 11), (10, 13)], BLUE)
    poly(q, [(8, 7), (9, 6), (11, 6), (12, 8), (11, 10), (9, 12)], BLUE)
    q.fill(9, 15, 11, 16, BLUE)
    g["SpeedButton56"] = q
    q = pic()  # exit (the player): a door and an arrow leaving it
    q.rect(3, 2, 12, 20, BROWN)
    q.fill(4, 3, 11, 19, (230, 200, 150))
    q.hline(9, 19, 11, RED)
    for k in range(4):
        q.vline(19 - k, 11 - k, 11 + k, RED)
    g["SpeedButton_exit"] = q
    return g


def liquid(p, x1, x2, y1, y2):
    p.fill(x1, y1, x2, y2, WATER)


def part_glyphs():
    g = {}
    def pic(h=26):
        return Picture(26, h)
    q = pic()  # beaker
    poly(q, [(4, 3), (6, 5), (6, 22), (19, 22), (19, 5), (21, 3)], GLASS)
    liquid(q, 7, 18, 13, 21)
    g["102_100"] = q
    q = pic()  # conical flask
    poly(q, [(10, 2), (10, 9), (3, 22), (22, 22), (15, 9), (15, 2)], GLASS)
    for y in range(15, 22):
        half = 2 + (y - 9) * 8 // 13
        q.hline(13 - half + 1, 12 + half - 1, y, WATER)
    g["103_100"] = q
    q = pic()  # round-bottom flask
    disc(q, 12, 16, 8, GLASS, filled=False)
    q.vline(10, 1, 9, GLASS)
    q.vline(14, 1, 9, GLASS)
    disc(q, 12, 18, 5, WATER)
    g["104_100"] = q
    q = pic()  # flat-bottom flask
    disc(q, 12, 15, 8, GLASS, filled=False)
    q.fill(5, 22, 19, 24, WHITE)
    q.hline(6, 18, 22, GLASS)
    q.vline(10, 1, 8, GLASS)
    q.vline(14, 1, 8, GLASS)
    g["105_100"] = q
    q = pic()  # test tube
    q.vline(9, 2, 20, GLASS)
    q.vline(15, 2, 20, GLASS)
    disc(q, 12, 20, 3, GLASS, filled=False)
    q.fill(10, 2, 14, 5, WHITE)
    liquid(q, 10, 14, 14, 21)
    q.hline(8, 16, 2, GLASS)
    g["101_0"] = q
    q = pic()  # gas jar
    q.rect(6, 4, 19, 23, GLASS)
    q.hline(5, 20, 3, GLASS)
    q.hline(5, 20, 2, (120, 180, 220))
    g["107_100"] = q
    q = pic()  # hard glass tube: a thick-walled tube lying down, a sample in it
    for y in (8, 9, 17, 18):
        q.hline(1, 24, y, GLASS)
    q.vline(1, 8, 18, GLASS)
    q.vline(24, 10, 16, GLASS)
    q.fill(2, 10, 23, 16, (225, 235, 245))
    q.fill(8, 12, 17, 16, (60, 60, 60))
    g["106_100"] = q
    q = pic()  # U-shaped drying tube
    q.vline(5, 3, 17, GLASS)
    q.vline(10, 3, 15, GLASS)
    q.vline(15, 3, 15, GLASS)
    q.vline(20, 3, 17, GLASS)
    disc(q, 12, 17, 8, GLASS, filled=False)
    q.fill(6, 9, 24, 16, WHITE)
    q.vline(5, 3, 17, GLASS)
    q.vline(20, 3, 17, GLASS)
    q.vline(10, 3, 16, GLASS)
    q.vline(15, 3, 16, GLASS)
    q.hline(10, 15, 16, GLASS)
    g["108_100"] = q
    q = pic()  # evaporating dish: a shallow bowl, its glass drawn double
    for x in range(2, 24):
        d = abs(x - 12.5)
        y = round(10 + 8 * (1 - (d / 11) ** 2))
        q.put(x, y, GLASS)
        q.put(x, y - 1, GLASS)
    q.hline(1, 24, 10, GLASS)
    q.hline(1, 24, 9, GLASS)
    g["121_50"] = q
    q = pic(56)  # Kipp generator: the funnel bulb over the body's two bulbs
    disc(q, 12, 10, 6, GLASS, filled=False)
    q.vline(12, 16, 50, GLASS)
    disc(q, 12, 28, 8, GLASS, filled=False)
    disc(q, 12, 45, 9, GLASS, filled=False)
    q.hline(20, 24, 28, GLASS)
    q.fill(21, 26, 23, 30, (60, 60, 60))
    disc(q, 12, 47, 6, WATER)
    g["287_200"] = q
    q = pic()  # a tube bent once
    thick(q, 5, 3, 5, 20, GLASS)
    thick(q, 5, 20, 22, 20, GLASS)
    g["1001_1"] = q
    for key, mouth in (("202_100", 3), ("201_100", 6)):
        q = pic()  # narrow- and wide-mouthed bottles with their stoppers
        q.rect(4, 10, 21, 23, GLASS)
        q.line(4, 10, 12 - mouth, 7, GLASS)
        q.line(21, 10, 13 + mouth, 7, GLASS)
        q.fill(12 - mouth, 2, 13 + mouth, 6, (200, 200, 200))
        q.rect(12 - mouth, 2, 13 + mouth, 6, GLASS)
        liquid(q, 5, 20, 16, 22)
        g[key] = q
    for key, stem in (("210_50", 24), ("209_50", 16)):
        q = pic()  # long-necked funnel and funnel, their glass drawn double
        poly(q, [(2, 2), (11, 11), (11, stem), (14, stem), (14, 11), (23, 2), (2, 2)], GLASS)
        poly(q, [(3, 3), (10, 10), (10, stem)], GLASS)
        poly(q, [(15, stem), (15, 10), (22, 3)], GLASS)
        q.hline(3, 22, 3, GLASS)
        g[key] = q
    q = pic()  # separating funnel
    poly(q, [(10, 2), (10, 5), (4, 13), (11, 17), (11, 24), (14, 24), (14, 17), (21, 13), (15, 5), (15, 2)], GLASS)
    q.fill(8, 18, 17, 19, DARK)
    liquid(q, 8, 17, 11, 13)
    g["211_50"] = q
    q = pic()  # dropper
    q.fill(9, 1, 16, 9, RED)
    q.vline(11, 10, 24, GLASS)
    q.vline(14, 10, 22, GLASS)
    q.line(14, 22, 12, 24, GLASS)
    g["204_4"] = q
    for key, tap in (("207_50", True), ("208_50", False)):
        q = pic()  # acid burette (glass tap) and base burette (rubber and bead)
        q.vline(10, 1, 19, GLASS)
        q.vline(15, 1, 19, GLASS)
        for y in range(4, 18, 3):
            q.hline(11, 12, y, DARK)
        if tap:
            q.fill(7, 18, 18, 20, DARK)
        else:
            q.fill(10, 19, 15, 22, DARK)
            disc(q, 12, 20, 1, (250, 250, 250))
        q.vline(12, 21, 25, GLASS)
        g[key] = q
    q = pic()  # trough
    q.vline(1, 9, 22, GLASS)
    q.vline(24, 9, 22, GLASS)
    q.hline(1, 24, 22, GLASS)
    liquid(q, 2, 23, 13, 21)
    g["212_1000"] = q
    q = pic()  # condenser: a tube in a jacket, slanting down
    for d in (-3, 3):
        q.line(2, 6 + d, 23, 18 + d, GLASS)
    q.line(0, 5, 25, 19, BLUE)
    q.vline(7, 3, 6, GLASS)
    q.vline(19, 18, 22, GLASS)
    g["203_10"] = q
    q = pic()  # measuring cylinder
    q.vline(8, 2, 21, GLASS)
    q.vline(17, 2, 21, GLASS)
    for y in range(5, 20, 3):
        q.hline(9, 11, y, DARK)
    liquid(q, 9, 16, 12, 21)
    q.hline(4, 21, 22, GLASS)
    q.hline(4, 21, 23, GLASS)
    g["213_50"] = q
    q = pic()  # volumetric flask
    disc(q, 12, 19, 6, GLASS, filled=False)
    q.vline(11, 1, 13, GLASS)
    q.vline(13, 1, 13, GLASS)
    q.hline(10, 14, 6, RED)
    disc(q, 12, 20, 4, WATER)
    g["214_50"] = q

    q = pic()  # iron stand with a clamp
    q.fill(2, 21, 23, 24, IRON)
    q.fill(17, 1, 19, 21, IRON)
    q.hline(7, 17, 8, IRON)
    q.rect(4, 6, 8, 10, IRON)
    g["301_0"] = q
    q = pic()  # spirit lamp
    poly(q, [(5, 23), (5, 15), (9, 11), (16, 11), (20, 15), (20, 23), (5, 23)], (40, 40, 140))
    q.fill(11, 7, 13, 10, DARK)
    disc(q, 12, 4, 3, (240, 150, 30))
    g["302_0"] = q
    q = pic()  # blast burner
    q.fill(9, 12, 15, 23, (40, 40, 140))
    q.hline(5, 19, 23, (40, 40, 140))
    for y in range(1, 11):
        half = 3 - abs(y - 6) // 2
        q.hline(12 - half, 12 + half, y, BLUE)
    g["315_0"] = q
    q = pic()  # thermometer
    q.vline(11, 1, 19, GLASS)
    q.vline(14, 1, 19, GLASS)
    q.vline(12, 8, 20, RED)
    q.vline(13, 8, 20, RED)
    disc(q, 12, 22, 3, RED)
    g["303_100"] = q
    q = pic()  # glass rod
    thick(q, 4, 22, 21, 3, GLASS)
    g["311_1"] = q
    q = pic()  # platinum wire
    q.fill(2, 18, 10, 22, BROWN)
    q.line(10, 19, 21, 8, (150, 150, 150))
    disc(q, 21, 6, 2, (150, 150, 150), filled=False)
    g["312_0"] = q
    q = pic()  # wood block
    q.fill(3, 9, 22, 20, BROWN)
    q.rect(3, 9, 22, 20, (100, 60, 30))
    q.line(5, 12, 20, 13, (120, 80, 40))
    q.line(5, 16, 20, 17, (120, 80, 40))
    g["316_1"] = q
    q = pic()  # combustion spoon
    q.vline(12, 1, 17, IRON)
    q.hline(7, 17, 3, IRON)
    for x in range(7, 18):
        q.vline(x, 18, 18 + (4 - abs(x - 12) * 4 // 6), IRON)
    g["286_0"] = q
    q = pic()  # pH test paper
    q.rect(2, 8, 23, 17, DARK)
    for k, c in enumerate(((220, 50, 50), (240, 160, 40), (230, 220, 50), (60, 170, 60), (50, 80, 200))):
        q.fill(4 + 4 * k, 10, 6 + 4 * k, 15, c)
    g["291_1"] = q
    q = pic()  # glass plate
    q.fill(2, 11, 23, 14, (190, 220, 240))
    q.rect(2, 11, 23, 14, GLASS)
    g["317_0"] = q
    q = pic()  # coloured cloth strip
    q.fill(9, 2, 16, 23, (220, 40, 80))
    g["319_0"] = q
    q = pic()  # alkali metal: a cut piece in oil
    q.fill(6, 10, 19, 19, (170, 170, 175))
    q.line(6, 10, 19, 10, (230, 230, 235))
    q.rect(6, 10, 19, 19, DARK)
    g["320_0"] = q
    q = pic()  # balance
    q.fill(4, 22, 21, 24, IRON)
    q.vline(12, 6, 22, IRON)
    q.hline(2, 23, 6, IRON)
    for x in (2, 23):
        q.line(x, 6, x - 2 if x < 12 else x - 4, 12, IRON)
        q.line(x, 6, x + 4 if x < 12 else x + 2, 12, IRON)
    q.hline(0, 6, 12, IRON)
    q.hline(19, 25, 12, IRON)
    g["305_0"] = q
    q = pic()  # match
    thick(q, 5, 21, 17, 9, (220, 190, 120))
    disc(q, 19, 7, 3, RED)
    g["314_0"] = q
    q = pic()  # filter paper: a circle folded into a cone
    disc(q, 12, 12, 10, GLASS, filled=False)
    q.line(12, 12, 4, 6, GLASS)
    q.line(12, 12, 20, 6, GLASS)
    g["290_0"] = q
    q = pic()  # annotation: lines of text
    q.fill(4, 4, 20, 6, DARK)
    q.fill(11, 4, 13, 21, DARK)
    q.hline(8, 16, 21, DARK)
    g["1000_1"] = q
    q = pic()  # curve: axes and a rising curve
    q.vline(3, 2, 22, DARK)
    q.hline(3, 23, 22, DARK)
    import math
    for x in range(4, 24):
        q.put(x, round(21 - 16 * (1 - math.exp(-(x - 4) / 5))), RED)
        q.put(x, round(20 - 16 * (1 - math.exp(-(x - 4) / 5))), RED)
    g["3000_1"] = q
    q = pic()  # picture: a frame with a hill and a sun
    q.rect(2, 4, 23, 21, DARK)
    for x in range(3, 23):
        q.vline(x, 20 - max(0, 8 - abs(x - 10)), 20, GREEN)
    disc(q, 18, 9, 2, YELLOW)
    g["318_0"] = q
    q = pic()  # button: a raised face
    q.fill(3, 8, 22, 18, (200, 200, 200))
    q.hline(3, 22, 8, (250, 250, 250))
    q.vline(3, 8, 18, (250, 250, 250))
    q.hline(3, 22, 18, (90, 90, 90))
    q.vline(22, 8, 18, (90, 90, 90))
    g["2000_0"] = q
    return g


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for stem, pic in BENCH.items():
        for folder, look in (("res", shaded), ("res/white", black_and_white)):
            look(pic).save(os.path.join(out, folder, stem + ".bmp"))
            mask = MASKS.get(stem) or mask_of(pic, stem in ROW_MASKS)
            mask.save(os.path.join(out, folder, "_" + stem + ".bmp"))
    for stem, pic in TOOLS.items():
        pic.save(os.path.join(out, "res", stem + ".bmp"))
        mask_of(pic).save(os.path.join(out, "res", "_" + stem + ".bmp"))
    wood_grain().save(os.path.join(out, "res", "muwen.bmp"))
    for stem, pic in BALANCE.items():
        pic.save(os.path.join(out, "res", "balance", stem + ".bmp"))
    start_picture().save(os.path.join(out, "help", "index.bmp"))
    for name, pic in tool_glyphs().items():
        pic.save(os.path.join(out, "res", "tool", name + ".bmp"))
    for name, pic in part_glyphs().items():
        pic.save(os.path.join(out, "res", "part", name + ".bmp"))


if __name__ == "__main__":
    main()
