#pragma once

#include <memory>
#include <stdexcept>

#include "combat/CarriageItemBase.h"
#include "data/IPlugable.h"

namespace railguard {

// A carriage item whose runtime data is a T: Init refuses any other data and then lets the
// derived item set itself up.
template <class T>
class CarriageItem : public CarriageItemBase {
public:
    std::shared_ptr<IPlugable> Data() const override { return currentData_; }

    // Throws std::invalid_argument "Data is <type> but expected <T>" for other data.
    void Init(std::shared_ptr<IPlugable> data) override {
        auto typed = std::dynamic_pointer_cast<T>(data);
        if (!typed) {
            const std::string actual = data ? TypeName(typeid(*data)) : std::string("null");
            throw std::invalid_argument("Data is " + actual + " but expected " + TypeName(typeid(T)));
        }
        currentData_ = std::move(typed);
        Setup();
    }

protected:
    const std::shared_ptr<T>& CurrentData() const { return currentData_; }
    // Runs once the data is in place.
    virtual void Setup() = 0;

private:
    std::shared_ptr<T> currentData_;
};

}  // namespace railguard
