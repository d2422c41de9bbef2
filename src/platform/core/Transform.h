#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace platform {

enum class Space { Self, World };

// Placement of a scene object and its place in the hierarchy. Axes: +x right, +y up, +z
// forward. Rotations compose as parent * local; Euler angles are degrees applied in the
// order z, x, y (roll, then pitch, then yaw).
class Transform final : public Component {
public:
    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);
    // Each angle in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // World scale, ignoring any shear that rotated, non-uniformly scaled parents bring.
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    void Translate(glm::vec3 offset, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns the forward axis toward a world point.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    Transform* Parent() const { return parent_; }
    // With worldPositionStays the object keeps its world placement; otherwise its local
    // values are kept and its world placement follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // A child by name, or a path of names separated by '/'; none when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;

private:
    friend class SceneObject;
    friend class Engine;

    void MarkDirty();
    void Detach();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_ = glm::identity<glm::quat>();
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace platform
