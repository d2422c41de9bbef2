#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/content/Asset.h"
#include "platform/content/AssetRef.h"
#include "platform/content/AssetReference.h"
#include "platform/content/ContentError.h"
#include "platform/content/EnumNames.h"
#include "platform/content/PolymorphicTypes.h"
#include "platform/content/TreeResolver.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

class AssetDatabase;
class FieldReader;

// A type whose authored fields are listed once:
//   template <class V> void VisitFields(V& v) { v("speed", speed); v("target", target); }
template <class T>
concept Visitable = requires(T& t, FieldReader& r) {
    t.VisitFields(r);
};

// A type that reads itself from its JSON value (for shapes a field list cannot say).
template <class T>
concept SelfReading = requires(T& t, FieldReader& r, const nlohmann::json& j, const std::string& p) {
    t.ReadContent(r, j, p);
};

// Loads authored JSON into C++ objects through their VisitFields declarations, collecting
// every problem as "file: /json/pointer: what is wrong" instead of stopping at the first.
// Fields absent from the JSON keep their defaults; keys that name no field are errors.
// Supported members: bool, integers, float, double, std::string, enumerations (by number or
// name, see EnumNames), glm vectors (arrays), std::vector, std::map keyed by string
// (an object), std::optional, unique_ptr and
// shared_ptr (to an abstract base they need a registered "type"), AssetRef<T> (an asset by
// name), Ref<T> (an object or component of the same prototype or scene, by path), and any
// Visitable or SelfReading type.
class FieldReader {
public:
    FieldReader(std::string file, ContentErrors& errors, const AssetDatabase* assets = nullptr,
                const TreeResolver* tree = nullptr);

    // Reads the fields of `object` from the JSON object `value` found at `pointer`. Keys in
    // `ignored` are claimed by the caller (such as "type").
    template <Visitable T>
    void ReadObject(const nlohmann::json& value, const std::string& pointer, T& object,
                    std::initializer_list<std::string_view> ignored = {}) {
        ReadFields(value, pointer, ignored, [this, &object] { object.VisitFields(*this); });
    }

    // The visitor call inside VisitFields.
    template <class T>
    void operator()(std::string_view name, T& member) {
        if (const nlohmann::json* value = Claim(name)) {
            ReadValue(*value, JsonPointerAppend(CurrentPointer(), name), member);
        }
    }

    template <class T>
    void ReadValue(const nlohmann::json& value, const std::string& pointer, T& out);

    void AddError(const std::string& pointer, std::string message);
    // A reader of the same file into the same error list (and reference list) that resolves
    // object paths in `tree`.
    FieldReader WithTree(const TreeResolver& tree) const {
        FieldReader reader(file_, errors_, assets_, &tree);
        reader.references_ = references_;
        return reader;
    }
    // From now on keeps every asset reference resolved through this reader and the readers
    // made from it (loading does, to find prototypes that build themselves; clones do not).
    void KeepReferences() { references_ = std::make_shared<std::vector<AssetReference>>(); }
    std::vector<AssetReference> References() const {
        return references_ ? *references_ : std::vector<AssetReference>();
    }
    // Whether any error was added through this reader.
    bool Failed() const { return failed_; }
    // Problems in the list so far (from any reader of it), to tell whether one part of a
    // file read cleanly.
    std::size_t ErrorCount() const { return errors_.size(); }
    const std::string& File() const { return file_; }
    const AssetDatabase* Assets() const { return assets_; }
    const TreeResolver* Tree() const { return tree_; }

    // Runs `visit` (which claims fields with operator()) against the object `value`.
    void ReadFields(const nlohmann::json& value, const std::string& pointer,
                    std::initializer_list<std::string_view> ignored, const std::function<void()>& visit);

private:
    struct Scope {
        const nlohmann::json* object;
        std::string pointer;
        std::vector<std::string_view> known;
    };

    const nlohmann::json* Claim(std::string_view name);
    const std::string& CurrentPointer() const { return scopes_.back().pointer; }
    bool ExpectType(const nlohmann::json& value, const std::string& pointer, bool ok, const char* expected);
    // Whether the number `value` is within the range of a float (else it would read as infinite).
    bool FitsInFloat(const nlohmann::json& value, const std::string& pointer);
    std::optional<std::int64_t> ReadInteger(const nlohmann::json& value, const std::string& pointer,
                                            std::int64_t min, std::int64_t max);
    std::optional<std::size_t> ReadEnum(const nlohmann::json& value, const std::string& pointer,
                                        const std::string_view* names, std::size_t count);
    bool ReadFloats(const nlohmann::json& value, const std::string& pointer, float* out, int count);
    const Asset* ReadAsset(const nlohmann::json& value, const std::string& pointer, std::string& name);
    std::optional<TreeTarget> ReadTreeTarget(const nlohmann::json& value, const std::string& pointer,
                                             std::string& path, std::string& component);
    const nlohmann::json* ReadTypedObject(const nlohmann::json& value, const std::string& pointer);
    void ReportNoComponent(const std::string& pointer, const std::string& path, const std::string& component);

    std::string file_;
    ContentErrors& errors_;
    const AssetDatabase* assets_;
    const TreeResolver* tree_;
    std::vector<Scope> scopes_;
    std::shared_ptr<std::vector<AssetReference>> references_;
    bool failed_ = false;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOwner : std::false_type {};
template <class T>
struct IsOwner<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsOwner<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
struct IsObjectRef : std::false_type {};
template <class T>
struct IsObjectRef<Ref<T>> : std::true_type {};
template <class T>
struct IsGlmVec : std::false_type {};
template <int N>
struct IsGlmVec<glm::vec<N, float, glm::defaultp>> : std::true_type {};
}  // namespace detail

template <class T>
void FieldReader::ReadValue(const nlohmann::json& value, const std::string& pointer, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (ExpectType(value, pointer, value.is_boolean(), "true or false")) {
            out = value.get<bool>();
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (auto v =
                ReadInteger(value, pointer, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) {
            out = static_cast<T>(*v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // A double holds any number the parser accepts; a float does not.
        if (ExpectType(value, pointer, value.is_number(), "a number") &&
            (!std::is_same_v<T, float> || FitsInFloat(value, pointer))) {
            out = value.get<T>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (ExpectType(value, pointer, value.is_string(), "a string")) {
            out = value.get<std::string>();
        }
    } else if constexpr (std::is_enum_v<T>) {
        const auto& names = EnumNames<T>::names;
        if (auto index = ReadEnum(value, pointer, names.data(), names.size())) {
            out = static_cast<T>(*index);
        }
    } else if constexpr (detail::IsGlmVec<T>::value) {
        T v;
        if (ReadFloats(value, pointer, &v[0], T::length())) {
            out = v;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (ExpectType(value, pointer, value.is_array(), "an array")) {
            T items;
            items.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                ReadValue(value[i], JsonPointerAppend(pointer, i), items[i]);
            }
            out = std::move(items);
        }
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (ExpectType(value, pointer, value.is_object(), "an object")) {
            T items;
            for (const auto& [key, item] : value.items()) {
                ReadValue(item, JsonPointerAppend(pointer, key), items[key]);
            }
            out = std::move(items);
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename T::value_type item{};
            const bool before = failed_;
            failed_ = false;
            ReadValue(value, pointer, item);
            if (!failed_) {
                out = std::move(item);
            }
            failed_ = failed_ || before;
        }
    } else if constexpr (detail::IsOwner<T>::value) {
        using Element = std::remove_const_t<typename T::element_type>;
        if constexpr (std::is_abstract_v<Element>) {
            if (const nlohmann::json* typeName = ReadTypedObject(value, pointer)) {
                const auto* entry = PolymorphicTypes<Element>::Find(typeName->template get<std::string>());
                if (!entry) {
                    AddError(JsonPointerAppend(pointer, "type"),
                             "unknown type '" + Excerpt(typeName->template get<std::string>()) +
                                 "' (known: " + PolymorphicTypes<Element>::Names() + ")");
                    return;
                }
                std::unique_ptr<Element> item = entry->create();
                Element& ref = *item;
                ReadFields(value, pointer, {"type"}, [this, entry, &ref] { entry->visit(*this, ref); });
                out = std::move(item);
            }
        } else {
            auto item = std::make_unique<Element>();
            ReadValue(value, pointer, *item);
            out = std::move(item);
        }
    } else if constexpr (detail::IsAssetRef<T>::value) {
        std::string name;
        const Asset* asset = ReadAsset(value, pointer, name);
        if (!asset) {
            if (value.is_null()) {
                out = T();
            }
            return;
        }
        using Target = typename T::AssetType;
        const auto* typed = dynamic_cast<const Target*>(asset);
        if (!typed) {
            AddError(pointer,
                     "asset '" + name + "' is a " + asset->TypeName() + ", not the kind this field needs");
            return;
        }
        out = T(name, typed);
    } else if constexpr (detail::IsObjectRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(out.Get())>;
        std::string path;
        std::string component;
        auto target = ReadTreeTarget(value, pointer, path, component);
        if (!target) {
            if (value.is_null()) {
                out = nullptr;
            }
            return;
        }
        if constexpr (std::is_same_v<Target, SceneObject>) {
            out = target->object;
        } else if constexpr (std::is_same_v<Target, Transform>) {
            out = target->object ? &target->object->GetTransform() : nullptr;
        } else {
            for (const auto& [name, c] : target->components) {
                if (component.empty() || name == component) {
                    if (Target* t = dynamic_cast<Target*>(c)) {
                        out = t;
                        return;
                    }
                }
            }
            ReportNoComponent(pointer, path, component);
        }
    } else if constexpr (SelfReading<T>) {
        out.ReadContent(*this, value, pointer);
    } else if constexpr (Visitable<T>) {
        ReadObject(value, pointer, out);
    } else {
        static_assert(sizeof(T) == 0,
                      "this member type cannot be authored: give it VisitFields or ReadContent");
    }
}

template <class Base, class Derived>
PolymorphicRegistration<Base, Derived>::PolymorphicRegistration(std::string name) {
    PolymorphicTypes<Base>::Add(
        {std::move(name), [] { return std::unique_ptr<Base>(new Derived()); },
         [](FieldReader& reader, Base& object) { static_cast<Derived&>(object).VisitFields(reader); }});
}

}  // namespace platform
