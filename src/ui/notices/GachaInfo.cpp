/*
 * Looks a soldier or rune up by `sp`, puts its picture on the card with the text and material of
 * its grade, and schedules End to switch the card off 1.5 seconds later.
 */
#include "ui/notices/GachaInfo.h"

#include "core/DataManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void GachaInfo::SetUp(int sp, const std::string& grade) { Show(data().GetSolSprite(sp), grade); }

void GachaInfo::SetUp2(int sp, const std::string& grade) { Show(data().GetRuneSprite(sp), grade); }

void GachaInfo::Show(const Picture* picture, const std::string& grade) {
  constexpr float kShownSeconds = 1.5f;
  myOjb->SetActive(true);
  txt_Grade->SetText(grade);
  sprRen->material = data().GetMyMater(grade);
  spr->SetPicture(picture);
  CallAfter(&GachaInfo::End, kShownSeconds);
}

}  // namespace ember
