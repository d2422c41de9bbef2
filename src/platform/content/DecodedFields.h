#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.h"

namespace platform {

namespace detail {
// Field types whose decoded value is the same in every clone, so a clone copies it. The rest
// (references into the tree, owned objects, structures that may hold either) are read again
// from the authored JSON, because each clone needs its own.
template <class T>
struct CopiesAsDecoded
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                         IsGlmVec<T>::value || IsAssetRef<T>::value> {};
template <class T, class A>
struct CopiesAsDecoded<std::vector<T, A>> : CopiesAsDecoded<T> {};
template <class T>
struct CopiesAsDecoded<std::optional<T>> : CopiesAsDecoded<T> {};
}  // namespace detail

// Sets a new object's fields from an object of its type decoded once from the same JSON, so
// that cloning a prototype does not convert and check every authored value again.
template <class T>
class DecodedFields {
public:
    // `fields` and `pointer` are the authored JSON the decoded object came from.
    static void Copy(FieldReader& reader, const T& decoded, T& target, const nlohmann::json& fields,
                     const std::string& pointer) {
        Addresses addresses;
        const_cast<T&>(decoded).VisitFields(addresses);
        Copier copier{reader, addresses.fields, fields, pointer};
        target.VisitFields(copier);
    }

private:
    template <class M>
    static constexpr bool Nested = Visitable<M> && !SelfReading<M>;

    static const nlohmann::json& Absent() {
        static const nlohmann::json none;
        return none;
    }

    struct Field {
        std::string_view name;
        const void* address;
    };
    struct Addresses {
        std::vector<Field> fields;
        template <class M>
        void operator()(std::string_view name, M& member) {
            fields.push_back({name, &member});
        }
    };
    struct Copier {
        FieldReader& reader;
        const std::vector<Field>& from;
        const nlohmann::json& fields;
        const std::string& pointer;
        std::size_t next = 0;

        template <class M>
        void operator()(std::string_view name, M& member) {
            const Field* source = next < from.size() && from[next].name == name ? &from[next] : nullptr;
            ++next;
            const auto it = fields.find(name);
            if (source) {
                const M& decoded = *static_cast<const M*>(source->address);
                if constexpr (detail::CopiesAsDecoded<M>::value) {
                    member = decoded;
                    return;
                } else if constexpr (Nested<M>) {
                    // A structure copies field by field, so references in it are still read.
                    DecodedFields<M>::Copy(reader, decoded, member, it != fields.end() ? *it : Absent(),
                                           JsonPointerAppend(pointer, name));
                    return;
                } else if constexpr (detail::IsVector<M>::value) {
                    if constexpr (Nested<typename M::value_type>) {
                        const nlohmann::json& items = it != fields.end() ? *it : Absent();
                        member.resize(decoded.size());
                        for (std::size_t i = 0; i < decoded.size(); ++i) {
                            DecodedFields<typename M::value_type>::Copy(
                                reader, decoded[i], member[i], i < items.size() ? items[i] : Absent(),
                                JsonPointerAppend(JsonPointerAppend(pointer, name), i));
                        }
                        return;
                    }
                }
            }
            if (it != fields.end()) {
                reader.ReadValue(*it, JsonPointerAppend(pointer, name), member);
            }
        }
    };
};

}  // namespace platform
