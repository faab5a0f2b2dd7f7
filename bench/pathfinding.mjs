// Times PathFinding.js's breadth-first, A* and Dijkstra finders (no diagonal moves; its grid has
// no costs of cells) on the maze files in a folder, as the lab's benchmarks search them, and
// prints one line per finder and board: "<finder> <board> <median milliseconds per search>
// <cells on the way>"; then rot-js's generators that Gangflur has too, on the same 501 x 501
// cells (251 x 251 rooms): "<generator> maze <median milliseconds per maze> <open cells>".
// Arguments: the folder, and how many times each is timed (9).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const folder = process.argv[2];
const require = createRequire(join(folder, "package.json"));
const PF = require("pathfinding");

function gridOf(file) {
    const lines = readFileSync(file, "latin1").split("\r\n");
    const rows = Number(lines[1]) + 1;
    const cols = Number(lines[2]) + 1;
    const matrix = [];
    for (let row = 0; row < rows; ++row) {
        matrix.push(Array.from(lines[3 + row].slice(0, cols), (ch) => (ch === "1" ? 1 : 0)));
    }
    return { grid: new PF.Grid(cols, rows, matrix), rows, cols };
}

const finders = {
    bfs: () => new PF.BreadthFirstFinder({ diagonalMovement: PF.DiagonalMovement.Never }),
    astar: () => new PF.AStarFinder({ diagonalMovement: PF.DiagonalMovement.Never }),
    dijkstra: () => new PF.DijkstraFinder({ diagonalMovement: PF.DiagonalMovement.Never }),
};

// Each search is timed on its own and the median printed: on a shared machine a few runs are
// slowed by others, and a mean would carry them.
const runs = Number(process.argv[3] ?? 9);
for (const board of ["empty", "scattered"]) {
    const { grid, rows, cols } = gridOf(join(folder, `${board}.txt`));
    for (const [name, make] of Object.entries(finders)) {
        // Each search needs a fresh grid; the copies are made before the clock starts.
        const copies = Array.from({ length: runs + 2 }, () => grid.clone());
        let length = 0;
        for (let i = 0; i < 2; ++i) {
            length = make().findPath(0, 0, cols - 1, rows - 1, copies[i]).length;
        }
        const times = [];
        for (let i = 2; i < runs + 2; ++i) {
            const start = process.hrtime.bigint();
            make().findPath(0, 0, cols - 1, rows - 1, copies[i]);
            times.push(Number(process.hrtime.bigint() - start) / 1e6);
        }
        times.sort((a, b) => a - b);
        const ms = times[Math.floor(times.length / 2)];
        console.log(`${name} ${board} ${ms.toFixed(3)} ${length}`);
    }
}

// rot-js 2.2.1's mazes: Eller and recursive division, each maze made anew with its own seed.
const ROT = require("rot-js");
const generators = { eller: ROT.Map.EllerMaze, "recursive-division": ROT.Map.DividedMaze };
for (const [name, Maze] of Object.entries(generators)) {
    let open = 0;
    const times = [];
    for (let i = 0; i < runs + 2; ++i) {
        ROT.RNG.setSeed(i + 1);
        open = 0;
        const start = process.hrtime.bigint();
        new Maze(501, 501).create((_x, _y, wall) => {
            open += wall ? 0 : 1;
        });
        if (i >= 2) {
            times.push(Number(process.hrtime.bigint() - start) / 1e6);
        }
    }
    times.sort((a, b) => a - b);
    console.log(`${name} maze ${times[Math.floor(times.length / 2)].toFixed(3)} ${open}`);
}
