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
The script refuses a map that breaks a rule of the pack:
  - at most 401 blocks;
  - the home base walled in on its top and sides, in brick (stone may stand in
    for some of it; from level 11 on some of it must be stone);
  - a ground tank can drive from both player starts to all three entry points.

Usage: tools/make_levels.py [maps folder] [levels folder]
"""
import collections
import pathlib
import re
import sys

ROWS, COLS, CELL = 24, 32, 20
MAX_BLOCKS = 401
WALL_TYPE = {"S": 1, "T": 2, "~": 3, "#": 4, "=": 5, ":": 6}
TILES = set("ST~=:")
BLOCKING = set("S#~")  # what stops a tank on the ground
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
    if any(w not in "#S" for w in walls) or "#" not in walls:
        raise MapError("the home base must be walled in brick on its top and sides")
    if level >= STONE_FROM_LEVEL and "S" not in walls:
        raise MapError(f"from level {STONE_FROM_LEVEL} on the home wall needs stone too")


def reachable(grid, start):
    """Top-left cells a 40 x 40 ground tank can reach from start, a cell at a time."""
    def free(r, c):
        return (0 <= r <= ROWS - 2 and 0 <= c <= COLS - 2 and
                all(grid[r + dr][c + dc] not in BLOCKING for dr in (0, 1) for dc in (0, 1)))
    seen, todo = {start}, collections.deque([start])
    while todo:
        r, c = todo.popleft()
        for nr, nc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if (nr, nc) not in seen and free(nr, nc):
                seen.add((nr, nc))
                todo.append((nr, nc))
    return seen


def check_ways(grid):
    for player in ("1", "2"):
        r0, c0, _, _ = MARKERS[player][0]
        seen = reachable(grid, (r0, c0))
        for r, c, _, _ in MARKERS["E"]:
            if (r, c) not in seen:
                raise MapError(f"player {player} cannot drive to the entry at column {c}")


def tlv_text(header, tanks, blocks, source):
    out = [f"; Made by tools/make_levels.py from tools/level_maps/{source}: change the map, not this file.",
           "[LevelInfo]", f"Name={header['Name']}", f"Difficulty={header['Difficulty']}"]
    out += [f"{key}={tanks[short]}" for short, key in TANK_KEYS]
    for i, (wall_type, left, top) in enumerate(blocks):
        out += ["", f"[Wall{i}]", f"WallType={wall_type}", f"Top={top}", f"Left={left}"]
    return "\n".join(out) + "\n"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    maps = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "tools" / "level_maps"
    out_dir = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else root / "levels"
    files = sorted(maps.glob("level*.map"), key=lambda p: int(re.sub(r"\D", "", p.stem)))
    numbers = [int(re.sub(r"\D", "", p.stem)) for p in files]
    if numbers != list(range(1, len(files) + 1)):
        sys.exit(f"maps must be numbered 1 to {len(files)} without a gap")
    failed = False
    for number, path in zip(numbers, files):
        try:
            header, tanks, grid = parse(path)
            check_markers(grid)
            blocks = blocks_of(grid)
            if len(blocks) > MAX_BLOCKS:
                raise MapError(f"{len(blocks)} blocks, at most {MAX_BLOCKS}")
            check_home_wall(grid, number)
            check_ways(grid)
        except MapError as e:
            print(f"{path.name}: {e}", file=sys.stderr)
            failed = True
            continue
        (out_dir / f"level{number}.tlv").write_text(tlv_text(header, tanks, blocks, path.name))
        print(f"level{number}.tlv  {len(blocks):3d} blocks  {sum(tanks.values()):2d} enemies  {header['Name']}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
