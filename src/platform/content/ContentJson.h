#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"

namespace platform {

// Content files nest far less than this; anything deeper is refused while parsing, so no
// reader, copy or message ever recurses over an unbounded tree.
constexpr int kMaxContentDepth = 64;

// Parses the text of content file `file`; on any problem (malformed JSON, a number beyond
// a double, nesting deeper than kMaxContentDepth) adds one error naming the file and
// returns nothing.
std::optional<nlohmann::json> ParseContentJson(const std::string& text, const std::string& file,
                                               ContentErrors& errors);

}  // namespace platform
