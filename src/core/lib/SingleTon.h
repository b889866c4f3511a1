#pragma once

#include <typeinfo>

#include "engine/base/PerEngine.h"
#include "engine/scene/Component.h"

namespace ember {

/// What SingleTon does, apart from the manager's type.
class SingleTonSlot {
 public:
  /// How to recognise and make the manager.
  struct Kind {
    const std::type_info& type;
    bool (*matches)(const Component&);
    Component& (*addTo)(Object&);
  };

  Component* Existing(const Kind& kind) { return appIsClosing_ ? nullptr : instance_ ? instance_.Get() : Search(kind); }
  Component* Instance(const Kind& kind) {
    Component* found = Existing(kind);
    return found || appIsClosing_ ? found : Create(kind);
  }
  void Close() { appIsClosing_ = true; }
  [[noreturn]] static void ThrowClosed(const Kind& kind);

 private:
  Component* Search(const Kind& kind);
  Component* Create(const Kind& kind);

  Ref<Component> instance_;
  bool appIsClosing_ = false;
};

/// Base of every manager: `class GManager : public SingleTon<GManager>`. Main thread only.
template <class T>
class SingleTon : public Component {
 public:
  /// The one T: the first on an active object, or else a new one on an object named after the type. It is kept until
  /// it is destroyed, also while switched off. Null once the app has begun to quit.
  static T* Instance() { return static_cast<T*>(PerEngine<Slot>().Instance(kKind)); }
  /// As Instance, but an Error instead of null.
  static T& Get() {
    if (T* instance = Instance()) return *instance;
    SingleTonSlot::ThrowClosed(kKind);
  }
  /// As Instance, but null instead of a new one: for OnSwitchOff and OnDestroy, when the manager may have gone first.
  static T* Existing() { return static_cast<T*>(PerEngine<Slot>().Existing(kKind)); }

 protected:
  void OnQuit() override { PerEngine<Slot>().Close(); }

 private:
  struct Slot : SingleTonSlot {};

  static bool Matches(const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }
  static Component& AddTo(Object& object) { return object.Add<T>(); }

  static constexpr SingleTonSlot::Kind kKind{typeid(T), Matches, AddTo};
};

}  // namespace ember
