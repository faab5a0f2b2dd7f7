// Times PathFinding.js's breadth-first, A* and Dijkstra finders (no diagonal moves; its grid has
// no costs of cells) on the maze files in a
// folder, as the lab's benchmarks search them, and prints one line per finder and board:
// "<finder> <board> <milliseconds per search>".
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

for (const board of ["empty", "scattered"]) {
    const { grid, rows, cols } = gridOf(join(folder, `${board}.txt`));
    for (const [name, make] of Object.entries(finders)) {
        // Each search needs a fresh grid; the copies are made before the clock starts.
        const runs = 20;
        const copies = Array.from({ length: runs + 3 }, () => grid.clone());
        let length = 0;
        for (let i = 0; i < 3; ++i) {
            length = make().findPath(0, 0, cols - 1, rows - 1, copies[i]).length;
        }
        const start = process.hrtime.bigint();
        for (let i = 3; i < runs + 3; ++i) {
            make().findPath(0, 0, cols - 1, rows - 1, copies[i]);
        }
        const ms = Number(process.hrtime.bigint() - start) / 1e6 / runs;
        console.log(`${name} ${board} ${ms.toFixed(3)} ${length}`);
    }
}
