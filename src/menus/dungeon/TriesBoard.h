#pragma once

#include <string>

#include "engine/data/Node.h"
#include "menus/boards/BoardLayout.h"

namespace ember {

class Label;
struct StageData;

/// The board of a dungeon that has a few tries, which all return some hours after the last was taken.
class TriesBoard : public BoardLayout {
 public:
  Ref<Label> lb_Title, lb_Content, lb_Btn;

  void SetUp() override;

  /// Whether a run may start now. Having no try left is told in a toast.
  static bool MayChallenge(int triesLeft);

 protected:
  struct Rules {
    /// Of the dungeon's texts, of its refill time and of its notice mark.
    const char* dicKey;
    int StageData::*triesLeft;
    int tries;
    int refillHours;
  };

  explicit TriesBoard(Rules rules) : rules_(rules) {}

  /// The button's press: asks the dungeon's text of that key, and on yes takes a try and runs `enter`.
  void Challenge(const char* question, Action enter);
  void TakeTry();

 private:
  Node Texts() const;
  int& TriesLeft() const;
  void ShowButton();
  void DisplayCool();

  Rules rules_;
};

/// The heroes' board, whose button picks a hero at random for free.
class BoardVer_05 : public TriesBoard {
 public:
  BoardVer_05();

  void ClickBtn();
  void ResetHero() { TakeTry(); }
  /// Any number but a hero's enters nothing.
  static void GoToHero(int num);

 private:
  void Listner(Object* sender, const std::string& word) override;
};

/// The angels' board.
class BoardVer_06 : public TriesBoard {
 public:
  BoardVer_06();

  void ClickChallenge();
};

}  // namespace ember
