#pragma once

#include "data/PlugableTemplateData.h"
#include "platform/content/FieldReader.h"

namespace railguard {

// Lists a module (or cargo) template kind in the plugable collection under its authored
// "type" name; one static of it per kind, in a .cpp.
template <class Template>
using ModuleTemplateRegistration = platform::PolymorphicRegistration<PlugableTemplateData, Template>;

}  // namespace railguard
