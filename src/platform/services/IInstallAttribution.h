#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// An install-attribution event's parameters as text, in the order they were made.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

// The install-attribution service as the game uses it: each event is delivered as it is
// sent. A file writer serves it today; a network client can implement the same interface.
class IInstallAttribution {
public:
    virtual ~IInstallAttribution() = default;
    virtual void SendEvent(const std::string& name, const AttributionParameters& parameters) = 0;
};

}  // namespace platform
