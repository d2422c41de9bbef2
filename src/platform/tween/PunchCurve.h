#pragma once

#include <glm/glm.hpp>

namespace platform {

// The path of a punch: thrown out along the punch vector, then swinging back and forth
// about the start with a shrinking reach until it rests at the start. The swings are
// evenly spaced over the tween; `vibrato` is swings per second (at least two in all), and
// `elasticity` (0 to 1) is how far each back swing reaches compared with the one before.
class PunchCurve {
public:
    PunchCurve(glm::vec3 punch, float duration, int vibrato, float elasticity);

    // Offset from the start at progress t in [0, 1]: 0 at both ends, the full punch at the
    // end of the first swing.
    glm::vec3 Offset(float t) const;
    int Swings() const { return swings_; }

private:
    glm::vec3 punch_;
    int swings_;
    float elasticity_;
};

}  // namespace platform
