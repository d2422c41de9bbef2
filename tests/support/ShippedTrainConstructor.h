/*
 * Adds a train constructor to a scene object and fills its content references from a loaded asset
 * database, so that tests can build trains from real data.
 */
#pragma once

#include "assembly/TrainConstructor.h"
#include "data/CarriageCollection.h"
#include "data/LocomotiveCollection.h"
#include "data/PlugableCollection.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/SceneObject.h"

namespace testsupport {

// A train constructor on `object` that builds from the shipped content's train prototype and
// collections, as the battle scene's does.
inline railguard::TrainConstructor& AddShippedTrainConstructor(platform::SceneObject& object,
                                                               const platform::AssetDatabase& content) {
    auto& constructor = object.AddComponent<railguard::TrainConstructor>();
    // Each reference takes its path twice, once as its own key and once for the lookup, so a
    // renamed asset has to be changed in both places. The template argument of the lookup has to
    // fit the field it is stored in.
    constructor.trainPrototype = {"prototypes/Train", content.Get<platform::Prototype>("prototypes/Train")};
    constructor.locomotiveCollection = {"data/Locomotives",
                                        content.Get<railguard::LocomotiveCollection>("data/Locomotives")};
    constructor.carriageCollection = {"data/Carriages",
                                      content.Get<railguard::CarriageCollection>("data/Carriages")};
    constructor.plugableCollection = {"data/Plugables",
                                      content.Get<railguard::PlugableCollection>("data/Plugables")};
    return constructor;
}

}  // namespace testsupport
