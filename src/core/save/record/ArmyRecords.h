#pragma once

#include "core/save/record/Record.h"
#include "core/save/record/Saved.h"

namespace ember {

/// An owned soldier. Its bonuses are rates in 1/10,000.
struct Solider {
  SavedAmount sol_HpPer;
  SavedText sol_Class;     // "D" to "UL"
  int sol_CardNumber = 0;  // older saves only: folded into Dic_SolMerge at load
  SavedText sol_AtkSpeed;
  float sol_MoveSpeed = 0;
  int sol_Lv = 0;
  int sol_Grade = 0;         // the soldier's number, not its class
  int sol_NumberOfCall = 0;  // squad slots that it fills
  bool isLock = false;       // left out of the squad
  SavedAmount sol_Power;

  EMBER_RECORD(Solider, sol_HpPer, sol_Class, sol_CardNumber, sol_AtkSpeed, sol_MoveSpeed, sol_Lv, sol_Grade,
               sol_NumberOfCall, isLock, sol_Power);
};

/// The dark spirit's upgrade track.
struct Spirit {
  int sp_Lv = 0;
  SavedAmount sp_Spower;  // its own attack
  SavedAmount sp_Power;   // the squad's bonuses, as rates
  SavedAmount sp_Hp;
  SavedAmount sp_Price;
  int sp_Guage = 0;  // progress toward the next level

  EMBER_RECORD(Spirit, sp_Lv, sp_Spower, sp_Power, sp_Hp, sp_Price, sp_Guage);
};

/// An active skill.
struct Skill {
  int sk_Lv = 0;
  SavedAmount sk_Val;
  float sk_CurCool = 0;  // seconds left at the last pause

  EMBER_RECORD(Skill, sk_Lv, sk_Val, sk_CurCool);
};

/// A zerak upgrade track.
struct Zerak {
  int dv_Lv = 0;
  SavedAmount dv_Val;  // a rate
  SavedAmount dv_Price;

  EMBER_RECORD(Zerak, dv_Lv, dv_Val, dv_Price);
};

/// The bonus for raising all zeraks together.
struct ZerakBonus {
  int db_Lv = 0;
  SavedArray<SavedAmount> db_Val;  // two values

  EMBER_RECORD(ZerakBonus, db_Lv, db_Val);
};

/// A relic, which raises two stats.
struct Relic {
  int rc_Lv = 0;
  SavedArray<SavedText> rc_Stat;
  SavedArray<SavedAmount> rc_Val;

  EMBER_RECORD(Relic, rc_Lv, rc_Stat, rc_Val);
};

/// The runes of one grade.
struct Rune {
  SavedText grade;
  int number = 0;     // copies owned
  SavedAmount power;  // a rate, as is hp
  SavedAmount hp;
  float atkspeed = 0;  // in hundredths, as is movespeed
  float movespeed = 0;
  bool isOpend = false;  // ever owned

  EMBER_RECORD(Rune, grade, number, power, hp, atkspeed, movespeed, isOpend);
};

}  // namespace ember
