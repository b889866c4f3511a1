#include "menus/relic/RelicKind.h"

#include "core/Core.h"

namespace ember {

int RelicKind::Count() const { return tables().json_Relic[key]["type"].Count(); }

const std::string& RelicKind::KeyOf(int index) const { return tables().json_Relic[key]["type"][index].Text(); }

const std::string& RelicKind::TitleOf(int index) const { return lang()["relic"][key]["title"][index].Text(); }

Node RelicKind::EntryOf(int index) const { return tables().json_Relic[key][KeyOf(index)]; }

Relic& RelicKind::SavedOf(int index) const { return (player().*relics).at(KeyOf(index)); }

const std::string& RelicStatCaption(std::string_view stat) { return lang()["relic"]["normal"][stat].Text(); }

}  // namespace ember
