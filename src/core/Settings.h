#pragma once

#include <string>
#include <string_view>

namespace ember {

/// A value of assets/settings.json; a missing key is an Error.
const std::string& Setting(std::string_view key);

void OpenStorePage();
void OpenSocialPage();

}  // namespace ember
