/*
 * Loads scenes and finds, reparents and orders objects in the tree below the world's root.
 * Searches by root name walk active objects only, and layer changes run down through all children.
 * Where a layer is taken from another object, it is resolved through that object's ancestors
 * first.
 */
#include "core/lib/SceneTools.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace ember::qzLib::Lib {

namespace {

// The parent itself is not compared. An inactive child is skipped with everything below it, and a
// match deep under an early child wins over a later sibling.
Object* FindActiveBelow(const Object& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (Object* found = child.name == name ? &child : FindActiveBelow(child, name)) return found;
  }
  return nullptr;
}

// An empty layer means "as my parent", so the nearest ancestor with a layer decides; the result is
// empty if none has one.
std::string LayerOf(const Object& object) {
  return object.layer.empty() && object.Parent() ? LayerOf(*object.Parent()) : object.layer;
}

}  // namespace

Routine Load(std::string scene) {
  const std::shared_ptr<SceneLoad> load = scenes().LoadAsync(scene);
  load->allowActivation = false;
  // Yields at least one frame, even when the load is ready at once.
  do {
    co_await kNextFrame;
  } while (load->progress < SceneLoad::kReady);
  load->allowActivation = true;
}

Object* getRootObj(std::string_view strRootObjName) { return FindActiveBelow(world().Root(), strRootObjName); }

Object* getChildObj(std::string_view strRootObjName, std::string_view strChildObjName) {
  Object* root = getRootObj(strRootObjName);
  return root ? getChildObj(*root, strChildObjName) : nullptr;
}

void setParent(Object& obj, Object& parentObj) {
  obj.SetParent(parentObj);
  setLayer(obj, parentObj);
}

void setLayer(Object& obj, const Object& parentObj) { setLayer(obj, LayerOf(parentObj)); }

void setLayer(Object& obj, const std::string& strLayerName) {
  obj.layer = strLayerName;
  setSortingLayer(obj, strLayerName);
  for (int i = 0; i < obj.ChildCount(); ++i) setLayer(obj.Child(i), strLayerName);
}

void setSortingLayer(Object& obj, const std::string& strLayerName) {
  if (Graphic* graphic = obj.Find<Graphic>()) graphic->sortingLayer = strLayerName;
}

void setSortingLayer(Object& obj, const Object& parentObj) { setSortingLayer(obj, LayerOf(parentObj)); }

void setSortingOrder(Component& ren, int nSortingOrder) { setSortingOrder(ren.object(), nSortingOrder); }

}  // namespace ember::qzLib::Lib
