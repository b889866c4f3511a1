#pragma once

#include <memory>
#include <vector>

namespace ember {

/// The running engine's values of PerEngine; they go when it goes, the newest first.
class EngineStatics {
 public:
  EngineStatics();
  ~EngineStatics();

  static int NewSlot();
  static void* Find(int slot);
  static void* Store(int slot, std::shared_ptr<void> value);

 private:
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> values_;
};

/// What would be a static variable: the running engine's one T, default-made at first use.
template <class T>
T& PerEngine() {
  static const int slot = EngineStatics::NewSlot();
  void* value = EngineStatics::Find(slot);
  return *static_cast<T*>(value ? value : EngineStatics::Store(slot, std::make_shared<T>()));
}

}  // namespace ember
