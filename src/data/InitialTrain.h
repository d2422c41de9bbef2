#pragma once

#include "data/InitialTrainTemplate.h"
#include "platform/content/Asset.h"

namespace railguard {

// The train a new player starts the free mode with (asset type "InitialTrain").
class InitialTrain final : public platform::Asset {
public:
    const InitialTrainTemplate& GetTrain() const { return train_; }

    void Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const override;

    template <class V>
    void VisitFields(V& v) {
        v("train", train_);
    }

private:
    InitialTrainTemplate train_;
};

}  // namespace railguard
