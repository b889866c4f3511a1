#pragma once

namespace ember {

struct MainScene;

/// The currency bar, the stage title and the side menu, with the managers behind them.
void BuildHud(MainScene& scene);
void BuildStagePicker(MainScene& scene);
void BuildMines(MainScene& scene);

}  // namespace ember
