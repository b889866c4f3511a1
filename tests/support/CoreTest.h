#pragma once

#include <filesystem>

#include "core/Core.h"
#include "core/CoreManagers.h"
#include "core/Hooks.h"
#include "core/Settings.h"
#include "core/save/SaveFile.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "platform/services/LocalServices.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace ember {

/// An engine with the shipped tables, the stand-in services and an empty data directory; `Launch` starts the core in
/// it. What the core would show is noted in `shown`.
class CoreTest : public EngineTest {
 protected:
  static constexpr double kLaunchTime = 1'700'000'000;

  struct Shown {
    std::vector<std::string> toasts;
    /// The open one-button pop-up, and the last yes/no question.
    std::string notice, question;
    Action noticeButton;
    bool loading = false;
  };

  Host MakeHost() override {
    Host made = EngineTest::MakeHost();
    made.dataDir = scratch / "data";
    std::filesystem::create_directories(made.dataDir);
    made.language = deviceLanguage;
    made.version = "1.0.0";
    made.settings = Table::Parse(ReadWholeFile(EMBER_SOURCE_DIR "/assets/settings.json"), "settings");
    made.makeServices = [this, made](Mailbox& box) {
      const auto owner =
          std::make_shared<LocalServices>(made.dataDir, made.settings, box, made.version, LocalServices::Mode::Stepped);
      local = owner.get();
      local->time.SetSteppedTime(kLaunchTime);
      return LocalServices::Share(owner);
    };
    return made;
  }

  /// Opens a start scene that holds only the managers, and runs until the services have answered.
  void Launch() {
    shown = {};
    hooks().showLoading = [this](bool isOn) { shown.loading = isOn; };
    hooks().windows = {
        .toast = [this](const std::string& text) { shown.toasts.push_back(text); },
        .openCon = [this](const std::string& text,
                          Action pressed) { shown.notice = text, shown.noticeButton = pressed; },
        .closeCon = [this] { shown.notice.clear(); },
        .openYes = [this](const std::string& text, Action) { shown.question = text; },
    };
    scenes().Register("startSc", [](Object& root) { root.AddChild("managers", BuildCoreManagers); });
    scenes().Open("startSc");
    Frames(2);
  }
  /// Kills the app, which saves nothing, and launches it on the same data directory.
  void Relaunch() {
    RestartEngine();
    Launch();
  }
  static SaveFile Save() { return SaveFile(host().dataDir, Setting("save_pass_phrase")); }

  TempDir scratch;
  std::string deviceLanguage = "English";
  LocalServices* local = nullptr;
  Shown shown;
};

}  // namespace ember
