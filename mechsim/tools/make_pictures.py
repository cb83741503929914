#!/usr/bin/env python3
"""Draws the laboratory's pictures: tool-bar glyphs, component-box glyphs,
the start-up ground picture, the wood textures of plates and slopes, the
placing cursor and the window icon. It writes 24-bit BMP files into the laboratory's res/ folder,
wherever it is run from. Only the standard library is used."""
import math
import os
import random
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'res')
BACK = (192, 192, 192)  # the bottom-left pixel: drawn transparent on buttons


class Picture:
    def __init__(self, w, h, fill=BACK):
        self.w, self.h = w, h
        self.px = [[fill for _ in range(w)] for _ in range(h)]

    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dx in range(width):
                for dy in range(width):
                    self.dot(x + dx - width // 2, y + dy - width // 2, c)

    def rect(self, x0, y0, x1, y1, c, border=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)
        if border:
            self.line(x0, y0, x1, y0, border); self.line(x0, y1, x1, y1, border)
            self.line(x0, y0, x0, y1, border); self.line(x1, y0, x1, y1, border)

    def disc(self, cx, cy, r, c, border=None, shade=False):
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x - cx, y - cy)
                if d <= r:
                    col = c
                    if shade:
                        k = max(0.0, 1 - math.hypot(x - cx + r / 3, y - cy + r / 3) / (1.6 * r))
                        col = tuple(min(255, int(v * 0.55 + 255 * 0.45 * k + v * 0.45 * k)) for v in c)
                    self.dot(x, y, col)
                elif border and d <= r + 1:
                    self.dot(x, y, border)

    def ring(self, cx, cy, r, c, width=1):
        for a in range(0, 360 * 4):
            t = math.radians(a / 4)
            for k in range(width):
                self.dot(cx + (r - k) * math.cos(t), cy + (r - k) * math.sin(t), c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(a)), int(b) + 1):
                    self.dot(x, y, c)

    def spring(self, x0, y0, x1, y1, c, coils=5, amp=3):
        dx, dy = x1 - x0, y1 - y0
        L = math.hypot(dx, dy)
        nx, ny = -dy / L, dx / L
        pts = [(x0, y0)]
        for i in range(1, 2 * coils):
            t = i / (2 * coils)
            s = amp if i % 2 else -amp
            pts.append((x0 + dx * t + nx * s, y0 + dy * t + ny * s))
        pts.append((x1, y1))
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], c)

    def save(self, name):
        row = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for (r, g, b) in self.px[y]:
                line += bytes((b, g, r))
            data += line + bytes(row - len(line))
        header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(header + info + data)


DARK = (40, 40, 48)
BLUE = (40, 90, 200)
RED = (210, 50, 50)
GREEN = (40, 150, 60)
WOOD = (176, 120, 64)
STEEL = (110, 110, 120)


def toolbar():
    S = 20
    def g(): return Picture(S, S)
    p = g(); p.rect(4, 2, 15, 17, (255, 255, 255), DARK); p.polygon([(11, 2), (15, 2), (15, 6)], BACK)
    p.line(11, 2, 15, 6, DARK); p.save('tb_new.bmp')
    p = g(); p.polygon([(2, 6), (8, 6), (10, 8), (17, 8), (17, 16), (2, 16)], (230, 190, 80))
    p.line(2, 16, 17, 16, DARK); p.line(2, 6, 2, 16, DARK); p.line(17, 8, 17, 16, DARK); p.save('tb_open.bmp')
    p = g(); p.rect(3, 3, 16, 16, BLUE, DARK); p.rect(6, 3, 13, 8, (240, 240, 240)); p.rect(6, 11, 13, 16, (200, 200, 210))
    p.save('tb_save.bmp')
    p = g(); p.rect(5, 2, 14, 8, (255, 255, 255), DARK); p.rect(2, 8, 17, 14, STEEL, DARK); p.rect(5, 12, 14, 17, (255, 255, 255), DARK)
    p.save('tb_print.bmp')
    p = g(); p.rect(2, 2, 11, 12, (255, 255, 255), DARK); p.rect(7, 7, 16, 17, (255, 255, 255), DARK); p.save('tb_copy.bmp')
    p = g(); p.rect(3, 4, 14, 17, (200, 150, 80), DARK); p.rect(6, 2, 11, 5, STEEL); p.rect(8, 8, 17, 17, (255, 255, 255), DARK)
    p.save('tb_paste.bmp')
    p = g(); p.line(4, 4, 15, 15, RED, 3); p.line(15, 4, 4, 15, RED, 3); p.save('tb_delete.bmp')
    p = g(); p.rect(3, 2, 16, 17, (255, 255, 255), DARK)
    for y in (6, 10, 14): p.line(6, y, 13, y, BLUE)
    p.save('tb_props.bmp')
    p = g(); p.disc(9.5, 9.5, 6, STEEL); p.disc(9.5, 9.5, 2.5, BACK)
    for a in range(0, 360, 45):
        t = math.radians(a); p.line(9.5 + 5 * math.cos(t), 9.5 + 5 * math.sin(t), 9.5 + 8.5 * math.cos(t), 9.5 + 8.5 * math.sin(t), STEEL, 2)
    p.save('tb_settings.bmp')
    p = g(); p.polygon([(5, 3), (16, 10), (5, 17)], GREEN); p.save('tb_run.bmp')
    p = g(); p.rect(4, 4, 15, 15, RED); p.save('tb_stop.bmp')
    p = g(); p.rect(5, 4, 8, 15, BLUE); p.rect(11, 4, 14, 15, BLUE); p.save('tb_pause.bmp')
    p = g(); p.ring(8, 8, 6, DARK, 2); p.line(12, 12, 17, 17, DARK, 3); p.line(5, 8, 11, 8, DARK); p.line(8, 5, 8, 11, DARK)
    p.save('tb_zoom_in.bmp')
    p = g(); p.ring(8, 8, 6, DARK, 2); p.line(12, 12, 17, 17, DARK, 3); p.line(5, 8, 11, 8, DARK); p.save('tb_zoom_out.bmp')
    p = g(); p.disc(9.5, 9.5, 8, BLUE); p.rect(9, 8, 10, 14, (255, 255, 255)); p.rect(9, 4, 10, 5, (255, 255, 255))
    p.save('tb_help.bmp')


def box():
    S = 32
    def g(): return Picture(S, S)
    p = g(); p.polygon([(9, 5), (9, 25), (14, 20), (18, 28), (21, 27), (17, 19), (24, 19)], (255, 255, 255))
    p.line(9, 5, 9, 25, DARK); p.line(9, 5, 24, 19, DARK); p.save('arrow.bmp')
    p = g(); p.disc(16, 16, 10, RED, shade=True); p.save('ball.bmp')
    p = g(); p.rect(3, 22, 28, 26, WOOD, DARK); p.rect(10, 12, 20, 21, BLUE, DARK); p.save('slider.bmp')
    p = g(); p.rect(2, 13, 29, 19, WOOD, DARK); p.save('plate.bmp')
    p = g(); p.polygon([(3, 27), (28, 27), (28, 8)], WOOD); p.line(3, 27, 28, 8, DARK); p.line(3, 27, 28, 27, DARK)
    p.line(28, 8, 28, 27, DARK); p.save('slope.bmp')
    p = g(); p.disc(16, 16, 10, RED, shade=True); p.line(11, 16, 21, 16, (255, 255, 255), 2); p.line(16, 11, 16, 21, (255, 255, 255), 2)
    p.save('charge.bmp')
    p = g()
    for y in (8, 16, 24):
        p.line(4, y, 26, y, (200, 160, 20), 2); p.polygon([(26, y - 4), (30, y), (26, y + 4)], (200, 160, 20))
    p.save('efield.bmp')
    p = g()
    for y in (8, 16, 24):
        for x in (8, 16, 24):
            p.disc(x, y, 2.5, (0, 140, 170))
    p.save('bfield.bmp')
    p = g(); p.disc(16, 16, 7, (200, 170, 60), shade=True)
    for a in range(0, 360, 45):
        t = math.radians(a); p.line(16 + 14 * math.cos(t), 16 + 14 * math.sin(t), 16 + 9 * math.cos(t), 16 + 9 * math.sin(t), DARK)
    p.save('gravity.bmp')
    p = g(); p.rect(3, 3, 28, 28, (150, 190, 220))
    for x in range(4, 28, 6): p.line(x, 12, x + 3, 20, (90, 130, 170))
    p.save('damping.bmp')
    p = g(); p.rect(6, 2, 25, 4, STEEL); p.spring(16, 4, 16, 21, DARK, 5, 4); p.disc(16, 25, 5, RED, shade=True); p.save('hspring.bmp')
    p = g(); p.disc(6, 16, 4, RED, shade=True); p.disc(26, 16, 4, RED, shade=True); p.spring(10, 16, 22, 16, DARK, 4, 4)
    p.save('lspring.bmp')
    p = g(); p.rect(6, 2, 25, 4, STEEL); p.line(16, 4, 16, 21, DARK); p.disc(16, 25, 5, RED, shade=True); p.save('hstring.bmp')
    p = g(); p.ring(16, 9, 5, STEEL, 2); p.line(11, 9, 11, 24, DARK); p.line(21, 9, 21, 20, DARK)
    p.disc(11, 26, 3.5, RED, shade=True); p.disc(21, 23, 3.5, BLUE, shade=True); p.save('rope.bmp')
    p = g(); p.rect(6, 2, 25, 4, STEEL); p.line(16, 4, 16, 21, (120, 80, 40), 3); p.disc(16, 25, 5, RED, shade=True); p.save('hrod.bmp')
    p = g(); p.disc(6, 16, 4, RED, shade=True); p.disc(26, 16, 4, RED, shade=True); p.line(10, 16, 22, 16, (120, 80, 40), 3)
    p.save('lrod.bmp')
    p = g(); p.line(3, 25, 28, 8, GREEN, 3); p.save('track.bmp')
    p = g()
    for a in range(180, 361, 2):
        t = math.radians(a); p.line(16 + 12 * math.cos(t), 12 - 12 * math.sin(t), 16 + 12 * math.cos(t), 12 - 12 * math.sin(t), GREEN, 3)
    p.save('arc.bmp')
    p = g(); p.disc(16, 16, 4, STEEL, DARK); p.save('nail.bmp')
    p = g(); p.ring(16, 16, 10, STEEL, 3); p.disc(16, 16, 3, DARK); p.save('pulley.bmp')
    p = g(); p.line(9, 16, 23, 16, (200, 40, 200), 2); p.line(16, 9, 16, 23, (200, 40, 200), 2); p.save('point.bmp')
    p = g(); p.rect(4, 9, 27, 22, (255, 255, 235), DARK)
    for y in (13, 18): p.line(7, y, 24, y, DARK)
    p.save('note.bmp')
    p = g(); p.rect(4, 4, 27, 27, (255, 255, 235), DARK)
    for y in (9, 14, 19, 24): p.line(7, y, 24 if y != 24 else 17, y, DARK)
    p.save('textbox.bmp')
    p = g(); p.rect(3, 3, 28, 28, (255, 255, 255), DARK)
    p.line(6, 25, 26, 25, DARK); p.line(6, 6, 6, 25, DARK)
    prev = None
    for i in range(41):
        x = 6 + i * 0.5
        y = 15.5 - 8 * math.sin(i / 40 * 2 * math.pi)
        if prev: p.line(prev[0], prev[1], x, y, RED)
        prev = (x, y)
    p.save('curve.bmp')


def ground():
    p = Picture(360, 200, (20, 24, 36))
    for y in range(200):
        for x in range(360):
            if (x // 30 + y // 30) % 2 == 0:
                p.px[y][x] = (24, 30, 44)
    p.line(40, 160, 320, 160, (90, 160, 90), 3)
    p.polygon([(60, 160), (200, 160), (200, 80)], (150, 105, 60))
    p.line(60, 160, 200, 80, (220, 200, 160))
    p.disc(120, 117, 10, (220, 60, 60), shade=True)
    p.rect(250, 40, 300, 42, (150, 150, 160)); p.spring(275, 42, 275, 110, (200, 200, 220), 7, 6)
    p.disc(275, 122, 12, (60, 110, 220), shade=True)
    p.save('ground.pic')


def wood(name, seed, base):
    rnd = random.Random(seed)
    p = Picture(128, 64)
    phase = [rnd.uniform(0, 6.28) for _ in range(4)]
    # The grain repeats across the tile's edges (5 waves down, one sway
    # across), so that tiles laid side by side show no seam.
    for y in range(64):
        for x in range(128):
            v = math.sin(y * 2 * math.pi * 5 / 64 + 2.2 * math.sin(x * 2 * math.pi / 128 + phase[0]) + phase[1]) * 0.5 + 0.5
            n = rnd.uniform(-0.06, 0.06)
            k = 0.78 + 0.22 * v + n
            p.px[y][x] = tuple(max(0, min(255, int(c * k))) for c in base)
    p.save(name)


def icon():
    # The window icon: a ball hanging on a spring from a ceiling bar.
    p = Picture(32, 32, (236, 240, 248))
    p.rect(4, 2, 27, 4, (110, 110, 125))
    p.spring(16, 5, 16, 17, (60, 60, 80), 4, 4)
    p.disc(16, 23, 7, (60, 110, 220), border=(30, 50, 110), shade=True)
    p.save('icon.bmp')


def cursor():
    # A PNG with an alpha channel: only the cross itself is drawn.
    import zlib
    size = 17
    rows = []
    for y in range(size):
        row = bytearray(b'\x00')
        for x in range(size):
            on = (x == 8 or y == 8) and not (7 <= x <= 9 and 7 <= y <= 9 and not (x == 8 and y == 8))
            rim = not on and (abs(x - 8) == 1 or abs(y - 8) == 1) and (abs(x - 8) <= 1 or abs(y - 8) <= 1)
            row += bytes((0, 0, 0, 255)) if on else bytes((255, 255, 255, 255)) if rim else bytes(4)
        rows.append(bytes(row))
    def chunk(t, data):
        return struct.pack('>I', len(data)) + t + data + struct.pack('>I', zlib.crc32(t + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b'')
    with open(os.path.join(HERE, 'cur_cross.png'), 'wb') as f:
        f.write(png)


if __name__ == '__main__':
    toolbar()
    box()
    ground()
    wood('muwen1.bmp', 1, (186, 128, 70))
    wood('muwen2.bmp', 2, (160, 108, 58))
    cursor()
    icon()
