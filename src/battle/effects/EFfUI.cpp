/*
 * Gives each flash the next order from one shared counter, which a newly created flash sets to its
 * own object's draw order.
 */
#include "battle/effects/EFfUI.h"

#include "battle/effects/DrawOrder.h"
#include "engine/base/PerEngine.h"

namespace ember {
namespace {

using FlashOrder = DrawOrder<50, 1000>;

}  // namespace

void EFfUI::OnCreate() { PerEngine<FlashOrder>().value = object().order; }

void EFfUI::SetUp(std::string_view name, Vec3 position, const Action& action) {
  Eff::SetUp(name, position, PerEngine<FlashOrder>().Next(), action);
}

}  // namespace ember
