/*
 * Steps components from lists which they join through Enlist and leave when they are switched off
 * or no longer want the step. A component first waits for OnFirstFrame and only then joins the
 * lists for its other steps. Its steps_ bits say what it still wants, and its listed_ bits which
 * lists hold it, which prevents double entries. Destruction is queued and carried out by
 * DestroyDoomed.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"

namespace ember {
namespace {

// Leaves out the object itself: two children, one of them with three of its own, count as 5.
int CountBelow(const Object& object) {
  int count = object.ChildCount();
  for (int i = 0; i < object.ChildCount(); ++i) count += CountBelow(object.Child(i));
  return count;
}

}  // namespace

World::World() : root_(new Object("", nullptr)) { root_->active_ = true; }

int World::ObjectCount() const { return CountBelow(*root_); }

void World::Enlist(Component& component) {
  const auto join = [&](StepList& list, Component::Step step) {
    if (!(component.steps_ & step) || component.listed_ & step) return;
    component.listed_ |= step;
    list.emplace_back(component);
  };
  if (component.steps_ & Component::kFirstFrame) return join(firstFrames_, Component::kFirstFrame);
  join(fixedSteps_, Component::kFixed);
  join(frames_, Component::kFrame);
  join(animations_, Component::kAnimate);
}

void World::RunFirstFrames() {
  // The size is read afresh each time, so components enlisted by a hook get their first frame in
  // this same pass.
  for (std::size_t i = 0; i < firstFrames_.size(); ++i) {
    Component* component = firstFrames_[i].Get();
    if (!component) continue;
    // Cleared even when the component is off, or it could not be enlisted when switched on again.
    component->listed_ &= ~Component::kFirstFrame;
    if (!component->switchedOn_) continue;
    component->steps_ &= ~Component::kFirstFrame;
    Guarded([&] { component->OnFirstFrame(); });
    Enlist(*component);
  }
  firstFrames_.clear();
}

// Components that are switched off leave the list here, so that they cost nothing until they are switched on again.
void World::Run(StepList& list, Component::Step step, void (Component::*hook)()) {
  RunFirstFrames();
  bool hasGaps = false;
  // Components that join during the pass wait for the next one.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->switchedOn_ && component->steps_ & step) {
      Guarded([&] { (component->*hook)(); });
      continue;
    }
    if (component) component->listed_ &= ~step;
    // Only emptied here, because erasing would shift the entries still to be visited.
    list[i] = nullptr;
    hasGaps = true;
  }
  if (hasGaps) std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void World::RunFixedStep() { Run(fixedSteps_, Component::kFixed, &Component::OnFixedStep); }

void World::RunFrame() { Run(frames_, Component::kFrame, &Component::OnFrame); }

void World::RunAnimations() { Run(animations_, Component::kAnimate, &Component::OnAnimate); }

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Object* object = doomed_[i].Get();
    if (!object) continue;
    // Makes UpdateActive switch the object off whatever its own switch says, so OnSwitchOff comes
    // before OnDestroy.
    object->heldBack_ = true;
    object->UpdateActive();
    object->RetireComponents();
    object->Detach();
  }
  doomed_.clear();
}

void World::Notify(const std::function<void(Component&)>& hook) {
  for (Component* component : FindActive<Component>()) {
    // Checked again, since an earlier hook may have switched this component off after the list was
    // gathered.
    if (component->switchedOn_) Guarded([&] { hook(*component); });
  }
}

void World::NotifyFocus(bool hasFocus) {
  Notify([=](Component& component) { component.OnFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
  Notify([=](Component& component) { component.OnPause(isPaused); });
}

void World::NotifyQuit() {
  Notify([](Component& component) { component.OnQuit(); });
}

}  // namespace ember
