/*
 * Lays out the switched-on children by their order among themselves, so a hidden child leaves no
 * gap. Cell and HideFrom switch children on and off but move nothing; the places change when
 * Reposition runs.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

namespace ember {

void Grid::Reposition() {
  std::vector<Object*> cells;
  for (int i = 0; i < object().ChildCount(); ++i) {
    if (Object& child = object().Child(i); child.IsOn()) cells.push_back(&child);
  }
  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = centresShortRow ? std::min(columns, count - row * columns) : columns;
    // With three columns, index 4 gives (1, 1) + (-1, 0.5) = (0, 1.5) in cells: the middle of the
    // second row.
    const Vec2 place = PlaceOf(i, columns) + Vec2(1 - inRow, 1) / 2.f;
    cells[i]->localPosition = Vec3(place * cellSize, 0);
  }
}

Object& Grid::Cell(int index) {
  for (int i = object().ChildCount(); i <= index; ++i) object().Child(0).CopyTo(object()).name = std::to_string(i);
  Object& cell = object().Child(index);
  cell.SetActive(true);
  return cell;
}

void Grid::HideFrom(int first) {
  for (int i = first; i < object().ChildCount(); ++i) object().Child(i).SetActive(false);
}

}  // namespace ember
