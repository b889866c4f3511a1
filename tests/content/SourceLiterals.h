#pragma once

#include <string>
#include <vector>

namespace ember {

/// A string literal of the game's code, and what the code does with it.
struct SourceLiteral {
  std::string text;
  /// "file:line".
  std::string place;
  /// The function that it is the first argument of. "[]" in a subscript, and "event ==" where an event is told by it.
  std::string use;
  /// Whether it is only a piece of a name: `"dark_ef" + look`.
  bool isPiece = false;
  /// The code on its line that follows it.
  std::string rest;
  /// In a run of subscripts on `lang()`, the keys up to this one, joined by '/'.
  std::string textPath;
};

/// All that stand under src, but for the engine's and the platform's.
const std::vector<SourceLiteral>& SourceLiterals();

}  // namespace ember
