#pragma once

#include <map>
#include <string>

namespace ember::art {

/// The values that `$name` stands for at some place in a drawing.
class Variables {
 public:
  void Set(const std::string& name, const std::string& value) { values_[name] = value; }
  /// Takes all of `other`'s values, in place of its own where both have one.
  void Overlay(const Variables& other);

  /// Replaces every `$name`, `${name}` and `$name.tone`; values may hold variables in turn.
  std::string Substitute(const std::string& text) const { return Substitute(text, 0); }

 private:
  std::string Substitute(const std::string& text, int depth) const;
  std::string Value(const std::string& name, int depth) const;

  std::map<std::string, std::string> values_;
};

}  // namespace ember::art
