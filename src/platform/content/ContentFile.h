#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/content/Asset.h"
#include "platform/content/ContentError.h"
#include "platform/content/FieldReader.h"

namespace platform {

// Reads one content file on its own, for a part of the engine that loads its file from a
// folder of its choosing (the sound library, the mixer, the icon table) rather than from the
// asset database. It goes through the same field declarations (VisitFields) and the same
// checks (AfterRead) as the asset database, so both report the same problems.
namespace ContentFile {

// The file's JSON, or none with the problem added to `errors` under the name `shownAs`.
std::optional<nlohmann::json> Parse(const std::filesystem::path& file, const std::string& shownAs,
                                    ContentErrors& errors);

// Reads `file` into `out`; its "type" is left to the asset database. Returns every problem.
template <Visitable T>
ContentErrors Read(const std::filesystem::path& file, const std::string& shownAs, T& out) {
    ContentErrors errors;
    const auto document = Parse(file, shownAs, errors);
    if (!document) {
        return errors;
    }
    FieldReader reader(shownAs, errors);
    reader.ReadObject(*document, "", out, {"type"});
    if constexpr (std::is_base_of_v<Asset, T>) {
        if (!reader.Failed()) {
            out.AfterRead(reader);
        }
    }
    return errors;
}

}  // namespace ContentFile

}  // namespace platform
