/*
 * Shows the hero's lost share of hit points as a filling slider, one minus Share(), and hands
 * sprite names to the picture.
 */
#include "battle/bars/HeroEnergyUI.h"

#include "engine/widgets/ProgressBar.h"

namespace ember {

void HeroEnergyUI::HpDisplay() { slider->SetValue(1 - Share()); }

void HeroEnergyUI::SetSprite(const std::string& str) { spr->SetSprite(str); }

}  // namespace ember
