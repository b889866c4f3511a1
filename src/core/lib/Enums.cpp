/*
 * Translates between enumeration values and their names through one table per enumeration, which
 * the overloads of NamesOf select. A value is the index of its name, so each table must keep the
 * order and the length of its enumeration in the header. The two lookups work on plain indexes,
 * and the header's templates do the casts.
 */
#include "core/lib/Enums.h"

#include "core/lib/Text.h"
#include "engine/base/Error.h"

namespace ember::qzLib {

namespace {

constexpr std::string_view kStageTypes[] = {"NOR",    "AMBUSH", "ANGEL",  "PRISON", "PRISONMAE", "hero_0", "hero_1",
                                            "hero_2", "hero_3", "hero_4", "METER",  "NONE",      "DRAGON"};
constexpr std::string_view kRewardTypes[] = {"jem",      "gold",        "purflestone", "bluestone",
                                             "redstone", "yellowstone", "pinkstone",   "pstone",
                                             "dstone",   "wing",        "soul"};
constexpr std::string_view kStats[] = {
    "POWER",     "HP",       "GOLD",        "CRITICALPOWER",     "CRIPROBABILITY",     "SOUL",
    "POWER_PER", "HP_PER",   "GOLD_PER",    "CRITICALPOWER_PER", "CRIPROBABILITY_PER", "GETMAX",
    "MAKEMAX",   "MAKETIME", "AUTOCOMPOSE", "AUTOMAKE"};
constexpr std::string_view kAttackTypes[] = {"MELEE", "RANGE", "MAGIC"};

}  // namespace

// The span points at a static array, so it stays valid after the call.
EnumNames NamesOf(STAGETYPE) { return kStageTypes; }
EnumNames NamesOf(REWARDTYPE) { return kRewardTypes; }
EnumNames NamesOf(STAT) { return kStats; }
EnumNames NamesOf(ATKTYPE) { return kAttackTypes; }

int IndexOfName(EnumNames names, std::string_view name, bool ignoreCase) {
  for (int i = 0; i < std::ssize(names); ++i) {
    if (ignoreCase ? Lib::EqualsIgnoringCase(names[i], name) : names[i] == name) return i;
  }
  throw Error(Lib::CombineString({"\"", name, "\" is not one of ", names.front(), " .. ", names.back()}));
}

std::string_view NameAt(EnumNames names, int index) {
  // An enumeration can hold a number without a name, since FindEnumValue casts unchecked. For
  // ATKTYPE, with three names, index 3 ends in the Error.
  if (index >= 0 && index < std::ssize(names)) return names[index];
  throw Error(Lib::CombineString({std::to_string(index), " is not one of ", names.front(), " .. ", names.back()}));
}

}  // namespace ember::qzLib
