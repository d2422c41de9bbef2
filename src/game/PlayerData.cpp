/*
 * Saves and loads one preference entry as JSON text. Save wraps the subclass's ToJson object under
 * the preference key; Load unwraps it, checking one layer at a time: key present, valid JSON,
 * object outside, object inside, no complaint from ProblemOf. FromJson runs only after the last
 * check, and each rejected text goes through LogUnusable with its reason.
 */
#include "game/PlayerData.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/services/PreferenceStore.h"

namespace railguard {

namespace {

// The start of `text`, on one line and printable, so a bad save cannot flood or garble the log.
std::string Excerpt(const std::string& text, std::size_t length) {
    std::string excerpt;
    for (const char c : text.substr(0, length)) {
        // std::isprint is undefined for negative values other than EOF, which bytes from 0x80 up
        // would be where char is signed.
        const auto u = static_cast<unsigned char>(c);
        excerpt += std::isprint(u) ? c : '?';
    }
    // With a length of 80, a text of 80 characters is shown whole, while one of 81 loses its last
    // and gains the dots.
    if (text.size() > length) {
        excerpt += "...";
    }
    return excerpt;
}

}  // namespace

bool PlayerData::HasSave() const {
    return store_.HasKey(PreferenceKey());
}

void PlayerData::Save() {
    nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
    wrapper[PreferenceKey()] = ToJson();
    const std::string text = wrapper.dump();
    store_.SetString(PreferenceKey(), text);
    store_.Save();
    platform::Log::Info("Save {}: {}", PreferenceKey(), text);
}

void PlayerData::Load() {
    const std::string key = PreferenceKey();
    if (!store_.HasKey(key)) {
        return;
    }
    // An entry of another type reads as empty text, which is no JSON either.
    const std::string text = store_.GetString(key);
    // The last argument turns exceptions off, so bad text comes back as a discarded value instead
    // of throwing.
    const auto wrapper = nlohmann::ordered_json::parse(text, nullptr, false);
    if (wrapper.is_discarded()) {
        LogUnusable(text, "it is not valid JSON");
        return;
    }
    if (!wrapper.is_object()) {
        LogUnusable(text, "it is not a JSON object");
        return;
    }
    const auto inner = wrapper.find(key);
    // A wrapper without the key is accepted: no field changes and the load is still logged.
    if (inner != wrapper.end()) {
        if (!inner->is_object()) {
            LogUnusable(text, "/" + key + " is not an object");
            return;
        }
        if (const std::string problem = ProblemOf(*inner); !problem.empty()) {
            LogUnusable(text, problem);
            return;
        }
        FromJson(*inner);
    }
    platform::Log::Info("Load {}: {}", key, wrapper.dump());
}

void PlayerData::Clear() {
    if (store_.HasKey(PreferenceKey())) {
        store_.DeleteKey(PreferenceKey());
    }
}

void PlayerData::LogUnusable(const std::string& text, const std::string& reason) const {
    platform::Log::Error("Load {}: the entry in {} cannot be used ({}), so it is ignored: {}",
                         PreferenceKey(), store_.File().string(), reason, Excerpt(text, kExcerptLength));
}

}  // namespace railguard
