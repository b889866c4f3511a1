#pragma once

#include <deque>
#include <string>

namespace ember {

/// The last actions of a run. While it lives, a crash or an action that never ends prints it.
class Trail {
 public:
  explicit Trail(std::string title);
  ~Trail();
  Trail(const Trail&) = delete;
  Trail& operator=(const Trail&) = delete;

  void Note(const std::string& action);
  /// To stderr; safe in a signal handler.
  void Print() const;

 private:
  std::string title_;
  std::deque<std::string> lines_;
};

}  // namespace ember
