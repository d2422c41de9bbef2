#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/tween/Ease.h"

namespace platform {
class FieldReader;
}

namespace railguard {

// An ease as content names it ("OutQuad"); Linear when not authored.
struct AuthoredEase {
    platform::Ease value = platform::Ease::Linear;

    void ReadContent(platform::FieldReader& reader, const nlohmann::json& json, const std::string& pointer);
};

}  // namespace railguard
