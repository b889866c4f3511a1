#pragma once

#include "baker/art/Element.h"

namespace ember::art {

/// Replaces every shape below `parent` that asks for `data-shade` or `data-rim` by the plain shapes that draw it.
void ExpandFinishes(Element& parent);

}  // namespace ember::art
