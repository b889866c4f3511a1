#pragma once

#include "engine/scene/Component.h"

namespace ember::kit {

/// Base of the things that a unit may be able to do besides thinking and walking.
class AiFeature : public Component {};

}  // namespace ember::kit
