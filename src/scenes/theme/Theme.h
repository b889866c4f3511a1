#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "scenes/theme/Area.h"

namespace ember {

class Tab;

class PricedItem;

/// A button's or a window's action: `Do(row, &MineItem::ClickEtrance)`. Both live in the same scene.
template <class T, class Method>
Action Do(T& component, Method method) {
  return [&component, method] { (component.*method)(); };
}

/// A caption of the screens themselves, from the language table's section "ui".
const std::string& UiText(std::string_view key);

/// The pieces of a button; those that its kind lacks are null.
struct ButtonParts {
  Area area;
  Button& button;
  Label* caption = nullptr;
  Sprite* icon = nullptr;
  Label* price = nullptr;
  /// The dark strip behind the price.
  Sprite* tag = nullptr;
};

/// Only the face; `skin` is one of the look's buttons.
ButtonParts BareButton(const Area& in, std::string name, Rect box, std::string_view skin, Action onClick = {});
ButtonParts TextButton(const Area& in, std::string name, Rect box, std::string_view skin, std::string_view caption,
                       Action onClick = {});
/// An icon, with a caption across its lower edge (which may stay empty).
ButtonParts IconButton(const Area& in, std::string name, Rect box, std::string_view skin, std::string_view icon,
                       std::string_view caption = {}, Action onClick = {});
/// A caption above a currency's icon and a price.
ButtonParts PriceButton(const Area& in, std::string name, Rect box, Action onClick = {},
                        std::string_view skin = look::kBuyButton);
/// The grey cross, named "close".
ButtonParts CloseButton(const Area& in, Rect box, Action onClick);

/// Makes an area the face of a tab, with a button named "tab".
Area TabFace(const Area& area, Tab& tab);

/// The red dot on an area's top right corner, switched off.
Object& NoticeDot(const Area& on);
/// An icon in a dark well.
Sprite& IconWell(const Area& in, Rect box, std::string_view icon = {});
/// Makes a sprite fit for sword pictures, which stand upright: `length` pixels long, and leaning to the right.
Sprite& LeanSword(Sprite& sprite, float length);
/// A glow with slowly turning rays, to go behind a prize.
Area Halo(const Area& in, Vec2 centre, float diameter, Color color = look::kEmber);

/// A bar in its track; its object is the track's.
ProgressBar& Bar(const Area& in, std::string name, Rect box, Color color);
/// One more fill in a track, in front of the earlier ones.
ProgressBar& BarFill(const Area& track, std::string name, Color color);
/// `box` is the area that takes touches; the bar runs through its middle.
Slider& SliderBar(const Area& in, std::string name, Rect box);

/// A clipped list that scrolls. What goes into `content` is placed from the list's top left.
struct ListParts {
  ScrollView& scroll;
  Area content;
};
ListParts ScrollList(const Area& in, std::string name, Rect box);
/// A grid that starts at `top`, with its first cell, from which Grid::Fill copies the others. `cell` is a cell's own
/// size; `gap` lies between cells. `build` is kept, and must not capture locals by reference.
Grid& CellGrid(const Area& in, std::string name, Vec2 cell, std::function<void(Area)> build, int columns = 1,
               float gap = 6, float top = 0);

/// Six of these fill the open menu.
inline constexpr Vec2 kRowSize{700, 78};

/// The usual row: icon, title, value line, and a PriceButton named "buy" at the right.
struct RowParts {
  Sprite& icon;
  Label& title;
  Label& value;
  ButtonParts buy;
};
RowParts UpgradeRow(const Area& row, Action onBuy = {});
/// An UpgradeRow that is wired to its item.
RowParts PricedRow(const Area& row, PricedItem& item);

struct WindowParts {
  /// The whole window; its content keeps kWindowMargin from the edges and starts at kWindowTop.
  Area area;
  Label& title;
};
inline constexpr float kWindowMargin = 24;
inline constexpr float kWindowTop = 56;
/// A framed window in the middle of `screen`, switched off, that pops when it opens.
WindowParts Window(const Area& screen, std::string name, Vec2 size, std::string_view title = {});
/// The cross on a window's top right corner.
Button& WindowCross(const Area& window, Action onClose);

}  // namespace ember
