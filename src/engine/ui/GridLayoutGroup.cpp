/*
 * Lays children out in equal cells in two passes. The measuring pass turns the child count and the
 * constraint into column or row counts, then into lengths; the layout pass sizes the cells with x
 * and places them with y. The y work depends on a settled width, since a flexible grid derives its
 * columns from it. Both passes collect the children afresh.
 */
#include "GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    float step = Along(cellSize_, axis) + Along(spacing_, axis);
    // A step of zero or less would divide by zero or give a negative count, so the number of cells
    // is treated as practically unlimited.
    if (step <= 0) return 1 << 20;
    float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
    // A line of n cells has only n - 1 gaps, so one spacing is added back before dividing. With
    // cells of 100, spacing 10 and 320 of inner room, 330 / 110 gives 3.
    float room = Along(rectTransform()->rect().size(), axis) - pad + Along(spacing_, axis);
    // The small tolerance keeps an exact fit from losing a cell to rounding, and the lower bound
    // of 1 keeps later divisions by this count valid.
    return std::max(1, int(std::floor((room + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = int(CollectChildren().size());
    int min = 1, preferred = 1;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) {
            min = preferred = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            min = preferred = CeilDiv(count, constraintCount_);
        } else {
            // A flexible grid asks for a roughly square shape, so 10 children prefer 4 columns,
            // while its minimum stays at one column.
            preferred = int(std::ceil(std::sqrt(float(count))));
        }
    } else {
        // The height follows from the rows needed, so minimum and preferred are equal here. In the
        // flexible case the rows depend on how many columns fit the current width.
        if (constraint_ == Constraint::FixedColumnCount)
            min = CeilDiv(count, constraintCount_);
        else if (constraint_ == Constraint::FixedRowCount)
            min = constraintCount_;
        else
            min = CeilDiv(count, CellsThatFit(0));
        preferred = min;
    }
    float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
    float step = Along(cellSize_, axis) + Along(spacing_, axis);
    auto length = [&](int cells) {
        return cells > 0 ? pad + step * cells - Along(spacing_, axis) : pad;
    };
    SetTotals(axis, length(min), length(preferred), 0);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = CollectChildren();
    // Sizes go with x and positions with y, once every rectangle above has its width.
    if (axis == 0) {
        for (RectTransform* child : children) {
            SetChildAlongAxis(child, 0, 0, cellSize_.x);
            SetChildAlongAxis(child, 1, 0, cellSize_.y);
        }
        return;
    }
    int count = int(children.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    bool horizontalFirst = startAxis_ == Axis::Horizontal;
    int perLine = horizontalFirst ? columns : rows;
    int usedColumns, usedRows;
    if (horizontalFirst) {
        usedColumns = std::clamp(columns, 1, count);
        // Only the lines in use count towards alignment: 5 children at 3 per row occupy at most 2
        // rows, even if the rectangle has room for more.
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    float startX = StartOffset(0, usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x);
    float startY = StartOffset(1, usedRows * cellSize_.y + (usedRows - 1) * spacing_.y);
    bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // The remainder is the place within a line and the quotient is the line. With 3 per row,
        // child 3 gets column 0, row 1; starting from the right mirrors that to column 2.
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(children[i], 0, startX + (cellSize_.x + spacing_.x) * column,
                          cellSize_.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

}  // namespace engine
