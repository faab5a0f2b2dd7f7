// Writes the lab benchmarks' boards as maze files into a folder, for the comparison with
// PathFinding.js (bench/compare-pathfinding).
#include <cstdio>
#include <fstream>
#include <string>

#include "LabBoards.h"
#include "core/Trace.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Aufruf: gangflur_lab_boards ORDNER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    for (const auto& [name, board] :
         {std::pair{"empty.txt", gangflur::bench::EmptyBoard()},
          std::pair{"scattered.txt", gangflur::bench::ScatteredBoard()}}) {
        std::ofstream(folder + "/" + name, std::ios::binary) << gangflur::StateText(board, 1);
    }
    return 0;
}
