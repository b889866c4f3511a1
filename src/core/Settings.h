#pragma once

#include <string>
#include <string_view>

namespace ember {

/// A value of assets/settings.json; a missing key is an Error.
const std::string& Setting(std::string_view key);

void OpenStorePage();
void OpenSocialPage();
/// The answer to a newer version: opens the store page and quits.
void LeaveForUpdate();

}  // namespace ember
