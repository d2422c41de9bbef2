#pragma once

#include <string>

#include "platform/content/ContentError.h"

namespace platform {

class AssetDatabase;
class FieldReader;

// Base of every content asset: one JSON file under the content folder whose "type" names a
// registered asset type (see AssetRegistration). Assets are read-only once loaded.
class Asset {
public:
    virtual ~Asset() = default;

    // The path under the content folder without extension ("data/Locomotives").
    const std::string& Name() const { return name_; }
    // The file, relative to the content folder, as errors name it.
    const std::string& File() const { return file_; }
    const std::string& TypeName() const { return typeName_; }
    // The asset had problems of its own (already reported); rules across assets skip it.
    bool Broken() const { return broken_; }

    // Runs after the asset's fields were read, for checks within the asset that need all of
    // it (references inside an object tree).
    virtual void AfterRead(FieldReader& /*reader*/) {}
    // Runs once every asset is loaded, for rules across assets (unique ids, ids that exist).
    virtual void Validate(const AssetDatabase& /*assets*/, ContentErrors& /*errors*/) const {}
    // Runs only in the content checker, for checks too costly for every start (opening every
    // font file the asset names).
    virtual void CheckThoroughly(ContentErrors& /*errors*/) const {}

private:
    friend class AssetDatabase;
    std::string name_;
    std::string file_;
    std::string typeName_;
    bool broken_ = false;
};

}  // namespace platform
