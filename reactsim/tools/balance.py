"""The balance's pictures: its foot and post, its beam and pans, and the
weights with the box that holds them."""
from picture import IRON, Picture, box, disc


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


BRASS = (205, 160, 60)
BRASS_DARK = (130, 95, 30)
WOOD = (150, 100, 50)
WOOD_DARK = (105, 65, 30)
FELT = (120, 30, 40)
# The weights, 5 g to 100 g: (width, height) of a weight standing loose and
# the side of the recess it lies in inside the box (even heights: a weight
# on a pan then ends a whole row above the plate). The recesses fit round
# the weights' places in the box without touching one another.
WEIGHTS = ((5, (8, 12), 10), (10, (10, 14), 14), (20, (12, 16), 16), (50, (14, 20), 18), (100, (18, 24), 22))


def weight(w, h):
    """A weight standing on its foot: a cylinder of brass with a knob."""
    p = Picture(w, h)
    knob = max(3, h // 4)
    kw = max(2, w // 3)
    p.fill(w // 2 - kw // 2, 0, w // 2 - kw // 2 + kw - 1, knob - 1, BRASS)
    p.fill(w // 2 - kw // 2 + 1, knob, w // 2 - kw // 2 + kw - 2, knob, BRASS_DARK)
    p.fill(0, knob + 1, w - 1, h - 1, BRASS)
    p.rect(0, knob + 1, w - 1, h - 1, BRASS_DARK)
    p.vline(2, knob + 3, h - 3, (240, 210, 130))
    return p


def weight_in_box(side):
    """A weight lying in its recess of the box, seen from above: the round
    top of the weight with its knob in a dark felt hole."""
    p = Picture(side, side)
    p.fill(0, 0, side - 1, side - 1, (70, 15, 20))
    c = side // 2
    disc(p, c, c, side // 2 - 1, BRASS)
    disc(p, c, c, side // 2 - 1, BRASS_DARK, filled=False)
    disc(p, c, c, max(1, side // 6), BRASS_DARK)
    return p


def weight_box():
    """The open weight box seen from above and in front: a wooden rim round
    a felt tray that holds the six weights at their places (the tray spans
    60 pixels left of the centre to 60 right, 38 up to 1 down), and below it
    the box's front with its brass catch."""
    p = Picture(128, 84)
    p.fill(0, 0, 127, 45, WOOD)
    p.fill(8, 4, 124, 43, FELT)
    p.rect(7, 3, 125, 44, WOOD_DARK)
    p.fill(0, 46, 127, 83, WOOD_DARK)
    p.rect(0, 0, 127, 83, (70, 40, 15))
    p.hline(0, 127, 45, (70, 40, 15))
    p.fill(58, 50, 69, 57, BRASS)
    return p


def balance_pan():
    """A pan on its stem: the plate's upper face on row 8, so that what
    stands on the pan has its lower edge 8 pixels above the picture's
    centre, where the pan meets the beam; the stem's foot rests on the beam
    and the rows above the plate are left clear for the load."""
    p = Picture(88, 32)
    p.fill(0, 8, 87, 8, IRON)
    p.fill(2, 9, 85, 9, IRON)
    p.fill(6, 10, 81, 10, IRON)
    p.fill(41, 11, 46, 15, IRON)
    p.fill(36, 16, 51, 18, IRON)
    return p


def balance_beam():
    """The beam: its centre is 18 pixels right of the pivot, its bar runs
    96 pixels to either side of the pivot, past both pans' stems."""
    p = Picture(228, 6)
    p.fill(0, 1, 192, 4, IRON)
    p.fill(93, 0, 99, 5, IRON)
    for x in range(10, 90, 10):
        p.vline(x, 0, 1, IRON)
    return p


BALANCE = {
    "b_weight_box": weight_box(), "b_base": balance_base(), "b_horizontal": balance_beam(),
    "b_tray": balance_pan(), "b_vernier": box(6, 10, (40, 40, 200), True),
}
for grams, (ww, wh), side in WEIGHTS:
    BALANCE["b_weight_box_%d" % grams] = weight_in_box(side)
    BALANCE["b_weight_%d" % grams] = weight(ww, wh)
