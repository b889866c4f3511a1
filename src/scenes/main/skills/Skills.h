#pragma once

#include "scenes/main/MainScene.h"

namespace ember {

/// The four skill buttons with their reset, and on the field the meteors and the spirit.
void BuildSkills(MainScene& scene);

}  // namespace ember
