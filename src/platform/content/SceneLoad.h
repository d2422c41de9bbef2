#pragma once

namespace platform {

// The progress of one asynchronous scene load: below 0.9 while its objects are built, 0.9
// once they all exist and wait for activation, done (and 1) after the scene has replaced the
// loaded one. A load that failed is done without having replaced anything.
class SceneLoad {
public:
    explicit SceneLoad(int buildIndex) : buildIndex_(buildIndex) {}

    int BuildIndex() const { return buildIndex_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }

private:
    friend class SceneManager;
    int buildIndex_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace platform
