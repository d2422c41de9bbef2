#pragma once

namespace testsupport {

// A hangar scene with the real controller, its buttons, the settings overlay and the enemy
// generator, without the stand and carousels: what the game flow meets in the hangar.
inline constexpr const char* kFlowHangarScene = R"({"type": "Scene", "objects": [
  {"name": "Hangar", "components": [{"type": "Hangar", "uiElement": {"path": "Screen", "component": "UIHangar"},
     "holder": "TrainHolder"}]},
  {"name": "TrainHolder"},
  {"name": "EnemyGenerator", "components": [{"type": "EnemyGenerator", "trainsPreset": "data/TrainPresets",
     "trainsCount": 2}]},
  {"name": "Screen", "components": [{"type": "Canvas"},
     {"type": "UIHangar", "battleButton": {"path": "Screen/Battle", "component": "UICommonButton"},
      "settingsButton": {"path": "Screen/Settings", "component": "UICommonButton"}}],
   "children": [
    {"name": "Battle", "components": [{"type": "Image"}, {"type": "Button"},
       {"type": "UICommonButton", "button": {"path": "Screen/Battle", "component": "Button"}}]},
    {"name": "Settings", "components": [{"type": "Image"}, {"type": "Button"},
       {"type": "UICommonButton", "button": {"path": "Screen/Settings", "component": "Button"}}]}]},
  {"name": "Settings", "components": [{"type": "UISettingsHost", "overlay": "prototypes/ui/SettingsOverlay"}]}]})";

}  // namespace testsupport
