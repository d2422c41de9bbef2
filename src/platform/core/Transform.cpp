/*
 * Stores each placement relative to the parent and derives world values on demand. World setters
 * convert their argument into the parent's space and end in the local setters, which mark the
 * cached world matrix of the object and its descendants dirty. The next matrix read rebuilds it,
 * parents first. Parent pointers and child lists mirror each other, so SetParent changes both
 * before it recomputes the placement and tells the engine.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math3D.h"

namespace platform {

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Kept at unit length because mat4_cast expects it; otherwise rounding from repeated turns
    // would creep into the matrix as distortion.
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return Math3D::ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(Math3D::Euler(degrees));
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

// Under an unrotated parent at x = 5 with scale 2, world x = 9 is stored as local x = 2.
void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocalMatrix() * glm::vec4(position, 1.0f))
                             : position);
}

// Composed up the parent chain instead of being taken from the world matrix, where scale is mixed
// in.
glm::quat Transform::Rotation() const {
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    // Solves parent * local = world for local, hence the inverse on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return Math3D::ToEuler(Rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(Math3D::Euler(degrees));
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        // A point is scaled first, then rotated, then moved. Reading the parent through its own
        // getter cleans the ancestors before this one, which MarkDirty relies on.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// Inverted anew on every call, so keep the result when converting many points.
glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Applies rotation only: position and scale have no effect, and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return Rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Translate(glm::vec3 offset, Space relativeTo) {
    // A Self offset is turned but not scaled: if forward points along world +x, (0, 0, 2) moves
    // the object 2 world units along x, whatever its scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space relativeTo) {
    const glm::quat turn = Math3D::AngleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axis, on the left about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 forward = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(forward) > 1e-9f) {
        SetRotation(Math3D::LookRotation(forward, worldUp));
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A cycle would make the walks up the parents and down the children endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("'{}' cannot become a child of its own descendant '{}'", GetSceneObject().Name(),
                   parent->GetSceneObject().Name());
        return;
    }
    // Read before the links change; afterwards these getters would answer for the new parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    const bool wasRoot = parent_ == nullptr;
    Detach();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of scale 2 becomes local 3. An axis where the parent's
        // scale is 0 cannot be divided, so it takes the world value.
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(glm::vec3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z));
    }
    Engine& engine = GetEngine();
    // Moving from one parent to another leaves the root status alone, so only gaining the first
    // parent or losing the last is reported.
    if (wasRoot != (parent_ == nullptr)) {
        engine.RootChanged(GetSceneObject(), parent_ == nullptr);
    }
    engine.RefreshActive(GetSceneObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Descends one level per name: "Body/Arm" picks the first living child "Body", then looks for
// "Arm" under it alone, without trying a second "Body". An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->IsAlive() && child->GetSceneObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// A root also answers 0, so 0 alone does not prove there is a parent.
int Transform::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i] == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::MarkDirty() {
    // A clean transform has clean ancestors, so a dirty one already has dirty descendants.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    for (Transform* child : children_) {
        child->MarkDirty();
    }
}

// Changes only the links; SetParent follows it with MarkDirty and the engine calls.
void Transform::Detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

}  // namespace platform
