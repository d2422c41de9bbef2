// The control for the other probes: a game source using engine headers, physics among them,
// compiles, so their failures come from the library they include and nothing else.
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/text/Font.h"

int ProbeEngine() {
    return 0;
}
