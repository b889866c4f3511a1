/*
 * Takes a text from the pool, gives it the next number of a shared draw order, makes it white and
 * launches it on a one-second flight, which the base class then carries out frame by frame.
 */
#include "battle/effects/FeildFont.h"

#include "battle/effects/DrawOrder.h"
#include "battle/effects/FieldPool.h"
#include "engine/base/PerEngine.h"

namespace ember {
namespace {

using TextOrder = DrawOrder<10'000, 100'000'000>;

constexpr float kFontSize = 2;
constexpr FloatingText::Flight kFlight{
    .seconds = 1, .rise = 0.25f, .swellsAbove = 0.89f, .swell = 1.8f, .shrink = 0.5f, .fade = 10};

}  // namespace

void FeildFont::SetUp(std::string_view txt, Vec3 position) {
  object().order = PerEngine<TextOrder>().Next();
  SetLook(kWhite, kFontSize);
  Launch(txt, position, kFlight);
}

void ShowFieldText(std::string_view txt, Vec3 position) { Take<FeildFont>("feildinfo", position).SetUp(txt, position); }

}  // namespace ember
