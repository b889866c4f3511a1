#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;

/// A window whose button runs an action. The action stays until a later set-up brings another.
class PopUp : public Component {
 protected:
  void Keep(Action action);
  /// False when there is none.
  bool RunAction() const;

 private:
  Action action_;
};

/// A question with two buttons.
class YesOrNoPop : public PopUp {
 public:
  Ref<Label> lb_Content, lb_Yest, lb_NO;

  void SetUp(const std::string& contents, Action action);
  void ClickYes();

 private:
  void OnCreate() override;
};

/// A question that names a price.
class PayPop : public YesOrNoPop {
 public:
  Ref<Label> lb_Price;

  void SetUp(const std::string& contents, const std::string& price, Action action);
  void ClickYes();
};

/// A message with one button, which leaves it open.
class ConfirmUIPop : public PopUp {
 public:
  Ref<Label> lb_Txt, lb_ok;

  void SetUp(const std::string& str, Action ac);
  void OnClickExc();

 private:
  void OnCreate() override;
};

/// A title over two columns of text.
class InfoPop : public ConfirmUIPop {
 public:
  Ref<Label> lb_Txt_2, lb_Title;

  void SetUp(const std::string& title, const std::string& str, const std::string& str2, Action ac);
  void OnClickExc();
};

/// A message with a backdrop of its own, for a scene without window layers.
class MainPop : public PopUp {
 public:
  Ref<Object> backObj;
  Ref<Label> lb_Title;

  void Open(const std::string& str, Action ac);
  void ClickAc();
};

}  // namespace ember
