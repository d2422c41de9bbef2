#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/content/ContentError.h"

namespace platform {

// JSON files under the content folder that another part of the engine reads in a format of
// its own (the UI's icon and font tables). The asset database leaves them to their owners;
// the content checker runs the owner's check on them.
class ForeignContent {
public:
    // Reads `file` the way its owner does and returns what is wrong, naming it `relative`.
    using Check = ContentErrors (*)(const std::filesystem::path& file, const std::string& relative);

    // A name ending in '/' claims every file below that folder.
    static void Claim(std::string assetName, Check check);
    // The check of a claimed asset name, or none when the file is an ordinary asset.
    static Check Find(std::string_view assetName);

    // Runs `load` and turns each error it logs ("path: /pointer: what" or "path: what") into
    // a problem of `relative`; for owners that report through the log.
    static ContentErrors CollectLoggedErrors(const std::filesystem::path& file, const std::string& relative,
                                             const std::function<void()>& load);
};

// Claims a file for its owner; put one beside the owner's loader:
//   static const platform::ForeignContentRegistration kIcons("ui/icons", &CheckIcons);
struct ForeignContentRegistration {
    ForeignContentRegistration(std::string assetName, ForeignContent::Check check) {
        ForeignContent::Claim(std::move(assetName), check);
    }
};

}  // namespace platform
