#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/AssetReference.h"
#include "platform/content/ContentError.h"

namespace platform {

// The references each asset's content makes, as read.
using AssetReferences = std::map<const Asset*, std::vector<AssetReference>>;

// When `asset` is a prototype that reaches itself through the references of its components
// (directly or through other assets), cloning it would clone it again without end: the
// error that says so, naming the way round.
std::optional<ContentError> PrototypeCycle(const AssetReferences& references, const Asset& asset);

}  // namespace platform
