#pragma once

namespace railguard {

// Something an enemy jammer can switch off for as long as it jams.
class IJammable {
public:
    virtual ~IJammable() = default;
    virtual bool IsJammed() const = 0;
    virtual void SetIsJammed(bool value) = 0;
};

}  // namespace railguard
