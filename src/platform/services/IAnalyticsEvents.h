#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A value of an analytics event's parameter.
using AnalyticsValue = std::variant<int, double, bool, std::string>;
// An event's parameters, in the order they were made.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The analytics-events service as the game uses it: events are buffered as they are
// reported and delivered on Flush. A file writer serves it today; a network client can
// implement the same interface.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // Delivers the buffered events now.
    virtual void Flush() = 0;
};

}  // namespace platform
