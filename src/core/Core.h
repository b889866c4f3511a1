#pragma once

// What the game's rules use of the core: data(), player(), tables(), lang(), audio(), now() and Lib.
#include "core/DataManager.h"
#include "core/JsonManager.h"
#include "core/lib/Lib.h"
#include "core/sound/AudioManager.h"
#include "core/time/ServerTime.h"
