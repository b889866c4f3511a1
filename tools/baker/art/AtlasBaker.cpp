/*
 * Turns the symbols of the sources into sprites, each with a box, slices and a pointer to the cell
 * that holds its pixels. The constructor does all the drawing: AddSymbol settles the variables,
 * AddSprite composes the SVG and CellFor renders it or finds an equal one. Save only writes out
 * what is then in the two maps, one page for each cell and one index line for each sprite.
 */
#include "baker/art/AtlasBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "baker/art/Composer.h"
#include "baker/art/Words.h"
#include "engine/base/Error.h"
#include "engine/draw/Atlas.h"

namespace ember::art {
namespace {

/// Keeps filtering from reaching a neighbour, once the game has put many pages on one texture.
constexpr int kPadding = 1;
// A page's side with its padding, which leaves 2046 texels for a box, or 1364 units at a scale of
// 1.5.
constexpr int kLargestPage = 2048;
constexpr char kDefaultScale[] = "1.5";

/// A symbol's attribute, or else its sheet's.
std::string Setting(const Sources::Symbol& symbol, const std::string& name, const std::string& fallback) {
  return symbol.element->Attribute(name, symbol.sheet->Attribute(name, fallback));
}

/// Four numbers, or one that stands for all four.
std::array<float, 4> FourNumbers(const std::string& text, const std::string& meaning) {
  const std::vector<std::string> words = Words(text);
  if (words.size() != 1 && words.size() != 4) throw Error(meaning + " needs four numbers");
  std::array<float, 4> numbers;
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = std::stof(words[i % words.size()]);
  return numbers;
}

int Texels(float length, float scale) {
  // Rounds up so that no part of a texel is lost: 10.2 units at 1.5 are 15.3, which gives 16
  // texels.
  const int texels = static_cast<int>(std::ceil(length * scale));
  if (texels < 1 || texels > kLargestPage - 2 * kPadding) throw Error("its box is empty, or too large for a page");
  return texels;
}

}  // namespace

AtlasBaker::AtlasBaker(const Sources& sources) : sources_(sources) {
  for (const Sources::Symbol& symbol : sources.symbols()) {
    try {
      AddSymbol(symbol);
    } catch (const std::exception& error) {
      throw Error(fmt::format("{}: {}: {}", symbol.file, symbol.element->Attribute("id"), error.what()));
    }
  }
}

// Without a table the symbol gives one sprite; otherwise it gives one for each row of each table.
// Every row is laid over a fresh copy of the sheet's variables, so no value carries over to the
// next row.
void AtlasBaker::AddSymbol(const Sources::Symbol& symbol) {
  const Variables ofSheet = sources_.recipes().Mix(Words(symbol.sheet->Attribute("data-with")));
  const std::vector<std::string> tables = Words(Setting(symbol, "data-for", ""));
  if (tables.empty()) AddSprite(symbol, ofSheet);
  for (const std::string& table : tables) {
    for (const Variables& row : sources_.recipes().Rows(table)) {
      Variables variables = ofSheet;
      variables.Overlay(row);
      AddSprite(symbol, variables);
    }
  }
}

void AtlasBaker::AddSprite(const Sources::Symbol& symbol, const Variables& variables) {
  const auto read = [&](const std::string& name, const std::string& fallback) {
    return variables.Substitute(Setting(symbol, name, fallback));
  };
  const std::string name = variables.Substitute(symbol.element->Attribute("id"));
  if (Words(name).size() != 1) throw Error("a sprite's name is one word");
  const auto box = FourNumbers(variables.Substitute(symbol.element->Attribute("viewBox")), "viewBox");
  const auto slice = FourNumbers(read("data-slice", "0"), "data-slice");
  const std::string svg = Composer::Compose(sources_, symbol, variables);
  const auto bake = [&](const std::string& key, float scale) {
    // Only a sprite whose slices are all zero is trimmed to its ink. One with slices keeps its
    // whole box, clear edges included.
    const Cell& cell = CellFor(svg, Texels(box[2], scale), Texels(box[3], scale), std::ranges::max(slice) == 0);
    // The address of a cell stays good while more are added, because std::map does not move its
    // elements.
    if (!sprites_.emplace(key, Sprite{box, slice, &cell}).second) throw Error("\"" + key + "\" is baked twice");
  };
  bake(name, std::stof(read("data-scale", kDefaultScale)));
  if (read("data-small", "no") == "yes") bake(name + Picture::kSmallSuffix, Picture::kSmallScale);
}

const AtlasBaker::Cell& AtlasBaker::CellFor(const std::string& svg, int width, int height, bool trimmed) {
  // The key holds all that decides the pixels and the ink, so sprites that compose to the same SVG
  // at the same size share a page.
  const std::string key = fmt::format("{} {} {} {}", width, height, trimmed, svg);
  if (const auto known = cells_.find(key); known != cells_.end()) return known->second;
  Bitmap bitmap = Bitmap::Render(svg, width, height);
  bitmap.Bleed();
  const Area ink = trimmed ? bitmap.Ink() : Area{0, 0, width, height};
  // The size is read before the cell goes in, so pages are numbered from 0 in the order they are
  // made.
  return cells_.emplace(key, Cell{std::move(bitmap), ink, cells_.size()}).first->second;
}

std::string AtlasBaker::IndexLine(const std::string& name, const Sprite& sprite) {
  const auto& [bitmap, ink, page] = *sprite.cell;
  const float pageWidth = ink.width + 2 * kPadding, pageHeight = ink.height + 2 * kPadding;
  const std::array uv{kPadding / pageWidth, kPadding / pageHeight, (kPadding + ink.width) / pageWidth,
                      (kPadding + ink.height) / pageHeight};
  // Units per texel come from the real bitmap size, as Texels may have rounded up. A box 20 wide
  // on 30 texels has 2/3 unit each, so ink from texel 3 with a width of 24 gives a quad from 2
  // with a width of 16.
  const float across = sprite.box[2] / bitmap.width(), down = sprite.box[3] / bitmap.height();
  const std::array quad{sprite.box[0] + ink.x * across, sprite.box[1] + ink.y * down, ink.width * across,
                        ink.height * down};
  return fmt::format("{} {} {} {} {} {}\n", name, page, fmt::join(uv, " "), fmt::join(sprite.box, " "),
                     fmt::join(quad, " "), fmt::join(sprite.slice, " "));
}

void AtlasBaker::Save(const std::string& folder, const std::string& name) const {
  const std::string pages = folder + "/" + name;
  // Clears the folder first, or pages of an earlier, larger bake would stay among the new ones.
  std::filesystem::remove_all(pages);
  std::filesystem::create_directories(pages);
  for (const auto& [key, cell] : cells_)
    cell.bitmap.Cut(cell.ink, kPadding).SavePng(fmt::format("{}/{}.png", pages, cell.page));

  const std::string file = fmt::format("{}/{}.index", folder, name);
  std::ofstream index(file);
  index << cells_.size() << '\n';
  for (const auto& [spriteName, sprite] : sprites_) index << IndexLine(spriteName, sprite);
  // A stream keeps its failed state, so this one check also covers a file that could not be opened
  // and any line above that failed.
  if (!index.flush()) throw Error("cannot write " + file);
}

}  // namespace ember::art
