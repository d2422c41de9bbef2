#pragma once

#include <cstdint>
#include <vector>

#include "data/IndexKey.h"

namespace railguard {

// One carriage of an authored train: the carriage template's id and what is installed in
// which of its slots.
class InitialCarriageTemplate {
public:
    std::int32_t CarriageID() const { return carriageID_; }
    const std::vector<IndexKey>& Modules() const { return modules_; }

    template <class V>
    void VisitFields(V& v) {
        v("carriageID", carriageID_);
        v("modules", modules_);
    }

private:
    std::int32_t carriageID_ = 0;
    std::vector<IndexKey> modules_;
};

// An authored train: a locomotive and its carriages, front to back.
class InitialTrainTemplate {
public:
    bool IsActive() const { return isActive_; }
    std::int32_t LocomotiveID() const { return locomotiveID_; }
    const std::vector<InitialCarriageTemplate>& Carriages() const { return carriages_; }

    template <class V>
    void VisitFields(V& v) {
        v("isActive", isActive_);
        v("locomotiveID", locomotiveID_);
        v("carriages", carriages_);
    }

private:
    bool isActive_ = true;
    std::int32_t locomotiveID_ = 0;
    std::vector<InitialCarriageTemplate> carriages_;
};

}  // namespace railguard
