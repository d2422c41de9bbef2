/*
 * Listens to the platform log for as long as an object lives and sorts what it hears into two
 * lists that tests can search or compare; messages of other levels are dropped.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace testsupport {

// Collects the log's warnings and errors while it lives.
class LogCapture {
public:
    LogCapture()
        : id_(platform::Log::AddListener([this](platform::LogLevel level, std::string_view message) {
              if (level == platform::LogLevel::Error) {
                  errors.emplace_back(message);
              } else if (level == platform::LogLevel::Warning) {
                  warnings.emplace_back(message);
              }
          })) {}
    ~LogCapture() { platform::Log::RemoveListener(id_); }
    // The listener captures `this`, so a copy would receive no messages and its destructor would
    // remove the listener of the first object.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasError(const std::string& part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    int id_;
};

}  // namespace testsupport
