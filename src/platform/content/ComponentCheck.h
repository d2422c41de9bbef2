#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/ContentError.h"

namespace platform {

class AssetDatabase;
class Component;

// A rule about one authored component that needs the whole content to decide (a clip name
// that must name a sound recipe, a prototype that must have the component the game asks
// for), run by the content checker once every asset is loaded. The component holds its
// authored fields; the problems name the file and the component's JSON pointer.
struct ComponentCheckContext {
    const AssetDatabase& assets;
    const std::string& file;
    const std::string& pointer;  // the component's object in the file
    ContentErrors& errors;
    // The component's fields as written: a reference to an object of the tree decodes to
    // nothing while checking, so a rule that an object is named reads it here.
    const nlohmann::json& fields;

    // `field` is a JSON pointer below the component ("/clip"), or "" for the component.
    void Error(const std::string& field, std::string message) const {
        errors.push_back({file, pointer + field, std::move(message)});
    }
    void Warning(const std::string& field, std::string message) const {
        errors.push_back({file, pointer + field, std::move(message), ContentSeverity::Warning});
    }
};

class ComponentChecks {
public:
    using Check = std::function<void(const Component&, const ComponentCheckContext&)>;

    static void Add(std::type_index type, Check check);
    // Runs the checks registered for the component's type, if any.
    static void Run(const Component& component, const ComponentCheckContext& context);
};

// Registers a check for component type T; put one beside the rules it enforces:
//   static const platform::ComponentCheckRegistration<AudioSource> kCheck(&CheckAudioSource);
template <class T>
struct ComponentCheckRegistration {
    explicit ComponentCheckRegistration(void (*check)(const T&, const ComponentCheckContext&)) {
        ComponentChecks::Add(typeid(T),
                             [check](const Component& component, const ComponentCheckContext& context) {
                                 check(static_cast<const T&>(component), context);
                             });
    }
};

}  // namespace platform
