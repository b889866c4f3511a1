#pragma once

#include "core/save/record/Record.h"
#include "core/save/record/Saved.h"

namespace ember {

/// Progress through one growth pack.
struct GrowthStore {
  int lv = 0;  // rewards taken
  bool isPurchased = false;

  EMBER_RECORD(GrowthStore, lv, isPurchased);
};

/// Currencies, counters, settings and flags. Fields marked "kept" are only carried along for the stored formats.
struct BaseData {
  SavedAmount gold;
  SavedAmount jem;
  SavedAmount d_Stone;  // dark stones
  SavedAmount wing;
  SavedAmount soul;
  SavedAmount p_Stone;  // protection stones
  SavedAmount hp;       // of a soldier, before any bonus
  SavedAmount power;
  float atkSpeed = 0;  // kept
  SavedText criPower;  // kept
  float criRatio = 0;
  float moveSpeed = 0;     // kept
  SavedAmount relicPrice;  // of the next rare relic draw
  SavedAmount composeCounter;
  SavedText armyDeadCounter;  // kept
  SavedAmount miningCounter;
  SavedAmount newSwCounter;
  SavedAmount rulletCounter;  // soldier and rune draws
  SavedAmount solDeadCounter;
  SavedAmount ambushCounter;
  SavedAmount newSolcounter;
  SavedAmount prisoncounter;
  SavedAmount heroCounter;
  SavedAmount angelCounter;
  bool isBgmOn = false;
  bool isEffectOn = false;
  SavedText selLang;
  bool isPrologue = false;  // still to be shown
  bool isFirstIn = false;   // the main scene has never been entered
  bool isTutorialEnd = false;
  SavedList<int> tutoCounter;  // kept
  int attLv = 0;
  int curAttGot = 0;                // index of the next attendance reward
  SavedArray<SavedText> rulletArr;  // kept
  SavedAmount mile;
  bool isReviewConfirm = false;
  SavedAmount bestMeterScore;
  SavedMap<bool> dicPack;               // owned packages
  SavedMap<GrowthStore> dicGrowthPack;  // "sword", "spirit", "stage"
  SavedAmount gachaTicket;
  int missionTutoIndex = 0;
  SavedAmount runeCounter;
  int freeChar = 0;  // free soldier draws
  int freeRune = 0;
  int dragonClear = 0;
  bool isGetDaily = false;  // the cloud's daily present has been claimed
  int dailyNum = 0;         // the last daily present seen

  EMBER_RECORD(BaseData, gold, jem, d_Stone, wing, soul, p_Stone, hp, power, atkSpeed, criPower, criRatio, moveSpeed,
               relicPrice, composeCounter, armyDeadCounter, miningCounter, newSwCounter, rulletCounter, solDeadCounter,
               ambushCounter, newSolcounter, prisoncounter, heroCounter, angelCounter, isBgmOn, isEffectOn, selLang,
               isPrologue, isFirstIn, isTutorialEnd, tutoCounter, attLv, curAttGot, rulletArr, mile, isReviewConfirm,
               bestMeterScore, dicPack, dicGrowthPack, gachaTicket, missionTutoIndex, runeCounter, freeChar, freeRune,
               dragonClear, isGetDaily, dailyNum);
};

}  // namespace ember
