#!/usr/bin/env python3
"""Writes edition03_menus.fixture/ and edition07_menus.fixture/, laid over the shared fixture
of the aircraft scenarios (make_fixture.py): a British menu longer than the one the
installation writes, an aircraft whose 255-character name no menu entry can hold, and under
built_in/ the files that installing the Mustang must leave in the game folder, the menus
worked out here from their fixed layouts apart from the program. Run it again after a
change: python3 make_built_in_menus_fixture.py
"""

import os
import shutil
import struct

from make_fixture import SLOTS, RECORD, aircraft_file, aircraft_values, loadout_dat, menu_file
from make_fixture import planes_dat

HERE = os.path.dirname(os.path.abspath(__file__))

# Per menu: the slots of its aircraft items, their rectangles (left, top, width, height),
# the two nation items, the EXIT item's two fixed bytes and its rectangle.
LAYOUTS = {
    "a": ([5, 3, 4, 2, 0, 1],
          [(184, 36, 203, 140), (380, 119, 203, 137), (31, 173, 201, 131),
           (230, 258, 197, 150), (423, 252, 197, 126), (27, 316, 203, 139)],
          [("GERMANY", (365, 409, 89, 30)), ("BRITAIN", (406, 412, 86, 54))],
          (39, 22), (525, 375, 76, 71)),
    "b": ([13, 11, 10, 9, 14, 12],
          [(18, 46, 185, 138), (214, 0, 197, 158), (412, 46, 199, 139),
           (128, 181, 180, 130), (6, 331, 205, 147), (293, 272, 198, 142)],
          [("GERMANY", (328, 416, 93, 30)), ("USA", (375, 422, 90, 58))],
          (39, 29), (514, 368, 75, 81)),
    "g": ([18, 17, 22, 23, 16, 24, 20, 19],
          [(0, 0, 182, 163), (219, 19, 195, 142), (434, 6, 206, 172), (52, 158, 206, 129),
           (267, 182, 189, 133), (456, 241, 184, 121), (17, 296, 193, 153),
           (219, 321, 194, 128)],
          [("BRITAIN", (393, 381, 89, 31)), ("USA", (439, 387, 68, 46))],
          (39, 22), (515, 368, 75, 74)),
}


def built_in_menu(letter, names):
    slots, rects, nations, exit_bytes, exit_rect = LAYOUTS[letter]
    count = len(slots) + len(nations) + 1
    out = bytes([14]) + struct.pack("<I", 12) + ("picpln%s.pic" % letter).encode() + b"\0"
    out += bytes([13]) + struct.pack("<IHHIH", 0, 640, 480, count, 53)
    items = [(names[s].strip(" "), r) for s, r in zip(slots, rects)] + nations
    for number, (text, rect) in enumerate(items, 1):
        data = text.encode("cp1252")
        out += struct.pack("<BHI", 6, number, len(data) + 1) + data + b"\0"
        out += struct.pack("<HHHHI", *rect, 1)
    out += struct.pack("<BH", 3, count) + bytes(exit_bytes) + struct.pack("<I", 5) + b"EXIT\0"
    out += struct.pack("<HHHHI", *exit_rect, 175)
    return out + bytes([3, 0, 0])


def string_file_whole(names):
    # The string file as these editions write it: the first field holds the whole length.
    offsets, body, position = [], b"", 4 * len(names)
    for name in names:
        offsets.append(position)
        text = name.encode("cp1252") + b"\0"
        body += text
        position += len(text)
    data = struct.pack("<I", len(names)) + b"".join(struct.pack("<I", o) for o in offsets) + body
    return struct.pack("<I", len(data) + 4) + data


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("cp1252"))


def installed_mustang(root, names, old_british):
    # What installing the Mustang leaves in the game folder: its record and name, the menus
    # from their layouts (the British one keeping the tail of a longer old file), loadout.dat
    # with the *.lox pairs only.
    planes = bytearray(planes_dat())
    planes[4 + RECORD * 5:4 + RECORD * 5 + 168] = bytes(aircraft_values(5, 1000, "p51d"))
    write(root, "built_in/planes.dat", bytes(planes))
    names = list(names)
    names[5] = "Mustang  III"
    write(root, "built_in/pnames.str", string_file_whole(names))
    write(root, "built_in/picplna.mnu", built_in_menu("a", names))
    british = built_in_menu("b", names)
    write(root, "built_in/picplnb.mnu", british + old_british[len(british):])
    write(root, "built_in/picplng.mnu", built_in_menu("g", names))
    loadout = bytearray(loadout_dat())
    loadout[100] = 7
    loadout[8999] = 8
    write(root, "built_in/loadout.dat", bytes(loadout))


def fixture(root):
    shutil.rmtree(root, ignore_errors=True)
    names = ["Name %d" % i for i in range(SLOTS)]
    # A British menu with the bytes of an older, longer one after it.
    longer = menu_file("b", names) + b"\x07" * 300
    write(root, "EAW/picplnb.mnu", longer)
    write(root, "built_in/old/picplnb.mnu", longer)
    write(root, "ZEK/F-Mustangs/P-30 Long name/l.zek",
          aircraft_file("x" * 255, aircraft_values(3, 800, "p47d")))

    # The Mustang, all 168 values as read (its own slot 5, fuel 1000); its name in string 5;
    # its flight file under its own name.
    installed_mustang(root, names, longer)


def main():
    for edition in ("03", "07"):
        fixture(os.path.join(HERE, "edition%s_menus.fixture" % edition))
    # Scenarios of the cross topic that install the Mustang over the shared game files.
    for scenario in ("edition03_whole_screen", "edition07_autoscript_loader",
                     "edition07_whole_screen"):
        root = os.path.join(HERE, "..", "cross", scenario + ".fixture")
        shutil.rmtree(root, ignore_errors=True)
        names = ["Name %d" % i for i in range(SLOTS)]
        installed_mustang(root, names, menu_file("b", names))


if __name__ == "__main__":
    main()
