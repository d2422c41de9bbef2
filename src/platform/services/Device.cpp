/*
 * Counts each vibration request, then plays it if a rumble callback is set.
 */
#include "platform/services/Device.h"

namespace platform {

void Device::Vibrate() {
    ++vibrations_;
    if (rumble_) {
        rumble_();
    }
}

}  // namespace platform
