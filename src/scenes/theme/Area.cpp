/*
 * Turns layouts in pixels from an area's top left into objects that stand relative to their
 * parent's centre. Plate, Image, Text and Figure each make a child through the plain Child and
 * then add a component to it, while Back, Cover, Clip and Hide act on the area's own object.
 */
#include "scenes/theme/Area.h"

#include "engine/widgets/Panel.h"

namespace ember {

Area Area::Child(std::string name, Rect box) const {
  Object& child = object.AddChild(std::move(name));
  // In a 100 by 100 area the box 0, 0, 20, 20 has its centre at 10, 10 and so stands at -40, -40.
  child.localPosition = Vec3(box.Centre() - size / 2.f, 0);
  return {child, box.Size()};
}

Area Area::Child(std::string name, Rect box, std::function<void(Area)> build) const {
  const Vec3 position(box.Centre() - size / 2.f, 0);
  // Captures copies and not the area, since the template is kept and may run after the area is
  // gone.
  const auto place = [position, box, build = std::move(build)](Object& child) {
    child.localPosition = position;
    build({child, box.Size()});
  };
  return {object.AddChild(std::move(name), place), box.Size()};
}

Sprite& Area::Back(std::string_view sprite, Color color) const {
  Sprite& back = Add<Sprite>(sprite, size);
  back.color = color;
  return back;
}

Area Area::Plate(std::string name, Rect box, std::string_view sprite, Color color) const {
  const Area plate = Child(std::move(name), box);
  plate.Back(sprite, color);
  return plate;
}

Sprite& Area::Image(std::string name, Rect box, std::string_view sprite, Color color) const {
  return Child(std::move(name), box).Back(sprite, color);
}

Label& Area::Text(std::string name, Rect box, const look::Type& type, std::string_view text) const {
  return SetType(Child(std::move(name), box).Add<Label>(std::string(text)), type, box.Size());
}

Rig& Area::Figure(std::string name, Vec2 at, const std::string& rig, const std::string& loop) const {
  Rig& figure = Point(std::move(name), at).Add<Rig>();
  figure.Load(rig);
  if (!loop.empty()) figure.Play(loop, true);
  return figure;
}

Control& Area::Cover(Action onClick) const {
  Control& cover = Add<Control>(size);
  cover.onClick = std::move(onClick);
  return cover;
}

// Returns a reference to the area it is called on, for chaining; on a temporary the result must be
// copied, not bound to a reference.
const Area& Area::Clip() const {
  Add<Panel>(size);
  return *this;
}

const Area& Area::Hide() const {
  object.SetActive(false);
  return *this;
}

Label& SetType(Label& label, const look::Type& type, Vec2 box) {
  // Replaces the whole style, so a setting such as lineHeight must be made after this call.
  label.style = {box, type.size, type.align, type.verticalAlign, type.wraps};
  label.color = type.color;
  label.outline = type.outline;
  label.outlineColor = look::kInk;
  return label;
}

}  // namespace ember
