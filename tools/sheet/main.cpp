/*
 * Draws sprites or animation poses from the game's assets into one PNG. ReadRequest turns the
 * arguments into a Request; Show opens the assets, fills a ContactSheet in one of three ways and
 * saves it. A strip shows an animation at even steps in time, while looks show one motion at one
 * moment on each look or skin. Mistakes are thrown, and end in main as a line on stderr and exit
 * status 1.
 */
#include <fmt/core.h>
#include <getopt.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/data/Resources.h"
#include "engine/rig/Notation.h"
#include "engine/rig/RigData.h"
#include "sheet/ContactSheet.h"

namespace ember {
namespace {

constexpr char kUsage[] =
    "usage: sheet sprites OUT.png PREFIX... | strip OUT.png RIG ANIMATION... | looks OUT.png RIG[,RIG...] MOTION\n"
    "       [--zoom Z] [--back RRGGBB] [--width PIXELS] [--skin NAME] [--frames N] [--time SECONDS]";

struct Request {
  std::string kind, file;
  // What they are depends on the kind: prefixes for sprites, a rig and its animations for a strip,
  // a list of rigs and a motion for looks.
  std::vector<std::string> subjects;
  ContactSheet::Style style{.back = Color::Hex(0x6f6478)};
  std::string skin;
  int frames = 10;
  float time = 0;
};

/// Poses with their captions, to be shown at one size.
using Series = std::vector<std::pair<std::string, std::vector<PosedPicture>>>;

Request ReadRequest(int count, char** arguments) {
  // The letters only name the cases below, as no short options are accepted. The empty entry ends
  // the table for getopt_long.
  static constexpr option kOptions[] = {{"zoom", required_argument, nullptr, 'z'},
                                        {"back", required_argument, nullptr, 'b'},
                                        {"width", required_argument, nullptr, 'w'},
                                        {"skin", required_argument, nullptr, 's'},
                                        {"frames", required_argument, nullptr, 'f'},
                                        {"time", required_argument, nullptr, 't'},
                                        {}};
  Request request;
  for (int letter; (letter = getopt_long(count, arguments, "", kOptions, nullptr)) != -1;) {
    // Stands for an unknown option as well as for a missing value.
    if (letter == '?') throw Error(kUsage);
    if (letter == 'z') request.style.zoom = notation::Number(optarg);
    // The usage asks for the bare digits, so the # that Tint gets is added here.
    if (letter == 'b') request.style.back = notation::Tint(std::string("#") + optarg);
    if (letter == 'w') request.style.width = std::stoi(optarg);
    if (letter == 's') request.skin = optarg;
    // Strip divides by the number of frames less one, so there must be at least two.
    if (letter == 'f') request.frames = std::max(2, std::stoi(optarg));
    if (letter == 't') request.time = notation::Number(optarg);
  }
  // The kind, the file and at least one subject have to remain. By now getopt_long has moved the
  // options in front of them, wherever they were typed.
  if (count - optind < 3) throw Error(kUsage);
  request.kind = arguments[optind];
  request.file = arguments[optind + 1];
  request.subjects.assign(arguments + optind + 2, arguments + count);
  return request;
}

const Clip& ClipOf(const RigData& rig, const std::string& animationName, const std::string& skinName) {
  const RigData::Animation* animation = rig.FindAnimation(animationName);
  // Without a name the rig's first skin is used.
  const RigData::Outfit* skin = skinName.empty() ? &rig.skins().front() : rig.FindSkin(skinName);
  // If both are missing, the message names the animation.
  if (!animation || !skin) throw Error(rig.name() + " has no " + (animation ? skinName : animationName));
  return rig.ClipOf(*animation, *skin);
}

void AddSeries(ContactSheet& sheet, const Series& series) {
  // The bounds of all poses together serve as the box of each cell, so a figure that moves or
  // grows between frames does so visibly, and no pose is cut off. Each series then ends its row.
  std::vector<PosedPicture> all;
  for (const auto& [caption, pose] : series) all.insert(all.end(), pose.begin(), pose.end());
  for (const auto& [caption, pose] : series) sheet.Add(caption, pose, BoundsOf(all));
  sheet.EndRow();
}

void AddSprites(ContactSheet& sheet, const Atlas& atlas, const std::string& prefix) {
  std::vector<const Picture*> pictures;
  for (const auto& [name, picture] : atlas.All()) {
    if (name.starts_with(prefix)) pictures.push_back(&picture);
  }
  // Compares runs of digits as numbers, so a name ending in 2 comes before the same name ending in
  // 10. The pointers lead into the atlas, which has to outlive the sheet's last use of them.
  std::ranges::sort(pictures, [](auto a, auto b) { return strverscmp(a->name.c_str(), b->name.c_str()) < 0; });
  for (const Picture* p : pictures) sheet.Add(p->name, {PosedPicture{p}}, {p->left, p->top, p->width, p->height});
}

Series Strip(const RigData& rig, const std::string& animation, const Request& request) {
  const Clip& clip = ClipOf(rig, animation, request.skin);
  Series series;
  for (int i = 0; i < request.frames; ++i) {
    // The first frame is at 0 and the last at the full length: 10 frames of a clip of 0.9 s are
    // 0.1 s apart.
    const float time = clip.length * i / (request.frames - 1);
    // The first caption gives the animation's name in place of its time, which is 0.
    series.emplace_back(i == 0 ? animation : fmt::format("{:.2f}", time), clip.Pose(time));
  }
  return series;
}

Series Looks(const RigData& rig, const std::string& motion, const Request& request) {
  // A first look without a name means that the rig has none, and its skins are shown instead.
  const bool hasLooks = !rig.looks().front().name.empty();
  Series series;
  for (const RigData::Outfit& outfit : hasLooks ? rig.looks() : rig.skins()) {
    const Clip& clip =
        hasLooks ? ClipOf(rig, outfit.name + "_" + motion, request.skin) : ClipOf(rig, motion, outfit.name);
    series.emplace_back(outfit.name, clip.Pose(request.time));
  }
  return series;
}

void Show(const Request& request) {
  // Found beside the program itself, whatever directory it is started from.
  const Resources resources(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
  const std::vector<std::string>& subjects = request.subjects;
  ContactSheet sheet(resources.atlas(), request.style);
  if (request.kind == "sprites") {
    for (const std::string& prefix : subjects) AddSprites(sheet, resources.atlas(), prefix);
  } else if (request.kind == "strip") {
    const RigData rig(resources, subjects[0]);
    // With a rig but no animation nothing is added, and Save throws.
    for (std::size_t i = 1; i < subjects.size(); ++i) AddSeries(sheet, Strip(rig, subjects[i], request));
  } else if (request.kind == "looks" && subjects.size() == 2) {
    for (const std::string_view name : notation::Split(subjects[0], ',')) {
      // The rig is a temporary that lasts to the end of this statement, so Looks can read its
      // clips while it makes the poses.
      AddSeries(sheet, Looks(RigData(resources, std::string(name)), subjects[1], request));
    }
  } else {
    throw Error(kUsage);
  }
  sheet.Save(request.file);
}

}  // namespace
}  // namespace ember

// The try covers the whole body, so an Error from reading the arguments is reported in the same
// way as one from drawing.
int main(int count, char** arguments) try {
  ember::Show(ember::ReadRequest(count, arguments));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
