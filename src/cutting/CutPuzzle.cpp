// Cut lines, then the cut.
#include "cutting/CutPuzzle.h"

#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"

TCutPuzzle cutPuzzle(const TPuzzleChoice& choice, TKreatorKlockow& generator, TRozcinacz& cutter,
                     TCutHeartbeat* heartbeat) {
    const int width = choice.pictureWidth(), height = choice.pictureHeight();
    generator.style = choice.style;
    generator.createGrid(static_cast<float>(choice.columns), static_cast<float>(choice.rows),
                         static_cast<float>(width), static_cast<float>(height), 0, 0);
    // Two drawings of the same lines: the cutter marks the pixels it takes in the second.
    auto linesA = generator.drawOn(width, height);
    auto linesB = generator.drawOn(width, height);
    cutter.setup(choice.picture, std::move(linesA), std::move(linesB));
    TCutPuzzle cut = cutter.potnij(width, height, heartbeat);
    cutter.release();
    cut.shapes = generator.shapes;
    cut.pieceWidth = generator.pieceWidth;
    cut.pieceHeight = generator.pieceHeight;
    return cut;
}
