#!/usr/bin/env python3
"""Writes the fixture of edition03_fuel.zek into edition03_fuel.fixture/: the flight-model
set's own planes.dat, built from its layout (a 4-byte header, then 30 records of 216 bytes,
the maximum fuel in bytes 36 and 37 of a record, low byte first), and under expected/ the
planes.dat that the scenario's fuel clicks must leave in the game folder, worked out here
apart from the program. Run it again after a change: python3 make_fuel_fixture.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "edition03_fuel.fixture")

RECORD = 216
SLOTS = 30
FUEL = 36

# Maximum fuel of some slots; the others keep the pattern's bytes.
MAX_FUEL = {0: 1000, 4: 1234, 7: 10, 20: 40000}


def write(relative, data):
    path = os.path.join(FIXTURE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def set_fuel(data, slot, value):
    offset = 4 + RECORD * slot + FUEL
    data[offset] = value % 256
    data[offset + 1] = value // 256


def set_planes():
    # Every byte is its offset mod 253, so that no record is like another.
    data = bytearray(i % 253 for i in range(4 + SLOTS * RECORD))
    for slot, value in MAX_FUEL.items():
        set_fuel(data, slot, value)
    return data


def main():
    planes = set_planes()
    write("ZEK/F-Mustangs/planes.dat", bytes(planes))
    # 50 % of slot 0 (500), then 10 % of slot 4 (floor(2 x 1234 / 20) = 123).
    set_fuel(planes, 0, 500)
    set_fuel(planes, 4, 123)
    write("expected/fuel_picked.dat", bytes(planes))


if __name__ == "__main__":
    main()
