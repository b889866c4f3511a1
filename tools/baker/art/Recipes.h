#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "baker/art/Variables.h"

namespace ember::art {

/// The palettes and tables of an atlas's recipe files.
class Recipes {
 public:
  /// Adds a file's contents; throws, giving the line, when it is malformed.
  void Read(const std::string& text);

  /// The variables of a run of palette names and `name=value` words; later ones win.
  Variables Mix(std::span<const std::string> words) const;
  /// The rows of a table, or for a range like "0..4" one row for each `n`.
  std::vector<Variables> Rows(const std::string& table) const;

 private:
  struct OpenTable {
    std::vector<Variables>* rows = nullptr;
    Variables defaults;
    std::vector<std::string> columns;
  };

  void ReadLine(const std::vector<std::string>& words, OpenTable& table);
  Variables ReadRow(std::span<const std::string> words, const OpenTable& table) const;

  std::map<std::string, Variables> palettes_;
  std::map<std::string, std::vector<Variables>> tables_;
};

}  // namespace ember::art
