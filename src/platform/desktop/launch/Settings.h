#pragma once

#include "engine/data/Node.h"
#include "platform/desktop/launch/Options.h"

namespace ember {

/// The shipped settings with the options' file laid over them. An Error names the file that is missing or malformed.
Table LoadSettings(const Options& options);

}  // namespace ember
