#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace ember {

/// A table as it stands under assets/data: "growth", "language/English".
inline Table ShippedTable(const std::string& name) {
  std::ostringstream json;
  json << std::ifstream(EMBER_SOURCE_DIR "/assets/data/" + name + ".json").rdbuf();
  return Table::Parse(json.str(), name);
}

/// The node at keys joined by '/'; a key under a list is an index.
inline Node NodeAt(Node node, std::string_view path) {
  std::istringstream keys{std::string(path)};
  for (std::string key; std::getline(keys, key, '/');) node = node.IsList() ? node[std::stoi(key)] : node[key];
  return node;
}

/// The texts of a list, or of one column of its rows.
inline std::vector<std::string> TextsOf(Node list, std::string_view column = {}) {
  std::vector<std::string> texts;
  for (Node entry : list) texts.push_back((column.empty() ? entry : entry[column]).Text());
  return texts;
}

/// The data tables that the game ships, for tests that hold them to what the rules assume.
struct ShippedTables {
  Table growth = ShippedTable("growth");
  Table dark = ShippedTable("darkworld");
  Table relic = ShippedTable("relic");
  Table project = ShippedTable("projectdatas");
  Table stage = ShippedTable("stage");
  Table dungeon = ShippedTable("dungeon");
  Table mine = ShippedTable("mine");
  Table store = ShippedTable("store");
  Table quest = ShippedTable("quest");
};

}  // namespace ember
