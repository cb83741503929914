#!/usr/bin/env python3
"""Draws the bench's apparatus pictures, their masks, the start picture and
the button glyphs as 24-bit BMP files into an output folder (the program's
folder): res/ (the shaded set), res/white/ (the black-and-white set),
res/balance/, res/tool/ (the tool bar), res/part/ (the parts box) and help/. White is the transparent
colour of every apparatus picture; a mask is the silhouette in black on white.
Usage: make_pictures.py <program folder>"""
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree

from balance import BALANCE
from glyphs import part_glyphs, tool_glyphs
from picture import BLACK, GLASS, IRON, WHITE, Picture, arc, box, disc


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
    """A condenser lying slanted down to the right: its inner tube from the
    vapour's inlet at the upper left (83 pixels left of and 19 above the
    picture's centre, where a tube joins it) to the outlet at the lower
    right (90 right of and 30 below the centre, where the distillate runs
    out), inside a jacket closed round it near both ends, the water's inlet
    low and its outlet high."""
    p = Picture(w, h)
    x0, y0 = w // 2 - 86, h // 2 - 21
    x1, y1 = w // 2 + 90, h // 2 + 29
    n = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    ux, uy = (x1 - x0) / n, (y1 - y0) / n
    px, py = -uy, ux  # across the axis, towards the lower left

    def at(t, d):
        return round(x0 + ux * t + px * d), round(y0 + uy * t + py * d)

    def seg(t1, d1, t2, d2):
        p.line(*at(t1, d1), *at(t2, d2), c)

    for d in (-3, 3):
        seg(0, d, n, d)
    a, b, jacket = 22, n - 22, 9
    for d in (-jacket, jacket):
        seg(a + 6, d, b - 6, d)
    for t, s in ((a, 1), (b, -1)):
        for d in (-1, 1):
            seg(t, 3 * d, t + 6 * s, jacket * d)
    # The water's nozzles: in below at the lower end, out above at the upper.
    for t, d in ((b - 16, jacket), (a + 16, -jacket)):
        e = 5 if d > 0 else -5
        seg(t - 2, d, t - 2, d + e)
        seg(t + 2, d, t + 2, d + e)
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
    """A gas jar: a wide ground mouth 16 pixels across down to row 18,
    short shoulders and a straight body 35 pixels wide on a flat bottom (the
    glass rod's window of the jar follows these walls)."""
    p = Picture(w, h)
    m = w // 2
    n1, n2, b1, b2 = m - 8, m + 8, m - 18, m + 17
    p.hline(n1 - 1, n2 + 1, 1, c)
    p.hline(n1 - 1, n2 + 1, 2, c)
    p.vline(n1, 1, 18, c)
    p.vline(n2, 1, 18, c)
    p.line(n1, 18, b1, 21, c)
    p.line(n2, 18, b2, 21, c)
    p.vline(b1, 21, h - 4, c)
    p.vline(b2, 21, h - 4, c)
    p.line(b1, h - 4, b1 + 3, h - 2, c)
    p.line(b2, h - 4, b2 - 3, h - 2, c)
    p.hline(b1 + 3, b2 - 3, h - 2, c)
    p.hline(b1 + 1, b2 - 1, h - 3, c)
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


def cylinder(w, h, a, b, c=GLASS):
    """A measuring cylinder: a narrow tube between the walls at columns a and
    b (its mouth, where a stream is caught, lies left of the picture's
    centre; the spout is the lip on its left), marks every 10 rows on its
    left (a long one every 50) and a foot a little wider than the tube. The
    picture's right part stays white."""
    p = Picture(w, h)
    p.vline(a, 1, h - 6, c)
    p.vline(b, 1, h - 6, c)
    p.hline(a - 2, a, 1, c)
    p.hline(b, b + 1, 1, c)
    p.hline(a, b, h - 6, c)
    for y in range(12, h - 10, 10):
        p.hline(a + 1, a + (5 if (h - 6 - y) % 50 < 10 else 3), y, c)
    p.fill(max(0, a - 2), h - 5, b + 2, h - 3, c)
    return p


RUBBER = (110, 110, 110)
GROUND_GLASS = (200, 200, 203)


def stoppered(p, neck, c, edge=GLASS):
    """The picture with a stopper in the mouth of its neck (centred, the
    given width): a plug filling the top rows between the neck's walls under
    a cap over the rim."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in p.px]
    nx1, nx2 = (p.w - neck) // 2, (p.w + neck) // 2
    q.fill(nx1 + 1, 0, nx2 - 1, 7, c)
    q.fill(nx1 - 1, 0, nx2 + 1, 1, c)
    q.rect(nx1 - 1, 0, nx2 + 1, 1, edge)
    q.vline(nx1 + 1, 2, 7, edge)
    q.vline(nx2 - 1, 2, 7, edge)
    q.hline(nx1 + 1, nx2 - 1, 7, edge)
    return q


def volumetric_flask(w, h, neck, radius, c=GLASS):
    """A flat-bottomed round bulb under a long neck with its filling mark."""
    p = round_flask(w, h, neck, radius, flat=True, c=c)
    nx1, nx2 = (w - neck) // 2, (w + neck) // 2
    p.hline(nx1, nx2, h // 5, c)
    return p


def stand(w, h, rod):
    """The base and the rod standing on it at columns rod .. rod + 4; the
    clamp and the ring reach from the rod to the middle of the base."""
    p = Picture(w, h)
    p.fill(0, h - 8, w - 1, h - 1, IRON)
    p.fill(rod, 0, rod + 4, h - 9, IRON)
    return p


def boss(p, x1, y1, x2, y2):
    """The boss head that holds a fitting on the rod, with its screw."""
    p.fill(x1, y1, x2, y2, IRON)
    p.fill(x1 + 2, y1 + 2, x2 - 2, y2 - 2, (100, 100, 100))
    p.hline(x1 + 1, x2 - 1, (y1 + y2) // 2, IRON)


def clamp(w, h, rod, jaws, across):
    """A clamp: its boss on the rod (columns rod .. rod + 4), a two-bar arm
    and the jaws, lined with cork, at columns jaws[0] .. jaws[1]. `across`
    jaws close from above and below round an upright neck (the arm level
    through the middle row); otherwise from the left and right round a
    lying tube."""
    p = Picture(w, h)
    mid = h // 2
    boss(p, max(0, rod - 2), mid - 6, rod + 6, mid + 6)
    x1, x2 = jaws
    p.hline(rod + 7, x1, mid - 1, IRON)
    p.hline(rod + 7, x1, mid + 1, IRON)
    cork = (180, 140, 90)
    if across:
        for y in (mid - 5, mid + 5):
            p.fill(x1, y - 1, x2, y, IRON)
        p.vline(x1, mid - 6, mid + 6, IRON)
        p.vline(x2, mid - 6, mid + 6, IRON)
        p.hline(x1 + 1, x2 - 1, mid - 4, cork)
        p.hline(x1 + 1, x2 - 1, mid + 4, cork)
        p.fill(x2 + 1, mid - 1, x2 + 2, mid + 1, IRON)  # the screw that closes them
    else:
        for x in (x1, x2 - 1):
            p.fill(x, 0, x + 1, h - 1, IRON)
        p.hline(x1, x2, 0, IRON)
        p.hline(x1, x2, h - 1, IRON)
        p.vline(x1 + 2, 1, h - 2, cork)
        p.vline(x2 - 2, 1, h - 2, cork)
    return p


def turning_clamp(w, h, rod, reach):
    """The small stand's clamp: one picture laid on as drawn (lying glass),
    transposed, rows for columns (upright glass), and turned by 45 degrees
    (a slanting test tube). Its arm runs down the rod's columns as drawn,
    iron on iron, so that lying glass sees only the clamp's head on the rod;
    transposed, the arm reaches from the rod across the upright glass, and
    turned, from the rod across the slanting tube. A turn about the
    picture's centre moves the arm half a row for each column of width, so
    the picture is kept narrow: the slanting tube then crosses the arm a few
    rows nearer the boss than upright glass does, and the arm's end, at row
    `reach`, takes the far wall of both. The arm is solid: laid on with AND
    and zoomed smoothly, a gap in it would darken the rod it lies on along
    the gap's edges. `rod` is the first of the rod's five columns as
    drawn."""
    p = Picture(w, h)
    boss(p, 0, 0, w - 1, 9)
    p.fill(rod, 10, rod + 4, reach, IRON)
    # As drawn, the head that grips a lying tube where it crosses the rod
    # (rows 2 .. 19), as wide as the boss and reaching just below the tube;
    # transposed or turned, it is the arm's thicker root.
    p.fill(rod, 10, w - 1, 21, IRON)
    return p


def ring(w, h, rod, cx, rx):
    """A support ring seen from the side: its boss on the rod, the arm and
    the ring itself, a flat ellipse of half width rx about column cx."""
    p = Picture(w, h)
    mid = h // 2
    boss(p, max(0, rod - 2), 0, rod + 6, h - 1)
    p.hline(rod + 7, cx - rx, mid, IRON)
    arc(p, cx, mid, rx, max(1, mid - 1), IRON)
    p.hline(cx - rx, cx + rx, mid, IRON)
    return p


def gauze(w, h, x1, x2):
    """The wire gauze from column x1 to x2, its asbestos centre darker."""
    p = Picture(w, h)
    p.fill(x1, 0, x2, h - 1, (150, 150, 150))
    for x in range(x1, x2 + 1, 3):
        p.vline(x, 0, h - 1, IRON)
    third = (x2 - x1) // 3
    p.fill(x1 + third, 1, x2 - third, h - 2, (215, 215, 205))
    return p


def ph_card(w, h):
    """The test card: white indicator paper in its frame, where a drop
    shows its colour, and along its head the colour scale it is read
    against, pH 1 on the left (four columns a pH), above where the drop's
    grains spread and settle. The paper stays pure white: the drop's
    colour is laid on wherever the paper is white."""
    p = Picture(w, h)
    band = (w - 4) // len(PH_SCALE)
    for i, colour in enumerate(PH_SCALE):
        p.fill(2 + i * band, 2, 2 + i * band + band - 1, 5, colour)
    p.rect(0, 0, w - 1, h - 1, (180, 160, 40))
    return p


def tilted_to(p, spout):
    """The upright picture p turned about its mouth (the middle of row 1)
    until its neck points along `spout`, the mouth's offset from the
    picture's centre in the tilted pose: the tilted picture is made just
    large enough, centred so that its mouth lies at that offset."""
    import math
    sx, sy = spout
    n = math.hypot(sx, sy)
    dx, dy = sx / n, sy / n
    # The neck points up, (0, -1); the turn takes it to (dx, dy).
    cos_f, sin_f = -dy, dx
    mx, my = (p.w - 1) / 2, 1
    drawn = [(x, y) for y in range(p.h) for x in range(p.w) if p.px[y][x] != WHITE]
    turn = lambda x, y: ((x - mx) * cos_f - (y - my) * sin_f, (x - mx) * sin_f + (y - my) * cos_f)
    pts = [turn(x, y) for x, y in drawn]
    # Relative to the centre: the mouth at (sx, sy).
    hw = math.ceil(max(abs(qx + sx) for qx, _ in pts)) + 2
    hh = math.ceil(max(abs(qy + sy) for _, qy in pts)) + 2
    q = Picture(2 * hw, 2 * hh)
    ox, oy = hw + sx, hh + sy  # the mouth in the tilted picture
    for (x, y), (qx, qy) in zip(drawn, pts):
        q.put(round(ox + qx), round(oy + qy), p.px[y][x])
    # Fill the gaps that turning one-pixel lines leaves.
    for y in range(q.h):
        for x in range(q.w):
            rx, ry = x - ox, y - oy
            ux, uy = rx * cos_f + ry * sin_f + mx, -rx * sin_f + ry * cos_f + my
            i, j = round(ux), round(uy)
            if 0 <= i < p.w and 0 <= j < p.h and p.px[j][i] != WHITE:
                q.px[y][x] = p.px[j][i]
    return q


# stem: picture; sizes fit the relations of the bench (a test tube is
# 16 x 96, a 200 ml beaker 60 x 80, a funnel 40 wide, an iron stand 100 x 200).
BENCH = {
    # Held slanting in a clamp: at 45 degrees, its mouth to the upper right and
    # its axis through the picture's centre, where a tube dipped in is taken to run;
    # nearly lying, its mouth to the right and a little lower.
    "sg0": vessel(16, 96), "sg45": slanted_tube(60, 76, (7, 61), (53, 15)), "sg97": slanted_tube(96, 30, (9, 12), (93, 18)),
    "sb100": vessel(50, 64), "sb200": vessel(60, 80), "sb500": vessel(80, 100),
    "zxp100": conical_flask(60, 76, 14), "zxp250": conical_flask(76, 96, 18),
    "ydsp100": round_flask(64, 100, 14, 26), "pdsp100": round_flask(64, 96, 14, 30, flat=True),
    "blg": box(110, 18, GLASS), "jqp": gas_jar(40, 70), "uxg": u_tube(60, 96)[0],
    "zfm_50": dish(60, 24), "gkp": vessel(40, 64, neck=18), "gkp_z": stoppered(vessel(40, 64, neck=18), 18, GROUND_GLASS),
    "xkp": vessel(40, 66, neck=12), "xkp_z": stoppered(vessel(40, 66, neck=12), 12, GROUND_GLASS),
    "lng": condenser(184, 64), "jtdg_2": dropper(12, 80), "ssddg": burette(40, 200, True),
    "jsddg": burette(40, 200, False),
    "ld": funnel(40, 70, 40), "cjld": funnel(30, 150, 62), "fyld": separating_funnel(40, 120),
    "shuic": vessel(200, 80), "lt50": cylinder(44, 118, 2, 22), "lt100": cylinder(56, 166, 3, 24),
    "lt250": cylinder(58, 220, 3, 26),
    "rlp_50": volumetric_flask(40, 90, 10, 18), "rlp_100": volumetric_flask(48, 110, 10, 22),
    "rlp_250": volumetric_flask(60, 130, 12, 28),
    "qpfsq_1": kipp_body(120, 160), "qpfsq_2": kipp_funnel(40, 160), "qpfsq_3": kipp_valve(40, 20),
    # The stands' fittings lie where they are drawn: the large stand's at
    # column 1 of its body, its rod at 4 .. 8; the small one's clamp at 17
    # and ring at 4, its rod at 18 .. 22. Both hold their vessels about the
    # middle of the base.
    "tiejt0": stand(100, 200, 4), "tiejt1": stand(100, 200, 18),
    "tiej0": clamp(70, 15, 3, (46, 67), True), "tiej1": turning_clamp(10, 44, 1, 42),
    "tieq0": ring(72, 8, 3, 48, 21), "tieq1": ring(70, 8, 14, 45, 21),
    "shimm": gauze(52, 4, 0, 51), "shimm1": gauze(70, 4, 20, 66),
    "jjd": alcohol_lamp(40, 50, (40, 40, 140)), "jjd_g": box(14, 14, (40, 40, 140)),
    "jjpd": blast_lamp(40, 80, IRON), "wendj": box(8, 160, (160, 40, 40)),
}


def turned(p):
    """The picture lying on its side, mouth to the left (a vessel tilted
    for pouring, which pours from its lower left corner): column x of the
    result is row x of the source, its bottom row the source's left
    column."""
    q = Picture(p.h, p.w)
    for y in range(p.h):
        for x in range(p.w):
            q.px[p.w - 1 - x][y] = p.px[y][x]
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
             "xkp", "xkp_z", "lt50", "lt100", "lt250"):
    BENCH["d" + stem] = turned(BENCH[stem])
# A volumetric flask pours from its long neck held down to the left: its
# mouth lies where the engine lets the liquid out.
for size, spout in (("50", (-24, 29)), ("100", (-39, 43)), ("250", (-55, 63))):
    BENCH["drlp_" + size] = tilted_to(BENCH["rlp_" + size], spout)
for stem in ("sb100", "sb200", "sb500", "ydsp100", "jqp", "jtdg_2", "rlp_50", "rlp_100", "rlp_250"):
    BENCH["dz" + stem] = flipped(BENCH[stem])
BENCH["sg180"] = flipped(BENCH["sg0"])
BENCH["dsg"] = turned(BENCH["sg0"])
BENCH["ld_lz"] = with_paper(BENCH["ld"])
# The small clamp for glass lying nearly level (a condenser, a test tube
# held at 97 degrees): laid on one column further right than the plain
# clamp, its boss on the rod's columns 0 .. 4, its jaws round the glass
# about row 12.
BENCH["tiej1_97"] = clamp(44, 24, 0, (28, 39), False)
# A volumetric flask's rubber stopper; only a stoppered one turns over, so
# its inverted picture shows the stopper too.
for size, neck in (("50", 10), ("100", 10), ("250", 12)):
    BENCH["grlp_" + size] = stoppered(BENCH["rlp_" + size], neck, RUBBER)
    BENCH["dzrlp_" + size] = flipped(BENCH["grlp_" + size])
ROW_MASKS = {"qpfsq_1"}
# Masks drawn with their pictures (the U tube's inside is not the room
# between its outermost walls).
MASKS = {"uxg": u_tube(60, 96)[1]}
# Pictures read from res/ whatever the background.
TOOLS = {
    "rshch": Picture(14, 130), "filter_paper": filter_paper(36, 30), "ph_jc_h": ph_card(60, 30),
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
