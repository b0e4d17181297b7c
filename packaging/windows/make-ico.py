#!/usr/bin/env python3
"""Writes a Windows icon (.ico) holding the program's PNG icons, and the sizes Windows asks for
that the PNGs lack, made by averaging the nearest larger one. Windows (Vista and later) reads
PNG images inside an icon as they are, so each image is stored as PNG data, 8-bit RGBA.
Usage: make-ico.py OUTPUT.ico SIZE... -- INPUT.png...
Each SIZE is taken from the INPUT of that size, or scaled down from the smallest larger one."""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    position = len(PNG_SIGNATURE)
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        yield kind, data[position + 8:position + 8 + length]
        position += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def unfiltered(raw, height, stride, step):
    """The rows of a non-interlaced image, its filters undone; step is the bytes per pixel."""
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - step] if x >= step else 0
            up_left = previous[x - step] if x >= step else 0
            row[x] = (row[x] + (0, left, previous[x], (left + previous[x]) // 2,
                                paeth(left, previous[x], up_left))[kind]) & 0xFF
        rows.append(row)
        previous = row
    return rows


def read_rgba(path):
    """The pixels of an 8-bit non-interlaced PNG, RGBA or indexed, as rows of RGBA bytes."""
    data = open(path, "rb").read()
    if not data.startswith(PNG_SIGNATURE):
        sys.exit(f"{path}: not a PNG file")
    compressed, palette, opacities = b"", [], b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (3, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGBA or indexed non-interlaced PNG files are read")
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            opacities = body
        elif kind == b"IDAT":
            compressed += body
    raw = zlib.decompress(compressed)
    if colour == 6:
        return width, unfiltered(raw, height, width * 4, 4)
    # An entry past the transparency chunk's end is opaque.
    rgba = [palette[i] + bytes([opacities[i] if i < len(opacities) else 255])
            for i in range(len(palette))]
    return width, [bytearray(b"".join(rgba[i] for i in row))
                   for row in unfiltered(raw, height, width, 1)]


def spans(source, target):
    """For each target pixel along one axis, the source pixels it covers and how much of each."""
    scale = source / target
    result = []
    for index in range(target):
        begin, end = index * scale, (index + 1) * scale
        covered = []
        for pixel in range(int(begin), min(source, int(end + 0.999999))):
            weight = min(end, pixel + 1) - max(begin, pixel)
            if weight > 1e-9:
                covered.append((pixel, weight))
        result.append(covered)
    return result


def scaled(size, rows, target):
    """The image averaged down to target × target, its colours weighted by their opacity so
    that transparent pixels lend no colour to the edges."""
    along = spans(size, target)
    out = []
    for y_span in along:
        row = bytearray()
        for x_span in along:
            totals = [0.0] * 4
            for y, y_weight in y_span:
                for x, x_weight in x_span:
                    weight = y_weight * x_weight
                    red, green, blue, alpha = rows[y][x * 4:x * 4 + 4]
                    totals[0] += red * alpha * weight
                    totals[1] += green * alpha * weight
                    totals[2] += blue * alpha * weight
                    totals[3] += alpha * weight
            area = sum(w for _, w in y_span) * sum(w for _, w in x_span)
            alpha = totals[3] / area
            colour = [round(c / totals[3]) if totals[3] else 0 for c in totals[:3]]
            row += bytes(colour + [round(alpha)])
        out.append(row)
    return out


def png(size, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(images):
    """images: (size, PNG data), smallest first."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory, bodies = b"", b""
    for size, data in images:
        # A size of 256 is written 0; 32 bits per pixel, one plane.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    return header + directory + bodies


def main(arguments):
    if "--" not in arguments or len(arguments) < 4:
        sys.exit(__doc__)
    split = arguments.index("--")
    output, sizes, inputs = arguments[0], sorted(map(int, arguments[1:split])), arguments[split + 1:]
    sources = {}
    for path in inputs:
        size, rows = read_rgba(path)
        sources[size] = rows
    images = []
    for size in sizes:
        if size in sources:
            # Written again as RGBA: the 32 bits per pixel the icon's directory says.
            images.append((size, png(size, sources[size])))
            continue
        larger = [s for s in sources if s > size]
        if not larger:
            sys.exit(f"no image of {size} pixels or more to make the {size}-pixel icon from")
        source = min(larger)
        images.append((size, png(size, scaled(source, sources[source], size))))
    with open(output, "wb") as file:
        file.write(ico(images))


if __name__ == "__main__":
    main(sys.argv[1:])
