// Terrain: cells that cost more to enter, laid in patches from a seed.
#include "core/Terrain.h"

#include <algorithm>
#include <array>

#include "core/Errors.h"
#include "core/MazeRandom.h"

namespace gangflur {

namespace {

constexpr std::array<std::string_view, 9> Names = {"Weg",   "Sand",   "Wiese", "Gebüsch", "Wald",
                                                   "Hügel", "Geröll", "Moor",  "Sumpf"};

// The costs a patch may have, each as often as it stands here: meadows and woods more often than
// sand, scree and swamp.
constexpr std::array<std::int32_t, 12> PatchCosts = {2, 3, 3, 3, 4, 5, 5, 5, 6, 7, 8, 9};

} // namespace

std::string_view TerrainName(std::int32_t cost) {
    if (cost < LeastCost || cost > GreatestCost) {
        throw ERangeError();
    }
    return Names[static_cast<std::size_t>(cost - 1)];
}

void LayTerrain(TBoard& board, std::uint32_t seed) {
    board.ClearCosts();
    TMazeRandom random(seed);
    const std::int32_t rows = board.MaxRow() + 1;
    const std::int32_t cols = board.MaxCol() + 1;
    // Patches up to this radius, their radii spread evenly: 0.45 cells / greatest^2 of them,
    // some over others, cover about two fifths of the board.
    const std::int32_t greatest = std::clamp(std::min(rows, cols) / 6, 2, 10);
    const std::int64_t cells = std::int64_t{rows} * cols;
    const std::int64_t patches =
        std::max<std::int64_t>(1, cells * 45 / (100 * greatest * greatest));
    for (std::int64_t patch = 0; patch < patches; ++patch) {
        const std::int32_t cost = PatchCosts[random.Below(PatchCosts.size())];
        const auto row = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(rows)));
        const auto col = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(cols)));
        const auto radius =
            1 + static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(greatest)));
        for (std::int32_t dr = -radius; dr <= radius; ++dr) {
            for (std::int32_t dc = -radius; dc <= radius; ++dc) {
                const std::int32_t distance = dr * dr + dc * dc;
                // A ragged edge: the outermost ring of the disc is taken cell by cell at random.
                const bool inside = distance < (radius - 1) * (radius - 1) + radius ||
                                    (distance <= radius * radius && random.Coin());
                if (inside && board.Contains(row + dr, col + dc) &&
                    board(row + dr, col + dc) != cellWall) {
                    board.SetCost(row + dr, col + dc, cost);
                }
            }
        }
    }
}

} // namespace gangflur
