#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/visual/play_timer.h"

namespace engine {

// Plays a named sound clip. Plays are counted whether muted or not; the front end decides
// what is heard from this source's and AudioListener's settings.
class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string clip;
    float clipLength = 0;  // seconds; 0 plays for one frame
    float volume = 1;
    bool isMuted = false;

    void Play();
    // Plays a clip (this source's own when empty) over whatever plays, leaving isPlaying as it is.
    void PlayOneShot(std::string_view clipName = {});
    void Stop() { timer_.Stop(); }
    bool isPlaying() const { return timer_.isRunning(); }
    int playCount() const { return playCount_; }  // plays and one-shots since creation
    const std::string& lastClip() const { return lastClip_; }

    void Load(const TemplateReader& values) override;
    void Update() override;

private:
    PlayTimer timer_;
    int playCount_ = 0;
    std::string lastClip_;
};

}  // namespace engine
