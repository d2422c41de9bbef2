/*
 * Runs a demo screen from three event sources: a button, a toggle and the completion of a tween.
 * OnStart subscribes the two handlers and starts the bar, whose completion callback calls FillBar
 * again with the opposite target; OnDestroy removes the subscriptions. Each reference is tested
 * before use, so a screen with some parts unset still runs the others.
 */
#include "demo/UiDemo.h"

#include <string>

#include "platform/content/ComponentRegistry.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"

namespace railguard {

static const platform::ComponentRegistration<UiDemo> kRegistration("UiDemo");

void UiDemo::OnStart() {
    if (platform::Button* b = button.Get()) {
        b->onClick.Subscribe(this, &UiDemo::Button_OnClick);
    }
    if (platform::Toggle* t = musicToggle.Get()) {
        // Done before subscribing and without notice, so showing the toggle as on starts no fade.
        t->SetIsOnWithoutNotify(true);
        t->onValueChanged.Subscribe(this, &UiDemo::MusicToggle_OnValueChanged);
    }
    if (platform::AudioSource* m = music.Get()) {
        // Kept as the level to fade back to, since fading out lowers the source's own volume.
        musicVolume_ = m->Volume();
    }
    FillBar(1.0f);
}

void UiDemo::OnDestroy() {
    if (platform::Button* b = button.Get()) {
        b->onClick.Unsubscribe(this, &UiDemo::Button_OnClick);
    }
    if (platform::Toggle* t = musicToggle.Get()) {
        t->onValueChanged.Unsubscribe(this, &UiDemo::MusicToggle_OnValueChanged);
    }
}

void UiDemo::Button_OnClick() {
    if (platform::AudioSource* s = tapSound.Get()) {
        s->Play();
    }
    ++taps_;
    if (platform::Text* c = counter.Get()) {
        c->text = "Taps: " + std::to_string(taps_);
    }
}

void UiDemo::MusicToggle_OnValueChanged(bool on) {
    if (platform::AudioSource* m = music.Get()) {
        platform::AudioTweens::Fade(*m, on ? musicVolume_ : 0.0f, musicFadeSeconds);
    }
}

void UiDemo::FillBar(float to) {
    platform::Image* image = bar.Get();
    // A duration of zero or less starts no tween, so no callback follows and the cycle ends.
    if (!image || barSeconds <= 0.0f) {
        return;
    }
    // Fill, then empty, for as long as both live: a tween of a destroyed bar ends silently, and
    // the callback holds this component by Ref.
    platform::UiTweens::Fill(*image, to, barSeconds).OnComplete([self = platform::Ref<UiDemo>(this), to] {
        if (UiDemo* demo = self.Get()) {
            demo->FillBar(1.0f - to);
        }
    });
}

}  // namespace railguard
