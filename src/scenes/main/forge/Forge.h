#pragma once

#include "scenes/main/MainScene.h"

namespace ember {

/// The merge board with its pieces, the Forge button and the automatic actions' widgets.
void BuildForge(MainScene& scene);
void BuildStatPage(MainScene& scene);

/// A ProductionItem, in a cell of kRowSize.
void BuildProductionRow(Area row);
/// The two labs' rows above the list of their chances, from the top of a scrolling list's content.
/// Answers the action that sets both rows up, for every opening of the panel.
Action BuildLabRows(const Area& content);

}  // namespace ember
