/*
 * Small helpers over standard containers that give sizes and places as int. Contains and
 * AddIfAbsent rest on the linear search in IndexOf, so their cost grows with the list.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

// Small things the standard containers make wordy.

namespace brumvale {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The place of `value`, or the list's length when it is absent.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    return static_cast<int>(std::find(std::begin(list), std::end(list), value) - std::begin(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    // In a list of 3, places 0 to 2 mean found and 3 means absent.
    return IndexOf(list, value) < Count(list);
}

template <class List, class Value>
void AddIfAbsent(List& list, const Value& value) {
    if (!Contains(list, value)) list.push_back(value);
}

template <class List>
auto TakeLast(List& list) {
    // Calling back() on an empty container is undefined, so this check has to come first.
    if (list.empty()) throw std::out_of_range("took from an empty list");
    auto last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class List>
auto TakeFirst(List& list) {
    if (list.empty()) throw std::out_of_range("took from an empty list");
    auto first = std::move(list.front());
    // In a vector this shifts all later entries down by one.
    list.erase(list.begin());
    return first;
}

}  // namespace brumvale
