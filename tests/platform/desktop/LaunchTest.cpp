/*
 * Launches the desktop program inside the test process and checks its exit status, its messages
 * and the options that reach the game. A launch takes arguments as a command line would, and a
 * callback looks at the game while it runs. Each test has its own data directory, which keeps the
 * player's real data out of it. The last test reads the device language from environment
 * variables.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Host.h"
#include "platform/desktop/launch/Device.h"
#include "platform/desktop/launch/GameRun.h"
#include "support/TempDir.h"

namespace ember {
namespace {

using Arguments = std::vector<std::string>;

class LaunchTest : public testing::Test {
 protected:
  /// Answers the exit status.
  int Launch(
      const Arguments& arguments, const Action& whileRunning = [] {}) {
    // The program's own name comes first, as in a real command line. The other pointers refer to
    // the caller's strings, which outlive the call.
    std::vector<const char*> argv{"game"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return RunProgram("game", "", static_cast<int>(argv.size()), argv.data(), [&](const Options& options) {
      const GameRun run(options, LocalServices::Mode::Stepped, whileRunning);
    });
  }
  // A refusal means status 2 and exactly one line on the error stream that names the culprit.
  void ExpectRefusal(const Arguments& arguments, const std::string& naming) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Launch(arguments), 2);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_THAT(message, testing::HasSubstr(naming));
    EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
  }
  void SetUp() override { setenv("XDG_DATA_HOME", temp.Path().c_str(), 1); }

  TempDir temp;
};

TEST_F(LaunchTest, OptionsReachTheGame) {
  const std::string settings = temp.Write("settings.json", R"({"ad_unit": "mine"})");
  // Runs inside the launch, while the game's host exists.
  const auto check = [&] {
    EXPECT_EQ(host().seed, 12u);
    EXPECT_EQ(host().language, "Korean");
    EXPECT_EQ(host().dataDir, temp.Path() + "/emberhost");
    EXPECT_EQ(host().settings["ad_unit"].Text(), "mine");
    // The file does not set this key, so finding it shows that the file is laid over defaults and
    // does not replace them.
    EXPECT_TRUE(host().settings.Has("save_pass_phrase"));
  };
  EXPECT_EQ(Launch({"--seed", "12", "--language", "Korean", "--settings", settings}, check), 0);
}

TEST_F(LaunchTest, WhatIsWrongIsSaidInOneLine) {
  ExpectRefusal({"--fast"}, "--fast");
  ExpectRefusal({"--seed", "-1"}, "--seed");
  ExpectRefusal({"--data-dir"}, "--data-dir");
  // A directory cannot be made beneath a plain file.
  ExpectRefusal({"--data-dir", temp.Write("file", "") + "/below"}, "file/below");
  ExpectRefusal({"--settings", temp.Path() + "/absent.json"}, "absent.json");
  // Broken JSON, JSON that is not an object, and a value of the wrong type.
  for (const char* text : {"{", "[]", R"({"time_url": {}})"}) {
    ExpectRefusal({"--settings", temp.Write("bad.json", text)}, "bad.json");
  }
}

TEST_F(LaunchTest, OneCopyRunsOnADirectoryAtATime) {
  // The second launch happens while the first still runs on the same directory. The launch after
  // it shows that the directory is free again once a run has ended.
  EXPECT_EQ(Launch({}, [&] { ExpectRefusal({}, "already running"); }), 0);
  EXPECT_EQ(Launch({}), 0);
}

TEST(DeviceTest, TheMostSpecificVariableNamesTheLanguage) {
  // Ordered from weakest to strongest. Each variable stays set, so the next one has to override
  // it. The code "kok" begins like Korean's "ko" but is another language and falls back to
  // English. LANGUAGE may hold a list, whose first entry counts.
  const char* story[][3] = {{"LANG", "ko_KR.UTF-8", "Korean"},
                            {"LC_MESSAGES", "kok_IN", "English"},
                            {"LC_ALL", "ja_JP", "Japanese"},
                            {"LANGUAGE", "ko:en", "Korean"}};
  // Clears the machine's own settings first, since a stronger one would hide the weaker ones.
  for (const auto& [variable, locale, language] : story) unsetenv(variable);
  for (const auto& [variable, locale, language] : story) {
    setenv(variable, locale, 1);
    EXPECT_EQ(DeviceLanguage(), language) << variable;
  }
}

}  // namespace
}  // namespace ember
