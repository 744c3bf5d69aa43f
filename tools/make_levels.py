#!/usr/bin/env python3
"""Builds the level pack: turns the maps in tools/level_maps/ into levels/levelN.tlv.

A map file holds a few header lines and then the field, 24 rows of 32 cells of
20 pixels each:

    Name: First Steps
    Difficulty: Easy
    Tanks: small=4 large=2 bauta=0 fast=0 smart=0
    EE..............EE............EE
    ...

    .  open ground      #  brick (one cell)     S  stone   (2 x 2 cells)
    T  forest (trees)   ~  water                =  bridge  :  sand
    E  enemy entry      1 2  player starts      H  home base

Every block but brick fills a 40-pixel tile: four cells on even row and column.
The markers must stand where the game puts those places; nothing is built there.
Every level must pass the game's level checker (`tamberlock --check-level`:
blocks on the grid, at most 401 of them, the fixed places free, the home base
walled in, a way for a ground tank from both player starts to all three entry
points). On top of that the script holds the pack to its own rule: the home
wall has brick in it (stone may stand in for some of it), and from level 11 on
some stone too.

Usage: tools/make_levels.py [--checker PROGRAM] [maps folder] [levels folder]
The checker is build/tamberlock unless PROGRAM names another build of it.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

ROWS, COLS, CELL = 24, 32, 20
WALL_TYPE = {"S": 1, "T": 2, "~": 3, "#": 4, "=": 5, ":": 6}
TILES = set("ST~=:")
MARKERS = {  # cell rectangles: (row, col, rows, cols)
    "E": [(0, 0, 2, 2), (0, 16, 2, 2), (0, 30, 2, 2)],
    "1": [(22, 10, 2, 2)],
    "2": [(22, 20, 2, 2)],
    "H": [(21, 14, 3, 4)],
}
HOME_WALL = [(20, c) for c in range(13, 19)] + [(r, c) for r in range(21, 24) for c in (13, 18)]
STONE_FROM_LEVEL = 11
TANK_KEYS = [("small", "SmallTanks"), ("large", "LargeTanks"), ("bauta", "BautaTanks"),
             ("fast", "FastTanks"), ("smart", "SmartTanks")]


class MapError(Exception):
    pass


def parse(path):
    lines = path.read_text().splitlines()
    header, grid = {}, []
    for line in lines:
        m = re.fullmatch(r"(Name|Difficulty|Tanks):\s*(.*?)\s*", line)
        if m and not grid:
            header[m.group(1)] = m.group(2)
        elif line.strip():
            grid.append(line.rstrip())
    for key in ("Name", "Difficulty", "Tanks"):
        if not header.get(key):
            raise MapError(f"no {key}")
    tanks = dict(re.findall(r"(\w+)=(\d+)", header["Tanks"]))
    if set(tanks) != {k for k, _ in TANK_KEYS}:
        raise MapError("Tanks needs small, large, bauta, fast and smart")
    if len(grid) != ROWS or any(len(row) != COLS for row in grid):
        raise MapError(f"the field must be {ROWS} rows of {COLS} cells")
    bad = {ch for row in grid for ch in row} - set(WALL_TYPE) - set(MARKERS) - {"."}
    if bad:
        raise MapError(f"unknown cells {sorted(bad)}")
    return header, {k: int(v) for k, v in tanks.items()}, grid


def check_markers(grid):
    expected = {}
    for ch, rects in MARKERS.items():
        for r0, c0, h, w in rects:
            for r in range(r0, r0 + h):
                for c in range(c0, c0 + w):
                    expected[(r, c)] = ch
    for r in range(ROWS):
        for c in range(COLS):
            ch = grid[r][c]
            if (ch in MARKERS or (r, c) in expected) and expected.get((r, c)) != ch:
                raise MapError(f"row {r} column {c}: '{ch}' where '{expected.get((r, c), '.')}' belongs")


def blocks_of(grid):
    """The blocks in reading order: (wall type, left, top)."""
    blocks, done = [], set()
    for r in range(ROWS):
        for c in range(COLS):
            ch = grid[r][c]
            if ch == "#":
                blocks.append((WALL_TYPE[ch], c * CELL, r * CELL))
            elif ch in TILES and (r, c) not in done:
                square = [(r + dr, c + dc) for dr in (0, 1) for dc in (0, 1)]
                if r % 2 or c % 2 or r + 1 >= ROWS or c + 1 >= COLS or any(grid[y][x] != ch for y, x in square):
                    raise MapError(f"row {r} column {c}: '{ch}' must fill a whole 2 x 2 tile")
                done.update(square)
                blocks.append((WALL_TYPE[ch], c * CELL, r * CELL))
    return blocks


def check_home_wall(grid, level):
    walls = [grid[r][c] for r, c in HOME_WALL]
    if "#" not in walls:
        raise MapError("the pack walls the home base in brick")
    if level >= STONE_FROM_LEVEL and "S" not in walls:
        raise MapError(f"from level {STONE_FROM_LEVEL} on the home wall needs stone too")


def check_level(checker, path):
    """The game's level checker on a level file: its problems, one a line."""
    run = subprocess.run([checker, "--check-level", str(path)], capture_output=True, text=True)
    if run.returncode == 0:
        return
    lines = (run.stdout + run.stderr).strip().splitlines()
    raise MapError("; ".join(line.split(": ", 1)[-1] for line in lines) or f"the checker failed ({run.returncode})")


def tlv_text(header, tanks, blocks, source):
    out = [f"; Made by tools/make_levels.py from tools/level_maps/{source}: change the map, not this file.",
           "[LevelInfo]", f"Name={header['Name']}", f"Difficulty={header['Difficulty']}"]
    out += [f"{key}={tanks[short]}" for short, key in TANK_KEYS]
    for i, (wall_type, left, top) in enumerate(blocks):
        out += ["", f"[Wall{i}]", f"WallType={wall_type}", f"Top={top}", f"Left={left}"]
    return "\n".join(out) + "\n"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Builds the level pack from the maps.")
    parser.add_argument("--checker", default=str(root / "build" / "tamberlock"), help="the program that checks a level")
    parser.add_argument("maps", nargs="?", default=str(root / "tools" / "level_maps"))
    parser.add_argument("levels", nargs="?", default=str(root / "levels"))
    args = parser.parse_args()
    if not pathlib.Path(args.checker).is_file():
        sys.exit(f"no level checker at {args.checker}: build the game first, or name it with --checker")
    maps, out_dir = pathlib.Path(args.maps), pathlib.Path(args.levels)
    files = sorted(maps.glob("level*.map"), key=lambda p: int(re.sub(r"\D", "", p.stem)))
    numbers = [int(re.sub(r"\D", "", p.stem)) for p in files]
    if numbers != list(range(1, len(files) + 1)):
        sys.exit(f"maps must be numbered 1 to {len(files)} without a gap")
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for number, path in zip(numbers, files):
            try:
                header, tanks, grid = parse(path)
                check_markers(grid)
                blocks = blocks_of(grid)
                check_home_wall(grid, number)
                text = tlv_text(header, tanks, blocks, path.name)
                trial = pathlib.Path(scratch) / f"level{number}.tlv"
                trial.write_text(text)
                check_level(args.checker, trial)
            except MapError as e:
                print(f"{path.name}: {e}", file=sys.stderr)
                failed = True
                continue
            (out_dir / f"level{number}.tlv").write_text(text)
            print(f"level{number}.tlv  {len(blocks):3d} blocks  {sum(tanks.values()):2d} enemies  {header['Name']}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
