/*
 * Builds the recurring pieces of the screens, from buttons, tabs and bars up to list rows and
 * window frames. The builders add child objects to the area they are given and hand back
 * references to the parts, so that callers can wire them to their own components or fill them
 * later. The button kinds start from BareButton, and rows and windows are put together from the
 * smaller pieces, so a change low down shows in many places. Later children are drawn in front of
 * earlier ones, which makes the order of the calls matter.
 */
#include "scenes/theme/Theme.h"

#include <algorithm>

#include "core/JsonManager.h"
#include "engine/widgets/Panel.h"
#include "ui/PricedItem.h"
#include "ui/Tab.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

/// A button's face stands on a darker lip, which its content keeps clear of.
constexpr float kLip = 6;

}  // namespace

const std::string& UiText(std::string_view key) { return lang()["ui"][key].Text(); }

// The face goes in first, as the back of the button's own area, so that captions and icons added
// later lie on top. The returned parts hold only the area and the button; the pointers stay null
// until a richer kind sets them.
ButtonParts BareButton(const Area& in, std::string name, Rect box, std::string_view skin, Action onClick) {
  const Area area = in.Child(std::move(name), box);
  Button& button = area.Add<Button>(area.size);
  button.face = area.Back(skin);
  button.disabledSprite = kGreyButton;
  button.SetNormalSprite(skin);
  button.onClick = std::move(onClick);
  return {area, button};
}

// The type grows with the button: a box 74 high asks for size 28.12, which is then held between
// the caption's and the title's sizes. The label leaves 10 pixels free at either side and ends
// above the lip.
ButtonParts TextButton(const Area& in, std::string name, Rect box, std::string_view skin, std::string_view caption,
                       Action onClick) {
  ButtonParts parts = BareButton(in, std::move(name), box, skin, std::move(onClick));
  const Type type = kCaption.Sized(std::clamp(box.h * 0.38f, kCaption.size, kTitle.size));
  parts.caption = &parts.area.Text("caption", {10, 2, box.w - 20, box.h - 2 - kLip}, type, caption);
  return parts;
}

// The icon is a square of 72% of the shorter side, centred on the face above the lip: in a 60 by
// 60 box it is 43.2 wide and starts at 5.4. The caption may stick out by 6 pixels at each side and
// 4 below.
ButtonParts IconButton(const Area& in, std::string name, Rect box, std::string_view skin, std::string_view icon,
                       std::string_view caption, Action onClick) {
  ButtonParts parts = BareButton(in, std::move(name), box, skin, std::move(onClick));
  const float side = std::min(box.w, box.h) * 0.72f;
  parts.icon = &parts.area.Image("icon", parts.area.Centred((box.h - kLip - side) / 2, side, side), icon);
  parts.caption = &parts.area.Text("caption", {-6, box.h - 20, box.w + 12, 24}, kCaption.Sized(18), caption);
  return parts;
}

// Stacks two lines about the middle of the face, caption above and price below. In a box 184 by 66
// the line is (66 - 6 - 10) / 2 = 25, the middle 31, and the tag 130 wide. The currency icon
// overhangs the tag's left end, and the price takes what remains to its right. Caption, icon and
// price are left empty for the owner to fill.
ButtonParts PriceButton(const Area& in, std::string name, Rect box, Action onClick, std::string_view skin) {
  ButtonParts parts = BareButton(in, std::move(name), box, skin, std::move(onClick));
  const float line = std::clamp((box.h - kLip - 10) / 2, 25.f, 36.f);
  const float middle = (box.h - kLip) / 2 + 1;
  const Type type = kCaption.Sized(line * 0.78f);
  parts.caption = &parts.area.Text("caption", {10, middle - line - 1, box.w - 20, line}, type);
  const Rect tag = parts.area.Centred(middle, std::min(box.w - 28, 5.2f * line), line - 1);
  parts.tag = &parts.area.Image("tag", tag, "round", kInk.WithAlpha(0.45f));
  parts.icon = &parts.area.Image("currency", {tag.x - 5, tag.y - 3, line + 5, line + 5});
  parts.price = &parts.area.Text("price", {tag.x + line, tag.y - 2, tag.w - line - 6, line + 2}, type.Outlined(2));
  return parts;
}

ButtonParts CloseButton(const Area& in, Rect box, Action onClick) {
  return IconButton(in, "close", box, kGreyButton, "icon_close", {}, std::move(onClick));
}

// The action keeps a reference to the tab, so the tab must live as long as the button. The lit
// plate is added before the caption, or it would cover the text when shown.
Area TabFace(const Area& area, Tab& tab) {
  const Area face = BareButton(area, "tab", area.Whole(), kIdleButton, Do(tab, &Tab::ClickThis)).area;
  tab.litFace = face.Plate("lit", face.Whole(), kMainButton).Hide().object;
  tab.lb_Title = face.Text("caption", {6, 2, area.size.x - 12, area.size.y - 2 - kLip}, kCaption);
  tab.widget = tab.lb_Title->object().Add<Panel>();
  return face;
}

// The dot sticks out 5 pixels to the right of the area and 6 above it.
Object& NoticeDot(const Area& on) {
  const Area dot = on.Plate("notice", {on.size.x - 19, -6, 24, 24}, "dot_notice");
  dot.Add<Pulse>(0.1f, 1.2f);
  return dot.Hide().object;
}

Sprite& IconWell(const Area& in, Rect box, std::string_view icon) {
  const Area well = in.Plate("well", box, "panel_well");
  return well.Image("icon", well.Inset(std::min(box.w, box.h) * 0.1f), icon);
}

Sprite& LeanSword(Sprite& sprite, float length) {
  sprite.size = Vec2(length);
  sprite.object().localRotation = 40;
  return sprite;
}

// Only the rays carry the Spin; as a child of the glow they move and hide with it.
Area Halo(const Area& in, Vec2 centre, float diameter, Color color) {
  const Area halo = in.Plate("halo", Rect::Around(centre, Vec2(diameter)), "glow", color.WithAlpha(0.55f));
  halo.Plate("rays", halo.Whole(), "rays", color.WithAlpha(0.45f)).Add<Spin>(14.f);
  return halo;
}

ProgressBar& Bar(const Area& in, std::string name, Rect box, Color color) {
  const Area track = in.Plate(std::move(name), box, "bar_track");
  return track.Add<ProgressBar>(track.Image("fill", track.Inset(3), "bar_fill", color));
}

// Here the ProgressBar sits on the fill's own object, not on the track as in Bar, so one track can
// hold several.
ProgressBar& BarFill(const Area& track, std::string name, Color color) {
  Sprite& fill = track.Image(std::move(name), track.Inset(3), "bar_fill", color);
  return fill.object().Add<ProgressBar>(fill);
}

// Bar and knob are both centred on half the height, and both are assigned before SetValue sets the
// starting value.
Slider& SliderBar(const Area& in, std::string name, Rect box) {
  const Area area = in.Child(std::move(name), box);
  Slider& slider = area.Add<Slider>(area.size);
  slider.scrollsList = false;
  slider.bar = Bar(area, "track", {0, box.h / 2 - 13, box.w, 26}, kEmber);
  slider.knob = area.Image("knob", {0, box.h / 2 - 24, 48, 48}, "knob").object();
  slider.SetValue(0);
  return slider;
}

// The content starts with no height, as it has no entries yet.
ListParts ScrollList(const Area& in, std::string name, Rect box) {
  const Area view = in.Child(std::move(name), box);
  ScrollView& scroll = view.Clip().Add<ScrollView>(view.size);
  const Area content = view.Child("content", {0, 0, box.w, 0});
  scroll.content = content.object;
  return {scroll, content};
}

// The grid's pitch is cell plus gap, which leaves half a gap above the first cell; starting half a
// gap higher puts that cell's edge at `top`. With top 92 and gap 6 the grid starts at 89. Cell "0"
// has to exist before Reposition, which places it.
Grid& CellGrid(const Area& in, std::string name, Vec2 cell, std::function<void(Area)> build, int columns, float gap,
               float top) {
  const Area area = in.Child(std::move(name), in.Centred(top - gap / 2, 0, 0));
  Grid& grid = area.Add<Grid>(cell + gap, columns);
  area.Child("0", Rect::Around({0, 0}, cell), std::move(build));
  grid.Reposition();
  return grid;
}

// Everything is placed from the row's middle line and right edge. In a row 700 wide the texts get
// 700 - 184 - 104 = 412 pixels, from 86 to 498, and the button starts at 508.
RowParts UpgradeRow(const Area& row, Action onBuy) {
  constexpr Vec2 kButton(184, 66);
  const float middle = row.size.y / 2;
  const float textWidth = row.size.x - kButton.x - 104;
  row.Back("panel_row");
  return {IconWell(row, {8, middle - 32, 64, 64}), row.Text("title", {86, middle - 32, textWidth, 32}, kHeading.Left()),
          row.Text("value", {86, middle + 1, textWidth, 28}, kValue.Left()),
          PriceButton(row, "buy", {row.size.x - kButton.x - 8, middle - kButton.y / 2, kButton.x, kButton.y},
                      std::move(onBuy))};
}

// The item is kept by reference in the button's action, so it must not be destroyed before the
// row.
RowParts PricedRow(const Area& row, PricedItem& item) {
  const RowParts parts = UpgradeRow(row, Do(item, &PricedItem::ClickUpgrade));
  item.icon = parts.icon;
  item.lb_Title = parts.title;
  item.lb_Content = parts.value;
  item.btn = parts.buy.button;
  item.lb_Btn = parts.buy.caption;
  item.paymentIcon = parts.buy.icon;
  item.lb_Price = parts.buy.price;
  return parts;
}

// The ribbon starts 24 pixels above the frame and ends at 40, clear of kWindowTop. Its width stops
// at 440 and shrinks in narrow windows: one 560 wide gets 430.
WindowParts Window(const Area& screen, std::string name, Vec2 size, std::string_view title) {
  const Area area = screen.Plate(std::move(name), Rect::Around(screen.size / 2.f, size), "panel_window");
  area.Hide().Cover();
  area.Add<PopIn>();
  const Area ribbon = area.Plate("ribbon", area.Centred(-24, std::min(440.f, size.x - 130), 64), "panel_title");
  return {area, ribbon.Text("title", {40, 6, ribbon.size.x - 80, 44}, kTitle.Sized(29), title)};
}

Button& WindowCross(const Area& window, Action onClose) {
  return CloseButton(window, {window.size.x - 52, -18, 60, 60}, std::move(onClose)).button;
}

}  // namespace ember
