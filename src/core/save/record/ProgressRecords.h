#pragma once

#include "core/save/record/Record.h"
#include "core/save/record/Saved.h"

namespace ember {

/// Progress in the prison.
struct Prison {
  int pr_Floor = 0;
  bool isClear = false;

  EMBER_RECORD(Prison, pr_Floor, isClear);
};

/// Progress through the stages and dungeons.
struct StageData {
  int bestStage = 0;
  int curStage = 0;
  int ambushStage = 0;  // how many are open
  int ambushClear = 0;  // the highest number cleared
  Saved<Prison> prisonStage;
  int hero_R_Count = 0;  // runs left before the refill
  int angel_R_Count = 0;
  int angelBest = 0;
  SavedArray<bool> newObjArr;  // new-content marks of the menu panels

  EMBER_RECORD(StageData, bestStage, curStage, ambushStage, ambushClear, prisonStage, hero_R_Count, angel_R_Count,
               angelBest, newObjArr);
};

/// The store's lasting flags.
struct Store {
  bool isPurchasedBowl = false;
  bool isPurchasedAds = false;  // rewards come without an ad

  EMBER_RECORD(Store, isPurchasedBowl, isPurchasedAds);
};

/// A daily quest or a lifetime achievement.
struct Achivement {
  bool isClear = false;  // the reward has been taken
  SavedAmount curVal;
  SavedAmount targetVal;
  SavedAmount rewardVal;

  EMBER_RECORD(Achivement, isClear, curVal, targetVal, rewardVal);
};

/// One of the presents that come with the game.
struct Present {
  bool isRecived = false;

  EMBER_RECORD(Present, isRecived);
};

}  // namespace ember
