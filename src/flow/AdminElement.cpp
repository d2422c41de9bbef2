/*
 * Deactivates its scene object on start when a game manager exists and reports production; with no
 * manager the object is left as it is.
 */
#include "flow/AdminElement.h"

#include "flow/GameManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AdminElement> kRegistration("AdminElement");
}

void AdminElement::OnStart() {
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->IsProduction()) {
        GetSceneObject().SetActive(false);
    }
}

}  // namespace railguard
