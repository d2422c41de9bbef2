/*
 * Copies a name and a description into two labels, each skipped on its own when not set, so either
 * may be absent.
 */
#include "ui/UIElementDescription.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIElementDescription> kRegistration("UIElementDescription");
}

void UIElementDescription::Set(const std::string& name, const std::string& description) {
    if (platform::Text* t = nameText.Get()) {
        t->text = name;
    }
    if (platform::Text* t = descriptionText.Get()) {
        t->text = description;
    }
}

}  // namespace railguard
