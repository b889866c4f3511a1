/*
 * Answers overlap queries and tells triggers about the bodies they touch. A step first measures
 * the bodies, then lets each trigger compare them with its contacts of the step before, and
 * delivers the collected reports last.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace ember {

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius) const {
  const Shape circle{.centre = centre, .radius = radius};
  std::vector<Collider*> found;
  for (Collider* collider : colliders_) {
    if (collider->WorldShape().Touches(circle)) found.push_back(collider);
  }
  return found;
}

// Everything is measured before anyone is told, as a listener may move or switch any collider.
void Physics::ReportContacts() {
  bodies_.clear();
  reports_.clear();
  for (Collider* collider : colliders_) {
    if (collider->kind == Collider::Kind::Body) bodies_.push_back({collider, collider->WorldShape()});
  }
  for (Collider* collider : colliders_) {
    if (collider->kind == Collider::Kind::Trigger) Sense(*collider);
  }
  for (const Report& report : reports_) Deliver(report);
}

void Physics::Sense(Collider& trigger) {
  const Shape area = trigger.WorldShape();
  std::vector<Body> inside;
  for (const Body& body : bodies_) {
    if (body.shape.Touches(area)) inside.push_back(body);
  }
  // Bodies equally near keep the order in which they were switched on.
  std::ranges::stable_sort(inside, {}, [&](const Body& body) { return glm::distance(body.shape.centre, area.centre); });

  const auto report = [&](Collider* body, auto hook) {
    // The count of switch-offs is noted here so that Deliver can tell whether the trigger was
    // switched off since, even if it is on again by then.
    reports_.push_back({&trigger, trigger.switchOffs_, body, hook});
  };
  // The old contacts are taken out whole, and the list is refilled below from what is inside now.
  const std::vector<Ref<Collider>> before = std::exchange(trigger.touched_, {});
  for (const Ref<Collider>& body : before) {
    const bool stays = std::ranges::find(inside, body.Get(), &Body::collider) != inside.end();
    // A destroyed body leaves an empty Ref, for which there is nothing to report.
    if (body && !stays) report(body.Get(), &ContactListener::OnContactExit);
  }
  for (const Body& body : inside) {
    const bool stays = std::ranges::find(before, body.collider, &Ref<Collider>::Get) != before.end();
    // A body that was inside at the last step stays, and any other enters. The hook is only stored
    // here as a member pointer.
    report(body.collider, stays ? &ContactListener::OnContactStay : &ContactListener::OnContactEnter);
    trigger.touched_.emplace_back(body.collider);
  }
}

void Physics::Deliver(const Report& report) {
  const auto& components = report.trigger->object().Components();
  // A listener may add components or switch off the trigger, so the loop goes by index and checks
  // the size and the count anew before each call.
  for (std::size_t i = 0; i < components.size() && report.trigger->switchOffs_ == report.switchOffs; ++i) {
    auto* listener = dynamic_cast<ContactListener*>(components[i].get());
    if (listener && components[i]->IsRunning()) Guarded([&] { (listener->*report.hook)(*report.body); });
  }
}

}  // namespace ember
