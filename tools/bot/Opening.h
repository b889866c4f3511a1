#pragma once

namespace ember {

class Navigator;

/// Plays a new game's title, prologue and tutorial; an Error when they do not end.
void PlayOpening(Navigator& way);

}  // namespace ember
