/*
 * Keeps the running engine's values by slot. A slot number belongs to a type for the whole
 * process, while the values belong to one engine.
 */
#include "engine/base/PerEngine.h"

#include "engine/base/Error.h"

namespace ember {
namespace {

EngineStatics* current = nullptr;

}  // namespace

EngineStatics::EngineStatics() {
  if (current) throw Error("only one engine can run at a time");
  current = this;
}

EngineStatics::~EngineStatics() {
  while (!values_.empty()) {
    const std::shared_ptr<void> newest = std::move(values_.back());
    values_.pop_back();
    // The value dies at the end of this pass, after its slot is emptied. Its destructor can still
    // reach older values, and one made meanwhile goes in a later pass.
    for (void*& slot : slots_) slot = slot == newest.get() ? nullptr : slot;
  }
  current = nullptr;
}

int EngineStatics::NewSlot() {
  static int count = 0;
  return count++;
}

void* EngineStatics::Find(int slot) {
  if (!current) throw Error("no engine is running");
  return slot < std::ssize(current->slots_) ? current->slots_[slot] : nullptr;
}

void* EngineStatics::Store(int slot, std::shared_ptr<void> value) {
  if (slot >= std::ssize(current->slots_)) current->slots_.resize(slot + 1);
  return current->slots_[slot] = current->values_.emplace_back(std::move(value)).get();
}

}  // namespace ember
