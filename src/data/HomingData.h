#pragma once

namespace railguard {

// Flight of the rocket launchers' rockets: forward speed and turn rate.
class HomingData {
public:
    float Speed() const { return speed_; }
    float RotationSpeed() const { return rotationSpeed_; }

    template <class V>
    void VisitFields(V& v) {
        v("speed", speed_);
        v("rotationSpeed", rotationSpeed_);
    }

private:
    float speed_ = 0.0f;
    float rotationSpeed_ = 0.0f;
};

}  // namespace railguard
