#pragma once

#include "core/lib/Vector3S.h"
#include "core/save/record/Record.h"
#include "core/save/record/Saved.h"

namespace ember {

/// What the player has made of one sword number.
struct Sword {
  SavedAmount power;
  int lv = 0;           // amplification level; 0 until the number is obtained
  SavedAmount price;    // in a mineral
  bool isLock = false;  // its pieces are left out of merges

  EMBER_RECORD(Sword, power, lv, price, isLock);
};

/// The carving slot of one sword number.
struct Carve {
  SavedText ca_Name;  // "none" while empty
  SavedText ca_Val;
  SavedText ca_ActiveRatio;

  EMBER_RECORD(Carve, ca_Name, ca_Val, ca_ActiveRatio);
};

/// A piece on the merge board.
struct P_Sword {
  qzLib::Vector3S pos;
  int swNum = 0;
  int keyNum = 0;  // the piece's identity on the board

  EMBER_RECORD(P_Sword, pos, swNum, keyNum);
};

/// An enchantment track.
struct Enchant {
  int e_Lv = 0;
  SavedAmount e_Price;
  SavedAmount e_Val;

  EMBER_RECORD(Enchant, e_Lv, e_Price, e_Val);
};

/// A production track.
struct Production {
  int p_Lv = 0;
  SavedAmount p_Price;
  SavedAmount p_Val;

  EMBER_RECORD(Production, p_Lv, p_Price, p_Val);
};

/// A row of one of the two labs.
struct Lap {
  int l_Lv = 0;
  SavedAmount l_Val;  // a chance in 1/10,000
  SavedAmount l_Price;
  bool isCurrentTg = false;  // the row now being raised

  EMBER_RECORD(Lap, l_Lv, l_Val, l_Price, isCurrentTg);
};

}  // namespace ember
