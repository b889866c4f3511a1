/*
 * Fills the notice and keeps the action that CloseMe will run.
 */
#include "ui/notices/NewObjUI.h"

#include "core/sound/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void NewObjUI::SetUp(const std::string& title, const std::string& name, const std::string& content,
                     const std::string& icon, bool isSword, Action ac) {
  lb_Title->SetText(title);
  lb_Name->SetText(name);
  lb_Content->SetText(content);
  // Both sprites get the icon, but just one of them is on.
  spr_SwordIcon->SetActive(isSword);
  spr_Icon->SetActive(!isSword);
  spr_SwordIcon->SetSprite(icon);
  spr_Icon->SetSprite(icon);
  // An empty action leaves the one from an earlier set-up in place.
  Keep(std::move(ac));
  audio().EffSound("success", 0.7f);
}

}  // namespace ember
