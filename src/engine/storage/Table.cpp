/*
 * Finds a table's key as the first column marked with any kind of key; columns after it are not
 * looked at.
 */
#include "engine/storage/Table.h"

#include <algorithm>
#include <stdexcept>

namespace brumvale {

int TableLayout::KeyIndex() const {
    const auto key = std::ranges::find_if(columns, [](const Column& c) { return c.key != ColumnKey::None; });
    if (key == columns.end()) throw std::runtime_error("the table " + name + " has no key");
    return static_cast<int>(key - columns.begin());
}

}  // namespace brumvale
