#pragma once

#include <string>
#include <string_view>

/// Price curves that rise by a percent a level, and more steeply at every tenth and eleventh level.
namespace ember::qzLib::Lib {

std::string GetNextVal(int lv, std::string_view curPrice);
std::string GetNextValOrPrice(int n_Lv, std::string_view curPrice);
std::string GetNextValOrPriceGacha(int n_Lv, std::string_view curPrice);

}  // namespace ember::qzLib::Lib
