#!/usr/bin/python3
"""Builds the icon font resource and its code-point table.

Input: Debian's MaterialIcons-Regular.ttf (fonts-material-design-icons-iconfont).
Output: misc/MaterialIcons.ttf and ui/text/materialiconcodepoints.inc.

The published glyph at U+EC08 ("screenshot_monitor", used by no view) and its
ligature are dropped; the client's own nine glyphs take U+EC00 to U+EC08. They
have no ligature, so the generated table is the only way to reach them.
"""

import argparse
import math
import os
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

OWN_GLYPHS = [
    ("phone_outgoing", 0xEC00),
    ("phone_outgoing_missed", 0xEC01),
    ("phone_incoming_missed", 0xEC02),
    ("phone_outgoing_redirected", 0xEC03),
    ("phone_earpiece", 0xEC04),
    ("phone_bluetooth", 0xEC05),
    ("phone_handsfree", 0xEC06),
    ("phone_switchdevice", 0xEC07),
    ("ai", 0xEC08),
]
DROPPED_LIGATURE = "screenshot_monitor"

# The artwork is drawn on the 24-unit grid of the published icons (y upwards);
# the font has 512 units per em.
SCALE = 512.0 / 24.0


class Shape:
    """Collects closed contours; every contour is stored clockwise so that
    overlapping parts fill under the non-zero rule of TrueType."""

    def __init__(self):
        self.contours = []  # list of lists of (x, y, on_curve)

    def polygon(self, points):
        pts = [(x, y, True) for x, y in points]
        self._add(pts)

    def _add(self, pts):
        area = 0.0
        for i, (x0, y0, _) in enumerate(pts):
            x1, y1, _ = pts[(i + 1) % len(pts)]
            area += x0 * y1 - x1 * y0
        if area > 0:  # counter-clockwise in y-up coordinates
            pts = [pts[0]] + list(reversed(pts[1:]))
        self.contours.append(pts)

    def circle(self, cx, cy, r, segments=8):
        # Quadratic arcs: on-curve points on the circle, control points on the
        # tangent intersections.
        pts = []
        step = 2 * math.pi / segments
        rc = r / math.cos(step / 2)
        for i in range(segments):
            a = i * step
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a), True))
            pts.append((cx + rc * math.cos(a + step / 2), cy + rc * math.sin(a + step / 2), False))
        self._add(pts)

    def rect(self, x0, y0, x1, y1):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])

    def rounded_rect(self, x0, y0, x1, y1, r):
        pts = [
            (x0 + r, y0, True), (x1 - r, y0, True), (x1, y0, False),
            (x1, y0 + r, True), (x1, y1 - r, True), (x1, y1, False),
            (x1 - r, y1, True), (x0 + r, y1, True), (x0, y1, False),
            (x0, y1 - r, True), (x0, y0 + r, True), (x0, y0, False),
        ]
        self._add(pts)

    def line(self, a, b, width):
        """A straight stroke with round caps."""
        (x0, y0), (x1, y1) = a, b
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
        self.circle(x0, y0, width / 2)
        self.circle(x1, y1, width / 2)

    def polyline(self, points, width):
        for a, b in zip(points, points[1:]):
            self.line(a, b, width)

    def arrow_head(self, tip, towards_from, size):
        """A filled triangle whose point is at tip, pointing away from towards_from."""
        (tx, ty), (fx, fy) = tip, towards_from
        dx, dy = tx - fx, ty - fy
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        bx, by = tx - ux * size, ty - uy * size
        px, py = -uy * size * 0.6, ux * size * 0.6
        self.polygon([(tx, ty), (bx + px, by + py), (bx - px, by - py)])

    def arc(self, cx, cy, r, start_deg, end_deg, width, segments=10):
        pts = []
        for i in range(segments + 1):
            a = math.radians(start_deg + (end_deg - start_deg) * i / segments)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polyline(pts, width)


def handset(s):
    """A telephone handset lying diagonally in the lower left of the grid:
    ear piece at the top left, mouth piece at the bottom right, both pads
    turned towards the lower right, where the face would be."""
    r2 = math.sqrt(0.5)
    along = (r2, -r2)
    across = (r2, r2)

    def pad(cx, cy):
        cx, cy = cx + across[0] * 0.9, cy + across[1] * 0.9
        corners = []
        for a, b in ((-1.7, -3.0), (1.7, -3.0), (1.7, 3.0), (-1.7, 3.0)):
            corners.append((cx + along[0] * a + across[0] * b, cy + along[1] * a + across[1] * b))
        s.polygon(corners)

    pad(5.5, 18.5)
    pad(18.5, 5.5)
    s.line((5.5, 18.5), (18.5, 5.5), 2.6)


def arrow(s, start, tip, width=1.8, head=3.4):
    (sx, sy), (tx, ty) = start, tip
    length = math.hypot(tx - sx, ty - sy)
    k = (length - head * 0.8) / length
    s.line(start, (sx + (tx - sx) * k, sy + (ty - sy) * k), width)
    s.arrow_head(tip, start, head)


def draw_phone_outgoing(s):
    handset(s)
    arrow(s, (13.5, 10.5), (21.0, 18.0))


def draw_phone_outgoing_missed(s):
    handset(s)
    # a bent line whose right arm leaves with an arrow
    s.line((11.5, 20.5), (15.0, 16.5), 1.8)
    arrow(s, (15.0, 16.5), (21.5, 21.5))


def draw_phone_incoming_missed(s):
    handset(s)
    # the same bent line, the arrow on the left arm
    s.line((15.0, 16.5), (21.5, 21.5), 1.8)
    arrow(s, (15.0, 16.5), (10.5, 21.5))


def draw_phone_outgoing_redirected(s):
    handset(s)
    # up, then turned to the right
    s.polyline([(13.0, 11.0), (13.0, 19.0), (18.5, 19.0)], 1.8)
    s.arrow_head((22.0, 19.0), (13.0, 19.0), 3.4)


def draw_phone_earpiece(s):
    # a phone seen from the front, its earpiece set apart at the top, and
    # sound leaving the earpiece
    s.rounded_rect(6.0, 2.0, 15.0, 16.5, 1.5)
    s.rounded_rect(7.5, 18.0, 13.5, 20.5, 1.2)
    s.arc(14.0, 19.25, 3.5, -50, 50, 1.4, 6)
    s.arc(14.0, 19.25, 6.5, -45, 45, 1.4, 8)


def draw_phone_bluetooth(s):
    handset(s)
    # the runes B and H combined, as the well-known wireless sign
    s.polyline([(13.5, 13.5), (20.5, 19.5), (17.0, 22.5), (17.0, 10.5), (20.5, 13.5), (13.5, 19.5)], 1.5)


def draw_phone_handsfree(s):
    handset(s)
    # sound waves around the ear piece
    s.arc(12.0, 12.0, 5.0, 20, 70, 1.6, 6)
    s.arc(12.0, 12.0, 8.5, 15, 75, 1.6, 8)
    s.arc(12.0, 12.0, 12.0, 12, 78, 1.6, 10)


def draw_phone_switchdevice(s):
    # two devices with arrows from one to the other in both directions
    s.rounded_rect(1.5, 5.0, 8.5, 19.0, 1.2)
    s.rounded_rect(15.5, 5.0, 22.5, 19.0, 1.2)
    arrow(s, (9.8, 14.5), (14.5, 14.5), 1.5, 2.6)
    arrow(s, (14.2, 9.5), (9.5, 9.5), 1.5, 2.6)


def sparkle(s, cx, cy, r):
    """A four-pointed star with concave sides."""
    pts = []
    for i in range(4):
        a = math.radians(90 * i)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a), True))
        m = math.radians(90 * i + 45)
        pts.append((cx + r * 0.12 * math.cos(m), cy + r * 0.12 * math.sin(m), False))
    s._add(pts)


def draw_ai(s):
    sparkle(s, 10.0, 10.5, 8.5)
    sparkle(s, 18.0, 18.5, 4.0)


DRAWINGS = {
    "phone_outgoing": draw_phone_outgoing,
    "phone_outgoing_missed": draw_phone_outgoing_missed,
    "phone_incoming_missed": draw_phone_incoming_missed,
    "phone_outgoing_redirected": draw_phone_outgoing_redirected,
    "phone_earpiece": draw_phone_earpiece,
    "phone_bluetooth": draw_phone_bluetooth,
    "phone_handsfree": draw_phone_handsfree,
    "phone_switchdevice": draw_phone_switchdevice,
    "ai": draw_ai,
}


def build_glyph(name):
    shape = Shape()
    DRAWINGS[name](shape)
    pen = TTGlyphPen(None)
    for contour in shape.contours:
        # TrueType contours may start on an off-curve point only with care;
        # every contour here starts on the curve.
        first = True
        pending = []
        for x, y, on in contour:
            pt = (round(x * SCALE), round(y * SCALE))
            if first:
                pen.moveTo(pt)
                first = False
            elif on:
                if pending:
                    pen.qCurveTo(*pending, pt)
                    pending = []
                else:
                    pen.lineTo(pt)
            else:
                pending.append(pt)
        if pending:
            start = contour[0]
            pen.qCurveTo(*pending, (round(start[0] * SCALE), round(start[1] * SCALE)))
        pen.closePath()
    return pen.glyph()


def ligature_names(font):
    """(name, glyph name) for every ligature of the font's GSUB table."""
    char_of = {}
    for code, glyph in font.getBestCmap().items():
        if code < 0x80:
            char_of[glyph] = chr(code)
    result = []
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for sub in lookup.SubTable:
            ligatures = getattr(sub, "ligatures", None)
            if ligatures is None:
                continue
            for first, entries in ligatures.items():
                for lig in entries:
                    text = char_of[first] + "".join(char_of[c] for c in lig.Component)
                    result.append((text, lig.LigGlyph, sub, first, lig))
    return result


def cpp_entry(name, code):
    return '{u"%s", 0x%04X},' % (name, code)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", default=SOURCE)
    parser.add_argument("--font", default=os.path.join(ROOT, "misc", "MaterialIcons.ttf"))
    parser.add_argument("--table", default=os.path.join(ROOT, "ui", "materialiconcodepoints.inc"))
    args = parser.parse_args()

    font = TTFont(args.source)
    own_names = {name for name, _ in OWN_GLYPHS}

    # Drop the published ligature that sits on one of the own code points.
    for text, glyph, sub, first, lig in ligature_names(font):
        if text == DROPPED_LIGATURE:
            sub.ligatures[first].remove(lig)
            if not sub.ligatures[first]:
                del sub.ligatures[first]
        elif text in own_names:
            sys.exit("makefont: the source font already has a ligature named " + text)

    cmap_tables = [t for t in font["cmap"].tables if t.isUnicode()]
    order = font.getGlyphOrder()
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    for name, code in OWN_GLYPHS:
        glyph_name = "uni%04X" % code
        if glyph_name not in glyf.glyphs:
            order.append(glyph_name)
            font.setGlyphOrder(order)
        glyph = build_glyph(name)
        glyf[glyph_name] = glyph
        glyph.recalcBounds(glyf)
        hmtx[glyph_name] = (512, glyph.xMin)
        for table in cmap_tables:
            if table.format in (4, 12) or code <= 0xFFFF:
                table.cmap[code] = glyph_name
    font["maxp"].numGlyphs = len(font.getGlyphOrder())
    font.save(args.font)

    # The table is generated from the font just written.
    made = TTFont(args.font)
    glyph_codes = {}
    for code, glyph in made.getBestCmap().items():
        if code >= 0xE000:
            glyph_codes.setdefault(glyph, code)
    entries = {}
    for text, glyph, _sub, _first, _lig in ligature_names(made):
        if text in entries:
            sys.exit("makefont: ligature named twice: " + text)
        if glyph not in glyph_codes:
            sys.exit("makefont: ligature without code point: " + text)
        entries[text] = glyph_codes[glyph]
    for name, code in OWN_GLYPHS:
        entries[name] = code

    with open(args.table, "w", encoding="ascii") as out:
        out.write("// Generated by tools/materialicons/makefont.py from the icon font resource.\n")
        out.write("// Do not edit: change the script and run it again.\n")
        out.write("// Entries: icon name, code point of its glyph.\n")
        for name in sorted(entries):
            out.write(cpp_entry(name, entries[name]) + "\n")
    print("makefont: %d names, %d glyphs" % (len(entries), len(made.getGlyphOrder())))


if __name__ == "__main__":
    main()
