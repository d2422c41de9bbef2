#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/ContentError.h"

namespace platform {

// Every asset of one content folder, loaded at once: each *.json file below the folder is an
// asset named by its path without extension, its "type" says which registered asset type it
// is, and references between assets are resolved by name. Loading never throws for bad
// content: every problem is kept in Errors(), and a database with errors (not warnings) must
// not be used to run the game (its assets may be partly read).
class AssetDatabase {
public:
    static std::unique_ptr<AssetDatabase> Load(const std::filesystem::path& folder);

    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    ~AssetDatabase();

    // Errors and warnings, in the order they were found.
    const ContentErrors& Errors() const { return errors_; }
    // No problem that keeps the game from running (there may be warnings).
    bool Ok() const {
        return std::none_of(errors_.begin(), errors_.end(),
                            [](const ContentError& e) { return e.IsError(); });
    }
    const std::filesystem::path& Folder() const { return folder_; }
    std::size_t Count() const { return assets_.size(); }

    const Asset* Find(std::string_view name) const;
    // The asset of that name when it is a T, else none.
    template <class T>
    const T* Get(std::string_view name) const {
        return dynamic_cast<const T*>(Find(name));
    }
    // Every asset that is a T, in name order.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> result;
        for (const auto& [name, asset] : assets_) {
            if (const T* t = dynamic_cast<const T*>(asset.get())) {
                result.push_back(t);
            }
        }
        return result;
    }

private:
    AssetDatabase() = default;
    void Scan();

    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    ContentErrors errors_;
};

}  // namespace platform
