/*
 * Looks up a relic's key, title, table entry and saved record from its index, for whichever kind
 * is asked, and words its stats. The index leads to a key through the kind's type list, and the
 * key leads to the entry and the record.
 */
#include "menus/relic/RelicKind.h"

#include "core/Core.h"
#include "economy/rows/ValueText.h"

namespace ember {
namespace {

// The normal relics' captions serve both kinds.
const std::string& RelicStatCaption(std::string_view stat) { return lang()["relic"]["normal"][stat].Text(); }

}  // namespace

int RelicKind::Count() const { return tables().json_Relic[key]["type"].Count(); }

const std::string& RelicKind::KeyOf(int index) const { return tables().json_Relic[key]["type"][index].Text(); }

// Found by index, not by key, so the titles must keep the order of the type list.
const std::string& RelicKind::TitleOf(int index) const { return lang()["relic"][key]["title"][index].Text(); }

Node RelicKind::EntryOf(int index) const { return tables().json_Relic[key][KeyOf(index)]; }

// Saved under the key, so reordering the type list does not mix up saved levels.
Relic& RelicKind::SavedOf(int index) const { return (player().*relics).at(KeyOf(index)); }

std::string RelicStatLine(std::string_view stat, std::string_view value, std::string_view next) {
  // Speeds are shown as stored and without the percent sign.
  const bool isRate = stat != "ATKSPEED" && stat != "MOVESPEED";
  const auto shown = [isRate](std::string_view amount) { return isRate ? InHundredths(amount) : std::string(amount); };
  std::string line = RelicStatCaption(stat) + shown(value);
  if (!next.empty()) line += " > " + shown(next);
  return isRate ? line + "(%)" : line;
}

}  // namespace ember
