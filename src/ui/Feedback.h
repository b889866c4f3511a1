#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

// The short ways in which the game answers the player.
namespace ember {

class Component;

class Object;

/// A toast of a text from the language table's section "common".
void Toast(std::string_view commonKey);
void ToastText(const std::string& text);
/// The one way to say no: that toast, and the sound "fail".
void Refuse(std::string_view commonKey, float volume = 0.5f);
void RefuseWithText(const std::string& text, float volume = 0.5f);

/// Tells the mission widget of an action that may have met a fixed mission, while any of those listens.
void ReportMission(const Component& sender);

/// A text or an icon that pops up over a world position of the UI camera, rises and is gone.
/// It shows over everything, unless it is given a `holder` that lies further back.
void FloatText(Vec3 position, const std::string& text, Object* holder = nullptr);
void FloatIcon(Vec3 position, const std::string& sprite, Object* holder = nullptr);

}  // namespace ember
