#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"

namespace railguard {

// The one entry of `items` that `matches`; none or several is a content error naming the
// collection's file and list.
template <class T, class Item, class Match>
const T& FindExactlyOne(const std::vector<Item>& items, Match matches, const T& (*get)(const Item&),
                        const std::string& file, const std::string& pointer, const std::string& what) {
    const T* found = nullptr;
    std::size_t count = 0;
    for (const Item& item : items) {
        const T& candidate = get(item);
        if (matches(candidate)) {
            found = &candidate;
            ++count;
        }
    }
    if (count == 1) {
        return *found;
    }
    throw platform::ContentException(
        {{file, pointer,
          count == 0 ? "no entry has " + what : std::to_string(count) + " entries have " + what}});
}

// Reports every entry whose key was already used by an earlier one.
template <class Item, class KeyOf>
void ReportDuplicates(const std::vector<Item>& items, KeyOf keyOf, const std::string& what,
                      const std::string& file, const std::string& pointer, platform::ContentErrors& errors) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (keyOf(items[i]) == keyOf(items[j])) {
                errors.push_back({file, platform::JsonPointerAppend(pointer, i),
                                  "the same " + what + " as entry " + std::to_string(j) + " (each " + what +
                                      " must be unique)"});
                break;
            }
        }
    }
}

}  // namespace railguard
