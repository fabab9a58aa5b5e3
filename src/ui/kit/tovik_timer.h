#pragma once

namespace Spindrel::UI {

// Lets an action through at once and then at most once per given game seconds.
class TovikTimer {
public:
    float repeatTime = 0;     // unused by the game
    double offsetTime = 0;    // game time from which the next call lets through
    bool repeatBool = false;  // it has let through before

    // True on the first call and whenever `time` seconds have gone by since the last true.
    bool Repeat(float time);
};

}  // namespace Spindrel::UI
