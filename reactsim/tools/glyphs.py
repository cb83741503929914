"""The glyphs of the tool bar and the parts box, drawn by the picture
maker (make_pictures.py)."""
import math

from picture import GLASS, IRON, WHITE, Picture, disc, poly, thick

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
    q = pic()  # filter paper: folded in four and opened into a cone, point down
    paper = (235, 235, 225)
    for y in range(3, 23):
        half = (22 - y) * 11 // 19
        q.hline(12 - half, 13 + half, y, paper)
    poly(q, [(1, 3), (24, 3), (13, 22), (12, 22), (1, 3)], GLASS)
    q.line(12, 22, 8, 3, GLASS)  # the fold of the four layers
    q.hline(1, 24, 4, (200, 200, 190))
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
