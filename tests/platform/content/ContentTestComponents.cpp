/*
 * Registers the test components under the type names that JSON content uses; the registration
 * objects sit at namespace scope, so including the header alone registers nothing.
 */
#include "platform/content/ContentTestComponents.h"

#include "platform/content/ComponentRegistry.h"

namespace contenttest {

namespace {
const platform::ComponentRegistration<Probe> kProbe("TestProbe");
const platform::ComponentRegistration<Fragile> kFragile("TestFragile");
const platform::ComponentRegistration<Marker> kMarker("TestMarker");
const platform::ComponentRegistration<Replicator> kReplicator("TestReplicator");
const platform::ComponentRegistration<Roster> kRoster("TestRoster");
}  // namespace

}  // namespace contenttest
