#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/ISerializable.h"

namespace platform {
class PreferenceStore;
}

namespace railguard {

// One kind of persistent player data: kept in the preference store under its own key as
// the JSON text of a wrapper object {KEY: ToJson()}. A stored text that cannot be used
// (not JSON, members of the wrong kind) is logged with an excerpt and leaves the fields as
// they were.
class PlayerData : public ISerializable {
public:
    explicit PlayerData(platform::PreferenceStore& store) : store_(store) {}
    ~PlayerData() override = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    virtual std::string PreferenceKey() const = 0;
    bool HasSave() const;

    // Stores the data and writes the store to disk at once.
    virtual void Save();
    // Takes the data from the store when it holds an entry; nothing otherwise.
    virtual void Load();
    // Deletes the stored entry; the fields in memory keep their values.
    virtual void Clear();

    // The longest part of a bad stored text that the log repeats.
    static constexpr std::size_t kExcerptLength = 80;

protected:
    // Why the inner object cannot be taken, or empty when it can.
    virtual std::string ProblemOf(const nlohmann::ordered_json& json) const = 0;

private:
    void LogUnusable(const std::string& text, const std::string& reason) const;

    platform::PreferenceStore& store_;
};

}  // namespace railguard
