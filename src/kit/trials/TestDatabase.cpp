/*
 * Drives the test database from button presses, with fixed test paths. Results come back through
 * callbacks: LogAs builds the one that reports cancellation and faults, and the two single reads
 * go on only with a Done status. The buttons are linked through stored data, as OnClickPush leaves
 * the key of its new score under the test user and OnClickRemove reads it back to know what to
 * clear. OnClickMaxScores leaves the choice of entries to WithTopScore, which touches no database
 * itself.
 */
#include "kit/trials/TestDatabase.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "core/Settings.h"
#include "engine/Host.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/services/WritableDatabase.h"

namespace ember::kit {

namespace {

using Database = WritableDatabase;
using Status = Database::Status;

constexpr int kTopScores = 5;
constexpr int kScoreLimit = 100;
constexpr int kQueriedScores = 3;
// Update takes its values as JSON text, so a string carries its own quotes, while a number such as
// 100 goes without.
constexpr const char* kEditedName = R"("editedTestUserName")";
constexpr const char* kScoreKeyPath = "/users/testUserId/scoreKey";

Database& database() { return services().testDatabase; }

Database::Done LogAs(std::string button) {
  return [button](const Database::Outcome& outcome) {
    const auto is = [&](Status status) { return outcome.status == status ? "True" : "False"; };
    LogInfo(fmt::format("{}::IsCompleted:True IsCanceled:{} IsFaulted:{}", button, is(Status::Canceled),
                        is(Status::Faulted)));
  };
}

/// An entry without one is the lowest of all.
std::int64_t ScoreOf(Node entry) {
  std::int64_t score = std::numeric_limits<std::int64_t>::min();
  if (const Node value = entry.Find("score"); value.Exists() && !value.IsMap() && !value.IsList() && !value.IsNull()) {
    // from_chars leaves score alone when the text does not start with an integer or the number
    // does not fit, so such an entry ranks lowest too. A text of 12.5 counts as 12.
    std::from_chars(value.Text().data(), value.Text().data() + value.Text().size(), score);
  }
  return score;
}

}  // namespace

std::string User::ToJson() const {
  return fmt::format(R"({{"username":{},"email":{}}})", Database::Quoted(username), Database::Quoted(email));
}

void TestDatabase::OnFirstFrame() {
  database().SetRawJson("users", User{Setting("test_user_name"), Setting("test_user_email")}.ToJson());
}

void TestDatabase::OnClickDataRead() {
  database().ReadOnce("present/p1", [](const Database::Outcome& read) {
    if (read.status != Status::Done) return;
    LogInfo("snapshot::" + (read.value.IsNull() ? "" : read.value.IsText() ? read.value.Text() : read.value.ToJson()));
  });
}

void TestDatabase::OnClickSave() {
  database().SetText("users/1234/" + Setting("test_other_name"), "aa", LogAs("OnClickSave"));
}

void TestDatabase::OnClickUpdateChildren() {
  database().Update({{"/users/testUserId/username", kEditedName}, {"/users/testUserId/score", "100"}},
                    LogAs("OnClickUpdateChildren"));
}

void TestDatabase::OnClickPush() {
  const std::string key = database().PushKey();
  // One update writes both copies of the score and its key. The next push overwrites the key, so
  // only the latest score can be taken back.
  database().Update(
      {{"/scores/" + key, "100"}, {"/user-scores/testUserId/" + key, "100"}, {kScoreKeyPath, Database::Quoted(key)}},
      LogAs("OnClickPush"));
}

void TestDatabase::OnClickRemove() {
  database().ReadOnce(kScoreKeyPath, [&store = database()](const Database::Outcome& read) {
    // With an empty key the paths below would end in a slash and name the lists themselves. The
    // key lies under /users/testUserId and goes with it, so a second press stops here.
    if (read.status != Status::Done || !read.value.IsText() || read.value.Text().empty()) return;
    const std::string& key = read.value.Text();
    store.Update(
        {{"/users/testUserId", "null"}, {"/scores/" + key, "null"}, {"/user-scores/testUserId/" + key, "null"}},
        LogAs("OnClickRemove"));
  });
}

void TestDatabase::OnClickMaxScores() {
  const int score = chance().Int(0, kScoreLimit);
  database().RunTransaction(
      "top5scores", [score](Node list) { return WithTopScore(list, score); }, LogAs("OnClickMaxScores"));
}

// Below five entries the score is simply appended. In a full list of 10, 20, 30, 40 and 50, a 5
// gives none, a 25 replaces the 10, and another 10 does so too, since a tie goes to the newcomer.
// The result is not sorted: the new entry stands last.
std::optional<std::string> TestDatabase::WithTopScore(Node list, int score) {
  if (!list.IsList()) list = {};
  const Node* lowest = nullptr;
  if (list.Count() >= kTopScores) {
    for (const Node& entry : list) {
      if (entry.IsMap() && (!lowest || ScoreOf(entry) < ScoreOf(*lowest))) lowest = &entry;
    }
  }
  if (lowest && score < ScoreOf(*lowest)) return std::nullopt;
  std::string kept;
  for (const Node& entry : list) {
    // Each kept entry brings its own comma, so an empty list still gives valid JSON.
    if (&entry != lowest) kept += entry.ToJson() + ',';
  }
  return fmt::format(R"([{}{{"score":{},"email":"testEmail"}}])", kept, score);
}

void TestDatabase::OnClickOrderBy() { database().ReadLastByValue("scores", kQueriedScores, {}); }

void TestDatabase::OnClickListener() {
  using enum Database::ChildEvent;
  for (const auto& [event, name] :
       {std::pair(Added, "ChildAdded"), {Changed, "ChildChanged"}, {Removed, "ChildRemoved"}, {Moved, "ChildMoved"}}) {
    database().ListenToChildren("users", event, [name = name](const Database::Child& child) {
      child.error ? LogError(*child.error) : LogInfo(fmt::format("{}:{} = {}", name, child.key, child.json));
    });
  }
}

void TestDatabase::OnClickSave2() {
  // This key is not stored under any user, so OnClickRemove does not find the score.
  const std::string key = database().PushKey();
  const std::string score = std::to_string(chance().Int(0, kScoreLimit));
  database().Update({{"/users/testUserId1/username", kEditedName},
                     {"/scores/" + key, score},
                     {"/user-scores/testUserId1/" + key, score}},
                    LogAs("OnClickSave2"));
}

}  // namespace ember::kit
