/*
 * Reads palettes and tables line by line into maps of Variables, and looks them up again. Read
 * strips comments and hands each line's words to ReadLine, which keeps the table being filled in
 * an OpenTable; ReadRow and Mix turn words into variables. Palettes are mixed while reading, so
 * one must be defined before a line that names it.
 */
#include "baker/art/Recipes.h"

#include "baker/art/Words.h"
#include "engine/base/Error.h"

namespace ember::art {

void Recipes::Read(const std::string& text) {
  std::istringstream lines(text);
  OpenTable table;
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    const std::size_t comment = line.find("//");
    const std::vector<std::string> words = Words(line.substr(0, comment));
    try {
      if (!words.empty()) ReadLine(words, table);
    } catch (const Error& error) {
      throw Error("line " + std::to_string(number) + ": " + error.what());
    }
    // A blank line closes a table, but a line with just a comment leaves it open. Until then even
    // a `palette` line is read as columns or a row.
    if (words.empty() && comment == std::string::npos) table = {};
  }
}

void Recipes::ReadLine(const std::vector<std::string>& words, OpenTable& table) {
  if (table.rows && table.columns.empty()) {
    table.columns = words;
  } else if (table.rows) {
    table.rows->push_back(ReadRow(words, table));
  } else if (words.size() > 1 && words[0] == "palette") {
    palettes_[words[1]] = Mix(std::span(words).subspan(2));
  } else if (words.size() > 1 && words[0] == "table") {
    table = {&tables_[words[1]], Mix(std::span(words).subspan(2))};
  } else {
    throw Error("expected \"palette <name>\" or \"table <name>\"");
  }
}

Variables Recipes::ReadRow(std::span<const std::string> words, const OpenTable& table) const {
  const std::size_t width = table.columns.size();
  if (words.size() < width) throw Error("the row is shorter than the table's " + std::to_string(width) + " columns");
  Variables row = table.defaults;
  row.Overlay(Mix(words.subspan(width)));
  // Columns are set last and so beat the defaults and the extra words: under `id size`, the row
  // `axe 3 size=5` has size 3.
  for (std::size_t i = 0; i < width; ++i) row.Set(table.columns[i], words[i]);
  return row;
}

Variables Recipes::Mix(std::span<const std::string> words) const {
  Variables mixed;
  for (const std::string& word : words) {
    if (const std::size_t sign = word.find('='); sign != std::string::npos) {
      mixed.Set(word.substr(0, sign), word.substr(sign + 1));
    } else if (palettes_.contains(word)) {
      mixed.Overlay(palettes_.at(word));
    } else {
      throw Error("unknown palette \"" + word + "\"");
    }
  }
  return mixed;
}

std::vector<Variables> Recipes::Rows(const std::string& table) const {
  if (tables_.contains(table)) return tables_.at(table);
  const std::size_t dots = table.find("..");
  if (dots == std::string::npos) throw Error("unknown table \"" + table + "\"");
  std::vector<Variables> rows;
  // std::stoi stops at the first dot, so `2..4` gives 2, 3 and 4, while `4..2` gives no rows.
  for (int n = std::stoi(table), last = std::stoi(table.substr(dots + 2)); n <= last; ++n) {
    rows.emplace_back().Set("n", std::to_string(n));
  }
  return rows;
}

}  // namespace ember::art
