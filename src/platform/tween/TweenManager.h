#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace platform {

class Engine;

// The engine's running tweens (engine.Global<TweenManager>()). Tweens advance once a frame
// after the routines resume, on scaled or unscaled frame time; a tween made while tweens
// advance (in an OnComplete, say) first moves on the next frame.
class TweenManager final : public EngineSystem {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of any value reached through a getter and a setter.
    // An ended tween of the same kind that nothing else holds is restarted in place of a new one.
    template <class T>
    Tweener<T>& To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        std::shared_ptr<Tween> tween = TakeSpare(typeid(Tweener<T>));
        if (tween) {
            static_cast<Tweener<T>&>(*tween).Restart(std::move(getter), std::move(setter), end, duration,
                                                     defaultEase_);
        } else {
            tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration,
                                                 defaultEase_);
            tween->reusable_ = true;
        }
        auto& ref = static_cast<Tweener<T>&>(*tween);
        Add(std::move(tween));
        return ref;
    }

    // A tween of a property of an engine object, read and written through its member
    // functions; the object is the tween's target. A new helper for a component is one call:
    //   tweens.To(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.5f);
    template <class O, class T>
    Tweener<T>& To(O& target, T (O::*get)() const, void (O::*set)(T), T end, float duration) {
        O* object = &target;
        auto& tween = To<T>([object, get] { return (object->*get)(); },
                            [object, set](T value) { (object->*set)(value); }, end, duration);
        tween.SetTarget(target);
        return tween;
    }

    Sequence& CreateSequence();

    // Ends every running tween (not those inside sequences) whose target is `target`, or every
    // sequence with that target; with `complete` they jump to their ends and complete first.
    // Returns how many ended.
    int Kill(const Object& target, bool complete = false);
    void KillAll(bool complete = false);

    // Running tweens outside sequences.
    std::size_t ActiveCount() const;

    // The ease new tweens get (sequences start Linear).
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    void AfterRoutines() override;
    // Moves every running tween on by the given seconds of its clock.
    void Advance(float scaledSeconds, float unscaledSeconds);

private:
    void Add(std::shared_ptr<Tween> tween);
    void Prune();
    std::shared_ptr<Tween> TakeSpare(const std::type_info& kind);
    void KeepSpare(std::shared_ptr<Tween> tween);

    // Ended tweens kept for reuse, by kind: recoil punches and health bars make tweens all
    // battle long.
    struct Spares {
        const std::type_info* kind;
        std::vector<std::shared_ptr<Tween>> tweens;
    };
    static constexpr std::size_t kMaxSparesPerKind = 256;

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;  // made while advancing
    std::vector<Spares> spares_;
    bool advancing_ = false;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace platform
