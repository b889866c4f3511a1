#pragma once

/// Lists a record's fields in their stored order. Both stored formats and the playability check follow this one list,
/// so its names are part of every save: renaming a field loses what players have stored in it.
#define EMBER_RECORD(Type, ...)                            \
  static constexpr const char* kName = #Type;              \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  void Fields(auto&& visit) { visit(__VA_ARGS__); }        \
  void Fields(auto&& visit) const { visit(__VA_ARGS__); }  \
  bool operator==(const Type&) const = default
