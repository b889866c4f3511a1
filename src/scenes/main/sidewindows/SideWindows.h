#pragma once

namespace ember {

struct MainScene;

void BuildBook(MainScene& scene);
/// Quests and attendance.
void BuildQuestWindows(MainScene& scene);
/// The list of presents, and the mail.
void BuildPresentWindows(MainScene& scene);
/// The options, the language list and the leaderboard page.
void BuildOptionWindows(MainScene& scene);

}  // namespace ember
