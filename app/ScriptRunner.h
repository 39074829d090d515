#pragma once
// Feeds a script's input to the headless game and checks what it shows, one command a line.
#include <memory>
#include <string>
#include <vector>

#include "app/PuzzlePlayer.h"
#include "engine/app/FrameSource.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace cellblock {

struct ScriptCommand {
    int line = 0;
    std::string text;
    std::vector<std::string> words;  // the command and its arguments; the last may hold spaces
};

class ScriptRunner : public engine::FrameSource {
  public:
    // Reads and checks every line; false with the bad line in *error (exit code 2).
    bool Load(const std::string& file, std::string* error);
    bool LoadText(const std::string& text, const std::string& name, std::string* error);

    void SetFrameTime(float frameTime) { frameTime_ = frameTime; }
    bool BeforeFrame() override;
    void AfterFrame() override;

    bool failed() const { return failed_; }
    bool finished() const {
        return next_ >= commands_.size() && waitFrames_ == 0 && !until_ && !goto_ && !fight_ && !puzzle_;
    }
    const std::string& failure() const { return failure_; }
    // Start collecting log lines for `expect log`.
    void Begin();
    ~ScriptRunner() override;

  private:
    bool RunCommand(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& expected, const std::string& found);
    // One frame of `until`: true while it may go on (met, or time left).
    bool CheckUntil();
    // One frame of `goto`: leans the stick towards the next path corner; true while it may go on.
    bool StepGoto();
    // Where the goto leads now; the object walked to (null for a place, or when none is found).
    engine::GameObject* GotoTarget(engine::Vector3& target, std::string* why) const;
    // The nearest foe the `foes` probe lists, at any distance (ScriptFight.cpp); null when none is.
    static engine::GameObject* NearestFoe(const engine::Vector3& from);
    // One frame of `fight` (ScriptFight.cpp): up to the nearest foe and swinging; true while it may go on.
    bool StepFight();
    void StopFight();
    // One frame of `puzzle`: plays the picture puzzle on screen; true while it may go on.
    bool StepPuzzle();

    std::string name_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    long long waitFrames_ = 0;
    long long stickFrames_ = 0;
    const ScriptCommand* until_ = nullptr;  // the `until` waiting for its probe
    long long untilFrames_ = 0;
    const ScriptCommand* goto_ = nullptr;  // the `goto` walking the player
    long long gotoFrames_ = 0;
    int gotoReplan_ = 0;
    std::vector<engine::Vector3> gotoPath_;  // corners still ahead
    engine::Vector3 gotoAim_;                // where the target stood when the path was planned
    engine::Vector3 gotoLastAt_;             // where the player stood the frame before
    bool gotoLeaned_ = false;                // the stick was leaned the frame before
    engine::Vector3 gotoHeldAt_;             // where he stood when he last moved on
    int gotoHeldFrames_ = 0;                 // frames leaned without moving on from there
    int gotoSidestep_ = 0;                   // frames left of a step aside
    float gotoSideSign_ = 1;                 // the side stepped to, turned on each hold
    // Metres a second he walks at: a full lean's run at first, then read off his steps.
    float gotoPace_ = 4;
    const ScriptCommand* fight_ = nullptr;  // the `fight` under way
    long long fightFrames_ = 0;
    float fightReach_ = 0;
    std::string fightTarget_;  // the foe walked up to, by its object's name
    int fightTapFrames_ = 0;   // until the next tap on the attack button
    int fightReplan_ = 0;
    std::vector<engine::Vector3> fightPath_;
    const ScriptCommand* puzzle_ = nullptr;  // the `puzzle` being played
    long long puzzleFrames_ = 0;
    std::unique_ptr<PuzzlePlayer> puzzlePlayer_;
    float frameTime_ = 1.0f / 60.0f;
    std::vector<int> keysToRelease_;
    std::vector<std::string> log_;
    int logSubscription_ = 0;
    bool failed_ = false;
    bool quit_ = false;
    std::string failure_;
    std::string pressed_;
};

}  // namespace cellblock
