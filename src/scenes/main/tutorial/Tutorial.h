#pragma once

namespace ember {

struct MainScene;

/// The smith's text box, the ring, and the prompt on the empty field of a first run.
void BuildTutorial(MainScene& scene);
/// The help pages and their button.
void BuildHelp(MainScene& scene);

}  // namespace ember
