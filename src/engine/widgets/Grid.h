#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Sets its object's switched-on children in rows: centred on the origin sideways, and downward from it.
class Grid : public Component {
 public:
  explicit Grid(Vec2 cell, int columnCount = 1) : cellSize(cell), columns(columnCount) {}

  Vec2 cellSize;
  int columns;
  /// A row that is not full is centred, rather than started at the left.
  bool centresShortRow = false;

  /// The column and the row of a cell.
  static Vec2 PlaceOf(int index, int columns) {
    const int row = index / columns;
    return Vec2(index % columns, row);
  }

  void Reposition();
  /// Child `index`, switched on. A grid that is too short grows by copies of its first child, named by index.
  Object& Cell(int index);
  /// Calls `setUp(row, i)` with the Row component of the first `count` cells, then lays the grid out.
  template <class Row, class SetUp>
  void Fill(int count, SetUp setUp) {
    for (int i = 0; i < count; ++i) setUp(Cell(i).Get<Row>(), i);
    Reposition();
  }
  /// The usual fill: `row.SetUp(i)`.
  template <class Row>
  void Fill(int count) {
    Fill<Row>(count, [](Row& row, int i) { row.SetUp(i); });
  }
  /// Switches off the children from `first` on.
  void HideFrom(int first);
};

}  // namespace ember
