#pragma once

#include <map>

#include "core/lib/SingleTon.h"

namespace ember {

/// Keeps the objects that come and go all the time, in lists by name. An object is free exactly while it is not
/// active: its user gives it back by switching it off. A pool that runs dry grows.
class PoolManager : public SingleTon<PoolManager> {
 public:
  /// The parents of the field's pools and of the UI's.
  Ref<Object> poolPapa, uiPoolPapa;

  /// Switched on, at scale one on the origin of whatever parent it last had.
  Object& GiveObj(std::string_view name);
  /// These two answer a switched-off object when they had to add to the pool.
  Object& GiveObj(std::string_view name, Object& papa);
  Object& GiveObj(std::string_view name, Vec3 pos);
  /// Forgets a pool; its objects stay in the scene.
  void ClearPool(const std::string& name) { poolDicList.erase(name); }

  void MakePoolDic(const std::string& path, const std::string& name, int number);
  void MakePoolDicUI(const std::string& path, const std::string& name, int number);
  int SizeOf(std::string_view name) { return static_cast<int>(Named(name).objects.size()); }

 private:
  struct Pool {
    Template build;
    std::string templateName;
    Ref<Object> home;
    std::vector<Ref<Object>> objects;

    Object* FindFree() const;
    /// Adds `count` switched-off objects, and answers the last.
    Object& Grow(Object& parent, int count);
  };

  void OnCreate() override;
  static Pool MakePool_ReturnList(const std::string& path, Object& papa, int size);
  void MakePool(const std::string& path, const std::string& name, int number, Object& papa);
  Pool& Named(std::string_view name);

  std::map<std::string, Pool, std::less<>> poolDicList;
};

inline PoolManager& pool() { return PoolManager::Get(); }

}  // namespace ember
