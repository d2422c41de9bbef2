#pragma once

#include <array>
#include <string_view>

#include "platform/content/Asset.h"
#include "platform/content/EnumNames.h"

namespace railguard {

enum class GameEnvironmentType { Develop = 0, Production = 1 };

// Which build this is (asset type "GameEnvironment"): a develop build offers the developer
// controls a production build hides.
class GameEnvironment final : public platform::Asset {
public:
    GameEnvironmentType CurrentEnvironment() const { return environment_; }

    template <class V>
    void VisitFields(V& v) {
        v("environment", environment_);
    }

private:
    GameEnvironmentType environment_ = GameEnvironmentType::Develop;
};

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::GameEnvironmentType> {
    static constexpr std::array<std::string_view, 2> names{"Develop", "Production"};
};
