// The square's eight symmetries, through which the solver looks at a board
// from every side and the 4 x 4 proof reads its tables.
#pragma once

#include "geometry.h"

#include <algorithm>
#include <utility>

namespace solver {

// One of the square's eight symmetries, as a map of cells. A board seen
// through it is relabelled too, so that the ordered board stays ordered.
struct Symmetry {
    int Side = 0;
    bool Mirror = false; // a reflection turns clockwise into counter-clockwise
    Cells Map {};
    Cells Back {};

    Symmetry(int m, int which)
        : Side(m)
    {
        const bool transpose = which & 4, flipRows = which & 1, flipCols = which & 2;
        Mirror = transpose != (flipRows != flipCols);
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c) {
                int r2 = flipRows ? m - 1 - r : r, c2 = flipCols ? m - 1 - c : c;
                if (transpose) {
                    std::swap(r2, c2);
                }
                Map[r * m + c] = r2 * m + c2;
                Back[r2 * m + c2] = r * m + c;
            }
        }
    }

    Cells Board(const Cells &at) const
    {
        Cells seen {};
        for (int cell = 0; cell < Side * Side; ++cell) {
            seen[Map[cell]] = Map[at[cell]];
        }
        return seen;
    }

    // A step on the board seen through the symmetry, as a step on the original.
    Step Original(const Step &s) const
    {
        int row = Side, col = Side;
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) {
                const int cell = Back[(s.Row + dr) * Side + s.Col + dc];
                row = std::min(row, cell / Side);
                col = std::min(col, cell % Side);
            }
        }
        return {std::uint8_t(row), std::uint8_t(col), s.Clockwise != Mirror};
    }
};

} // namespace solver
