/*
 * Reads settings from the host and opens the web pages they name; an update opens the store page
 * before quitting.
 */
#include "core/Settings.h"

#include "engine/Host.h"
#include "engine/services/Services.h"

namespace ember {

const std::string& Setting(std::string_view key) { return host().settings[key].Text(); }

void OpenStorePage() { services().web.Open(Setting("store_page_url")); }

void LeaveForUpdate() {
  OpenStorePage();
  QuitApp();
}

void OpenSocialPage() { services().web.Open(Setting("social_page_url")); }

}  // namespace ember
