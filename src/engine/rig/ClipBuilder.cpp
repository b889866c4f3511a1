/*
 * Turns a dressed rig and one motion into a Clip in which names have become indices and pictures.
 * Build lays the motion's own bones and slots over the rig's, then adds bones, slots and keys in
 * that order, because each step looks names up in the lists that the steps before it left in
 * boneNames_ and slotNames_. Bones and slots are both read by ReadPart, and tracks from either
 * source go through AddTrack, which fills in placeholders before the text is parsed. A fault
 * leaves Build as an Error, so no half-built clip gets out.
 */
#include "engine/rig/ClipBuilder.h"

#include <algorithm>
#include <random>

#include "engine/base/Error.h"
#include "engine/data/Resources.h"
#include "engine/rig/Notation.h"

namespace ember {
namespace {

constexpr char kRoot[] = "root";
constexpr int kMaxFills = 32;

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

/// `[x, y]`, or one number for both.
Vec2 ReadPair(const Layers& field, float fallback) {
  const Node node = field.Top();
  return node.IsList() ? Vec2(node[0].Float(), node[1].Float()) : Vec2(node.FloatOr(fallback));
}

bool IsSet(const Layers& field) { return field.Exists() && field.Top().Bool(); }

/// The unevenness is seeded by the slot's name: it must not draw on the game's chance, as only a drawn game gets here.
std::vector<Clip::Copy> ReadCopies(const Layers& fields, const std::string& slotName) {
  const auto number = [&](std::string_view key) { return fields[key].Top().FloatOr(0); };
  std::seed_seq seed(slotName.begin(), slotName.end());
  std::minstd_rand chance(seed);
  std::uniform_real_distribution<float> either(-1, 1);

  std::vector<Clip::Copy> copies;
  for (float i = 0; i < number("count"); ++i) {
    // The draws are taken in a fixed order, and also where "vary" or "scatter" is 0, so changing
    // one of these numbers does not reshuffle the others.
    const Vec2 strewn{either(chance), either(chance)};
    const float turns = i + number("vary") * either(chance);
    const float size = 1 + number("vary") * either(chance);
    // Copy i stands i shifts from the slot, plus its scatter. With shift 10, delay 0.2 and no
    // scatter, copy 2 is at (20, 20) and 0.4 late; with turn 30 and vary 0.1 it is turned by 57 to
    // 63.
    const Vec2 at = i * ReadPair(fields["shift"], 0) + strewn * ReadPair(fields["scatter"], 0);
    copies.push_back({Affine::Of(at, turns * number("turn"), Vec2(size)), i * number("delay")});
  }
  return copies;
}

// Starts from the order of the keys and moves each slot that has a "before" directly behind the
// slot it names: a, b, c with c before a becomes c, a, b. The moves are made in key order, so a
// later one works on the result of the earlier ones.
std::vector<std::string> BackToFront(const Layers& slots) {
  std::vector<std::string> order = slots.Keys();
  for (const std::string& name : slots.Keys()) {
    const Node before = slots[name]["before"].Top();
    if (!before.Exists()) continue;
    // Taken out first, so that the place is counted in the shortened list and a slot that names
    // itself is an error.
    std::erase(order, name);
    const int place = IndexOf(order, before.Text());
    if (place < 0) throw Error(before.Path() + " names no slot");
    order.insert(order.begin() + place, name);
  }
  return order;
}

}  // namespace

Clip ClipBuilder::Build(const Layers& dressed, const Motion& motion, Names names, const Resources& resources) {
  // The rig's own variables go in last and replace a given name that is spelled the same.
  for (const std::string& name : dressed["vars"].Keys()) names[name] = dressed["vars"][name].Top().Text();
  const auto withMotions = [&](std::string_view key) {
    Layers both = dressed[key];
    both.Add(motion.source[key]);
    return both;
  };
  ClipBuilder builder(motion, std::move(names), resources);
  builder.AddBones(withMotions("bones"));
  builder.AddSlots(withMotions("slots"));
  builder.AddKeys(motion.source["keys"]);
  // Counted without the motion's additions. The root is counted even when the rig does not list
  // it, because AddBones puts it in anyway.
  builder.clip_.sharedBones = dressed["bones"].Keys().size() + !dressed["bones"][kRoot].Exists();
  return std::move(builder.clip_);
}

ClipBuilder::ClipBuilder(const Motion& motion, Names names, const Resources& resources)
    : names_(std::move(names)), resources_(resources), clip_{motion.length} {}

void ClipBuilder::AddBones(const Layers& bones) {
  std::vector<std::string> names = bones.Keys();
  // The root must come first: it is the only bone that ReadPart lets through without a parent, and
  // the default parent of the others.
  std::erase(names, kRoot);
  names.insert(names.begin(), kRoot);
  for (const std::string& name : names) {
    clip_.bones.push_back(ReadPart(bones[name], kRoot));
    boneNames_.push_back(name);
  }
}

void ClipBuilder::AddSlots(const Layers& slots) {
  slotNames_ = BackToFront(slots);
  for (const std::string& name : slotNames_) {
    const Layers fields = slots[name];
    // A slot hangs by default on the bone of its own name, or on the root if there is none.
    Clip::Slot& slot =
        clip_.slots.emplace_back(Clip::Slot{ReadPart(fields, IndexOf(boneNames_, name) < 0 ? kRoot : name)});
    slot.blend = IsSet(fields["add"]) ? Blend::Additive : Blend::Normal;
    slot.wraps = IsSet(fields["copies"]["wrap"]);
    // Without "copies" the slot keeps the single plain copy that Clip::Slot starts with.
    if (fields["copies"].Exists()) slot.copies = ReadCopies(fields["copies"], name);
  }
}

void ClipBuilder::AddKeys(const Layers& keys) {
  for (const std::string& key : keys.Keys()) {
    // The last dot divides the key, so a name may hold dots itself: "arm.left.rot" is channel
    // "rot" of "arm.left".
    const std::size_t dot = key.rfind('.');
    const std::string name = key.substr(0, dot), channel = key.substr(dot + 1);
    // A name shared by a bone and a slot means the bone, except for "sprite", which goes to the
    // slot.
    const int bone = channel == "sprite" ? -1 : IndexOf(boneNames_, name), slot = IndexOf(slotNames_, name);
    if (bone < 0 && slot < 0) throw Error(keys[key].Top().Path() + " names no bone or slot");
    AddTrack(bone < 0 ? clip_.slots[slot] : clip_.bones[bone], channel, keys[key].Top());
  }
}

void ClipBuilder::AddTrack(Clip::Part& part, std::string_view channel, Node text) const {
  try {
    part.tracks.emplace_back(channel, Fill(text.Text()), clip_.length,
                             [this](std::string_view name) { return FindPicture(name); });
  } catch (const Error& error) {
    // Track knows only the text, so the path to it in the file is put in front here.
    throw Error(text.Path() + ": " + error.what());
  }
}

Clip::Part ClipBuilder::ReadPart(const Layers& fields, const std::string& defaultParent) const {
  Clip::Part part;
  // Only bones already added are found, so a parent always has a lower index than its child and no
  // cycle can arise. The root is read while the list is still empty and keeps -1.
  part.parent = IndexOf(boneNames_, fields["parent"].Top().TextOr(defaultParent));
  if (part.parent < 0 && !boneNames_.empty()) throw Error(fields["parent"].Top().Path() + " names no earlier bone");
  const Color tint = notation::Tint(Fill(fields["tint"].Top().TextOr("#ffffff")));
  part.rest = {ReadPair(fields["at"], 0), fields["rot"].Top().FloatOr(0), ReadPair(fields["scale"], 1),
               tint.WithAlpha(fields["alpha"].Top().FloatOr(1)), FindPicture(Fill(fields["sprite"].Top().TextOr("")))};
  // These tracks come before those of the motion's "keys", which AddKeys appends later.
  for (const std::string& channel : fields["keys"].Keys()) AddTrack(part, channel, fields["keys"][channel].Top());
  return part;
}

const Picture* ClipBuilder::FindPicture(std::string_view name) const {
  // A "-" stands for no picture, so that an upper layer or a key can take away what a lower one
  // shows.
  return name.empty() || name == "-" ? nullptr : resources_.PictureNamed(name);
}

std::string ClipBuilder::Fill(std::string text) const {
  // The search restarts at the front after each fill, so a value may hold placeholders too: with
  // part = "{skin}_arm" and skin = "red", "{part}" becomes "red_arm" in two fills. The limit ends
  // values that lead back to themselves.
  for (std::size_t open, fills = 0; (open = text.find('{')) != std::string::npos; ++fills) {
    const std::size_t close = text.find('}', open);
    const auto value = names_.find(std::string_view(text).substr(open + 1, close - open - 1));
    if (value == names_.end() || fills == kMaxFills) throw Error("cannot fill in \"" + text + "\"");
    text.replace(open, close - open + 1, value->second);
  }
  return text;
}

}  // namespace ember
