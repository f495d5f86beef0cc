"""Checks a screenshot of the game's window, as a person would look at it.

  display_test.py wayland SHOT.ppm LEFT TOP SCALE
  display_test.py scaled SHOT.ppm LEFT TOP SCALE
  display_test.py colours SHOT.ppm LEFT TOP SCALE
  display_test.py one SHOT.ppm LEFT TOP 1 REFERENCE.ppm
  display_test.py blank SHOT.ppm LEFT TOP 1

LEFT and TOP are where the window's client area starts in the picture, in
its pixels; SCALE is how many of them make one pixel of the game's design.
'wayland' looks at a fresh 3 x 3 game: its colours, flat areas that are
whole blocks of SCALE x SCALE pixels, and digits drawn sharp. 'scaled'
looks at a 5 x 5 game: nothing clipped, the frame's dots even. 'colours'
looks at the colours alone, as any platform draws them. 'one' looks
at the ordered board turned once, 4 1 3 over 5 2 6, for the face of its 1."""

import sys

from checklist import check, failures

WINDOW = (0xB5, 0xC5, 0xE1)
BANNER = (0xAD, 0xBF, 0xDE)
OUTLINE = (0x06, 0x12, 0x42)
BLACK = (0, 0, 0)



def load_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    assert fields[0] == b"P6" and fields[3] == b"255", "an 8-bit binary PPM"
    return int(fields[1]), int(fields[2]), data[at + 1:]


class Picture:
    def __init__(self, path, left, top, scale):
        self.width, self.height, self.data = load_ppm(path)
        self.left, self.top, self.scale = left, top, scale

    def device(self, x, y):
        return self.left + int(round(x * self.scale)), self.top + int(round(y * self.scale))

    def rgb(self, px, py):
        i = 3 * (py * self.width + px)
        return tuple(self.data[i:i + 3])

    def at(self, x, y):
        """The colour in the middle of design pixel (x, y)."""
        return self.rgb(*self.device(x + 0.5, y + 0.5))

    def region(self, x, y, w, h):
        """The device pixels of a design rectangle, with their coordinates."""
        x0, y0 = self.device(x, y)
        x1, y1 = self.device(x + w, y + h)
        for py in range(y0, y1):
            for px in range(x0, x1):
                yield px, py, self.rgb(px, py)


def dark(c):
    return (c[0] * 299 + c[1] * 587 + c[2] * 114) / 1000 < 128


def ink_box(picture, x, y, w, h, background):
    """The bounding box, in device pixels, of what differs from background."""
    box = None
    for px, py, c in picture.region(x, y, w, h):
        if max(abs(a - b) for a, b in zip(c, background)) > 40:
            box = (px, py, px, py) if box is None else (min(box[0], px), min(box[1], py), max(box[2], px),
                                                        max(box[3], py))
    return box


def inside(box, picture, x, y, w, h, margin=1):
    """Whether box keeps off the edges of the design rectangle."""
    x0, y0 = picture.device(x, y)
    x1, y1 = picture.device(x + w, y + h)
    return box is not None and box[0] >= x0 + margin and box[1] >= y0 + margin and box[2] < x1 - margin and \
        box[3] < y1 - margin


def runs(values):
    out, last, n = [], None, 0
    for v in values:
        if v == last:
            n += 1
        else:
            if last is not None:
                out.append((last, n))
            last, n = v, 1
    out.append((last, n))
    return out


def colours(p):
    """The design's colours: the window, the banner, the digits."""
    check(p.at(5, 150) == WINDOW, "the window colour #B5C5E1 (%s)" % (p.at(5, 150),))
    check(p.at(20, 20) == BANNER, "the banner colour #ADBFDE (%s)" % (p.at(20, 20),))
    black = sum(1 for _, _, c in p.region(90, 90, 89, 89) if c == BLACK)
    check(black >= 40 * p.scale * p.scale, "the tiles' digits are black (%d pure black pixels)" % black)


def wayland(p):
    colours(p)
    flat = sum(1 for _, _, c in p.region(4, 100, 50, 100) if c == WINDOW)
    check(flat == int(50 * 100 * p.scale * p.scale),
          "a flat area holds %g x %g pixels per design pixel (%d of %d)" % (
              p.scale, p.scale, flat, int(50 * 100 * p.scale * p.scale)))
    # "Moves :  0" never changes: its dark pixels tell sharp text from a
    # stretched picture, whose edges would all be grey.
    text = [c for _, _, c in p.region(8, 232, 127, 17) if dark(c)]
    pure = sum(1 for c in text if c == BLACK)
    if p.scale >= 2:
        check(pure >= 60 and pure >= 0.15 * len(text),
              "the displays' text is drawn sharp at this scale (%d of %d dark pixels pure black)" % (pure,
                                                                                                   len(text)))


def blank(p):
    black = sum(1 for _, _, c in p.region(90, 90, 89, 89) if c == BLACK)
    check(black == 0, "the ordered board shows no numbers yet (%d black pixels)" % black)


def glyph(p, x, y):
    """The dark pixels of a tile, relative to the tile."""
    x0, y0 = p.device(x, y)
    return {(px - x0, py - y0) for px, py, c in p.region(x, y, 25, 25) if dark(c)}


def one(p, reference):
    """The 1 of the turned ordered board against the 1 of the window as
    Linux draws it in bold Liberation Sans (the reference picture holds
    one at its bottom right): another face would not cover the same pixels."""
    drawn, wanted = glyph(p, 122, 90), glyph(Picture(reference, 0, 0, 1), 154, 154)
    overlap = len(drawn & wanted) / max(1, len(drawn | wanted))
    check(overlap >= 0.8, "the tiles' 1 is drawn in their bold sans face (%.0f %% of its pixels as on Linux)" % (
        100 * overlap))


def scaled(p):
    n, left = 5, 58
    for t in range(n * n):
        x, y = left + (t % n) * 32, left + (t // n) * 32
        box = ink_box(p, x, y, 25, 25, WINDOW if not (t % n < 2 and t // n < 2) else BANNER)
        check(inside(box, p, x, y, 25, 25), "tile %d's number fits its tile" % (t + 1))
    for name, (x, y, w, h) in [("moves", (8, 232, 127, 17)), ("time", (136, 232, 129, 17))]:
        box = ink_box(p, x + 2, y + 2, w - 4, h - 4, WINDOW)
        check(inside(box, p, x + 2, y + 2, w - 4, h - 4, 0), "the %s display's text fits its box" % name)
    for name, (x, y, w, h) in [("3x3", (64, 8, 40, 25)), ("4x4", (112, 8, 40, 25)), ("5x5", (160, 8, 39, 25)),
                               ("information", (240, 8, 25, 25))]:
        face = p.at(x + 3, y + h // 2)
        box = ink_box(p, x + 2, y + 2, w - 4, h - 4, face)
        check(inside(box, p, x + 2, y + 2, w - 4, h - 4, 0), "the %s button's face fits it" % name)
    # The frame's top edge: equal dots and equal gaps all along it.
    fx, fy = left - 4, left - 4
    x0, y0 = p.device(fx, fy)
    x1, _ = p.device(fx + 65, fy)
    row = [p.rgb(px, y0) == OUTLINE for px in range(x0, x1)]
    inner = runs(row)[1:-1]
    dots = sorted({length for on, length in inner if on})
    gaps = sorted({length for on, length in inner if not on})
    check(len(dots) == 1 and len(gaps) == 1 and dots == gaps,
          "the frame's dotted outline is even: dots %s, gaps %s" % (dots, gaps))


def main():
    mode, path = sys.argv[1], sys.argv[2]
    left, top, scale = int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
    picture = Picture(path, left, top, scale)
    if mode == "one":
        one(picture, sys.argv[6])
    else:
        {"wayland": wayland, "scaled": scaled, "colours": colours, "blank": blank}[mode](picture)
    sys.exit(1 if failures else 0)


main()
