#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ember::qzLib {

// The value names are also table keys, payment keys and event payloads: ToString gives them, ParseEnum reads them.

enum class STAGETYPE {
  NOR,
  AMBUSH,
  ANGEL,
  PRISON,
  PRISONMAE,
  hero_0,
  hero_1,
  hero_2,
  hero_3,
  hero_4,
  METER,
  NONE,
  DRAGON
};
enum class REWARDTYPE {
  jem,
  gold,
  purflestone,
  bluestone,
  redstone,
  yellowstone,
  pinkstone,
  pstone,
  dstone,
  wing,
  soul
};
enum class STAT {
  POWER,
  HP,
  GOLD,
  CRITICALPOWER,
  CRIPROBABILITY,
  SOUL,
  POWER_PER,
  HP_PER,
  GOLD_PER,
  CRITICALPOWER_PER,
  CRIPROBABILITY_PER,
  GETMAX,
  MAKEMAX,
  MAKETIME,
  AUTOCOMPOSE,
  AUTOMAKE
};
enum class ATKTYPE { MELEE, RANGE, MAGIC };

constexpr bool IsHeroStage(STAGETYPE type) { return type >= STAGETYPE::hero_0 && type <= STAGETYPE::hero_4; }

/// The names of an enumeration, by value. The argument only picks the enumeration.
using EnumNames = std::span<const std::string_view>;
EnumNames NamesOf(STAGETYPE);
EnumNames NamesOf(REWARDTYPE);
EnumNames NamesOf(STAT);
EnumNames NamesOf(ATKTYPE);

/// An unknown name or number is an Error.
int IndexOfName(EnumNames names, std::string_view name, bool ignoreCase);
std::string_view NameAt(EnumNames names, int index);

template <class Enum>
concept NamedEnum = requires(Enum value) {
  NamesOf(value);
};

template <NamedEnum Enum>
std::string ToString(Enum value) {
  return std::string(NameAt(NamesOf(value), static_cast<int>(value)));
}

namespace Lib {

template <NamedEnum Enum>
int EnumToInt(std::string_view val) {
  return IndexOfName(NamesOf(Enum{}), val, false);
}

template <NamedEnum Enum>
int EnumTotalNumber() {
  return static_cast<int>(NamesOf(Enum{}).size());
}

template <NamedEnum Enum>
Enum FindEnumValue(int index) {
  return static_cast<Enum>(index);
}

/// Ignores case.
template <NamedEnum Enum>
Enum ParseEnum(std::string_view value) {
  return static_cast<Enum>(IndexOfName(NamesOf(Enum{}), value, true));
}

}  // namespace Lib
}  // namespace ember::qzLib

namespace ember {

using qzLib::ATKTYPE;
using qzLib::REWARDTYPE;
using qzLib::STAGETYPE;
using qzLib::STAT;

}  // namespace ember
