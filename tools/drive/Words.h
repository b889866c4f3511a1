#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace ember {

/// Reads a command word by word. A word that is missing, malformed or left over is an Error.
class Words {
 public:
  explicit Words(std::string_view line);

  std::string Next();
  double Number();
  // These read to the end of the line.
  void End() const;
  double Seconds();
  Vec2 Point();
  bool OnOrOff();
  /// Spaces and all.
  std::string Rest();

 private:
  std::string_view rest_;
};

}  // namespace ember
