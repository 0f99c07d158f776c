#!/usr/bin/env python3
"""Draws Dotwright's artwork: one 24x24 icon per action, the program icon, the splash and the
about picture. The SVGs are committed; run this again after changing a design.

Every icon shares one palette and a few parts (character cell, stacked cells for commands that
touch every character, arrows, page), so the set reads as one family."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#2d3748"      # outlines
LIT = "#2b6cb0"      # lit dots, the program's accent
PAPER = "#ffffff"
CELL = "#edf2f7"     # a character cell's background
ADD = "#2f855a"      # insert
CUT = "#c53030"      # delete, clear
LCD = "#9ae6b4"      # HD44780 glass
STACK = "#a0aec0"    # the cells behind, on batch commands

# 5x7 dot patterns for the lettering of the program icon, splash and about pictures.
GLYPHS = {
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "t": [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "i": [".#...", ".....", "##...", ".#...", ".#...", ".#...", "###.."],
    "g": [".....", ".####", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}
WIDTH = {"i": 3, ".": 3, "t": 4, " ": 3}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def rect(x, y, w, h, fill="none", stroke=INK, sw=1.0, rx=0):
    r = f' rx="{rx}"' if rx else ""
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke != "none" else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{s}/>\n'


def path(d, fill="none", stroke=INK, sw=1.5, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"'
         if stroke != "none" else "")
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>\n'


def dots(x0, y0, rows, size, color=LIT, gap=0.0):
    out = []
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch == "#":
                out.append(f'<rect x="{x0 + c * size + gap / 2:g}" y="{y0 + r * size + gap / 2:g}" '
                           f'width="{size - gap:g}" height="{size - gap:g}" fill="{color}"/>')
    return "\n".join(out) + "\n"


def text_dots(x0, y0, text, size, color, gap=0.0):
    out, x = [], x0
    for ch in text:
        out.append(dots(x, y0, GLYPHS[ch], size, color, gap))
        x += (WIDTH.get(ch, 5) + 1) * size
    return "".join(out), x - x0 - size


def text_width(text, size):
    return sum((WIDTH.get(ch, 5) + 1) * size for ch in text) - size


# --- parts shared by the icons --------------------------------------------------------------

def cell(x=3.5, y=3.5, w=17, h=17):
    return rect(x, y, w, h, CELL, INK, 1, 1.5)


def small_a(x=8, y=7.5, size=1.6, color=LIT):
    return dots(x, y, GLYPHS["A"], size, color)


def stacked(body):
    """A command on every character: two cells behind the front one, the symbol on the front."""
    back = rect(7.5, 1.5, 15, 15, PAPER, STACK, 1, 1.5) + rect(5.5, 3.5, 15, 15, PAPER, STACK, 1, 1.5)
    front = f'<g transform="translate(1.5 5.5) scale(0.85)">\n{body}</g>\n'
    return back + front


def arrow(direction, cx=12, cy=12, length=10, color=INK, sw=2):
    h = length / 2
    dx, dy = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}[direction]
    x1, y1, x2, y2 = cx - dx * h, cy - dy * h, cx + dx * h, cy + dy * h
    px, py = -dy, dx
    hx1, hy1 = x2 - dx * 4 + px * 3.5, y2 - dy * 4 + py * 3.5
    hx2, hy2 = x2 - dx * 4 - px * 3.5, y2 - dy * 4 - py * 3.5
    return path(f"M{x1:g} {y1:g} L{x2:g} {y2:g} M{hx1:g} {hy1:g} L{x2:g} {y2:g} L{hx2:g} {hy2:g}",
                stroke=color, sw=sw)


def page(x=4.5, y=2.5, w=13, h=19):
    f = 4
    return path(f"M{x} {y} H{x + w - f} L{x + w} {y + f} V{y + h} H{x} Z M{x + w - f} {y} V{y + f} H{x + w}",
                fill=PAPER, sw=1)


def badge_plus(cx=18, cy=18, color=ADD):
    return (f'<circle cx="{cx}" cy="{cy}" r="5" fill="{color}"/>\n' +
            path(f"M{cx - 2.5} {cy} H{cx + 2.5} M{cx} {cy - 2.5} V{cy + 2.5}", stroke=PAPER, sw=1.6))


def badge_minus(cx=18, cy=18, color=CUT):
    return (f'<circle cx="{cx}" cy="{cy}" r="5" fill="{color}"/>\n' +
            path(f"M{cx - 2.5} {cy} H{cx + 2.5}", stroke=PAPER, sw=1.6))


def export_arrow():
    return (f'<circle cx="18" cy="18" r="5.5" fill="{LIT}"/>\n' +
            path("M15.5 18 H20.5 M18.5 15.8 L20.7 18 L18.5 20.2", stroke=PAPER, sw=1.5))


# --- the symbols of the editing commands ----------------------------------------------------

def shift(direction):
    return cell() + arrow(direction)


def snap(side):
    bars = {"left": "M6 6 V18", "right": "M18 6 V18", "top": "M6 6 H18", "bottom": "M6 18 H18"}
    towards = {"left": ("left", 13, 12), "right": ("right", 11, 12), "top": ("up", 12, 13),
               "bottom": ("down", 12, 11)}
    d, cx, cy = towards[side]
    return cell() + path(bars[side], stroke=LIT, sw=2.5) + arrow(d, cx, cy, 8)


def mirror(horizontal):
    if horizontal:  # left and right swap about a vertical axis
        shapes = (path("M10 7 L5 12 L10 17 Z", fill=LIT, stroke=LIT, sw=1) +
                  path("M14 7 L19 12 L14 17 Z", fill="none", stroke=LIT, sw=1.2) +
                  path("M12 5 V19", stroke=INK, sw=1.2, extra=' stroke-dasharray="2 1.5"'))
    else:
        shapes = (path("M7 10 L12 5 L17 10 Z", fill=LIT, stroke=LIT, sw=1) +
                  path("M7 14 L12 19 L17 14 Z", fill="none", stroke=LIT, sw=1.2) +
                  path("M5 12 H19", stroke=INK, sw=1.2, extra=' stroke-dasharray="2 1.5"'))
    return cell() + shapes


def invert():
    return (cell() + path("M3.5 20.5 L20.5 3.5 V19 a1.5 1.5 0 0 1 -1.5 1.5 Z", fill=INK, stroke="none") +
            dots(7, 7, ["#.", ".."], 2.5, LIT) + dots(14.5, 14.5, [".#", "#."], 2.0, PAPER))


def outline():
    ring = ["#####", "#...#", "#...#", "#...#", "#####"]
    return cell() + dots(5.75, 5.75, ring, 2.5, LIT)


def clear():
    return cell() + dots(6.5, 6.5, ["#.#.", ".#.#", "#.#.", ".#.#"], 2.75, STACK) + \
        path("M7 7 L17 17 M17 7 L7 17", stroke=CUT, sw=2.2)


def columns(side, insert):
    color = ADD if insert else CUT
    grid = cell() + path("M9 3.5 V20.5 M15 3.5 V20.5", stroke=STACK, sw=1)
    if side in ("left", "right"):
        x = 3.5 if side == "left" else 15
        band = rect(x + 0.5, 4, 5, 16, color, "none", rx=1)
    else:
        grid = cell() + path("M3.5 9 H20.5 M3.5 15 H20.5", stroke=STACK, sw=1)
        y = 3.5 if side == "top" else 15
        band = rect(4, y + 0.5, 16, 5, color, "none", rx=1)
    mark = ((f'<circle cx="12" cy="12" r="3.6" fill="{PAPER}" stroke="{color}" stroke-width="1.2"/>\n') +
            path("M10.2 12 H13.8" + (" M12 10.2 V13.8" if insert else ""), stroke=color, sw=1.4))
    return stacked(grid + band + mark)


def floppy(with_char):
    body = (path("M4.5 3.5 H16.5 L20.5 7.5 V20.5 H4.5 Z", fill=PAPER, sw=1.2) +
            rect(7.5, 3.5, 8, 5, CELL, INK, 1) + rect(7, 12.5, 11, 8, CELL, INK, 1))
    if with_char:
        body += dots(10, 13.3, [".#.", "#.#", "###", "#.#"], 1.6, LIT)
    else:
        body += path("M9 15 H16 M9 17.5 H14", stroke=LIT, sw=1.2)
    return body


ICONS = {
    # project commands
    "NewFontProject": page() + small_a(7, 7, 1.4) + badge_plus(),
    "NewFontImport": page() + path("M6.5 16 L10 6.5 L13.5 16 M7.8 12.6 H12.2", stroke=INK, sw=1.4) +
    (f'<circle cx="18" cy="18" r="5.5" fill="{LIT}"/>\n') +
    dots(15.5, 15.5, ["#.#", ".#.", "#.#"], 1.7, PAPER),
    "NewAlphaLCDProject": rect(1.5, 5.5, 21, 13, "#276749", INK, 1, 1.5) + rect(3.5, 7.5, 17, 9, LCD, "none") +
    "".join(rect(4.5 + i * 3.3, 8.5 + r * 4, 2.6, 3.2, "#2f855a" if (i + r) % 3 else INK, "none")
            for r in range(2) for i in range(5)),
    "OpenFontProject": path("M2.5 6.5 V19.5 H19.5 L22 10.5 H6.5 L4.5 19.5", fill="none", sw=1.3) +
    path("M2.5 6.5 H8.5 L10 8.5 H17.5 V10.5", sw=1.3) + path("M6.5 10.5 H22 L19.5 19.5 H4.5 Z", fill=CELL, sw=1.3),
    "SaveFontProject": floppy(False),
    "SaveModifiedChar": floppy(True),
    "ApplicationExit": path("M13.5 4.5 H5.5 V19.5 H13.5", sw=1.5) + path("M9.5 12 H20.5 M17 8.5 L20.5 12 L17 15.5",
                                                                         stroke=CUT, sw=2),
    # editing one character
    "Undo": path("M8 8 H15 a5 5 0 0 1 0 10 H9", sw=2) + path("M11 4.5 L7.5 8 L11 11.5", sw=2),
    "CopyCharToClip": rect(8.5, 2.5, 12, 14, PAPER, INK, 1, 1) + rect(3.5, 7.5, 12, 14, CELL, INK, 1, 1) +
    dots(6.5, 10, [".#.", "#.#", "###", "#.#"], 2, LIT),
    "PasteCharFromClip": rect(4.5, 4.5, 15, 17, "#f6e05e", INK, 1, 1.5) + rect(8.5, 2.5, 7, 4, CELL, INK, 1, 1) +
    rect(7.5, 9.5, 9, 10, PAPER, INK, 1) + dots(9, 11, [".#.", "#.#", "###", "#.#"], 2, LIT),
    "ClearAllPixels": clear(),
    "InvertGrid": invert(),
    "HorizMirror": mirror(True),
    "VertMirror": mirror(False),
    "OutlineChar": outline(),
    "ScrollUp": shift("up"), "ScrollDown": shift("down"),
    "ScrollLeft": shift("left"), "ScrollRight": shift("right"),
    "RollOver": cell() + path("M16.5 9 A5 5 0 1 0 17 13.5", sw=2) + path("M17.5 5.5 V9.5 H13.5", sw=2),
    "SnapLeft": snap("left"), "SnapRight": snap("right"), "SnapTop": snap("top"), "SnapBottom": snap("bottom"),
    "ShowGrid": rect(3.5, 3.5, 17, 17, PAPER, INK, 1.2) +
    path("M9.2 3.5 V20.5 M14.8 3.5 V20.5 M3.5 9.2 H20.5 M3.5 14.8 H20.5", stroke=INK, sw=1) +
    rect(9.7, 9.7, 4.6, 4.6, LIT, "none"),
    "QuickHelp": path("M12 2.5 a5.5 5.5 0 0 0 -5.5 5.5 V15 a5.5 5.5 0 0 0 11 0 V8 a5.5 5.5 0 0 0 -5.5 -5.5 Z",
                      fill=PAPER, sw=1.3) + path("M6.5 9.5 H17.5 M12 2.5 V9.5", sw=1.1) +
    path("M6.5 8 a5.5 5.5 0 0 1 5.5 -5.5 V9.5 H6.5 Z", fill=LIT, stroke="none"),
    # every character
    "InsetColLeft": columns("left", True), "InsertColRight": columns("right", True),
    "InsertRowTop": columns("top", True), "InsertRowBottom": columns("bottom", True),
    "DeleteFirstCol": columns("left", False), "DeleteLastCol": columns("right", False),
    "DeleteFirstRow": columns("top", False), "DeleteLastRow": columns("bottom", False),
    "BatchInvert": stacked(invert()), "BatchOutline": stacked(outline()),
    "BatchHMirror": stacked(mirror(True)), "BatchVMirror": stacked(mirror(False)),
    "BatchVertShiftUp": stacked(shift("up")), "BatchVertShiftDown": stacked(shift("down")),
    "BatchHorizShiftLeft": stacked(shift("left")), "BatchHorizShiftRight": stacked(shift("right")),
    "BatchSnapTop": stacked(snap("top")), "BatchSnapBottom": stacked(snap("bottom")),
    "BatchSnapLeft": stacked(snap("left")), "BatchSnapRight": stacked(snap("right")),
    "Optimize": cell() + small_a(8, 6.5, 1.6) +
    path("M1.5 12 H5.5 M4 10 L5.8 12 L4 14 M22.5 12 H18.5 M20 10 L18.2 12 L20 14", stroke=ADD, sw=1.5),
    # exports
    "ExportKelvora": rect(3.5, 4.5, 13, 13, "#4a5568", INK, 1, 1) +
    path("M6 2.5 V4.5 M10 2.5 V4.5 M14 2.5 V4.5 M6 17.5 V19.5 M10 17.5 V19.5 M14 17.5 V19.5 "
         "M1.5 8 H3.5 M1.5 11 H3.5 M1.5 14 H3.5", sw=1.2) +
    dots(6.5, 7.5, ["#.#", "###", "#.#"], 2, LCD) + export_arrow(),
    "ExportMicrochip": rect(2.5, 3.5, 16, 12, "#1a202c", INK, 1, 1) + rect(4, 5, 4.3, 9, "#e53e3e", "none") +
    rect(8.3, 5, 4.3, 9, "#38a169", "none") + rect(12.6, 5, 4.4, 9, "#3182ce", "none") +
    path("M7 19.5 H12 M9.5 15.5 V19.5", sw=1.3) + export_arrow(),
    "ExportSWFToFile": page() + path("M6.5 10 Q9 7.5 11.5 10 Q9 12.5 6.5 10 Z M11.5 10 L13.5 8.3 V11.7 Z",
                                     fill=LIT, stroke=LIT, sw=0.8) +
    path("M7 14.5 H13 M7 17 H11", sw=1) + export_arrow(),
    "ExportProtonToFile": page() + '<circle cx="10" cy="10" r="1.5" fill="#dd6b20"/>\n' +
    '<ellipse cx="10" cy="10" rx="4.5" ry="2" fill="none" stroke="#dd6b20" stroke-width="1"/>\n' +
    path("M7 15.5 H13 M7 18 H11", sw=1) + export_arrow(),
    "ExportCustom": page() + path("M7 8 H14 M7 12 H14 M7 16 H14", stroke=STACK, sw=1.3) +
    '<circle cx="9" cy="8" r="1.4" fill="#805ad5"/>\n<circle cx="12.5" cy="12" r="1.4" fill="#805ad5"/>\n'
    '<circle cx="8" cy="16" r="1.4" fill="#805ad5"/>\n' + export_arrow(),
    # help
    "HelpFile": f'<circle cx="12" cy="12" r="9.5" fill="{LIT}"/>\n' +
    path("M9 9.5 a3 3 0 1 1 4 2.8 c-0.8 0.4 -1 0.9 -1 1.9", stroke=PAPER, sw=2) +
    f'<circle cx="12" cy="17.2" r="1.3" fill="{PAPER}"/>\n',
    "CheckUpdates": f'<circle cx="12" cy="12" r="8.5" fill="{CELL}" stroke="{INK}" stroke-width="1.2"/>\n' +
    path("M3.5 12 H20.5 M12 3.5 C8 7 8 17 12 20.5 C16 17 16 7 12 3.5", sw=1) +
    f'<circle cx="18" cy="18" r="5" fill="{ADD}"/>\n' + path("M18 20.5 V15.5 M15.8 17.5 L18 15.3 L20.2 17.5",
                                                              stroke=PAPER, sw=1.5),
    "About": f'<circle cx="12" cy="12" r="9.5" fill="{INK}"/>\n' + path("M12 11 V17", stroke=PAPER, sw=2.2) +
    f'<circle cx="12" cy="7.5" r="1.4" fill="{PAPER}"/>\n',
}
# The hidden toolbar items of the two Basic exports look like their file commands.
ICONS["ExportSwordFish"] = ICONS["ExportSWFToFile"]
ICONS["ExportProtonBasic"] = ICONS["ExportProtonToFile"]


def program_icon():
    """A dot-matrix D lit on a display in its bezel, readable from 16 to 256 pixels."""
    body = rect(8, 8, 240, 240, "#2d3748", "none", rx=40)
    body += rect(28, 28, 200, 200, "#1a365d", "none", rx=16)
    pattern = GLYPHS["D"]
    size = 28
    x0, y0 = 128 - 5 * size / 2, 128 - 7 * size / 2
    for r in range(7):
        for c in range(5):
            lit = pattern[r][c] == "#"
            body += (f'<rect x="{x0 + c * size + 2:g}" y="{y0 + r * size + 2:g}" width="{size - 4}" '
                     f'height="{size - 4}" rx="4" fill="{"#90cdf4" if lit else "#2a4365"}"/>\n')
    return svg(256, 256, body)


def dot_field(w, h, pitch, color):
    out = []
    for y in range(pitch // 2, h, pitch):
        for x in range(pitch // 2, w, pitch):
            out.append(f'<circle cx="{x}" cy="{y}" r="{pitch * 0.28:g}" fill="{color}"/>')
    return "\n".join(out) + "\n"


def banner(w, h, footer):
    """The splash and the about picture: the name in lit dots over an unlit matrix, the version
    below, and a dark footer band (the about box lays its white links and button over it)."""
    body = rect(0, 0, w, h, "#0f1c2e", "none")
    body += dot_field(w, h - footer, 8, "#1c3450")
    name_size = 8
    name = "Dotwright"
    nx = (w - text_width(name, name_size)) / 2
    lit, _ = text_dots(nx, 52, name, name_size, "#90cdf4", 1.5)
    body += lit
    ver = "v1.2.0.0"
    vs = 4
    vlit, _ = text_dots((w - text_width(ver, vs)) / 2, 52 + 7 * name_size + 24, ver, vs, "#f6e05e", 0.8)
    body += vlit
    body += rect(0, h - footer, w, footer, "#1a202c", "none")
    body += rect(0, h - footer, w, 2, "#2b6cb0", "none")
    return svg(w, h, body)


def main():
    icons = os.path.join(HERE, "icons")
    os.makedirs(icons, exist_ok=True)
    for name, body in ICONS.items():
        with open(os.path.join(icons, name + ".svg"), "w") as f:
            f.write(svg(24, 24, body))
    with open(os.path.join(HERE, "dotwright.svg"), "w") as f:
        f.write(program_icon())
    with open(os.path.join(HERE, "splash.svg"), "w") as f:
        f.write(banner(480, 260, 40))
    with open(os.path.join(HERE, "about.svg"), "w") as f:
        f.write(banner(480, 300, 110))
    # The action icons are compiled in by the program's own build; this file holds the pictures.
    files = ["dotwright.svg", "splash.svg", "about.svg"]
    with open(os.path.join(HERE, "resources.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n")
        f.writelines(f"    <file>{name}</file>\n" for name in files)
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
