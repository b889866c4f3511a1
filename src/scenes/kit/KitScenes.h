#pragma once

#include "scenes/theme/Area.h"

namespace ember {

// The two scenes for developers. They load no save record.

/// Forty units of the kit in a mock battle, above a board that shows what each is doing.
void BuildSandboxScene(Object& root);
/// The database panel and five small visual tests.
void BuildTestScene(Object& root);

/// Adds the sandbox's "obj/soldier" and "obj/enemy".
void AddKitTemplates();

/// A text of the language table's section "kit", in the device's language.
const std::string& KitText(std::string_view key);
/// A title bar with the text of `key`, and that of `key` + "note".
void KitHeader(const Area& screen, const std::string& key, std::string_view icon);

}  // namespace ember
