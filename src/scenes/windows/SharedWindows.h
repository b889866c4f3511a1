#pragma once

#include "scenes/theme/Area.h"

namespace ember {

class GachaInfo;
class UI_P_03;
class UI_P_04;
class UI_P_05;
class WindowLayer;

/// The dark cover that comes on with a layer's window; the layer's first child.
void AddBackdrop(const Area& screen, WindowLayer& layer);

/// The pop-up layer and the toast, which also serve the core for as long as the scene lives.
UI_P_05& BuildPopUpsAndToast(Object& root);
/// The reward grid and the new-item notice.
void BuildNotices(const Area& screen, UI_P_04& layer);
void BuildHeroRewardTable(const Area& screen, UI_P_03& layer);
GachaInfo& BuildNewCard(const Area& screen);
/// The templates of the floating text and icon.
void AddFloaterTemplates();

}  // namespace ember
