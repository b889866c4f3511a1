#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class DragUI;
class Label;
class Sprite;
struct P_Sword;

/// The name of a sword's sprite, of its skin and of its text.
inline std::string SwordKey(int number) { return std::to_string(number) + "_sword"; }

/// What a piece is doing, for the scene to show.
enum class PiecePose { Resting, Flying, Landing, Held, Merged };

/// A piece: one sword on the merge board, bound to its entry in the save record.
class SwordFunc : public Component {
 public:
  /// Swords of this number and above never merge.
  static constexpr int kLastSword = 40;

  Ref<Sprite> swordImg;
  Ref<Label> lb_Number;
  Ref<Object> lockSpr;
  Ref<DragUI> drUI;
  std::function<void(PiecePose)> showPose = [](PiecePose) {};
  /// The very entry of Player::p_SwordList.
  std::shared_ptr<P_Sword> p_Sw;

  /// Restores entry `selectNum` of the saved board.
  void StartSetUp(int selectNum);
  /// A forged sword, which flies to `endPos` and is reserved for its first second.
  void SetUp(Vec3 endPos, int swordNum);
  /// The result of a merge.
  void SetUp2(int swordNum, Vec3 pos);

  int Number() const;
  /// Two free pieces of one number that is neither locked nor the last.
  bool CanMergeWith(const SwordFunc& other) const;
  /// Reserves the piece; OnReady frees it.
  void SelectecdMerge();
  void OnReady();
  void SavePos();
  /// Brings this piece and `target` together at a point, and merges them there.
  void MoveToMerge(Vec3 pos, SwordFunc& target);
  /// Among the pieces, a higher one lies in front.
  void SetOrder(int num) { object().order = num; }
  void SetSprite(bool isLock) { lockSpr->SetActive(isLock); }

 private:
  void OnSwitchOn() override { Listen("swordlock", &SwordFunc::Listner); }
  void OnSwitchOff() override { Unlisten("swordlock", &SwordFunc::Listner); }
  void Listner(Object* sender, const std::string& number);

  void Show(std::shared_ptr<P_Sword> record);
  void Join(int swordNum, Vec3 pos);
  void Land();
  bool IsLocked() const;
};

}  // namespace ember
