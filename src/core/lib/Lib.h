#pragma once

// The part of the utility library that the game's rules use every day.
#include "core/lib/Amount.h"
#include "core/lib/Chance.h"
#include "core/lib/Enums.h"
#include "core/lib/Number.h"
#include "core/lib/Rate.h"
#include "core/lib/StringMoneyChanger.h"
#include "core/lib/Text.h"
#include "core/lib/TimeText.h"

namespace ember {

namespace Lib = qzLib::Lib;
using StringMoneyChanger::ToStringMoney;

}  // namespace ember
