#!/usr/bin/env python3
"""Draws the status pictures of the quotation editor's participant panels (20 x 20 PNG): a
sheet being filled in (request sent), a padlock (quotation closed) and a globe with a tick
(finished on the web), each on the aqua header of odd participants (Azul) and on the yellow
header of even ones (Amarelo); writes them here as <picture><colour>.png, which the build
embeds (cmake/Pictures.cmake). Also the mark of a process with traced (BRC) items, a green
shield with a tick on the face of the item buttons, as ImageBRCFOOD.png, and on the same face
the send button's three pictures: a fax machine (printed request, ImageFax), an envelope
(e-mailed request, ImageMail) and a globe (web invitation, ImageWeb). Run from this folder:
python3 make_status_pictures.py"""
import math
import struct
import zlib

SIZE = 20
BACKGROUNDS = {"Azul": (0, 255, 255), "Amarelo": (255, 255, 0)}
INK = (40, 40, 40)
WHITE = (255, 255, 255)
BLUE = (30, 90, 200)
GREEN = (20, 150, 40)
GREY = (120, 120, 120)
BUTTON_FACE = (239, 239, 239)


def cotacao(x, y):
    if 4 <= x <= 15 and 2 <= y <= 17:
        if x in (4, 15) or y in (2, 17):
            return INK
        if y in (6, 9, 12) and 6 <= x <= 13:
            return BLUE
        return WHITE
    return None


def encerrado(x, y):
    # shackle
    if 4 <= y <= 9 and ((x in (6, 7) or x in (12, 13)) and y >= 6 or (y in (4, 5) and 6 <= x <= 13)):
        return GREY
    if 9 <= y <= 17 and 4 <= x <= 15:
        if (x - 9.5) ** 2 + (y - 13) ** 2 <= 2.2:
            return INK
        return (200, 150, 20)
    return None


def encerrado_web(x, y):
    d = math.hypot(x - 9.5, y - 9.5)
    tick = (abs(y - (x + 4)) <= 0.7 and 5 <= x <= 9) or (abs(y - (22 - x)) <= 0.7 and 9 <= x <= 15)
    if tick:
        return GREEN
    if d <= 8:
        if d >= 7 or abs(x - 9.5) < 0.6 or abs(y - 9.5) < 0.6 or abs(abs(x - 9.5) - 4) < 0.6:
            return BLUE
        return WHITE
    return None


def brc(x, y):
    half = 7 if y <= 10 else 7 - (y - 10)
    if not (2 <= y <= 17 and abs(x - 9.5) <= half):
        return None
    tick = (abs(y - (x + 3)) <= 0.7 and 5 <= x <= 8) or (abs(y - (19 - x)) <= 0.7 and 8 <= x <= 14)
    return WHITE if tick else GREEN


def fax(x, y):
    # the sheet coming out on top, the machine's body with its keys below
    if 6 <= x <= 13 and 2 <= y <= 7:
        if x in (6, 13) or y == 2:
            return INK
        return BLUE if y == 5 and 8 <= x <= 11 else WHITE
    if 2 <= x <= 17 and 8 <= y <= 16:
        if x in (2, 17) or y in (8, 16):
            return INK
        if y in (11, 13) and x in (10, 12, 14):
            return INK
        if 4 <= x <= 7 and 10 <= y <= 14:
            return BLUE
        return GREY
    return None


def mail(x, y):
    if not (2 <= x <= 17 and 4 <= y <= 15):
        return None
    if x in (2, 17) or y in (4, 15):
        return INK
    # the flap's two edges meeting in the middle
    if abs(y - 4 - (x - 2) * 0.6) <= 0.6 and x <= 10 or abs(y - 4 - (17 - x) * 0.6) <= 0.6 and x >= 9:
        return INK
    return WHITE


def web(x, y):
    d = math.hypot(x - 9.5, y - 9.5)
    if d > 8:
        return None
    if d >= 7 or abs(x - 9.5) < 0.6 or abs(y - 9.5) < 0.6 or abs(abs(x - 9.5) - 4) < 0.6:
        return BLUE
    if abs(abs(y - 9.5) - 4) < 0.6:
        return BLUE
    return WHITE


BUTTON_PICTURES = {"ImageFax": fax, "ImageMail": mail, "ImageWeb": web}

PICTURES = {"ImageCotacao": cotacao, "ImageEncerrado": encerrado, "ImageEncerradoWeb": encerrado_web}


def png(draw, background):
    rows = b""
    for y in range(SIZE):
        rows += b"\0" + b"".join(bytes(draw(x, y) or background) for x in range(SIZE))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def main():
    for base, draw in PICTURES.items():
        for colour, background in BACKGROUNDS.items():
            with open(base + colour + ".png", "wb") as f:
                f.write(png(draw, background))
    with open("ImageBRCFOOD.png", "wb") as f:
        f.write(png(brc, BUTTON_FACE))
    for name, draw in BUTTON_PICTURES.items():
        with open(name + ".png", "wb") as f:
            f.write(png(draw, BUTTON_FACE))


main()
