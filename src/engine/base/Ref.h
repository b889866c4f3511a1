#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace ember {

/// What a Ref shares with its target: it outlives the target and tells whether that is still there.
struct Life {
  int holders = 1;
  bool alive = true;

  static void Release(Life* life) noexcept;
};

/// Base of everything that a Ref can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() {
    Expire();
    Life::Release(life_);
  }
  void Expire() { life_->alive = false; }

 private:
  template <class T>
  friend class Ref;

  Life* life_ = new Life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle to an object or component: it reads as empty once the target is destroyed, and following an empty
/// one is an Error. A field of this type needs only a forward declaration of T. Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
  template <class U>
  requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (life_) Life::Release(life_);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef(typeid(Ref));
    return *target_;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  Ref(T* target, Life* life) : target_(target), life_(life) {
    if (life_) ++life_->holders;
  }

  T* target_ = nullptr;
  Life* life_ = nullptr;
};

}  // namespace ember
