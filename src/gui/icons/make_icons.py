#!/usr/bin/env python3
"""Draws Torqa's icons and field pictures as SVG files (32 x 32 view box).

Run from this folder; it rewrites every .svg here, icons.qrc and IconFiles.inc
(the table of picture keys and their files). The pictures share one palette,
one outline colour and a 2-unit outline so that they stay legible at 16 pixels.
"""
import os
import unicodedata

INK = "#1f2d44"
BLUE = "#2f6fd0"
LBLUE = "#9cc2f2"
GREEN = "#2e9a48"
LGREEN = "#9fdcaa"
RED = "#d23a30"
YELLOW = "#f4c430"
ORANGE = "#e8862a"
GREY = "#8a94a3"
LGREY = "#d9dee6"
PAPER = "#ffffff"
BROWN = "#a86b38"
PURPLE = "#7a4fc0"
DARK = "#44505f"


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
            + body + '</svg>\n')


def rect(x, y, w, h, fill, stroke=INK, sw=2, rx=0):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>')


def circle(cx, cy, r, fill, stroke=INK, sw=2):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def path(d, fill="none", stroke=INK, sw=2, cap="round"):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>')


def text(x, y, s, size=12, fill=INK, weight="bold", anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, Arial, sans-serif" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}">{s}</text>')


def page(x=6, y=3, w=20, h=26, fill=PAPER, fold=7):
    d = f"M{x} {y}H{x + w - fold}L{x + w} {y + fold}V{y + h}H{x}Z"
    f = f"M{x + w - fold} {y}V{y + fold}H{x + w}"
    return path(d, fill) + path(f, LGREY)


def lines(x, y, w, n, gap=4, color=GREY):
    return "".join(path(f"M{x} {y + i * gap}H{x + w}", stroke=color, sw=2) for i in range(n))


def badge(kind, cx=24, cy=24, r=7):
    """A small round sign in the lower right corner."""
    if kind == "plus":
        return circle(cx, cy, r, GREEN) + path(f"M{cx - 4} {cy}H{cx + 4}M{cx} {cy - 4}V{cy + 4}", stroke=PAPER, sw=2.5)
    if kind == "minus":
        return circle(cx, cy, r, RED) + path(f"M{cx - 4} {cy}H{cx + 4}", stroke=PAPER, sw=2.5)
    if kind == "check":
        return circle(cx, cy, r, GREEN) + path(f"M{cx - 4} {cy}L{cx - 1} {cy + 3}L{cx + 4} {cy - 3}", stroke=PAPER, sw=2.5)
    if kind == "cross":
        return circle(cx, cy, r, RED) + path(f"M{cx - 3} {cy - 3}L{cx + 3} {cy + 3}M{cx + 3} {cy - 3}L{cx - 3} {cy + 3}", stroke=PAPER, sw=2.5)
    if kind == "gear":
        return gear(cx, cy, r)
    raise ValueError(kind)


def gear(cx, cy, r, fill=GREY):
    import math
    pts = []
    teeth = 8
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.72
        for da in (-0.18, 0.18):
            pts.append((cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
    d = "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in pts) + "Z"
    return path(d, fill, sw=1.5) + circle(cx, cy, r * 0.3, PAPER, sw=1.5)


def asterisk(cx=26, cy=6):
    """The mark of a size that is in no list."""
    return (circle(cx, cy, 5.5, ORANGE, sw=1.5)
            + path(f"M{cx} {cy - 3.5}V{cy + 3.5}M{cx - 3} {cy - 1.8}L{cx + 3} {cy + 1.8}M{cx - 3} {cy + 1.8}L{cx + 3} {cy - 1.8}",
                   stroke=PAPER, sw=1.8))


def pulleys(big=(10, 18, 7), small=(24, 13, 4.5), belt=INK, fill=LBLUE):
    (x1, y1, r1), (x2, y2, r2) = big, small
    import math
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    b = math.acos((r1 - r2) / d)
    out = ""
    for s in (1, -1):
        t1 = (x1 + r1 * math.cos(a + s * b), y1 + r1 * math.sin(a + s * b))
        t2 = (x2 + r2 * math.cos(a + s * b), y2 + r2 * math.sin(a + s * b))
        out += path(f"M{t1[0]:.2f} {t1[1]:.2f}L{t2[0]:.2f} {t2[1]:.2f}", stroke=belt, sw=2.5)
    out += circle(x1, y1, r1, fill) + circle(x1, y1, 1.8, INK, sw=0)
    out += circle(x2, y2, r2, fill) + circle(x2, y2, 1.5, INK, sw=0)
    return out


def magnifier(cx=13, cy=13, r=8, inner=""):
    return (path(f"M{cx + r * 0.7} {cy + r * 0.7}L28 28", stroke=INK, sw=4)
            + circle(cx, cy, r, "#e8f2ff") + inner)


def arrow(d, color=BLUE, sw=3):
    return path(d, stroke=color, sw=sw)


def triangle_sign(fill=YELLOW):
    return path("M16 3L30 28H2Z", fill) + path("M16 11V19", stroke=INK, sw=3) + circle(16, 23.5, 1.8, INK, sw=0)


def round_sign(fill, mark):
    return circle(16, 16, 13, fill) + mark


INFO_MARK = circle(16, 9.5, 2, PAPER, sw=0) + path("M16 14V24", stroke=PAPER, sw=3.5)
OK_MARK = path("M9 16.5L14 21.5L23.5 11", stroke=PAPER, sw=3.5)
ERR_MARK = path("M10.5 10.5L21.5 21.5M21.5 10.5L10.5 21.5", stroke=PAPER, sw=3.5)
HELP_MARK = (path("M12 12.5C12 9 20 9 20 12.5C20 15.5 16 15.5 16 19", stroke=PAPER, sw=3)
             + circle(16, 23.5, 1.9, PAPER, sw=0))


def list_lines(extra=""):
    return (rect(4, 4, 20, 24, PAPER, rx=1) + "".join(
        circle(8.5, 10 + 5 * i, 1.3, BLUE, sw=0) + path(f"M12 {10 + 5 * i}H20", stroke=GREY) for i in range(4)) + extra)


def padlock(open_):
    shackle = "M10 15V10A6 6 0 0 1 22 10V11" if open_ else "M10 15V10A6 6 0 0 1 22 10V15"
    return path(shackle, stroke=DARK, sw=3) + rect(6, 15, 20, 14, YELLOW if not open_ else LGREEN, rx=2) + circle(16, 21, 2, INK, sw=0)


def bulb(on):
    glow = "".join(path(f"M{x1} {y1}L{x2} {y2}", stroke=ORANGE, sw=2) for x1, y1, x2, y2 in
                   ((16, 1, 16, 3.5), (5, 5, 7, 7), (27, 5, 25, 7), (2, 14, 4.5, 14), (30, 14, 27.5, 14))) if on else ""
    return (glow + path("M11 20C6 16 8 6 16 6C24 6 26 16 21 20V23H11Z", YELLOW if on else LGREY)
            + rect(11, 23, 10, 3, GREY, sw=1.5) + rect(12.5, 26, 7, 3, DARK, sw=1.5))


def printer(extra=""):
    return (rect(9, 3, 14, 10, PAPER) + rect(3, 12, 26, 11, LGREY, rx=2) + rect(8, 19, 16, 10, PAPER)
            + lines(11, 23, 10, 2, 3) + circle(25, 16, 1.3, GREEN, sw=0) + extra)


def report(picture):
    return page(5, 2, 22, 28, PAPER, 6) + path("M9 7H19", stroke=PURPLE, sw=2.5) + picture


def motor(body=BLUE):
    return (rect(4, 8, 18, 16, body, rx=3) + lines(7, 12, 12, 3, 4, LBLUE) + rect(22, 12, 4, 8, LGREY, sw=1.5)
            + path("M26 16H30", stroke=DARK, sw=3) + rect(6, 24, 14, 4, DARK, sw=1.5))


def clock(cx=16, cy=16, r=13):
    ticks = "".join(path(f"M{cx} {cy - r + 2}V{cy - r + 4}", stroke=INK, sw=1.5) for _ in range(1))
    return circle(cx, cy, r, PAPER) + ticks + path(f"M{cx} {cy}V{cy - 8}M{cx} {cy}L{cx + 6} {cy + 3}", stroke=INK, sw=2.5) + circle(cx, cy, 1.5, RED, sw=0)


def zoom(inner):
    return magnifier(inner=inner)


# ----------------------------------------------------------------------------------------------
# The icons of the three icon lists (16, 24, 32 pixels; the same keys in each).
ICONS = {
    "Novo": page() + path("M10 12H21M10 16H21M10 20H17", stroke=LGREY) + badge("plus"),
    "Abrir": path("M3 8H12L14 11H27V26H3Z", YELLOW) + path("M3 26L8 15H31L26 26Z", "#ffdd73"),
    "Salvar": rect(4, 4, 24, 24, BLUE, rx=2) + rect(9, 4, 14, 9, PAPER, sw=1.5) + rect(18, 6, 3, 5, DARK, sw=0) + rect(8, 18, 16, 10, LGREY, sw=1.5),
    "Imprimir": printer(),
    "Visualizar": page(4, 2, 19, 25) + lines(8, 10, 10, 3) + magnifier(20, 20, 6) ,
    "Informações": page() + lines(10, 12, 11, 3) + circle(23, 23, 7, BLUE) + circle(23, 19.5, 1.3, PAPER, sw=0) + path("M23 22.5V27", stroke=PAPER, sw=2.5),
    "Copiar": page(3, 2, 16, 20, fold=5) + page(13, 10, 16, 20, fold=5) + lines(16, 18, 9, 3, 3.5),
    "Idioma": circle(14, 14, 11, LBLUE) + path("M3 14H25M14 3C8 9 8 19 14 25M14 3C20 9 20 19 14 25", stroke=BLUE, sw=1.5)
              + path("M17 19H30V29L26 26H17Z", YELLOW, sw=1.5) + text(23.5, 26.5, "A", 8),
    "Opções": gear(16, 16, 13) + path("M16 12V20M12 16H20", stroke=INK, sw=0),
    "Dicas": path("M3 4H29V21H15L8 28V21H3Z", "#fff6b8") + path("M13 15C10 13 11 7 16 7C21 7 22 13 19 15V17H13Z", YELLOW, sw=1.5)
             + path("M14 18.5H18", stroke=INK, sw=1.5),
    "Ajuda": round_sign(BLUE, HELP_MARK),
    "Adicionar": pulleys() + badge("plus"),
    "Excluir": pulleys() + badge("cross"),
    "Dados": rect(4, 3, 24, 26, PAPER, rx=1) + "".join(
        rect(8, 7 + 6 * i, 6, 3, LBLUE, sw=1) + rect(16, 7 + 6 * i, 8, 3, PAPER, sw=1) for i in range(4)),
    "Transmissão": pulleys((10, 19, 8), (24, 11, 5)),
    "Status": rect(10, 2, 12, 28, DARK, rx=3) + circle(16, 8, 3, RED, sw=1) + circle(16, 16, 3, YELLOW, sw=1) + circle(16, 24, 3, GREEN, sw=1),
    "Primeiro": path("M7 5V27", stroke=BLUE, sw=4) + path("M26 5L11 16L26 27Z", BLUE),
    "Anterior": path("M24 5L8 16L24 27Z", BLUE),
    "Próximo": path("M8 5L24 16L8 27Z", BLUE),
    "Último": path("M25 5V27", stroke=BLUE, sw=4) + path("M6 5L21 16L6 27Z", BLUE),
    "Kelvo": circle(16, 16, 14, BLUE) + circle(16, 16, 9, PAPER, sw=0) + path("M12 9V23M20 9L12 17L20 23", stroke=BLUE, sw=3.5),
    "RelatórioDados": report(rect(9, 11, 14, 14, PAPER, sw=1.5) + path("M9 16H23M9 21H23M15 11V25", stroke=GREY, sw=1.2)),
    "RelatórioDrive": report(pulleys((12, 20, 5), (21, 15, 3))),
    "RelatórioPolia": report(rect(10, 12, 12, 14, LBLUE, sw=1.5) + path("M10 12L13 15V23L10 26M22 12L19 15V23L22 26", stroke=INK, sw=1.2) + path("M16 10V28", stroke=RED, sw=1.2)),
    "RelatórioTensionamento": report(path("M9 22H23", stroke=INK, sw=2.5) + arrow("M16 21V12M12.5 15.5L16 12L19.5 15.5", RED, 2.5)),
    "OK": round_sign(GREEN, OK_MARK),
    "Informação": round_sign(BLUE, INFO_MARK),
    "Exclamação": triangle_sign(),
    "Erro": round_sign(RED, ERR_MARK),
    "Sair": rect(6, 3, 14, 26, BROWN) + circle(17, 16, 1.3, YELLOW, sw=0) + arrow("M17 16H30M25.5 11.5L30 16L25.5 20.5", GREEN, 3),
    "ConfigurarImpressora": printer() + badge("gear", 24, 24, 7),
    "ConfigurarPágina": page() + lines(10, 12, 11, 2) + badge("gear", 24, 24, 7),
    "Margens": page(5, 2, 22, 28, fold=5) + rect(9, 7, 14, 19, "none", BLUE, 1.5).replace('stroke-width="1.5"', 'stroke-width="1.5" stroke-dasharray="2 2"'),
    "Zoom100": zoom(text(13, 16.5, "1:1", 8.5)),
    "ZoomPapel": zoom(rect(9, 8, 8, 10, PAPER, sw=1.5)),
    "ZoomLargura": zoom(arrow("M7.5 13H18.5M10 10.5L7.5 13L10 15.5M16 10.5L18.5 13L16 15.5", BLUE, 2)),
    "ZoomAltura": zoom(arrow("M13 7.5V18.5M10.5 10L13 7.5L15.5 10M10.5 16L13 18.5L15.5 16", BLUE, 2)),
    "ZoomMenos": zoom(path("M9 13H17", stroke=RED, sw=3)),
    "ZoomMais": zoom(path("M9 13H17M13 9V17", stroke=GREEN, sw=3)),
    "Paisagem": path("M2 7H24L30 13V26H2Z", PAPER) + path("M24 7V13H30", LGREY) + lines(6, 14, 18, 3),
    "MargemOK": page(4, 2, 20, 26, fold=5) + rect(8, 6, 12, 17, "none", BLUE, 1.2) + badge("check"),
    "MargemErro": page(4, 2, 20, 26, fold=5) + rect(8, 6, 12, 17, "none", BLUE, 1.2) + badge("cross"),
    "Fotografia": rect(2, 5, 28, 22, LBLUE, rx=2) + circle(23, 11, 3, YELLOW, sw=1.5) + path("M2 25L11 14L18 22L22 18L30 26V27H2Z", GREEN, sw=1.5),
    "Calculadora": rect(6, 2, 20, 28, DARK, rx=3) + rect(9, 5, 14, 6, LGREEN, sw=1) + "".join(
        rect(9 + 5 * c, 14 + 5 * r, 4, 3.5, PAPER if (c, r) != (2, 2) else ORANGE, sw=0) for r in range(3) for c in range(3)),
    "RelatórioTexto": page(5, 2, 22, 28, fold=6) + path("M9 8H19", stroke=PURPLE, sw=2.5) + lines(9, 13, 14, 4, 4),
    "CadeadoAberto": padlock(True),
    "CadeadoFechado": padlock(False),
    "Palheta": path("M16 3C4 3 1 14 4 21C6 26 11 24 13 26C15 29 20 30 24 27C30 23 31 3 16 3Z", "#f5deb3")
               + circle(9, 13, 2.5, RED, sw=1) + circle(15, 8.5, 2.5, YELLOW, sw=1) + circle(22, 10, 2.5, GREEN, sw=1)
               + circle(24, 18, 2.5, BLUE, sw=1) + circle(14, 21, 2.8, PAPER, sw=1.5),
    "Fonte": text(12, 24, "A", 22, INK, "bold") + text(25, 28, "a", 14, BLUE, "bold"),
    "LuzOn": bulb(True),
    "LuzOff": bulb(False),
    "Anotar": rect(4, 4, 20, 24, "#fff6b8", rx=1) + lines(8, 10, 12, 3, 5) + path("M18 28L30 16L27 13L15 25L14 29Z", ORANGE, sw=1.5),
    "Banco": path("M5 7V25C5 29 27 29 27 25V7", LBLUE) + path("M5 7C5 3 27 3 27 7C27 11 5 11 5 7Z", PAPER)
             + path("M5 13C5 17 27 17 27 13M5 19C5 23 27 23 27 19", stroke=INK, sw=1.5),
    "Motor": motor(),
    "ListaHistórico": list_lines() + circle(23, 23, 7, PAPER) + path("M23 23V19M23 23L26 24.5", stroke=INK, sw=1.8),
    "Catálogo": path("M4 5C9 3 13 4 16 6C19 4 23 3 28 5V27C23 25 19 26 16 28C13 26 9 25 4 27Z", BLUE)
                + path("M16 6V28", stroke=INK, sw=1.5) + path("M7 10H13M7 14H13M19 10H25M19 14H25", stroke=PAPER, sw=1.5),
    "Relógio": clock(),
    "AdicionarLista": list_lines(badge("plus")),
    "ExcluirLista": list_lines(badge("minus")),
    "LimparLista": list_lines() + path("M30 12L20 24", stroke=BROWN, sw=3) + path("M21 21L15 27L21 30L24 25Z", YELLOW, sw=1.5),
}
# The status forms marked as sizes in no list.
for base in ("OK", "Informação", "Exclamação", "Erro"):
    ICONS[base + "Ast"] = ICONS[base] + asterisk()


# ----------------------------------------------------------------------------------------------
# Field pictures (32 pixels only).
def flag_iso():
    return rect(2, 6, 28, 20, BLUE, rx=2) + text(16, 20.5, "ISO", 11, PAPER)


def v_profile(cx=16, top=9, w=18, h=12, fill=DARK, raw=False):
    d = f"M{cx - w / 2} {top}H{cx + w / 2}L{cx + w / 4} {top + h}H{cx - w / 4}Z"
    extra = "" if raw else path(f"M{cx - w / 2 + 1} {top + 2.5}H{cx + w / 2 - 1}", stroke=ORANGE, sw=1.5)
    return path(d, fill) + extra


def groove(deep):
    depth = 18 if deep else 12
    return (rect(3, 5, 26, 24, LBLUE, sw=2) + path(f"M9 5L13 {5 + depth}H19L23 5", "#ffffff", sw=2)
            + path("M3 29H29", stroke=INK, sw=2))


def rotation(clockwise):
    d = "M16 5A11 11 0 1 1 5 16" if clockwise else "M16 5A11 11 0 1 0 27 16"
    head = "M5 16L2 11M5 16L10 13" if clockwise else "M27 16L30 11M27 16L22 13"
    return circle(16, 16, 6, LBLUE) + circle(16, 16, 1.5, INK, sw=0) + arrow(d, RED, 2.5) + arrow(head, RED, 2.5)


def arrangement(n):
    # 1 V-V, 2 V-flat (driven flat), 3 flat-V (driver flat)
    left = LBLUE if n != 3 else LGREY
    right = LBLUE if n != 2 else LGREY
    return pulleys((10, 18, 7), (24, 14, 5), fill=left).replace(
        f'cx="24" cy="14" r="5" fill="{left}"', f'cx="24" cy="14" r="5" fill="{right}"')


def tensioner_position(p):
    # 0 none, 1 at the driver, 2 at the driven machine
    pic = pulleys((9, 18, 6), (24, 16, 4))
    if p == 1:
        pic += arrow("M9 29V25M4 27H14", GREEN, 2.5)
    elif p == 2:
        pic += arrow("M24 29V23M19 27H29", GREEN, 2.5)
    return pic


def tensioner_direction(p, d):
    pic = tensioner_position(p)
    cx = 9 if p == 1 else 24
    # 0 right, 1 up, 2 left, 3 down
    dirs = {0: f"M{cx} 6H{cx + 6}M{cx + 3} 3L{cx + 6} 6L{cx + 3} 9",
            1: f"M{cx} 9V2M{cx - 3} 5L{cx} 2L{cx + 3} 5",
            2: f"M{cx} 6H{cx - 6}M{cx - 3} 3L{cx - 6} 6L{cx - 3} 9",
            3: f"M{cx} 2V9M{cx - 3} 6L{cx} 9L{cx + 3} 6"}
    return pic + arrow(dirs[d], RED, 2.2)


def idler(p):
    # 0 none, 1 inside slack, 2 outside slack, 3 inside tight, 4 outside tight
    pic = pulleys((9, 16, 6), (24, 16, 5))
    if p == 0:
        return pic
    y = {1: 17.5, 2: 27, 3: 14.5, 4: 5}[p]
    y = {1: 19, 2: 27, 3: 13, 4: 5}[p]
    return pic + circle(16.5, y, 3, YELLOW, sw=1.5)


def pollutant(i):
    return {
        1: path("M16 3C10 12 7 16 7 20A9 9 0 0 0 25 20C25 16 22 12 16 3Z", LBLUE),
        2: "".join(circle(x, y, r, "#c8a878", sw=1) for x, y, r in ((8, 10, 3), (18, 8, 2.5), (24, 16, 3.5), (11, 20, 4), (21, 25, 2.5), (7, 27, 2))),
        3: "".join(path(f"M{x} {y}l4 -7l4 7Z", GREY, sw=1.5) for x, y in ((3, 14), (15, 11), (8, 26), (20, 27))),
        4: path("M16 3C10 12 7 16 7 20A9 9 0 0 0 25 20C25 16 22 12 16 3Z", "#3a3020") + path("M12 19A4 4 0 0 0 15 24", stroke=PAPER, sw=1.5),
        5: path("M12 3H20M13 3V12L5 27H27L19 12V3", LGREEN) + path("M8 21H24", stroke=GREEN, sw=2),
        6: path("M12 3H20M13 3V12L5 27H27L19 12V3", "#ffe08a") + circle(13, 22, 1.5, RED, sw=0) + circle(19, 20, 1.5, RED, sw=0) + circle(17, 25, 1.5, RED, sw=0),
        7: circle(14, 16, 11, LBLUE) + text(14, 20.5, "O", 13, BLUE) + text(24, 27, "3", 9, BLUE),
        8: circle(16, 16, 7, YELLOW) + "".join(path(f"M{16 + 10 * c:.1f} {16 + 10 * s:.1f}L{16 + 14 * c:.1f} {16 + 14 * s:.1f}", stroke=ORANGE, sw=2.5)
                                          for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.707, 0.707), (-0.707, 0.707), (0.707, -0.707), (-0.707, -0.707))),
    }[i]


def start_kind(i):
    # 1 soft start, 2 full load, 3 with reversal
    base = motor()
    if i == 1:
        return base + path("M4 30Q16 30 28 22", stroke=GREEN, sw=2.5)
    if i == 2:
        return base + path("M4 30L10 22H28", stroke=ORANGE, sw=2.5)
    return base + arrow("M6 3H26M22 0L26 3L22 6", RED, 2) + arrow("M26 3H6", RED, 0)


def ventilation(i):
    waves = "".join(path(f"M4 {9 + 7 * k}C9 {5 + 7 * k} 13 {13 + 7 * k} 18 {9 + 7 * k}S25 {5 + 7 * k} 28 {9 + 7 * k}", stroke=BLUE, sw=2.5)
                    for k in range(i))
    return rect(2, 2, 28, 28, PAPER, stroke=LGREY, sw=1.5) + (waves if i else path("M8 8L24 24M24 8L8 24", stroke=GREY, sw=2.5))


def load_class(i):
    h = 6 * i
    return rect(3, 27 - h, 26, h, [LGREEN, YELLOW, ORANGE, RED][i - 1], sw=1.5) + path("M3 29H29", stroke=INK, sw=2) + text(16, 12 if i < 3 else 9, str(i), 10)


def key_standard(i):
    # 0 no key, 1 ISO R773, 2 DIN 6885-1, 3 ANSI B17.1
    shaft = circle(16, 16, 12, LGREY) + (path("M12 4V9H20V4", stroke=INK, sw=2, cap="butt") + rect(12, 3, 8, 6, YELLOW, sw=1.5) if i else "")
    label = {0: "", 1: text(16, 24, "ISO", 7.5, BLUE), 2: text(16, 24, "DIN", 7.5, BLUE), 3: text(16, 24, "ANSI", 7, BLUE)}[i]
    return shaft + label


def cad(i):
    return rect(3, 3, 26, 26, PAPER, stroke=GREY, sw=1.5) + {
        1: pulleys((11, 18, 6), (22, 13, 4)),
        2: rect(8, 8, 16, 18, LBLUE, sw=1.5) + path("M16 5V29", stroke=RED, sw=1.2),
        3: path("M7 24H25", stroke=INK, sw=2.5) + arrow("M16 23V10M12.5 13.5L16 10L19.5 13.5", RED, 2.5),
    }[i]


FIELDS = {
    "TAG": path("M3 16L10 7H29V25H10Z", YELLOW) + circle(10, 16, 2, PAPER, sw=1.5) + text(20, 20, "ID", 9),
    "ISO": flag_iso(),
    "DIN": rect(2, 6, 28, 20, "#333333", rx=2) + rect(2, 13, 28, 6, RED, sw=0) + rect(2, 19, 28, 7, YELLOW, sw=0) + rect(2, 6, 28, 20, "none", rx=2),
    "USA": rect(2, 6, 28, 20, PAPER, rx=2) + "".join(rect(2, 6 + 4 * k, 28, 2, RED, sw=0) for k in range(5)) + rect(2, 6, 12, 10, BLUE, sw=0) + rect(2, 6, 28, 20, "none", rx=2),
    "Norma": page(5, 2, 22, 28, fold=6) + v_profile(16, 13, 14, 9) + lines(9, 26, 14, 1),
    "Borda1": v_profile(16, 8, 24, 16, DARK, False),
    "Borda2": v_profile(16, 8, 24, 16, DARK, True) + "".join(path(f"M{x} 8V24", stroke=GREY, sw=1) for x in (12, 16, 20)),
    "PoliasPerfil1": arrangement(1), "PoliasPerfil2": arrangement(2), "PoliasPerfil3": arrangement(3),
    "PoliasCanal1": groove(False), "PoliasCanal2": groove(True),
    "PoliasSentido1": rotation(True), "PoliasSentido2": rotation(False),
    "MotorModelo": motor() + rect(8, 14, 10, 6, PAPER, sw=1),
    "Potência": path("M18 2L6 18H15L12 30L26 12H17Z", YELLOW),
    "Rotação": circle(16, 16, 13, LBLUE) + arrow("M16 6A10 10 0 1 1 6 16", BLUE, 2.5) + arrow("M6 16L3 11M6 16L11 13", BLUE, 2.5) + circle(16, 16, 2, INK, sw=0),
    "Diâmetro": circle(16, 16, 12, LGREY) + arrow("M7.5 24.5L24.5 7.5M7.5 19V24.5H13M19 7.5H24.5V13", RED, 2),
    "Aplicação": rect(3, 12, 26, 16, LGREY) + path("M3 12L10 6V12L17 6V12L24 6V12", "#c0c8d4") + rect(24, 3, 4, 9, DARK, sw=1.5),
    "Equipamento": gear(12, 18, 10) + gear(24, 9, 6),
    "RelaçãoTransmissão": pulleys((11, 19, 8), (25, 10, 4)) + text(24, 29, ":", 10),
    "Dias": rect(3, 5, 26, 24, PAPER, rx=2) + rect(3, 5, 26, 7, RED, rx=2) + "".join(
        rect(6 + 5 * c, 15 + 5 * r, 3.5, 3, LBLUE if c < 4 else LGREY, sw=0) for r in range(2) for c in range(5)) + path("M9 3V8M23 3V8", stroke=INK, sw=2.5),
    "Partidas": circle(16, 17, 12, PAPER) + path("M16 5V17", stroke=GREEN, sw=3) + path("M9 8A11 11 0 1 0 23 8", stroke=GREEN, sw=3),
    "Temperatura": path("M13 5A3 3 0 0 1 19 5V19A6 6 0 1 1 13 19Z", PAPER) + circle(16, 23, 3.5, RED, sw=0) + path("M16 23V10", stroke=RED, sw=3) + lines(21, 8, 4, 3, 4),
    "Freqüência": rect(2, 4, 28, 24, PAPER, stroke=GREY, sw=1.5) + path("M4 16C7 4 10 4 12 16S17 28 20 16S25 4 28 16", stroke=BLUE, sw=2.5),
    "MotorPólos": circle(16, 16, 13, LGREY) + path("M16 3A13 13 0 0 1 16 29Z", RED, sw=0) + circle(16, 16, 13, "none") + text(9.5, 20, "N", 10, INK) + text(22.5, 20, "S", 10, PAPER),
    "MotorProteção": motor() + path("M24 2L30 5V10C30 14 27 16 24 17C21 16 18 14 18 10V5Z", GREEN, sw=1.5),
    "Chaveta": circle(16, 16, 12, LGREY) + rect(12, 3, 8, 7, YELLOW, sw=2) + path("M12 10H20", stroke=INK, sw=1),
}
for p in range(3):
    FIELDS[f"EsticadorPosição{p}"] = tensioner_position(p)
for p in (1, 2):
    for d in range(4):
        FIELDS[f"EsticadorDireção{p}{d}"] = tensioner_direction(p, d)
for p in range(5):
    FIELDS[f"Roldana{p}"] = idler(p)
for i in range(1, 9):
    FIELDS[f"Poluente{i}"] = pollutant(i)
for i in range(1, 4):
    FIELDS[f"PartidaTipo{i}"] = start_kind(i)
for i in range(4):
    FIELDS[f"Ventilação{i}"] = ventilation(i)
for i in range(1, 5):
    FIELDS[f"Carga{i}"] = load_class(i)
for i in range(4):
    FIELDS[f"União{i}"] = key_standard(i)
for i in range(1, 4):
    FIELDS[f"CAD{i}"] = cad(i)


def ascii_name(key):
    plain = unicodedata.normalize("NFKD", key).encode("ascii", "ignore").decode()
    return plain


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for f in os.listdir(here):
        if f.endswith(".svg"):
            os.remove(os.path.join(here, f))
    qrc = ['<RCC>', '  <qresource prefix="/torqa">']
    table = []
    seen = set()
    for prefix, items, kind in (("icon-", ICONS, "Icons"), ("field-", FIELDS, "Fields")):
        for key, body in items.items():
            name = prefix + ascii_name(key) + ".svg"
            assert name not in seen, name
            seen.add(name)
            with open(os.path.join(here, name), "w", encoding="utf-8") as out:
                out.write(svg(body))
            qrc.append(f"    <file>icons/{name}</file>")
            table.append(f'    {{{"false" if kind == "Icons" else "true"}, u"{key}", u"{name}"}},')
    qrc += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(here, "..", "icons.qrc"), "w", encoding="utf-8") as out:
        out.write("\n".join(qrc))
    with open(os.path.join(here, "IconFiles.inc"), "w", encoding="utf-8") as out:
        out.write("// Generated by make_icons.py: field picture?, picture key, file in the resources.\n")
        out.write("\n".join(table) + "\n")
    print(len(ICONS), "icons,", len(FIELDS), "field pictures")


if __name__ == "__main__":
    main()
