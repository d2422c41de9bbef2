#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/NameList.h"

namespace platform {

class FieldReader;

// The authored "type" names of the classes that derive from an abstract `Base`, so that a
// JSON entry can say which one it is ({"type": "CannonModuleTemplate", ...}). Types register
// once, from their own .cpp, with a static PolymorphicRegistration.
template <class Base>
class PolymorphicTypes {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Base>()> create;
        // Reads the fields of an object that `create` made.
        std::function<void(FieldReader&, Base&)> visit;
    };

    static const Entry* Find(std::string_view name) {
        for (const Entry& e : Entries()) {
            if (e.name == name) {
                return &e;
            }
        }
        return nullptr;
    }

    // In alphabetical order, so messages do not depend on the order of registration.
    static std::string Names() {
        std::vector<std::string_view> names;
        for (const Entry& e : Entries()) {
            names.push_back(e.name);
        }
        return SortedNameList(std::move(names));
    }

    static void Add(Entry entry) {
        if (Find(entry.name)) {
            throw std::logic_error("type '" + entry.name + "' is registered twice");
        }
        Entries().push_back(std::move(entry));
    }

private:
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

// Registers `Derived` (which declares `template <class V> void VisitFields(V&)`) as a kind
// of `Base` under `name`.
template <class Base, class Derived>
struct PolymorphicRegistration {
    static_assert(std::is_base_of_v<Base, Derived>);
    explicit PolymorphicRegistration(std::string name);
};

}  // namespace platform
