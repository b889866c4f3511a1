/*
 * Cuts a field list into names that are views into it, so the list must outlive them. An empty
 * list gives one empty name.
 */
#include "core/save/record/Fields.h"

namespace ember {

std::vector<std::string_view> SplitFieldNames(std::string_view list) {
  constexpr std::string_view kSeparator = ", ";
  std::vector<std::string_view> names;
  for (std::size_t end = list.find(kSeparator); end != std::string_view::npos; end = list.find(kSeparator)) {
    names.push_back(list.substr(0, end));
    list.remove_prefix(end + kSeparator.size());
  }
  names.push_back(list);
  return names;
}

}  // namespace ember
