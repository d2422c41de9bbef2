#include "SceneFile.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/vcam/VirtualCamera.h"
#include "world/Rotate.h"

namespace {

using nlohmann::json;
using platform::Color;

// A fault in the file, with the JSON path where it sits.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One JSON object being read, with its path for messages. Each field read is ticked off, so
// a misspelt field is reported rather than silently ignored.
class Fields {
public:
    Fields(const json& value, std::string path) : value_(value), path_(std::move(path)) {
        if (!value_.is_object()) {
            Fail(path_, "an object");
        }
    }

    [[noreturn]] static void Fail(const std::string& path, const std::string& expected) {
        throw SceneError(path + ": expected " + expected);
    }

    const std::string& Path() const { return path_; }
    std::string At(const std::string& key) const { return path_ + "." + key; }
    bool Has(const std::string& key) const { return value_.contains(key); }

    const json* Get(const std::string& key) {
        seen_.push_back(key);
        auto it = value_.find(key);
        return it == value_.end() ? nullptr : &*it;
    }

    void Number(const std::string& key, float& out) {
        if (const json* v = Get(key)) {
            if (!v->is_number()) {
                Fail(At(key), "a number");
            }
            out = v->get<float>();
        }
    }
    void Integer(const std::string& key, int& out) {
        if (const json* v = Get(key)) {
            if (!v->is_number_integer()) {
                Fail(At(key), "a whole number");
            }
            out = v->get<int>();
        }
    }
    void Bool(const std::string& key, bool& out) {
        if (const json* v = Get(key)) {
            if (!v->is_boolean()) {
                Fail(At(key), "true or false");
            }
            out = v->get<bool>();
        }
    }
    void String(const std::string& key, std::string& out) {
        if (const json* v = Get(key)) {
            if (!v->is_string()) {
                Fail(At(key), "a string");
            }
            out = v->get<std::string>();
        }
    }
    void Vector(const std::string& key, glm::vec3& out) {
        if (const json* v = Get(key)) {
            out = ReadVector(*v, At(key));
        }
    }
    void Colour(const std::string& key, Color& out) {
        if (const json* v = Get(key)) {
            out = ReadColor(*v, At(key));
        }
    }

    static glm::vec3 ReadVector(const json& v, const std::string& path) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Fail(path, "[x, y, z]");
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    static Color ReadColor(const json& v, const std::string& path) {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
            Fail(path, "a colour [r, g, b] or [r, g, b, a], each 0 to 1");
        }
        Color c{1.0f};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number() || v[i].get<float>() < 0.0f || v[i].get<float>() > 1.0f) {
                Fail(path, "a colour [r, g, b] or [r, g, b, a], each 0 to 1");
            }
            c[static_cast<int>(i)] = v[i].get<float>();
        }
        return c;
    }

    // Every key must have been read.
    void Done() const {
        for (auto it = value_.begin(); it != value_.end(); ++it) {
            if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end()) {
                throw SceneError(At(it.key()) + ": unknown field");
            }
        }
    }

private:
    const json& value_;
    std::string path_;
    std::vector<std::string> seen_;
};

// Links between objects, resolved once every object exists.
struct PendingLink {
    std::string path;  // of the field, for messages
    std::string target;
    std::function<void(platform::Transform*)> set;
};

void ReadSettings(Fields f, platform::RenderSettings& s) {
    f.Colour("ambientColor", s.ambientColor);
    f.Bool("fog", s.fog);
    f.Colour("fogColor", s.fogColor);
    f.Number("fogStart", s.fogStart);
    f.Number("fogEnd", s.fogEnd);
    f.String("fontFile", s.fontFile);
    f.Done();
}

platform::Gradient ReadGradient(const json& v, const std::string& path) {
    if (!v.is_array() || v.empty()) {
        Fields::Fail(path, "a list of gradient keys {\"time\": t, \"color\": [r, g, b, a]}");
    }
    std::vector<platform::Gradient::Key> keys;
    for (std::size_t i = 0; i < v.size(); ++i) {
        Fields k(v[i], path + "[" + std::to_string(i) + "]");
        platform::Gradient::Key key;
        k.Number("time", key.time);
        k.Colour("color", key.color);
        k.Done();
        keys.push_back(key);
    }
    return platform::Gradient(std::move(keys));
}

void ReadMaterial(Fields& f, platform::Material& m) {
    std::string shader = "lit";
    f.String("shader", shader);
    if (shader == "lit") {
        m.SetShader(platform::ShaderKind::Lit);
    } else if (shader == "verticalBlend") {
        m.SetShader(platform::ShaderKind::VerticalBlend);
    } else if (shader == "unlit") {
        m.SetShader(platform::ShaderKind::Unlit);
    } else if (shader == "striped") {
        m.SetShader(platform::ShaderKind::Striped);
    } else {
        Fields::Fail(f.At("shader"), "\"lit\", \"verticalBlend\", \"unlit\" or \"striped\"");
    }
    const std::pair<const char*, const char*> colours[] = {{"color", "_Color"},
                                                           {"topColor", "_TopColor"},
                                                           {"bottomColor", "_BottomColor"},
                                                           {"stripeColor", "_StripeColor"}};
    for (const auto& [field, property] : colours) {
        if (f.Has(field)) {
            Color c{1.0f};
            f.Colour(field, c);
            m.SetColor(property, c);
        }
    }
    // "_MainTex" tiling and offset as [x, y] pairs.
    for (const char* field : {"textureScale", "textureOffset"}) {
        if (const json* v = f.Get(field)) {
            if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
                Fields::Fail(f.At(field), "[x, y]");
            }
            const glm::vec2 value{(*v)[0].get<float>(), (*v)[1].get<float>()};
            if (field == std::string("textureScale")) {
                m.SetTextureScale("_MainTex", value);
            } else {
                m.SetTextureOffset("_MainTex", value);
            }
        }
    }
}

void ReadComponent(platform::SceneObject& object, Fields f, std::vector<PendingLink>& links) {
    std::string type;
    f.String("type", type);
    if (type == "MeshRenderer") {
        auto& c = object.AddComponent<platform::MeshRenderer>();
        std::string primitive = "box";
        f.String("primitive", primitive);
        const auto parsed = platform::ParsePrimitiveType(primitive);
        if (!parsed) {
            Fields::Fail(f.At("primitive"), "box, cylinder, sphere, cone, plane or capsule");
        }
        c.primitive = *parsed;
        ReadMaterial(f, c.GetMaterial());
    } else if (type == "Camera") {
        auto& c = object.AddComponent<platform::Camera>();
        f.Number("fieldOfView", c.fieldOfView);
        f.Number("nearClip", c.nearClip);
        f.Number("farClip", c.farClip);
        f.Colour("clearColor", c.clearColor);
        if (!(c.nearClip > 0.0f && c.farClip > c.nearClip && c.fieldOfView > 0.0f &&
              c.fieldOfView < 180.0f)) {
            Fields::Fail(f.Path(), "0 < nearClip < farClip and 0 < fieldOfView < 180");
        }
    } else if (type == "Light") {
        auto& c = object.AddComponent<platform::Light>();
        f.Colour("color", c.color);
        f.Number("intensity", c.intensity);
    } else if (type == "LineRenderer") {
        auto& c = object.AddComponent<platform::LineRenderer>();
        if (const json* points = f.Get("positions")) {
            if (!points->is_array()) {
                Fields::Fail(f.At("positions"), "a list of [x, y, z]");
            }
            for (std::size_t i = 0; i < points->size(); ++i) {
                c.positions.push_back(
                    Fields::ReadVector((*points)[i], f.At("positions") + "[" + std::to_string(i) + "]"));
            }
        }
        f.Bool("useWorldSpace", c.useWorldSpace);
        f.Colour("startColor", c.startColor);
        f.Colour("endColor", c.endColor);
        f.Number("startWidth", c.startWidth);
        f.Number("endWidth", c.endWidth);
    } else if (type == "TrailRenderer") {
        auto& c = object.AddComponent<platform::TrailRenderer>();
        f.Number("time", c.time);
        f.Number("minVertexDistance", c.minVertexDistance);
        f.Colour("startColor", c.startColor);
        f.Colour("endColor", c.endColor);
        f.Number("startWidth", c.startWidth);
        f.Number("endWidth", c.endWidth);
    } else if (type == "ParticleSystem") {
        auto& c = object.AddComponent<platform::ParticleSystem>();
        f.Number("duration", c.duration);
        f.Bool("looping", c.looping);
        f.Bool("playOnAwake", c.playOnAwake);
        f.Number("startLifetime", c.startLifetime);
        f.Number("startSpeed", c.startSpeed);
        f.Number("startSize", c.startSize);
        f.Colour("startColor", c.startColor);
        f.Number("gravityModifier", c.gravityModifier);
        f.Number("shapeAngle", c.shapeAngle);
        f.Number("rateOverTime", c.rateOverTime);
        f.Integer("maxParticles", c.maxParticles);
        if (const json* g = f.Get("colorOverLifetime")) {
            c.useColorOverLifetime = true;
            c.colorOverLifetime = ReadGradient(*g, f.At("colorOverLifetime"));
        }
    } else if (type == "TextMesh") {
        auto& c = object.AddComponent<platform::TextMesh>();
        f.String("text", c.text);
        f.Colour("color", c.color);
        f.Number("characterSize", c.characterSize);
    } else if (type == "SpriteRenderer") {
        auto& c = object.AddComponent<platform::SpriteRenderer>();
        f.Colour("color", c.color);
        if (const json* size = f.Get("size")) {
            if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
                !(*size)[1].is_number()) {
                Fields::Fail(f.At("size"), "[width, height]");
            }
            c.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
        }
    } else if (type == "Rotate") {
        auto& c = object.AddComponent<railguard::Rotate>();
        f.Vector("axis", c.axis);
        f.Number("speed", c.speed);
        f.Bool("isActive", c.isActive);
    } else if (type == "VirtualCamera") {
        auto& c = object.AddComponent<platform::VirtualCamera>();
        f.Number("followDamping", c.followDamping);
        f.Number("lookAtDamping", c.lookAtDamping);
        glm::vec3 offset = c.FollowOffset();
        f.Vector("followOffset", offset);
        c.SetFollowOffset(offset);
        offset = c.LookAtOffset();
        f.Vector("lookAtOffset", offset);
        c.SetLookAtOffset(offset);
        platform::Ref<platform::VirtualCamera> ref(&c);
        std::string target;
        if (f.Has("follow")) {
            f.String("follow", target);
            links.push_back({f.At("follow"), target, [ref](platform::Transform* t) { ref->Follow(t); }});
        }
        if (f.Has("lookAt")) {
            f.String("lookAt", target);
            links.push_back({f.At("lookAt"), target, [ref](platform::Transform* t) { ref->LookAt(t); }});
        }
    } else {
        Fields::Fail(
            f.At("type"),
            "one of MeshRenderer, Camera, Light, LineRenderer, TrailRenderer, ParticleSystem, TextMesh, "
            "SpriteRenderer, Rotate, VirtualCamera");
    }
    f.Done();
}

platform::SceneObject& ReadObject(platform::Engine& engine, Fields f, platform::Transform* parent,
                                  std::vector<platform::SceneObject*>& made,
                                  std::vector<PendingLink>& links) {
    std::string name = "Object";
    f.String("name", name);
    platform::SceneObject& object = engine.CreateObject(name, parent);
    made.push_back(&object);
    std::string tag = object.Tag();
    f.String("tag", tag);
    object.SetTag(tag);
    glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
    f.Vector("position", position);
    f.Vector("rotation", rotation);
    f.Vector("scale", scale);
    platform::Transform& t = object.GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(rotation);
    t.SetLocalScale(scale);
    if (const json* components = f.Get("components")) {
        if (!components->is_array()) {
            Fields::Fail(f.At("components"), "a list of components");
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            ReadComponent(
                object, Fields((*components)[i], f.At("components") + "[" + std::to_string(i) + "]"), links);
        }
    }
    if (const json* children = f.Get("children")) {
        if (!children->is_array()) {
            Fields::Fail(f.At("children"), "a list of objects");
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            ReadObject(engine, Fields((*children)[i], f.At("children") + "[" + std::to_string(i) + "]"), &t,
                       made, links);
        }
    }
    f.Done();
    return object;
}

// "Root/Child/..." among the roots of the scene.
platform::Transform* FindByPath(const std::vector<platform::SceneObject*>& roots, const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (platform::SceneObject* root : roots) {
        if (root->Name() == head) {
            platform::Transform& t = root->GetTransform();
            return slash == std::string::npos ? &t : t.Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace

std::filesystem::path SceneFilePath(const std::filesystem::path& contentDir, const std::string& name) {
    if (name.ends_with(".json") || name.ends_with(".scene")) {
        return name;
    }
    return contentDir / "scenes" / (name + ".scene");
}

bool LoadSceneFile(platform::Engine& engine, const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    json document;
    try {
        document = json::parse(in);
    } catch (const json::parse_error& e) {
        error = file.string() + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    std::vector<platform::SceneObject*> made;
    try {
        Fields root(document, "$");
        if (const json* settings = root.Get("settings")) {
            ReadSettings(Fields(*settings, "$.settings"), engine.Global<platform::RenderSettings>());
        }
        std::vector<PendingLink> links;
        std::vector<platform::SceneObject*> roots;
        if (const json* objects = root.Get("objects")) {
            if (!objects->is_array()) {
                Fields::Fail("$.objects", "a list of objects");
            }
            for (std::size_t i = 0; i < objects->size(); ++i) {
                roots.push_back(&ReadObject(engine,
                                            Fields((*objects)[i], "$.objects[" + std::to_string(i) + "]"),
                                            nullptr, made, links));
            }
        }
        root.Done();
        for (const PendingLink& link : links) {
            platform::Transform* target = FindByPath(roots, link.target);
            if (!target) {
                Fields::Fail(link.path, "the path of an object in this scene, not '" + link.target + "'");
            }
            link.set(target);
        }
    } catch (const SceneError& e) {
        error = file.string() + ": " + e.what();
        // Children go with their roots, so only the roots are destroyed.
        std::vector<platform::SceneObject*> madeRoots;
        for (platform::SceneObject* object : made) {
            if (!object->Parent()) {
                madeRoots.push_back(object);
            }
        }
        for (platform::SceneObject* object : madeRoots) {
            engine.DestroyImmediate(*object);
        }
        return false;
    }
    return true;
}
