// Lookup in the constant tables that stand in for chains of ifs.
#pragma once

#include <cstddef>

namespace quorvane {

// The first row whose `column` equals `key`, or null.
template <typename Row, size_t Count, typename Column, typename Key>
constexpr const Row* findRow(const Row (&table)[Count], Column Row::*column, const Key& key) {
  for (const Row& row : table) {
    if (row.*column == key) return &row;
  }
  return nullptr;
}

}  // namespace quorvane
