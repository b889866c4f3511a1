#pragma once

#include "core/lib/SingleTon.h"
#include "ui/layers/WindowLayer.h"

namespace ember {

/// The second window layer: the pages that open from the options.
class UI_P_03_02 : public SingleTon<UI_P_03_02>, public WindowLayer {
 public:
  HostedWindow attUI, statUI, lanUI;

  void OpenAtt();
  void OpenStat();
  void OpenLan();
  /// For a page that an outside service asks to have shown.
  void OpenPage(Object& page) { Show(page); }

  void CloseAtt();
  void TutorialOffAtt() { Hide(attUI.object); }
  void CloseStat() { Hide(statUI.object); }
  void CloseLan() { Hide(lanUI.object); }
};

}  // namespace ember
