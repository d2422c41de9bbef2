#pragma once

#include <memory>

#include "combat/Sleeve.h"
#include "data/Range.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace railguard {

// A gun barrel's ejection port: some time after each shot it throws a pooled casing out
// along its source's forward direction, scattered, with a random force.
class SleeveExtractor : public platform::Behaviour {
public:
    // Where casings appear; its forward is the ejection direction before scatter.
    platform::Ref<platform::Transform> source;
    platform::AssetRef<platform::Prototype> sleeve;
    // Force magnitude: from min up to but excluding max (min when the two are equal).
    Range force;
    // Seconds from the shot to the ejection.
    float delay = 0.0f;
    // Half-side of the scatter square, and its distance ahead of the port.
    float scatterRadius = 0.0f;
    float scatterDistance = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("source", source);
        v("sleeve", sleeve);
        v("force", force);
        v("delay", delay);
        v("scatterRadius", scatterRadius);
        v("scatterDistance", scatterDistance);
    }

    // Ejects a casing `delay` seconds from now (nothing while the port is inactive).
    void Extract();
    virtual void ExtractSleeve();

    // None until the component has started (or first ejected).
    const platform::ObjectPool<Sleeve>* SleevePool() const { return sleevePool.get(); }

    void OnStart() override;

protected:
    std::shared_ptr<platform::ObjectPool<Sleeve>> sleevePool;

private:
    platform::Routine ExtractionRoutine(float seconds);
    void MakePool();
};

}  // namespace railguard
