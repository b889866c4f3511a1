#pragma once

#include "bot/Navigator.h"

namespace ember {

/// One of the things that a sensible player keeps doing. It may read the record, and acts only through the hands.
class Chore {
 public:
  Chore(Navigator& navigator, const char* name, double intervalSeconds)
      : way(navigator), name_(name), interval_(intervalSeconds) {}
  virtual ~Chore() = default;

  /// A notice may get in the way of any tap, so a failed round is tried again; several in a row are a dead end of the
  /// game, and make an error line.
  void TendIfDue();

 protected:
  virtual void Tend() = 0;

  Navigator& way;

 private:
  const char* name_;
  double interval_;
  double dueAt_ = 0;
  int failures_ = 0;
};

}  // namespace ember
