#include "TestGunModule.h"

#include "platform/content/ComponentRegistry.h"

namespace testsupport {

namespace {
const platform::ComponentRegistration<TestGunModule> kRegistration("TestGunModule");
}

}  // namespace testsupport
