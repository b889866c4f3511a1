#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

/// Loading scenes, finding objects and ordering them for drawing.
namespace ember::qzLib::Lib {

/// Loads a scene and lets it in once it is ready: `StartRoutine(Lib::Load("mainSc"))`.
Routine Load(std::string scene);

/// The first active object of that name, or null.
Object* getRootObj(std::string_view strRootObjName);
/// Depth first from the root itself, switched off or not; null when there is none.
Object* getChildObj(std::string_view strRootObjName, std::string_view strChildObjName);
inline Object* getChildObj(Object& rootObj, std::string_view name) { return rootObj.FindByName(name); }

/// Also moves the object to its new parent's layer.
void setParent(Object& obj, Object& parentObj);
/// For the object and everything below it, graphics included.
void setLayer(Object& obj, const Object& parentObj);
void setLayer(Object& obj, const std::string& strLayerName);
/// For the object's own graphic, if it has one.
void setSortingLayer(Object& obj, const std::string& strLayerName);
void setSortingLayer(Object& obj, const Object& parentObj);

inline void setSortingOrder(Object& obj, int nSortingOrder) { obj.order = nSortingOrder; }
void setSortingOrder(Component& ren, int nSortingOrder);
inline int getSortingOrder(const Object& obj) { return obj.order; }

}  // namespace ember::qzLib::Lib
