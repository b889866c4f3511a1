#pragma once

#include <optional>

#include "engine/data/Node.h"
#include "engine/scene/Component.h"

namespace ember::kit {

struct User {
  std::string username, email;

  std::string ToJson() const;
};

/// The buttons of the database panel. Each tries one thing on the test database, and logs how it went.
class TestDatabase : public Component {
 public:
  void OnClickDataRead();
  void OnClickSave();
  void OnClickUpdateChildren();
  void OnClickPush();
  /// Takes back the test user and its last pushed score; nothing when no score was pushed.
  void OnClickRemove();
  /// Offers a random score to the top five.
  void OnClickMaxScores();
  void OnClickOrderBy();
  /// Each press adds its four listeners again.
  void OnClickListener();
  void OnClickSave2();

  /// The top five as JSON with a new score in it; none when the score is too low.
  static std::optional<std::string> WithTopScore(Node list, int score);

 private:
  void OnFirstFrame() override;
};

}  // namespace ember::kit
