/*
 * Finds the JSON files under the content folder and turns them into assets, collecting problems in
 * errors_ instead of stopping at the first. Load resolves the folder and calls Scan, which lists
 * and filters the files, creates an empty asset for each usable one, and then fills them all from
 * their documents. Prototype cycles are looked for next, and the assets still unbroken are
 * validated last. The order matters because reading needs all the assets to exist, and validation
 * needs them all to be read.
 */
#include "platform/content/AssetDatabase.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/content/AssetName.h"
#include "platform/content/ContentJson.h"
#include "platform/content/FieldReader.h"
#include "platform/content/PolymorphicTypes.h"
#include "platform/content/PrototypeCycles.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Compares whole path components, so /content2/a is not inside /content, though the text begins
// alike. The folder itself counts as inside. Both paths must be resolved beforehand, since links
// and dots are not looked through here.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [folderEnd, pathIt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

// What the first pass of Scan leaves for the second. The asset is borrowed: assets_ owns it.
struct PendingAsset {
    Asset* asset;
    const PolymorphicTypes<Asset>::Entry* type;
    nlohmann::json document;
};

}  // namespace

AssetDatabase::~AssetDatabase() = default;

// Returns a database even when the folder is unusable; it is then empty and holds one error, so
// callers have to look at the errors and not for null.
std::unique_ptr<AssetDatabase> AssetDatabase::Load(const fs::path& folder) {
    std::unique_ptr<AssetDatabase> db(new AssetDatabase());
    std::error_code ec;
    // Resolved once here so that the link targets in Scan, resolved the same way, can be compared
    // with it.
    db->folder_ = fs::weakly_canonical(folder, ec);
    if (ec || !fs::is_directory(db->folder_, ec)) {
        db->errors_.push_back({folder.string(), "", "the content folder does not exist or is not a folder"});
        return db;
    }
    db->Scan();
    return db;
}

void AssetDatabase::Scan() {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (auto it =
             fs::recursive_directory_iterator(folder_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        entries.push_back(it->path());
    }
    // A failure ends the listing early, but the entries found until then are still loaded, so
    // their own problems are reported in the same run.
    if (ec) {
        errors_.push_back({folder_.string(), "", "cannot list the content folder: " + ec.message()});
    }
    // The file system lists entries in no set order; sorting makes the order of loading and of
    // errors repeatable.
    std::sort(entries.begin(), entries.end());

    std::vector<fs::path> files;
    for (const fs::path& path : entries) {
        const std::string relative = path.lexically_relative(folder_).generic_string();
        // symlink_status looks at the link itself, where a plain status call would follow it.
        if (fs::is_symlink(fs::symlink_status(path, ec))) {
            const fs::path target = fs::weakly_canonical(path, ec);
            if (ec || !IsInside(target, folder_)) {
                errors_.push_back({relative, "", "links to a place outside the content folder"});
                continue;
            }
            // weakly_canonical accepts a path whose end does not exist, so a broken link gets this
            // far and needs its own test.
            if (!fs::exists(target, ec)) {
                errors_.push_back({relative, "", "is a broken link (nothing at the place it names)"});
                continue;
            }
            if (fs::is_directory(target, ec)) {
                continue;  // linked folders are not followed; what they hold is inside anyway
            }
        }
        // This comes after the link checks, so a link leading outside is reported whatever its
        // extension.
        if (path.extension() != ".json") {
            continue;
        }
        if (fs::is_regular_file(path, ec)) {
            files.push_back(path);
        } else {
            // A folder, device or pipe where a content file belongs would stop its reader.
            errors_.push_back({relative, "", "is not a regular file"});
        }
    }

    std::vector<PendingAsset> pending;
    for (const fs::path& path : files) {
        const std::string relative = path.lexically_relative(folder_).generic_string();
        const std::string name = AssetName::FromRelativePath(path.lexically_relative(folder_));
        if (auto problem = AssetName::Problem(name)) {
            errors_.push_back({relative, "", "file name does not make a valid asset name: " + *problem});
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Tests the file's stream, not text. Copying an empty file sets the fail flag on text
        // alone, so such a file goes on to the parser as an empty string.
        if (!in) {
            errors_.push_back({relative, "", "cannot read the file"});
            continue;
        }
        std::optional<nlohmann::json> parsed = ParseContentJson(text.str(), relative, errors_);
        if (!parsed) {
            continue;
        }
        nlohmann::json document = std::move(*parsed);
        if (!document.is_object()) {
            errors_.push_back(
                {relative, "", std::string("expected an object, found ") + document.type_name()});
            continue;
        }
        auto type = document.find("type");
        if (type == document.end() || !type->is_string()) {
            // The error points at the whole document when "type" is missing and at "/type" when it
            // is there but not a string.
            errors_.push_back(
                {relative, type == document.end() ? "" : "/type",
                 "expected \"type\" naming an asset type (" + PolymorphicTypes<Asset>::Names() + ")"});
            continue;
        }
        const auto* entry = PolymorphicTypes<Asset>::Find(type->get<std::string>());
        if (!entry) {
            errors_.push_back({relative, "/type",
                               "unknown asset type '" + Excerpt(type->get<std::string>()) +
                                   "' (known: " + PolymorphicTypes<Asset>::Names() + ")"});
            continue;
        }
        std::unique_ptr<Asset> asset = entry->create();
        asset->name_ = name;
        asset->file_ = relative;
        asset->typeName_ = entry->name;
        pending.push_back({asset.get(), entry, std::move(document)});
        // The asset is registered while its fields are still unread; the second pass fills it
        // through the pointer kept in pending.
        assets_.emplace(name, std::move(asset));
    }

    // Every asset exists before any is read, so references resolve whatever the file order.
    AssetReferences references;
    for (PendingAsset& p : pending) {
        FieldReader reader(p.asset->File(), errors_, this);
        // The references met while reading are collected here for the cycle search after this
        // loop.
        reader.KeepReferences();
        try {
            reader.ReadFields(p.document, "", {"type"}, [&] { p.type->visit(reader, *p.asset); });
            // AfterRead may count on all the fields, so it is skipped once one of them failed.
            if (!reader.Failed()) {
                p.asset->AfterRead(reader);
            }
        } catch (const std::exception& e) {
            // A component constructor run while checking a prototype may throw.
            reader.AddError("", std::string("cannot be read: ") + e.what());
        }
        // Set after the try block, so that problems found by AfterRead count as well as those from
        // the fields.
        p.asset->broken_ = reader.Failed();
        references[p.asset] = reader.References();
    }
    // Runs before validation because an asset found in a cycle is marked broken, and broken assets
    // are not validated.
    for (const auto& [name, asset] : assets_) {
        if (auto cycle = PrototypeCycle(references, *asset)) {
            errors_.push_back(std::move(*cycle));
            asset->broken_ = true;
        }
    }
    for (const auto& [name, asset] : assets_) {
        if (!asset->Broken()) {
            try {
                asset->Validate(*this, errors_);
            } catch (const std::exception& e) {
                // An exception costs just this asset's check; the rest are still validated. Errors
                // from this stage do not mark the asset as broken.
                errors_.push_back({asset->File(), "", std::string("cannot be checked: ") + e.what()});
            }
        }
    }
}

// Gives null for an unknown name. Broken assets are found too, and the pointer is good as long as
// the database lives.
const Asset* AssetDatabase::Find(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

}  // namespace platform
