#pragma once

#include "menus/ContentsPanel.h"

// The growth menu's five panels.
namespace ember {

ContentsPanel SetEnchant();
ContentsPanel SetProduction();
ContentsPanel SetAmplification();
/// `setUpRows` points both labs' rows at the entries that are being studied.
ContentsPanel SetLap(Action setUpRows);
ContentsPanel SetCarve();

}  // namespace ember
