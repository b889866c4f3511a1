#pragma once

#include <string>
#include <typeinfo>

namespace ember {

/// A type's name as the source spells it, without our namespace: "DataManager".
std::string TypeName(const std::type_info& type);

}  // namespace ember
