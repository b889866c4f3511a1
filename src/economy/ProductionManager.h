#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/SingleTon.h"

namespace ember {

class Label;
class Sprite;
class SwordFunc;
struct P_Sword;

/// The length of a production stat that is a time: "MAKETIME", "AUTOCOMPOSE" or "AUTOMAKE".
float ProductionSeconds(std::string_view stat);

/// The sword workshop: forges swords into a stock, throws them onto the board, and makes what a merge yields.
/// It keeps the board's pieces and Player::p_SwordList in the same order.
class ProductionManager : public SingleTon<ProductionManager> {
 public:
  /// Its fill shows the countdown, and new pieces fly from it.
  Ref<Sprite> proBtnImg;
  Ref<Label> tx_Production, tx_WorkingLot;
  Ref<Object> productionParent;
  /// Pieces land sideways between these two marks, and between the world's y = 0 and a height drawn between them.
  Ref<Object> topTr, btmTr;

  /// The stock: forged, and not yet on the board.
  int curProductedSword = 0;
  int productionMax = 0;
  int curWorkingSword = 0;
  int workingLotMax = 0;
  /// Seconds.
  float productionTimer = 0, autoComposeTime = 0, autoProduction = 0;
  std::vector<Ref<SwordFunc>> listOfSword;
  /// An armed action waits for its next chance.
  bool isAutoProduction = false, isAutoCompose = false;
  /// Whoever changes it calls BuringMode.
  bool isBuringMode = false;

  /// The Forge button: one sword from the stock to the board.
  void Production();
  void CompleteProducingSword();
  /// Reloads the three times for the state of isBuringMode.
  void BuringMode();
  void CheckAutoCompose();
  void CheckAutoProduction();
  void CheckAutoActions();

  /// Replaces two pieces by the next sword, where `mover` lies. `then` runs once the result is made, while the two
  /// pieces are still to be put away.
  void Merge(SwordFunc& mover, SwordFunc& other, const Action& then = {});
  void ProductionNewSword(const Object& pos, int num);
  /// A merge on the two quests that count merges.
  static void CountMerge();
  /// The tutorial keeps new pieces reserved until the board has been filled once.
  bool HoldsNewPieces() const;

  static int GetKeyNum();
  void AddSwordToList(std::shared_ptr<P_Sword> sw, const Action& ac = {});
  /// The first piece of all starts the battle.
  void AddLIstOfSword(SwordFunc& fu);
  void DeleteSword(std::initializer_list<int> keys, const Action& ac = {});
  void DeleteSword(const P_Sword& sw);

  /// The production lab's roll for a forged sword.
  int GetSwordNumber() const;
  static int GetComposeNum(int num);

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void Listner(Object* sender, const std::string& stat);
  void Listner_2(Object* sender, const std::string& stat);

  void SetUp();
  void StartProduction();
  void ProducingSword();
  void UpdateUI();
  void EndArrowIn();
  SwordFunc& TakePiece(Vec3 position) const;
  Vec3 DrawPoint() const;
  void RemovePiece(int key);

  static constexpr float kSwordVolume = 0.6f;

  /// Seconds left of the countdown, and whether one runs.
  float curProduction = 0;
  bool isReadyProduction = false;
  bool boardWasFilled_ = false;
};

inline ProductionManager& workshop() { return ProductionManager::Get(); }

}  // namespace ember
