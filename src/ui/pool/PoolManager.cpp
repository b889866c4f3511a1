/*
 * Keeps ready-made objects in lists by name and hands out one that is not active, building more
 * when a list has none. OnCreate makes the planned pools through MakePool; each GiveObj then goes
 * from Named to FindFree, and on to HandOut or Grow. The active state is the only record of use,
 * so switching an object off elsewhere is enough to return it. An object given to another parent
 * stays in its pool's list.
 */
#include "ui/pool/PoolManager.h"

#include "core/lib/Loading.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace ember {
namespace {

struct PoolPlan {
  const char* name;
  const char* path;
  int copies;
};

constexpr PoolPlan kFieldPools[] = {
    {"sword", "obj/sword", 1},
    {"soldier", "obj/soldier", 1},
    {"ef_hit0", "eff/ef_hit0", 50},
    {"ef_hit1", "eff/ef_hit1", 50},
    {"ef_heroskill", "eff/ef_heroskill", 20},
    {"ef_angel", "eff/ef_angel", 20},
    {"dkstoneeff", "eff/dkstoneeff", 20},
    {"dragoneff", "eff/dragoneff", 20},
    {"mon_anima", "obj/mon_anima", 1},
    {"mon_dwarf", "obj/mon_dwarf", 1},
    {"mon_elf", "obj/mon_elf", 1},
    {"mon_farmer", "obj/mon_farmer", 1},
    {"mon_gnome", "obj/mon_gnome", 1},
    {"mon_holy", "obj/mon_holy", 1},
    {"mon_humansol", "obj/mon_humansol", 1},
    {"mon_kentar", "obj/mon_kentar", 1},
    {"mon_machine", "obj/mon_machine", 1},
    {"mon_human", "obj/mon_human", 1},
    {"prison", "obj/prison", 1},
    {"hero", "obj/hero", 1},
    {"angel", "obj/angel", 1},
    {"dmgfont", "dmgfont/dmgnor", 50},
    {"feildinfo", "dmgfont/feildinfo", 50},
};

constexpr PoolPlan kUiPools[] = {
    {"mergeeff", "eff/mergeeff", 10},
    {"info", "eff/infolabel", 30},
    {"sprIinfo", "eff/sprIinfo", 20},
    {"herolveff", "eff/herolveff", 5},
};

/// How many objects the two placing forms of GiveObj add at once.
constexpr int kBatch = 10;

// Resets only scale and position; a rotation or colour left by the last user stays.
Object& HandOut(Object& object) {
  object.SetScale(1);
  object.localPosition = {0, 0, 0};
  // Comes last, so that what runs on switching on, such as PopIn, has the final word on the scale.
  object.SetActive(true);
  return object;
}

}  // namespace

// A missing template costs only its own pool.
void PoolManager::OnCreate() {
  for (const PoolPlan& plan : kFieldPools) Guarded([&] { MakePoolDic(plan.path, plan.name, plan.copies); });
  for (const PoolPlan& plan : kUiPools) Guarded([&] { MakePoolDicUI(plan.path, plan.name, plan.copies); });
}

void PoolManager::MakePoolDic(const std::string& path, const std::string& name, int number) {
  MakePool(path, name, number, *poolPapa);
}

void PoolManager::MakePoolDicUI(const std::string& path, const std::string& name, int number) {
  MakePool(path, name, number, *uiPoolPapa);
}

void PoolManager::MakePool(const std::string& path, const std::string& name, int number, Object& papa) {
  // Tested before the building, so that a taken name leaves no stray objects in the scene.
  if (poolDicList.contains(name)) throw Error("there is a pool \"" + name + "\" already");
  poolDicList.emplace(name, MakePool_ReturnList(path, papa, number));
}

PoolManager::Pool PoolManager::MakePool_ReturnList(const std::string& path, Object& papa, int size) {
  const Template* build = qzLib::Lib::loadPrefab(path);
  if (!build) throw Error("there is no template \"" + path + "\"");
  // Objects are named after the last part of the path: "eff/ef_hit0" gives ef_hit0_0, ef_hit0_1
  // and so on. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  Pool made{*build, path.substr(path.rfind('/') + 1), papa};
  if (size > 0) made.Grow(papa, size);
  return made;
}

PoolManager::Pool& PoolManager::Named(std::string_view name) {
  const auto found = poolDicList.find(name);
  if (found == poolDicList.end()) throw Error("there is no pool \"" + std::string(name) + "\"");
  return found->second;
}

Object* PoolManager::Pool::FindFree() const {
  for (const Ref<Object>& object : objects) {
    // An empty entry is passed over but keeps its place, so SizeOf still counts it.
    if (object && !object->IsActive()) return object.Get();
  }
  return nullptr;
}

Object& PoolManager::Pool::Grow(Object& parent, int count) {
  const Template buildOff = [build = build](Object& object) {
    build(object);
    object.SetActive(false);
  };
  while (count-- > 0)
    objects.emplace_back(parent.AddChild(templateName + "_" + std::to_string(objects.size()), buildOff));
  // Needs a list that is not empty, which is why MakePool_ReturnList calls Grow only for a size
  // above 0.
  return *objects.back();
}

Object& PoolManager::GiveObj(std::string_view name) {
  Pool& from = Named(name);
  Object* free = from.FindFree();
  // An object whose last parent was hidden would stay hidden with it, and be handed out over and over.
  if (free && !free->Parent()->IsActive()) {
    // Its own switch may still be on; moved like that, it could come on under `home` before
    // HandOut has reset it.
    free->SetActive(false);
    free->SetParent(*from.home);
  }
  return HandOut(free ? *free : from.Grow(*from.home, 1));
}

Object& PoolManager::GiveObj(std::string_view name, Object& papa) {
  Pool& from = Named(name);
  Object* free = from.FindFree();
  // Adds ten at once, so later calls find free ones; they hang under this `papa` until they are
  // moved.
  if (!free) return from.Grow(papa, kBatch);
  free->SetParent(papa);
  return HandOut(*free);
}

Object& PoolManager::GiveObj(std::string_view name, Vec3 pos) {
  Pool& from = Named(name);
  Object* free = from.FindFree();
  if (!free) return from.Grow(scenes().Root(), kBatch);
  // HandOut zeroes the local position, so the wanted place has to be set after it.
  HandOut(*free).SetPosition(pos);
  return *free;
}

}  // namespace ember
