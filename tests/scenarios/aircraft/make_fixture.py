#!/usr/bin/env python3
"""Writes the fixture of the aircraft scenarios into fixture/: a game folder whose game files
are built from their layouts, a collection with the flight-model set F-Mustangs, a copy of the
game files under original/, and under expected/ the files that installing its Mustang at 75%
fuel must leave in the game folder, worked out here apart from the program; and into
refused.fixture/ and marks_and_sort.fixture/ the aircraft folders their scenarios add. Run it
again after a change: python3 make_fixture.py
"""

import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")
REFUSED = os.path.join(HERE, "refused.fixture")
MARKS = os.path.join(HERE, "marks_and_sort.fixture")

RECORD = 216
SLOTS = 30


def write(relative, data, root=FIXTURE):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("cp1252"))


def planes_dat():
    # Every byte is its offset mod 251; three bytes follow the 30th record.
    return bytes(i % 251 for i in range(4 + SLOTS * RECORD + 3))


def aircraft_values(slot, fuel, code):
    values = [(k * 7 + 3) % 256 for k in range(168)]
    values[0] = slot
    values[36] = fuel % 256
    values[37] = fuel // 256
    values[164:168] = list(code.encode("ascii"))
    return values


def aircraft_file(name, values):
    return name + "\r\n" + "".join("%d\r\n" % v for v in values)


def string_file(names):
    # Data size (file length - 8), count, one offset per string counted from offset 8, then
    # the strings each ended by a zero byte.
    offsets, body, position = [], b"", 4 * len(names)
    for name in names:
        offsets.append(position)
        text = name.encode("cp1252") + b"\0"
        body += text
        position += len(text)
    data = struct.pack("<I", len(names)) + b"".join(struct.pack("<I", o) for o in offsets) + body
    return struct.pack("<I", len(data) - 4) + data


MENU_SLOTS = {
    "b": [13, 11, 10, 9, 14, 12],
    "a": [5, 3, 4, 2, 0, 1],
    "g": [18, 17, 22, 23, 16, 24, 20, 19],
}
MENU_OTHERS = {"b": ["GERMANY", "OTHER", "EXIT"], "a": ["GERMANY", "OTHER", "EXIT"],
               "g": ["BRITAIN", "USA", "EXIT"]}


def menu_file(letter, names):
    # Header, then per item: kind, number, zero (the EXIT item two more bytes), the text's
    # length with its zero, the text and zero, a rectangle and a value; the end bytes 3, 0, 0.
    texts = [names[s] for s in MENU_SLOTS[letter]] + MENU_OTHERS[letter]
    out = bytes([14, 12, 0, 0, 0]) + ("picpln%s.pic" % letter).encode() + b"\0"
    out += bytes([13, 0, 0, 0, 0]) + struct.pack("<HHI", 640, 480, len(texts)) + bytes([53, 0])
    for i, text in enumerate(texts):
        last = i + 1 == len(texts)
        out += bytes([3 if last else 6, i + 1, 0])
        if last:
            out += bytes([39, 29 if letter == "b" else 22])
        out += struct.pack("<I", len(text) + 1) + text.encode("cp1252") + b"\0"
        out += struct.pack("<HHHH", 10 + i, 20, 300, 140) + struct.pack("<I", 175 if last else 1)
    return out + bytes([3, 0, 0])


def loadout_dat():
    return bytes([200]) * 9800


def main():
    shutil.rmtree(FIXTURE, ignore_errors=True)
    shutil.rmtree(REFUSED, ignore_errors=True)
    shutil.rmtree(MARKS, ignore_errors=True)
    names = ["Name %d" % i for i in range(SLOTS)]

    write("EAW/LastZEKDir.in", "@FIXTURE@/ZEK\r\n")
    write("EAW/eaw.exe", "MZ pristine program")
    write("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n")
    write("EAW/planes.dat", planes_dat())
    write("EAW/pnames.str", string_file(names))
    for letter in "bag":
        write("EAW/picpln%s.mnu" % letter, menu_file(letter, names))
    write("EAW/loadout.dat", loadout_dat())
    # The game files as they were, for the scenarios that expect them unchanged.
    os.makedirs(os.path.join(FIXTURE, "original"))
    for name in ["planes.dat", "pnames.str", "picplna.mnu", "picplnb.mnu", "picplng.mnu",
                 "loadout.dat"]:
        shutil.copyfile(os.path.join(FIXTURE, "EAW", name), os.path.join(FIXTURE, "original", name))

    write("ZEK/linkscreen", "")
    write("ZEK/zek.ini", "Flight models:F\r\n")
    write("ZEK/F-Mustangs/contents.txt", "Three alternative aircraft\r\n")
    mustang = "ZEK/F-Mustangs/P-05 Mustang/"
    write(mustang + "mustang.zek", aircraft_file("  Mustang  III ", aircraft_values(5, 1000, "p51d")))
    write(mustang + "fix.lox", "101\r\n7\r\n9000\r\n8\r\n")
    write(mustang + "load.lo1", "0\r\n1\r\n2\r\n3\r\n")
    write(mustang + "load.lo2", "0\r\n4\r\n5\r\n")
    write(mustang + "mustang.flt", "flight model\r\n")
    write(mustang + "contents.txt", "Fast\r\nand far\r\n")
    write("ZEK/F-Mustangs/P-05 Mustang B/b.zek",
          aircraft_file("Mustang B", aircraft_values(5, 900, "p51d")))
    write("ZEK/F-Mustangs/P-09 Hurricane/h.zek",
          aircraft_file("Hurricane", aircraft_values(9, 500, "hurr")))

    # Aircraft files that no installation may take: a value above 255, 168 lines, a blank name.
    bad = aircraft_values(10, 1000, "sp2a")
    bad[100] = 256
    write("ZEK/F-Mustangs/P-10 Bad value/a.zek", aircraft_file("Bad value", bad), REFUSED)
    write("ZEK/F-Mustangs/P-11 Short/a.zek",
          aircraft_file("Short", aircraft_values(11, 1000, "sp09")[:167]), REFUSED)
    write("ZEK/F-Mustangs/P-12 No name/a.zek",
          aircraft_file("   ", aircraft_values(12, 1000, "sp14")), REFUSED)

    # An aircraft whose code would name its flight file outside the game folder.
    write("ZEK/F-Mustangs/P-13 Odd code/a.zek",
          aircraft_file("Odd code", aircraft_values(13, 600, "..\\x")), MARKS)
    write("ZEK/F-Mustangs/P-13 Odd code/odd.flt", "odd flight model\r\n", MARKS)

    # The Mustang installed at 75%: record 5 takes its values with the slot and 750 as fuel;
    # string 5 its name without the outer blanks; the American menu lists it; loadout.dat
    # takes the *.lox pairs, the *.lo1 values from slot 5's start 1545 and the *.lo2 values
    # from 7929 + 60 x 5, each record's first byte the slot.
    planes = bytearray(planes_dat())
    record = aircraft_values(5, 750, "p51d")
    planes[4 + RECORD * 5:4 + RECORD * 5 + 168] = bytes(record)
    write("expected/planes.dat", bytes(planes))
    names[5] = "Mustang  III"
    write("expected/pnames.str", string_file(names))
    for letter in "bag":
        write("expected/picpln%s.mnu" % letter, menu_file(letter, names))
    loadout = bytearray(loadout_dat())
    loadout[100] = 7
    loadout[8999] = 8
    loadout[1544:1547] = bytes([5, 2, 3])
    loadout[8228:8230] = bytes([5, 5])
    write("expected/loadout.dat", bytes(loadout))


if __name__ == "__main__":
    main()
