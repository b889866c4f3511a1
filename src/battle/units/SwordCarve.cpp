/*
 * Turns the carve saved for a sword into the values a fight reads, by looking its name up in a
 * small table; a name outside the table gives the default carve of kind None.
 */
#include "battle/units/SwordCarve.h"

#include "core/Core.h"

namespace ember {
namespace {

struct CarveKind {
  std::string_view name;
  SwordCarve::Kind kind;
  std::string_view picture;
};

constexpr CarveKind kKinds[] = {
    {"CA_HP", SwordCarve::Kind::Hp, "m_blood"},       {"CA_GOLD", SwordCarve::Kind::Gold, "m_gold"},
    {"CA_POWER", SwordCarve::Kind::Power, "m_power"}, {"CA_STUN", SwordCarve::Kind::Stun, ""},
    {"CA_KILL", SwordCarve::Kind::Kill, "m_death"},
};

}  // namespace

SwordCarve SwordCarve::Of(int swordNumber) {
  const Carve& saved = player().dic_Carve.at(swordNumber);
  for (const auto& [name, kind, picture] : kKinds) {
    if (name != saved.ca_Name) continue;
    // A saved ratio of 250 becomes 2.5 percent.
    return {kind, Lib::ToFloat(saved.ca_ActiveRatio) / 100, saved.ca_Val, CommonText(name), picture};
  }
  return {};
}

}  // namespace ember
