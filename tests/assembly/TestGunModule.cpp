/*
 * Registers the two test components by name with the content system while static objects are being
 * constructed.
 */
#include "TestGunModule.h"
#include "TrainCommandRecorder.h"

#include "platform/content/ComponentRegistry.h"

namespace testsupport {

namespace {
const platform::ComponentRegistration<TestGunModule> kGun("TestGunModule");
const platform::ComponentRegistration<TrainCommandRecorder> kRecorder("TrainCommandRecorder");
}  // namespace

}  // namespace testsupport
