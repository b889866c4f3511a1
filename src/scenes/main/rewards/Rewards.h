#pragma once

namespace ember {

struct MainScene;
struct MenuScene;

/// The mission pill, the boost buttons, the goblin, and the pop-up of its loot and of the offline gold.
void BuildRewards(MainScene& scene);
/// The ad service, and the game's own card that it shows.
void BuildAds(MainScene& scene);
void BuildStorePanels(MenuScene& menu);

}  // namespace ember
