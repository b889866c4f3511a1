#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Chance tests and draws, all from the engine's seeded source.
namespace ember::qzLib::Lib {

/// 1.0 always succeeds.
bool RandomTrueFalse(float ratio);
/// 10000 always succeeds.
bool RandomTrueFalse_2(float ratio);
/// 100 always succeeds.
bool RandomTrueFalse_3_withPercent(float per);
bool RandomTrueFalse_3_withPercent(double per);
inline bool RandomTrueFalse_3_withPercent(int per) { return RandomTrueFalse_3_withPercent(static_cast<float>(per)); }
/// RandomTrueFalse that writes its numbers to the log.
bool NewRandomTrueFalse(float ratio);

/// In [min, max].
float GetRanValue(float min, float max);
/// In [min, max).
int GetRanIntValue(int min, int max);
/// `length` distinct values of [min, max) in drawing order. Asking for more than there are is an Error.
std::vector<int> GetRandomInt(int length, int min, int max);

/// The amount, 3 % up or down.
std::string GetPowerRanVal(std::string_view val);
/// A whole number within 10 % of `power`; up to 10, `power` itself.
float DamageCalcul(float power);

}  // namespace ember::qzLib::Lib
