// Cut lines, then the cut.
#include "cutting/CutPuzzle.h"

#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"

#include <algorithm>
#include <cstdlib>

namespace {

TCutPuzzle cutWith(const TPuzzleChoice& choice, const TKreatorKlockow& lines, TRozcinacz& cutter,
                   TCutHeartbeat* heartbeat) {
    const int width = choice.pictureWidth(), height = choice.pictureHeight();
    // Two drawings of the same lines: the cutter marks the pixels it takes in the second.
    cutter.setup(choice.picture, lines.drawOn(width, height), lines.drawOn(width, height));
    // release follows the cut at once; the cut lines and piece size then go with the result, and
    // they are what cutAlong takes back to cut the same pieces again.
    TCutPuzzle cut = cutter.potnij(width, height, heartbeat);
    cutter.release();
    cut.shapes = lines.shapes;
    cut.pieceWidth = lines.pieceWidth;
    cut.pieceHeight = lines.pieceHeight;
    return cut;
}

} // namespace

TCutPuzzle cutPuzzle(const TPuzzleChoice& choice, TKreatorKlockow& generator, TRozcinacz& cutter,
                     TCutHeartbeat* heartbeat) {
    const int width = choice.pictureWidth(), height = choice.pictureHeight();
    // The style is set before createGrid so the fresh lines are laid in the choice's style.
    generator.style = choice.style;
    generator.createGrid(static_cast<float>(choice.columns), static_cast<float>(choice.rows),
                         static_cast<float>(width), static_cast<float>(height), 0, 0);
    return cutWith(choice, generator, cutter, heartbeat);
}

TCutPuzzle cutAlong(const TPuzzleChoice& choice, std::vector<TShapePtr> shapes, int pieceWidth, int pieceHeight,
                    TRozcinacz& cutter, TCutHeartbeat* heartbeat) {
    // No createGrid here: the kept lines and sizes are taken as they are, and only the drawing and
    // the cut run.
    TKreatorKlockow lines;
    lines.shapes = std::move(shapes);
    lines.columns = choice.columns;
    lines.rows = choice.rows;
    lines.pieceWidth = pieceWidth;
    lines.pieceHeight = pieceHeight;
    return cutWith(choice, lines, cutter, heartbeat);
}

std::string gridMismatch(const TCutPuzzle& cut, const TPuzzleChoice& choice) {
    const int columns = choice.columns, rows = choice.rows;
    const size_t cells = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    // The count is checked first: with 6 x 8 asked and 47 pieces it says "they cut the picture
    // into 47 pieces, not 48".
    if (cut.piecesInOrder.size() != cells) {
        const size_t n = cut.piecesInOrder.size();
        return "they cut the picture into " + (n == 1 ? std::string("one piece") : std::to_string(n) + " pieces") +
               ", not " + std::to_string(cells);
    }
    const float cellW = static_cast<float>(choice.pictureWidth()) / static_cast<float>(columns);
    const float cellH = static_cast<float>(choice.pictureHeight()) / static_cast<float>(rows);
    // The cell of each piece, by the middle of its image where it lies in the picture.
    std::vector<int> cellOf(cells, -1), pieceIn(cells, -1);
    for (size_t i = 0; i < cells; ++i) {
        const auto& p = *cut.piecesInOrder[i];
        // homeX / scale turns the board position back into picture pixels, and adding half the
        // piece's size gives its middle. With an 800 px picture in 8 columns (cellW 100), a middle
        // at x 250 lies in column 2, counting from 0.
        const float cx = p.homeX / cut.scale + static_cast<float>(p.width()) / 2;
        const float cy = p.homeY / cut.scale + static_cast<float>(p.height()) / 2;
        const int c = static_cast<int>(cx / cellW), r = static_cast<int>(cy / cellH);
        // Ids must match creation order, since the neighbour checks below find each piece's cell
        // by its id.
        if (p.id != static_cast<int>(i) || c < 0 || c >= columns || r < 0 || r >= rows) return "their pieces are not the grid's";
        const size_t cell = static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c);
        // With as many pieces as cells and no cell taken twice, every cell ends up with exactly
        // one piece.
        if (pieceIn[cell] >= 0) return "two of their pieces lie in one place of the grid";
        pieceIn[cell] = static_cast<int>(i);
        cellOf[i] = static_cast<int>(cell);
    }
    // Links only between cells that touch (now and then two pieces meeting at a corner are linked
    // too), and between every two side by side at least one way.
    std::vector<char> linked(cells * 2, 0); // per cell: to its right, to the one below
    for (size_t i = 0; i < cells; ++i) {
        for (const auto& link : cut.piecesInOrder[i]->neighbours) {
            const auto q = link ? link->puzel() : nullptr;
            if (!q || q->id < 0 || static_cast<size_t>(q->id) >= cells) return "their pieces are not the grid's";
            const int a = cellOf[i], b = cellOf[static_cast<size_t>(q->id)];
            // Column and row gaps between the two cells; a link must be within one step in both
            // and never to its own cell.
            const int dc = b % columns - a % columns, dr = b / columns - a / columns;
            if (std::abs(dc) > 1 || std::abs(dr) > 1 || (dc == 0 && dr == 0))
                return "they join pieces that do not lie side by side";
            // A link is booked on the lower-numbered cell of the pair, the left one or the upper
            // one. With 4 columns, cells 5 and 6 set linked[10] (5 to its right), and cells 2 and
            // 6 set linked[5] (2 to the one below); a corner link (dc and dr both ±1) sets
            // neither.
            const int low = std::min(a, b);
            if (dr == 0) linked[static_cast<size_t>(low) * 2] = 1;
            if (dc == 0) linked[static_cast<size_t>(low) * 2 + 1] = 1;
        }
    }
    for (size_t cell = 0; cell < cells; ++cell) {
        // Cells of the last column need no link to the right, and those of the last row none
        // below.
        const bool right = static_cast<int>(cell % static_cast<size_t>(columns)) < columns - 1;
        const bool below = static_cast<int>(cell / static_cast<size_t>(columns)) < rows - 1;
        if ((right && !linked[cell * 2]) || (below && !linked[cell * 2 + 1]))
            return "they leave pieces side by side that do not join";
    }
    return {};
}
