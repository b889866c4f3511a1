/*
 * Plays the animations of a shared RigData and draws the pose at the playhead. Each step advances
 * the playhead and hands passed events to the handlers, while Pose asks the data for the clip of
 * the current animation and skin. After a change of animation within one look, the pose left
 * behind fades out briefly.
 */
#include "engine/rig/Rig.h"

#include "engine/base/Log.h"
#include "engine/base/PerEngine.h"
#include "engine/data/Resources.h"
#include "engine/draw/Painter.h"
#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kFadeTime = 0.1f;

using LoadedRigs = std::map<std::string, RigData>;

}  // namespace

void Rig::Load(const std::string& name) {
  Guarded([&] {
    // The map never moves its entries, so rigs can share the data by pointer. If reading fails,
    // the assignment is not reached and the former rig stays.
    data_ = &PerEngine<LoadedRigs>().try_emplace(name, resources(), name).first->second;
    skin_ = &data_->skins().front();
    Clear();
  });
}

void Rig::Play(std::string_view animation, bool loop) {
  const RigData::Animation* next = data_ ? data_->FindAnimation(animation) : nullptr;
  if (!next) return LogMissing("animation", animation);
  // The clip left behind must belong to the same look, as only then do the two have the rig's own
  // bones in common.
  const bool fades = hasStepped_ && animation_ && animation_ != next && animation_->look == next->look;
  fadingFrom_ = fades ? animation_ : nullptr;
  // Must be read before the playhead is replaced below.
  fadingFromTime_ = playhead_.Time();
  animation_ = next;
  playhead_ = Playhead(*next->motion, loop);
}

void Rig::Clear() {
  animation_ = nullptr;
  playhead_ = {};
}

void Rig::SetSkin(std::string_view skin) {
  if (!HasSkin(skin)) return LogMissing("skin", skin);
  skin_ = data_->FindSkin(skin);
}

bool Rig::HasEvent(std::string_view animation, std::string_view event) const {
  return HasAnimation(animation) && data_->FindAnimation(animation)->motion->Raises(event);
}

void Rig::Draw(Painter& painter) {
  for (const PosedPicture& posed : Pose()) painter.Draw(*posed.picture, posed.transform, posed.color, posed.blend);
}

void Rig::OnSwitchOn() {
  hasStepped_ = false;
  fadingFrom_ = nullptr;
}

void Rig::OnAnimate() {
  // Set before the events go out, so that an animation started by a handler can already fade.
  hasStepped_ = true;
  if (playhead_.Advance(frameClock().delta * timeScale)) RaiseDueEvents();
}

// A handler may play something else, which replaces the playhead, or add a handler, which moves the others.
void Rig::RaiseDueEvents() {
  while (const std::string* event = IsRunning() ? playhead_.TakeEvent() : nullptr) {
    for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
      Guarded([&, handler = handlers_[i]] { handler(*event); });
    }
  }
}

std::vector<PosedPicture> Rig::Pose() const {
  if (!animation_) return {};
  const float time = playhead_.Time();
  // Falls from 1 to 0 over the fade time, or over the whole motion if that is shorter: 0.025 s
  // into a long motion it is 0.75. Motion::Read guarantees a length above 0.
  const float weight = 1 - time / std::min(kFadeTime, animation_->motion->length);
  // In a later pass the time starts from 0 again, and without this test the old pose would come
  // back.
  const bool fades = fadingFrom_ && playhead_.IsInFirstPass() && weight > 0;
  const Clip::Fade fade{fades ? &data_->ClipOf(*fadingFrom_, *skin_) : nullptr, fadingFromTime_, weight};
  return data_->ClipOf(*animation_, *skin_).Pose(time, fade);
}

void Rig::LogMissing(const std::string& kind, std::string_view name) const {
  LogError("the rig \"" + (data_ ? data_->name() : "") + "\" has no " + kind + " \"" + std::string(name) + "\"");
}

}  // namespace ember
