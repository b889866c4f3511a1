#pragma once

#include <string>
#include <vector>

#include "engine/data/Node.h"
#include "engine/scene/Component.h"

namespace ember {

class GachaItem;
class Label;
struct BaseData;
struct Picture;

/// Sells random soldiers or runes, singly or by the dozen. Results are drawn when they are paid for and credited as
/// their cards show; if the window is hidden or the game paused before that, they are credited then.
class DrawWindow : public Component {
 public:
  static constexpr int kBatchSize = 12;
  static constexpr int kTicketsPerBatch = 10;

  /// What tells the two windows apart. Texts are keys of the language table.
  struct Terms {
    const char* title;
    const char* onePrice;
    const char* tenPrice;
    int BaseData::*tickets;
    const char* lackOfTickets;
    const char* oddsPage;
    /// The "UI_Menu_2" word of the panel that lists the results.
    const char* resetWord;
  };

  const Terms& terms;
  Ref<Label> lb_Title, lb_Ticket, lb_Ratio;
  /// The buttons' captions: for gems, and for tickets.
  Ref<Label> lb_OneSpin, lb_OneSpin_01, lb_TenSpin, lb_TenSpin_02;
  Ref<Object> blockSpr, mainObj, effObj;
  Ref<GachaItem> oneGacha;
  std::vector<Ref<GachaItem>> tenGacha;

  void SetUp() { UpdateUI(); }
  void OneGacha() { BuyWithGems(terms.onePrice, 1); }
  void TenGacha() { BuyWithGems(terms.tenPrice, kBatchSize); }
  void OneGachaWithTicket() { BuyWithTickets(1, 1); }
  void TenGachaWithTicket() { BuyWithTickets(kTicketsPerBatch, kBatchSize); }
  void OpenRatio();
  void SaveDataToServer();

 protected:
  explicit DrawWindow(const Terms& itsTerms) : terms(itsTerms) {}

  void OnFirstFrame() override;
  /// The word of the captions that says what the buttons do.
  static std::string DrawVerb();

 private:
  /// The table with "Grade" and "gacharatio".
  virtual Node Odds() const = 0;
  virtual int ResultOfClass(int drawnClass) const { return drawnClass; }
  virtual const std::string& GradeOf(int result) const = 0;
  virtual const Picture* PictureOf(int result) const = 0;
  virtual void Grant(int result) = 0;
  virtual void CheckNotice() = 0;
  /// After a draw button has drawn or refused.
  virtual void OnPressed() {}

  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFocus(bool hasFocus) override;

  void UpdateUI();
  void BuyWithGems(const char* price, int count);
  void BuyWithTickets(int price, int count);
  void StartDraw(int count);
  Routine Play();
  void Reveal(GachaItem& card, int index);
  /// Credits those of the first `count` results that are still owed.
  void CreditUpTo(int count);
  void HideCards();
  void CloseBlock();

  std::vector<int> results_;
  int credited_ = 0;
};

}  // namespace ember
