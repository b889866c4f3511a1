/*
 * Keeps the language table for the engine, looks up the kit's texts in it and draws the title bar
 * that takes its title and note from them.
 */
#include "scenes/kit/KitScenes.h"

#include "core/lib/Loading.h"
#include "engine/Host.h"
#include "engine/base/PerEngine.h"
#include "scenes/theme/Theme.h"

namespace ember {

using namespace look;

namespace {

struct DeviceTexts {
  DeviceTexts() {
    // The table below is loaded before this body runs; English steps in when there is none for the
    // device's language.
    if (!table.Exists()) table = qzLib::Lib::setJsonData("data/language/English");
  }

  Table table = qzLib::Lib::setJsonData("data/language/" + host().language);
};

}  // namespace

const std::string& KitText(std::string_view key) { return PerEngine<DeviceTexts>().table["kit"][key].Text(); }

void KitHeader(const Area& screen, const std::string& key, std::string_view icon) {
  const Area bar = screen.Plate("header", {0, 0, screen.size.x, 92}, "white", kInk);
  IconWell(bar, {14, 13, 64, 64}, icon);
  bar.Text("title", {92, 20, 280, 48}, kTitle.Left().In(kEmber), KitText(key));
  bar.Text("note", {380, 28, 322, 34}, kNote.Right(), KitText(key + "note"));
  bar.Image("edge", {0, 89, bar.size.x, 3}, "white", kPlumLight);
}

}  // namespace ember
