#pragma once

#include "core/lib/SingleTon.h"
#include "ui/layers/WindowLayer.h"

namespace ember {

class ConfirmUIPop;
class InfoPop;
class PayPop;
class YesOrNoPop;

/// The topmost window layer: questions and confirmations. A pop-up that is given no action keeps its last one.
class UI_P_05 : public SingleTon<UI_P_05>, public WindowLayer {
 public:
  Ref<YesOrNoPop> yesPop;
  Ref<ConfirmUIPop> conPop;
  Ref<InfoPop> infoPop;
  Ref<PayPop> payPop;

  void OpenYes(const std::string& cont, Action ac);
  /// Its button does not close it: that is for `ac` to do.
  void OpenCon(const std::string& cont, Action ac);
  void OpenInfo(const std::string& title, const std::string& cont, const std::string& cont_2, Action ac = {});
  void OpenPay(const std::string& str, const std::string& str2, Action ac);
  /// The backdrop alone, which blocks input.
  void OPenback() { myObj->SetActive(true); }

  void CloseCon();
  void CloseInfo();
  void OnDisableAll();
  /// Hides the last pop-up, and leaves the backdrop.
  void DisableSeper();
};

}  // namespace ember
