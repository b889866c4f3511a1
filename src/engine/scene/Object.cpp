/*
 * Keeps the scene tree: it owns children and components, converts places between local and world
 * space, and spreads switches downwards. Switching, finishing a template, changing parent and
 * being destroyed all go through UpdateActive, which marks the affected objects first and settles
 * their components afterwards. Destroy only queues the object; World later retires its components
 * and detaches it.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/scene/World.h"

namespace ember {

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), parent_(parent) {}

Object::~Object() = default;

Affine Object::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Object::Position() const {
  Vec3 position = localPosition;
  // Each ancestor's whole transform acts on x and y, but z is only summed: a local z of 1 below
  // ancestors at 2 and 3 gives 6.
  for (const Object* above = parent_; above; above = above->parent_) {
    position = Vec3(above->LocalTransform() * Vec2(position), position.z + above->localPosition.z);
  }
  return position;
}

void Object::SetPosition(Vec3 position) {
  // The reverse of Position: a world z of 6 under a parent at world z 4 is stored as 2.
  if (parent_)
    position = Vec3(parent_->WorldTransform().Inverse() * Vec2(position), position.z - parent_->Position().z);
  localPosition = position;
}

void Object::SetActive(bool on) {
  on_ = on;
  UpdateActive();
}

// Every switch below is thrown before the first hook runs, so that a hook finds its neighbours already active.
void Object::UpdateActive() {
  const bool active = on_ && !heldBack_ && (!parent_ || parent_->active_);
  // Under an inactive parent a switch only changes on_; the hooks wait until the parent becomes
  // active.
  if (active == active_) return;
  std::vector<Component*> changed;
  MarkActive(active, changed);
  for (Component* component : changed) component->Settle();
}

void Object::MarkActive(bool active, std::vector<Component*>& changed) {
  active_ = active;
  for (const auto& component : components_) {
    changed.push_back(component.get());
    if (!active) component->StopRoutines();
  }
  for (const auto& child : children_) {
    // A child that is off by its own switch is inactive already and stays so, with all that is
    // below it.
    if (child->on_ && !child->heldBack_) child->MarkActive(active, changed);
  }
}

void Object::Destroy() { world().doomed_.emplace_back(this); }

void Object::RetireComponents() {
  // By index: a hook may add to either list.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RetireComponents();
}

// Needs a parent. The caller becomes the owner: SetParent hands the object to its new parent,
// while World drops the result and so destroys it. parent_ still points to the old parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParent(Object& parent) {
  if (&parent == parent_) return;
  // The walk begins at the new parent itself, so an object is also refused as its own parent.
  for (const Object* above = &parent; above; above = above->parent_) {
    if (above == this) throw Error(Path() + " cannot be put below itself");
  }
  // Read before the move, while the old ancestors still define the world position.
  const Vec3 position = Position();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  SetPosition(position);
  UpdateActive();
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error(Path() + " has no child " + std::to_string(index));
  return *children_[index];
}

Object* Object::FindByName(std::string_view wanted) {
  Object* found = name == wanted ? this : nullptr;
  for (int i = 0; !found && i < ChildCount(); ++i) found = children_[i]->FindByName(wanted);
  return found;
}

// The root's name is left out: Door below Level below the root gives "Level/Door".
std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Object& Object::AddChild(std::string childName) {
  Object& child = *children_.emplace_back(new Object(std::move(childName), this));
  child.active_ = active_;
  return child;
}

Object& Object::AddChild(std::string childName, Template build) {
  Object& child = *children_.emplace_back(new Object(std::move(childName), this));
  child.template_ = std::move(build);
  // While this is set the child stays inactive, so components added by the template are not
  // settled into their hooks until UpdateActive below.
  child.heldBack_ = true;
  child.template_(child);
  child.heldBack_ = false;
  child.UpdateActive();
  return child;
}

Object& Object::CopyTo(Object& parent) const {
  if (!template_) throw Error(Path() + " was not made by a template, and cannot be copied");
  return parent.AddChild(name, template_);
}

void Object::Adopt(Component* component) {
  components_.emplace_back(component);
  // Settle reads object_, so the link has to be made first.
  component->object_ = this;
  component->Settle();
}

void Object::ThrowMissing(const std::type_info& type) const { throw Error(Path() + " has no " + TypeName(type)); }

}  // namespace ember
