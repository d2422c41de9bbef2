/*
 * Checks JSON values against what a C++ field can hold and records each mismatch as an error.
 * ReadValue picks a helper here by member type; a helper that refuses a value returns an empty or
 * false result, and the member it was reading for keeps what it had. ReadFields opens a scope and
 * runs the visit, whose Claim calls look names up in the innermost scope; keys nobody claimed are
 * reported afterwards. Claim therefore needs an open scope. The error list is shared between
 * readers, while the failed flag belongs to one reader.
 */
#include "platform/content/FieldReader.h"

#include <algorithm>
#include <limits>

#include "platform/content/AssetDatabase.h"
#include "platform/content/AssetName.h"

namespace platform {

namespace {
// The library names integers and fractions alike "number", so 2.5 in an integer field gives
// "expected an integer, found number".
std::string Found(const nlohmann::json& value) {
    return std::string(value.type_name());
}

std::string PathText(const std::string& path) {
    if (path.empty()) {
        return "the top object";
    }
    std::string text = "'";
    text += Excerpt(path);
    text += '\'';
    return text;
}
}  // namespace

FieldReader::FieldReader(std::string file, ContentErrors& errors, const AssetDatabase* assets,
                         const TreeResolver* tree)
    : file_(std::move(file)), errors_(errors), assets_(assets), tree_(tree) {}

// Setting failed_ matters beyond Failed(): ReadValue clears and tests it around the item of an
// optional, and stores the item only if no error was added meanwhile.
void FieldReader::AddError(const std::string& pointer, std::string message) {
    errors_.push_back({file_, pointer, std::move(message)});
    failed_ = true;
}

void FieldReader::ReadFields(const nlohmann::json& value, const std::string& pointer,
                             std::initializer_list<std::string_view> ignored,
                             const std::function<void()>& visit) {
    if (!value.is_object()) {
        AddError(pointer, "expected an object, found " + Found(value));
        return;
    }
    // The scope must be open before the visit, because the visitor looks up both names and the
    // current pointer in it. A nested object pushes its own scope on top, so its claims do not mix
    // with those of the outer object.
    scopes_.push_back({&value, pointer, {}});
    visit();
    // The known names are views of what the visit passed in, so that text must outlive the visit
    // until the loop below is done.
    Scope scope = std::move(scopes_.back());
    scopes_.pop_back();
    // With fields speed and target, the object {"speed": 1, "sped": 2} gets one error at "sped":
    // unknown field 'sped' (fields: speed, target). Ignored keys are accepted but not listed as
    // choices.
    for (const auto& [key, item] : value.items()) {
        const bool known = std::find(scope.known.begin(), scope.known.end(), key) != scope.known.end() ||
                           std::find(ignored.begin(), ignored.end(), key) != ignored.end();
        if (!known) {
            std::string fields;
            for (std::string_view k : scope.known) {
                fields += fields.empty() ? "" : ", ";
                fields += k;
            }
            AddError(JsonPointerAppend(pointer, Excerpt(key)),
                     "unknown field '" + Excerpt(key) + "'" +
                         (fields.empty() ? " (this object has no fields)" : " (fields: " + fields + ")"));
        }
    }
}

// The name is recorded even if the object lacks it, so that the field list in an error is
// complete. Null means the key is absent and the member keeps its default; an authored null comes
// back as a pointer to a null value, which the field's own reader must judge.
const nlohmann::json* FieldReader::Claim(std::string_view name) {
    Scope& scope = scopes_.back();
    scope.known.push_back(name);
    auto it = scope.object->find(name);
    return it == scope.object->end() ? nullptr : &*it;
}

bool FieldReader::ExpectType(const nlohmann::json& value, const std::string& pointer, bool ok,
                             const char* expected) {
    if (!ok) {
        AddError(pointer, std::string("expected ") + expected + ", found " + Found(value));
    }
    return ok;
}

// The value must already be known to be a number, since the conversion throws on other types. The
// comparison is made in double, where 1e39 is still finite and can be refused; a tiny number such
// as 1e-60 passes and later rounds to zero.
bool FieldReader::FitsInFloat(const nlohmann::json& value, const std::string& pointer) {
    const double v = value.get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax || v < -kMax) {
        AddError(pointer,
                 "number " + Excerpt(value.dump()) + " is beyond the range of a float (about ±3.4e38)");
        return false;
    }
    return true;
}

std::optional<std::int64_t> FieldReader::ReadInteger(const nlohmann::json& value, const std::string& pointer,
                                                     std::int64_t min, std::int64_t max) {
    // A whole number written as 3.0 is parsed as floating point, so it is refused here too.
    if (!ExpectType(value, pointer, value.is_number_integer(), "an integer")) {
        return std::nullopt;
    }
    // Compared as unsigned before the signed conversion below, which would turn
    // 18446744073709551615 into -1 and let it into an int field. For an 8-bit unsigned field, 300
    // stops here, while -1 is stored as signed and fails the check against min.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        AddError(pointer, "integer " + value.dump() + " is outside " + std::to_string(min) + ".." +
                              std::to_string(max));
        return std::nullopt;
    }
    const std::int64_t v = value.get<std::int64_t>();
    if (v < min || v > max) {
        AddError(pointer, "integer " + value.dump() + " is outside " + std::to_string(min) + ".." +
                              std::to_string(max));
        return std::nullopt;
    }
    return v;
}

// The returned index is also the enumeration's value, because names are listed in order from 0.
// With names Module and Cargo, both "Cargo" and 1 give 1, and 2 reports "2 is not one of Module =
// 0, Cargo = 1". Names must match exactly, including case.
std::optional<std::size_t> FieldReader::ReadEnum(const nlohmann::json& value, const std::string& pointer,
                                                 const std::string_view* names, std::size_t count) {
    std::string choices;
    for (std::size_t i = 0; i < count; ++i) {
        choices += (i ? ", " : "") + std::string(names[i]) + " = " + std::to_string(i);
    }
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        for (std::size_t i = 0; i < count; ++i) {
            if (names[i] == text) {
                return i;
            }
        }
        AddError(pointer, "'" + Excerpt(text) + "' is not one of " + choices);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        // Numbers from 2^63 upward turn negative in this conversion, so the test for v >= 0
        // refuses them.
        const auto v = value.get<std::int64_t>();
        if (v >= 0 && static_cast<std::size_t>(v) < count) {
            return static_cast<std::size_t>(v);
        }
        AddError(pointer, value.dump() + " is not one of " + choices);
        return std::nullopt;
    }
    AddError(pointer, "expected a name or number (" + choices + "), found " + Found(value));
    return std::nullopt;
}

bool FieldReader::ReadFloats(const nlohmann::json& value, const std::string& pointer, float* out, int count) {
    const bool shaped =
        value.is_array() && value.size() == static_cast<std::size_t>(count) &&
        std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!shaped) {
        AddError(pointer, "expected an array of " + std::to_string(count) + " numbers, found " +
                              (value.is_array() ? "an array of " + std::to_string(value.size()) + " items"
                                                : Found(value)));
        return false;
    }
    bool fits = true;
    for (int i = 0; i < count; ++i) {
        // The check stands before && so that it runs for each item even after one has failed:
        // [1e39, 0, 1e39] reports items 0 and 2. Nothing is written to out until all items pass,
        // so a failure leaves it untouched.
        fits = FitsInFloat(value[static_cast<std::size_t>(i)],
                           JsonPointerAppend(pointer, static_cast<std::size_t>(i))) &&
               fits;
    }
    if (!fits) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

// A null result has two meanings: an authored null, which adds no error and makes ReadValue clear
// the reference, or a problem already reported. Callers tell them apart by looking at the value.
// The name is handed back for building the reference and for the wrong-kind message.
const Asset* FieldReader::ReadAsset(const nlohmann::json& value, const std::string& pointer,
                                    std::string& name) {
    if (value.is_null()) {
        return nullptr;
    }
    if (!ExpectType(value, pointer, value.is_string(), "an asset name (a string)")) {
        return nullptr;
    }
    name = value.get<std::string>();
    if (auto problem = AssetName::Problem(name)) {
        AddError(pointer, *problem);
        return nullptr;
    }
    // A reader without an asset database reports any well-formed name as not found.
    const Asset* asset = assets_ ? assets_->Find(name) : nullptr;
    if (!asset) {
        AddError(pointer, "no asset named '" + Excerpt(name) + "'");
        return nullptr;
    }
    // The list exists only after KeepReferences. The entry is added before ReadValue checks the
    // asset's kind, so an asset of the wrong kind is recorded as well.
    if (references_) {
        references_->push_back({asset, pointer});
    }
    return asset;
}

// Accepts a plain path, or an object with path and component. A component left out stays empty,
// which lets ReadValue take the first one of the right kind. As with assets, null returns nothing
// without an error.
std::optional<TreeTarget> FieldReader::ReadTreeTarget(const nlohmann::json& value, const std::string& pointer,
                                                      std::string& path, std::string& component) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_string()) {
        path = value.get<std::string>();
    } else if (value.is_object()) {
        bool shaped = true;
        ReadFields(value, pointer, {}, [&] {
            if (const nlohmann::json* p = Claim("path")) {
                // ExpectType comes before && shaped in both fields, so a bad path does not hide a
                // bad component. A missing path is no error and leaves the path empty.
                shaped =
                    ExpectType(*p, JsonPointerAppend(pointer, "path"), p->is_string(), "a string") && shaped;
                path = p->is_string() ? p->get<std::string>() : std::string();
            }
            if (const nlohmann::json* c = Claim("component")) {
                shaped =
                    ExpectType(*c, JsonPointerAppend(pointer, "component"), c->is_string(), "a string") &&
                    shaped;
                component = c->is_string() ? c->get<std::string>() : std::string();
            }
        });
        if (!shaped) {
            return std::nullopt;
        }
    } else {
        AddError(pointer,
                 "expected an object path (a string) or {\"path\", \"component\"}, found " + Found(value));
        return std::nullopt;
    }
    if (!tree_) {
        AddError(pointer,
                 "a reference by object path can only point into the prototype or scene it is part of");
        return std::nullopt;
    }
    auto target = tree_->Resolve(path);
    if (!target) {
        AddError(pointer, "no object at path '" + Excerpt(path) + "'");
    }
    return target;
}

// Returns the "type" string's node inside value, so it lives only as long as value does. ReadValue
// uses it to find the factory, then passes "type" as ignored so that it is not reported as an
// unknown field.
const nlohmann::json* FieldReader::ReadTypedObject(const nlohmann::json& value, const std::string& pointer) {
    if (!value.is_object()) {
        AddError(pointer, "expected an object with a \"type\", found " + Found(value));
        return nullptr;
    }
    auto it = value.find("type");
    if (it == value.end()) {
        AddError(pointer, "missing \"type\"");
        return nullptr;
    }
    if (!it->is_string()) {
        AddError(JsonPointerAppend(pointer, "type"), "expected a type name (a string), found " + Found(*it));
        return nullptr;
    }
    return &*it;
}

// Reached when no component passed both the name test and the cast, so a component with the given
// name may exist but be of another kind.
void FieldReader::ReportNoComponent(const std::string& pointer, const std::string& path,
                                    const std::string& component) {
    if (component.empty()) {
        AddError(pointer, "object " + PathText(path) + " has no component of the kind this field needs");
    } else {
        AddError(pointer, "object " + PathText(path) + " has no component '" + Excerpt(component) +
                              "' of the kind this field needs");
    }
}

}  // namespace platform
