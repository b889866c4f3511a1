/*
 * Tests chances and draws values from the one source behind chance(). The tests bring their ratio,
 * whatever its unit, to the scale of kScale and compare it with a draw. Because that source is
 * seeded, adding, dropping or reordering a draw changes the outcomes that follow it.
 */
#include "core/lib/Chance.h"

#include <algorithm>
#include <cmath>

#include "core/lib/Lib.h"
#include "engine/base/Chance.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace ember::qzLib::Lib {

namespace {

constexpr int kScale = 100'000;
constexpr int kPowerSpreadRate = 300;
constexpr float kDamageSpread = 0.1f;
constexpr float kLargestFixedDamage = 10;

float Roll() { return chance().Float(0, kScale); }

template <class Real>
bool RollPercent(Real percent) {
  // Int stops below kScale, so 100 percent, a threshold of 100,000, beats even the highest draw;
  // 25 percent gives 25,000.
  return percent / 100 * kScale >= static_cast<Real>(chance().Int(0, kScale));
}

}  // namespace

bool RandomTrueFalse(float ratio) { return Roll() <= ratio * 100 / 100 * kScale; }
bool RandomTrueFalse_2(float ratio) { return Roll() <= ratio / kFullRate * kScale; }
bool RandomTrueFalse_3_withPercent(float per) { return RollPercent(per); }
bool RandomTrueFalse_3_withPercent(double per) { return RollPercent(per); }

bool NewRandomTrueFalse(float ratio) {
  const float threshold = ratio * kScale, roll = Roll();
  LogInfo("threshold " + NumberText(threshold));
  LogInfo("drew " + NumberText(roll) + " against " + NumberText(threshold));
  return roll <= threshold;
}

float GetRanValue(float min, float max) { return chance().Float(min, max); }
int GetRanIntValue(int min, int max) { return chance().Int(min, max); }

std::vector<int> GetRandomInt(int length, int min, int max) {
  // The span is taken in 64 bits, since max - min can overflow an int. Without this check the loop
  // below would never end once the values ran out.
  if (length < 0 || length > std::max(0LL, static_cast<long long>(max) - min)) {
    throw Error("cannot draw " + NumberText(length) + " distinct values from " + NumberText(min) + " to below " +
                NumberText(max));
  }
  std::vector<int> drawn;
  while (std::ssize(drawn) < length) {
    const int value = chance().Int(min, max);
    // A repeat is thrown away and drawn again, so the number of draws used varies and grows as
    // `length` nears the size of the range.
    if (std::ranges::find(drawn, value) == drawn.end()) drawn.push_back(value);
  }
  return drawn;
}

std::string GetPowerRanVal(std::string_view val) {
  const std::string spread = CalPercentOfValue(val, kPowerSpreadRate);
  return RandomTrueFalse(0.5f) ? PlusBiginteger(val, spread) : MinusBiginteger(val, spread);
}

float DamageCalcul(float power) {
  if (power <= kLargestFixedDamage) return power;
  // A power of 50 draws between 45 and 55 before rounding.
  return std::nearbyint(GetRanValue(power - kDamageSpread * power, power + kDamageSpread * power));
}

}  // namespace ember::qzLib::Lib
