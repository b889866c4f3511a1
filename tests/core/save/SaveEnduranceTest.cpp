/*
 * Runs the whole game through CoreTest to see what a save leaves behind when the process is killed
 * or the disk is full. Gold serves as the mark: its value after a restart tells which save was
 * read.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>

#include "engine/base/Chance.h"
#include "support/CoreTest.h"

namespace ember {
namespace {

using testing::AnyOf;

class SaveEndurance : public CoreTest {
 protected:
  static int Gold() { return Lib::ToInt(player().baseData.gold); }

  static bool SaveWithGold(int gold) {
    player().baseData.gold = std::to_string(gold);
    return data().SaveJsonData();
  }
};

TEST_F(SaveEndurance, AfterEachOf200KillsTheNextStartHasTheOldSaveOrTheNew) {
  constexpr int kKills = 200;
  constexpr int kLatestKillMicroseconds = 8000;
  // Shared memory lets the parent read how far the child got, even after the kill; ordinary memory
  // is copied by fork.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::atomic<int>& lastSaved = *new (shared) std::atomic<int>(0);
  Chance dice(1);
  Launch();
  for (int kills = 0; kills < kKills; ++kills) {
    const int before = lastSaved = Gold();
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      while (SaveWithGold(lastSaved + 1)) ++lastSaved;
      _exit(1);
    }
    // Waits for the first finished save, so that each kill hits a game that is saving. A result
    // other than 0 from waitpid means that the child has ended by itself.
    while (lastSaved == before) {
      ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game could not save";
      usleep(100);
    }
    usleep(dice.Int(0, kLatestKillMicroseconds));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Relaunch();
    // The kill can fall between a finished save and the increment of lastSaved, so one more is
    // correct too.
    ASSERT_THAT(Gold(), AnyOf(lastSaved.load(), lastSaved + 1)) << "after kill " << kills;
  }
  munmap(shared, sizeof(int));
}

TEST_F(SaveEndurance, OnAFullDiskThePlayerIsToldAndTheNextStartHasTheOldSave) {
  Launch();
  ASSERT_TRUE(SaveWithGold(1));
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Ignoring the signal makes a write past the limit fail with an error instead of ending the
  // process.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const rlim_t whole = std::filesystem::file_size(Save().Path());
  // Gold 1 and 2 take equally many digits, so whole - 1 leaves the new save just one byte short.
  for (const rlim_t room : {rlim_t{0}, whole / 2, whole - 1}) {
    const rlimit full{room, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = SaveWithGold(2);
    const std::vector<std::string> toasts = shown.toasts, errors = TakeErrors();
    // Starts again while the limit still holds, so loading has to work on a full disk too.
    Relaunch();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(saved);
    EXPECT_THAT(toasts, testing::ElementsAre(CommonText("savefail")));
    EXPECT_THAT(errors, testing::SizeIs(1));
    EXPECT_EQ(Gold(), 1);
  }
  std::signal(SIGXFSZ, handler);
}

}  // namespace
}  // namespace ember
