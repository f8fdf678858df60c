#!/usr/bin/env python3
"""Draws the loading overlay's moving picture: eight dots on a ring, one of them bright,
turning once per cycle; writes loading.gif, which the build embeds (cmake/Pictures.cmake).
Run from this folder: python3 make_loading_gif.py"""
import math

SIZE = 32
FRAMES = 8
PALETTE = [(0, 0, 0), (90, 90, 90), (170, 170, 170), (255, 255, 255)]


def frame_pixels(step):
    pixels = [0] * (SIZE * SIZE)
    for dot in range(FRAMES):
        angle = 2 * math.pi * dot / FRAMES
        cx = SIZE / 2 + 11 * math.cos(angle)
        cy = SIZE / 2 + 11 * math.sin(angle)
        distance = (dot - step) % FRAMES
        colour = 3 if distance == 0 else (2 if distance in (1, 7) else 1)
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= 2.6 ** 2:
                    pixels[y * SIZE + x] = colour
    return pixels


def lzw_uncompressed(pixels, min_code_size=2):
    # Literal codes only, with a clear code often enough that the code size never grows:
    # after a clear the next free code is 6; every literal but the first takes one, and a
    # decoder widens its codes as soon as the next free code reaches 8, so a clear follows
    # every second literal.
    clear, end, width = 1 << min_code_size, (1 << min_code_size) + 1, min_code_size + 1
    codes = []
    for i, p in enumerate(pixels):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    out, buffer, bits = bytearray(), 0, 0
    for code in codes:
        buffer |= code << bits
        bits += width
        while bits >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8
    if bits:
        out.append(buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def gif():
    out = bytearray(b"GIF89a")
    out += SIZE.to_bytes(2, "little") + SIZE.to_bytes(2, "little")
    out += bytes([0xF1, 0, 0])  # global table of 4 colours
    for r, g, b in PALETTE:
        out += bytes([r, g, b])
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for step in range(FRAMES):
        out += b"\x21\xF9\x04\x00" + (10).to_bytes(2, "little") + b"\x00\x00"  # 100 ms
        out += b"\x2C\x00\x00\x00\x00" + SIZE.to_bytes(2, "little") + SIZE.to_bytes(2, "little")
        out += b"\x00\x02"
        out += sub_blocks(lzw_uncompressed(frame_pixels(step)))
    out += b"\x3B"
    return bytes(out)


def main():
    with open("loading.gif", "wb") as f:
        f.write(gif())


main()
