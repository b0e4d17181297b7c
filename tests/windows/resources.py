#!/usr/bin/env python3
"""What Windows reads in the program's own resources, read from the .exe as Windows does:
  - the first icon group (the one Explorer and the Start menu show) is the program's, in the
    sizes 16, 32, 48, 64 and 128, each a PNG image of that size;
  - the version information names Parcoval, in French, at the given version, both in its fixed
    part (what Explorer's version column shows) and in its texts;
  - the manifest asks for no administrator rights and leaves DPI awareness to Qt;
  - the header carries no link date, so that the same sources give the same program.
Usage: resources.py PROGRAM.exe VERSION"""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ICON_SIZES = [16, 32, 48, 64, 128]


class Program:
    def __init__(self, data):
        self.data = data
        header = struct.unpack_from("<I", data, 0x3C)[0]
        if data[header:header + 4] != b"PE\0\0":
            sys.exit("not a Windows program")
        sections, self.link_date = struct.unpack_from("<HI", data, header + 6)
        optional_size = struct.unpack_from("<H", data, header + 20)[0]
        optional = header + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            sys.exit("not a 64-bit Windows program")
        self.resources_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
        self.sections = []
        for index in range(sections):
            entry = optional + optional_size + 40 * index
            size, address, raw_size, raw = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((address, max(size, raw_size), raw))

    def at(self, rva):
        for address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        sys.exit(f"address {rva:#x} is in no section")

    def resources(self):
        """{type: [(id, language, bytes)]} in the order of the resource directory."""
        base = self.at(self.resources_rva)

        def entries(offset):
            named, numbered = struct.unpack_from("<HH", self.data, base + offset + 12)
            for index in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, base + offset + 16 + 8 * index)
                yield (None if name & 0x80000000 else name), target

        found = {}
        for kind, types in entries(0):
            for name, names in entries(types & 0x7FFFFFFF):
                for language, leaf in entries(names & 0x7FFFFFFF):
                    rva, size = struct.unpack_from("<II", self.data, base + leaf)
                    start = self.at(rva)
                    found.setdefault(kind, []).append((name, language, self.data[start:start + size]))
        return found


def version_strings(block):
    """The StringFileInfo texts of a VS_VERSIONINFO block, and its fixed file version."""
    texts, fixed = {}, None

    def read(offset, depth):
        nonlocal fixed
        length, value_length, is_text = struct.unpack_from("<HHH", block, offset)
        end = block.index(b"\0\0", offset + 6)
        while (end - offset - 6) % 2:
            end = block.index(b"\0\0", end + 1)
        key = block[offset + 6:end].decode("utf-16-le")
        value = (end + 2 + 3) & ~3
        if depth == 0:
            fixed = struct.unpack_from("<IIII", block, value)
        elif depth == 3 and is_text:
            texts[key] = block[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
        child = (value + (value_length * (2 if is_text else 1)) + 3) & ~3
        while child < offset + length:
            child_length = struct.unpack_from("<H", block, child)[0]
            if child_length == 0:
                break
            read(child, depth + 1)
            child = (child + child_length + 3) & ~3

    read(0, 0)
    return texts, fixed


def main(path, version):
    program = Program(open(path, "rb").read())
    resources = program.resources()
    failures = []

    def check(description, condition):
        print(("ok: " if condition else "ÉCHEC : ") + description)
        if not condition:
            failures.append(description)

    check("l'en-tête ne porte pas de date", program.link_date == 0)

    groups = resources.get(RT_GROUP_ICON, [])
    check("une icône", bool(groups))
    if groups:
        _, _, group = groups[0]
        count = struct.unpack_from("<H", group, 4)[0]
        sizes, images = [], {name: data for name, _, data in resources.get(RT_ICON, [])}
        for index in range(count):
            width, height, _, _, _, _, _, image = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
            sizes.append(width or 256)
            data = images.get(image, b"")
            # Size, bit depth and colour type from the PNG's header: 8-bit RGBA, the 32 bits per
            # pixel the directory says, whatever the program's own PNG files hold.
            png_header = (struct.unpack_from(">IIBB", data, 16)
                          if data[:8] == b"\x89PNG\r\n\x1a\n" else None)
            check(f"l'image de {width or 256} pixels est une PNG RGBA 8 bits de cette taille",
                  png_header == (width or 256, height or 256, 8, 6))
        check(f"la première icône a les tailles {ICON_SIZES} (elle a {sizes})", sizes == ICON_SIZES)

    versions = resources.get(RT_VERSION, [])
    check("des informations de version", len(versions) == 1)
    if versions:
        _, language, block = versions[0]
        texts, fixed = version_strings(block)
        major, minor, patch = (int(part) for part in version.split("."))
        check("la version fixe est " + version,
              fixed is not None and fixed[0] == 0xFEEF04BD
              and fixed[2:4] == ((major << 16) | minor, patch << 16))
        check("les informations de version sont en français", language == 0x040C)
        check("ProductName", texts.get("ProductName") == "Parcoval")
        check("FileVersion et ProductVersion",
              texts.get("FileVersion") == version and texts.get("ProductVersion") == version)
        check("FileDescription en français", "échelon" in texts.get("FileDescription", ""))
        check("LegalCopyright", "Parcoval" in texts.get("LegalCopyright", ""))

    manifests = [data for name, _, data in resources.get(RT_MANIFEST, []) if name == 1]
    check("un manifeste", len(manifests) == 1)
    if manifests:
        manifest = manifests[0].decode("utf-8")
        check("le manifeste ne demande pas de droits d'administrateur",
              'level="asInvoker"' in manifest)
        check("le manifeste laisse la gestion du DPI à Qt",
              "dpiAware" not in manifest and "activeCodePage" not in manifest)

    if failures:
        sys.exit(f"ÉCHEC : {len(failures)} vérification(s) des ressources de {path}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
