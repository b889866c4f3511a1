#pragma once

#include "battle/effects/Eff.h"

namespace ember {

/// The merge board's flash: each is drawn in front of the one before.
class EFfUI : public Eff {
 public:
  void SetUp(std::string_view name, Vec3 position, const Action& action = {});

 private:
  void OnCreate() override;
};

}  // namespace ember
