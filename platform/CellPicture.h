// Cells as the board's pictures show them, rendered pixel by pixel: the window's board picture
// and the PNG of a board draw them with this one renderer.
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>
#include <QRect>

#include "core/Board.h"
#include "core/State.h"
#include "platform/BoardPalette.h"

namespace gangflur {

// A cell as a picture holds it: the size it was drawn at (0: never), its state and its cost.
struct TDrawnCell {
    std::int32_t size = 0;
    TCellState state = cellOpen;
    std::uint8_t cost = 1;
};

// Where cells are this many pixels or more, an open cell that costs more carries its digit.
inline constexpr std::int32_t DigitCellSize = 14;

// Renders the cells drawn at `size` pixels that lie in `exposed` (in the picture's pixels)
// into `canvas` (32-bit RGB), whose top-left corner is the exposed part's: a 1-pixel black
// outline around the state's colour; an open cell that costs more in its cost's tint, with its
// digit from DigitCellSize on; a cell in another state that costs more with a corner in the
// tint's shade from 5 pixels on; cells of 1 or 2 pixels in their colour alone. `rowOf(row)`
// gives the row's cells from column 0; the picture has `rows` by `cols` cells.
void RenderCells(QImage& canvas, const QRect& exposed, std::int32_t size,
                 const TBoardPalette& palette, std::int32_t rows, std::int32_t cols,
                 const std::function<const TDrawnCell*(std::int32_t row)>& rowOf);

// The board as the window draws it: (MaxCol + 1) * cellSize by (MaxRow + 1) * cellSize pixels,
// an image of one byte a pixel where 256 colours hold it (the largest board at the largest cell
// size is then 226 MB, not 900), which only the softened edges of cost digits exceed. Raises the
// range error for a cell size outside 1..30, and EPictureTooLarge where the image cannot be
// had.
QImage BoardImage(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette);

} // namespace gangflur
