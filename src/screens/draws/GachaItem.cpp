/*
 * Fills one result card with its grade text, its finish and its picture.
 */
#include "screens/draws/GachaItem.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void GachaItem::SetUp(const Picture* sp, const std::string& grade, const Material& mat) {
  txt_Grade->SetText(grade);
  sprRen->material = mat;
  spr->SetPicture(sp);
}

}  // namespace ember
