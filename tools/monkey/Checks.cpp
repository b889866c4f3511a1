/*
 * Tests rules that must hold while the game is being played, and throws an Error at the first that
 * is broken. CheckScene compares the main scene's board, units and window layers with each other
 * and with the save record, so IsInMainScene should be asked first. CheckRecord needs a scene with
 * a record, and tests that the record survives being written and read back.
 */
#include "monkey/Checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/units/Damage.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "core/TablesOfRecord.h"
#include "core/save/NewGame.h"
#include "core/save/Playable.h"
#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "core/save/record/SoundValues.h"
#include "economy/ProductionManager.h"
#include "economy/board/SwordFunc.h"
#include "engine/scene/Scenes.h"
#include "harness/Driver.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

void CheckBoard() {
  const ProductionManager& shop = workshop();
  const auto& records = player().p_SwordList;
  const int onBoard = static_cast<int>(shop.productionParent->FindAllInChildren<SwordFunc>().size());
  const int listed = static_cast<int>(shop.listOfSword.size());
  // Four separate tallies must agree. This comes before the loop below, which uses one index for
  // both lists.
  if (listed != records.Count() || onBoard != listed || shop.curWorkingSword != listed) {
    // Thrown directly, because Require would have the message formatted on every call, even when
    // all is well.
    throw Error(fmt::format("{} pieces are recorded, {} listed, {} on the board and {} counted", records.Count(),
                            listed, onBoard, shop.curWorkingSword));
  }
  for (int index = 0; index < listed; ++index) {
    // Compares pointers, not contents: the piece must hold the very record that is saved, or
    // changes to it would be lost.
    Require(shop.listOfSword[index]->p_Sw == records[index], "a piece is bound to another's record");
  }
  Require(listed <= shop.workingLotMax, "the board holds more than it may");
  Require(shop.curProductedSword >= 0, "the stock is negative");
}

void CheckField() {
  for (const UnitList* side : {&level().solList, &level().enemyList}) {
    for (const Ref<Obj>& unit : *side) {
      Require(unit->object().IsActive(), "a unit fights on from the pool");
      // Counts by identity within one side, so two units with equal values pass.
      Require(std::ranges::count(*side, unit.Get(), &Ref<Obj>::Get) == 1, "a unit is listed twice");
      Require(IsDigits(unit->dmg->hp), "a unit's hit points are no amount");
    }
  }
  Require(std::ssize(level().solList) <= kLargestSquad, "the squad is too large");
  const StageData& progress = player().stageData;
  Require(progress.curStage <= progress.bestStage, "the stage lies beyond the best one");
}

void CheckLayer(const WindowLayer& layer) {
  // `myObj` is the backdrop, and the windows are its siblings. Any sibling that is on counts as an
  // open window, and the last one gives its name to the message.
  const Object& screen = *layer.myObj->Parent();
  const Object* window = nullptr;
  for (int index = 0; index < screen.ChildCount(); ++index) {
    const Object& child = screen.Child(index);
    if (child.IsOn() && &child != layer.myObj.Get()) window = &child;
  }
  // Backdrop and window must be on or off together, so both mismatches are errors.
  if (window && !layer.IsOpen()) throw Error(window->Path() + " is left without its backdrop");
  if (!window && layer.IsOpen()) throw Error(layer.myObj->Path() + " is left without a window");
}

}  // namespace

void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw Error(otherwise);
}

bool IsInMainScene(const Driver& driver) {
  // The quit is asked about first, so that a game that has ended is not asked for its scene or
  // workshop. A maximum of 0 counts as a workshop that is not set up yet.
  return !driver.HasQuit() && scenes().ActiveName() == "mainSc" && workshop().workingLotMax > 0;
}

void CheckScene() {
  CheckBoard();
  CheckField();
  // The one kind of amount that the save is not asked about.
  Require(player().baseData.freeChar >= 0 && player().baseData.freeRune >= 0, "the tickets are negative");
  CheckLayer(UI_P_03::Get());
  CheckLayer(UI_P_03_02::Get());
  CheckLayer(UI_P_04::Get());
  CheckLayer(UI_P_05::Get());
}

void CheckRecord(const Driver& driver) {
  const std::string json = ObjectToJson(driver.Record());
  // Tests the copy that was read back, so a value that is lost on the way through JSON shows up
  // here.
  RequirePlayable(JsonToOject(json).value(), TablesOfRecord());
  // JSON serves as the common form for comparing: the bytes are decoded and written out again, and
  // must give the same text.
  Require(ObjectToJson(ByteArrayToObject(ObjectToByteArray(driver.Record()))) == json, "the cloud copy differs");
}

}  // namespace ember
