"""The picture every drawing of the laboratory's picture maker is made on
(24-bit, saved as BMP), its colours and the drawing helpers the apparatus
pictures and the button glyphs share."""
import os
import struct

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


def box(w, h, c=IRON, filled=False):
    """A w x h picture framed (or filled) in one colour."""
    p = Picture(w, h)
    if filled:
        p.fill(0, 0, w - 1, h - 1, c)
    else:
        p.rect(0, 0, w - 1, h - 1, c)
    return p
