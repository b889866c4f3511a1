#pragma once

#include "scenes/main/MainScene.h"

namespace ember {

class EnergyUi;

/// The battle field: the stage driver with its background, anchors, HP bars and prompts.
void BuildField(MainScene& scene);
/// What the pools copy: units, effects and floating numbers.
void AddFieldTemplates();

/// An empty object on the field, at a pixel of the screen.
Object& Anchor(Object& field, std::string name, Vec2 pixel);
Rig& AddRig(Object& object, const std::string& name);
/// Gives a unit its rig, which keeps its place in the Crowd and flinches at hits. The object must have its Damage
/// already.
void AddFigure(Object& unit, const std::string& rig);

/// Where a dungeon's one HP bar stands on the screen.
inline constexpr Rect kDungeonBar{156, 148, 428, 26};
/// Draws an HP bar in `area` and wires it to `bar`, which follows the enemies. It starts switched off.
void DressHpBar(const Area& area, EnergyUi& bar, Color color = look::kRed);
/// A picture on a bar's left end.
Sprite& BarPortrait(const Area& bar, std::string_view sprite = {});

}  // namespace ember
