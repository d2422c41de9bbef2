/*
 * Checks the scene list once it is read: an empty list is an error, and a null in second place is
 * reported at "/scenes/1".
 */
#include "platform/content/SceneBuildList.h"

#include "platform/content/AssetRegistration.h"

namespace platform {

namespace {
const AssetRegistration<SceneBuildList> kRegistration("SceneBuildList");
}  // namespace

void SceneBuildList::AfterRead(FieldReader& reader) {
    if (scenes_.empty()) {
        reader.AddError("/scenes", "the build needs at least one scene");
    }
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (!scenes_[i]) {
            reader.AddError(JsonPointerAppend("/scenes", i), "expected a scene name, found null");
        }
    }
}

}  // namespace platform
