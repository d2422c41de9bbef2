#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/content/DecodedFields.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

// The component types that prototypes and scenes may name ("type": "Rotate"), each with the
// means to add it to an object and to read its authored fields.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        Component& (*add)(SceneObject&);
        // A component of this type attached to nothing, for checking content without objects.
        std::unique_ptr<Component> (*makeDetached)();
        void (*visit)(FieldReader&, Component&);
        // Sets a new component's fields from one of its type decoded from the same JSON.
        void (*copyDecoded)(FieldReader&, const Component& decoded, Component& target,
                            const nlohmann::json& fields, const std::string& pointer);
    };

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type) { return Find(std::type_index(type)); }
    static const Entry* Find(std::type_index type);
    // Alphabetical.
    static std::string Names();
    static void Add(Entry entry);
};

// Registers a component type under its name; put one in the type's .cpp:
//   static const platform::ComponentRegistration<Rotate> kRegistration("Rotate");
// The type declares its authored fields with `template <class V> void VisitFields(V& v)`.
template <class T>
struct ComponentRegistration {
    explicit ComponentRegistration(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        ComponentRegistry::Add({std::move(name), typeid(T),
                                [](SceneObject& object) -> Component& { return object.AddComponent<T>(); },
                                []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                [](FieldReader& reader, Component& component) {
                                    static_cast<T&>(component).VisitFields(reader);
                                },
                                [](FieldReader& reader, const Component& decoded, Component& target,
                                   const nlohmann::json& fields, const std::string& pointer) {
                                    DecodedFields<T>::Copy(reader, static_cast<const T&>(decoded),
                                                           static_cast<T&>(target), fields, pointer);
                                }});
    }
};

}  // namespace platform
