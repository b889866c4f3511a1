#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace ember {

class Component;
class Object;

/// Builds an object: adds its components and children and wires them. No hook runs until it has returned.
using Template = std::function<void(Object&)>;

/// A node of the scene: a name, a place, a switch, components and children.
class Object final : public Tracked {
 public:
  ~Object();

  std::string name;
  std::string tag;
  /// The camera that draws this object and what is below it; empty to keep the parent's.
  std::string layer;
  /// Added to the parent's order; higher is in front. Equal orders draw in the order of the hierarchy.
  int order = 0;

  /// In the parent's space: pixels with y down under a canvas, world units with y up elsewhere.
  Vec3 localPosition{0, 0, 0};
  Vec2 localScale{1, 1};
  /// Degrees.
  float localRotation = 0;

  /// In world units, under a canvas too.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetScale(float scale) { localScale = {scale, scale}; }
  Affine WorldTransform() const;
  Affine LocalTransform() const { return Affine::Of(localPosition, localRotation, localScale); }

  void SetActive(bool on);
  /// The object's own switch.
  bool IsOn() const { return on_; }
  /// Switched on, and so is everything above it.
  bool IsActive() const { return active_; }
  /// Takes effect at the end of the frame.
  void Destroy();

  Object* Parent() const { return parent_; }
  /// Makes this the parent's last child. It keeps its world position, and its local scale and rotation.
  void SetParent(Object& parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const;
  /// The first object of that name, depth first from this one, switched off or not.
  Object* FindByName(std::string_view wanted);
  /// The names from the scene's top down, joined by '/'.
  std::string Path() const;

  /// An empty child.
  Object& AddChild(std::string childName);
  /// A child built by a template. Under an active parent its creation hooks run before this returns, unless the
  /// template switched it off.
  Object& AddChild(std::string childName, Template build);
  /// A fresh build of the template that made this object.
  Object& CopyTo(Object& parent) const;

  /// On an active object the component is created at once; inside a template, when the template is done.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    T* component = new T(std::forward<Arguments>(arguments)...);
    Adopt(component);
    return *component;
  }

  /// The first component that is a T (which may be an interface), or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// As Find, but an Error when there is none.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
  }
  /// Depth first from this object, switched off or not.
  template <class T>
  T* FindInChildren() const {
    T* found = Find<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = children_[i]->FindInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }
  /// Every T on this object and on what is switched on below it, depth first.
  template <class T>
  std::vector<T*> FindAllInChildren() const {
    std::vector<T*> all = FindAll<T>();
    for (const auto& child : children_) {
      if (!child->on_) continue;
      for (T* found : child->FindAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;

  Object(std::string objectName, Object* parent);
  void Adopt(Component* component);
  void UpdateActive();
  void MarkActive(bool active, std::vector<Component*>& changed);
  void RetireComponents();
  std::unique_ptr<Object> Detach();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Template template_;
  bool on_ = true;
  bool active_ = false;
  /// Keeps the object inactive while it is being built or destroyed.
  bool heldBack_ = false;
};

}  // namespace ember
