#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/ScriptFans.h"
#include "app/ScriptSteer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIScriptDriver.h"

namespace cellblock {
namespace {

// Argument counts: min and max words after the command; -1 = the rest of the line is one word.
struct Shape {
    int min;
    int max;
    bool restIsText;
};

const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = {
        {"wait", {1, 1, false}},  {"frames", {1, 1, false}},  {"tap", {1, 1, false}},
        {"press", {1, 1, false}}, {"release", {0, 0, false}}, {"drag", {3, 3, false}},
        {"key", {1, 2, false}},   {"stick", {3, 3, false}},   {"expect", {2, 3, true}},
        {"quit", {0, 0, false}},  {"until", {4, 4, false}},   {"print", {1, 1, false}},
        {"goto", {2, 3, false}},  {"fight", {1, 2, false}},   {"puzzle", {1, 1, false}},
    };
    return shapes;
}

std::vector<std::string> Split(const std::string& line, size_t maxWords) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        if (words.size() + 1 == maxWords) {
            size_t end = line.find_last_not_of(" \t\r\v\f");
            words.push_back(line.substr(i, end + 1 - i));
            break;
        }
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

bool Number(const std::string& s, float& out) {
    return engine::Mathf::ParseFloat(s, out);
}

// A finite number within [least, most]; scripts are short, so any bound a day long is plenty.
bool NumberIn(const std::string& s, float least, float most) {
    float f = 0;
    return Number(s, f) && std::isfinite(f) && f >= least && f <= most;
}

constexpr float kMostSeconds = 86400;  // wait, stick
constexpr float kMostFrames = 1.0e7f;  // frames
constexpr float kMostDrag = 100000;    // pixels
constexpr float kMostPlace = 100000;   // metres, goto
// goto: near enough, in metres across the ground; and how often the path is asked again.
constexpr float kArriveDistance = 0.5f;
constexpr int kReplanFrames = 10;
// goto a place: the height above the player's feet and the radius at which a body on it is sought.
constexpr float kChestHeight = 0.9f;
constexpr float kOccupiedRadius = 0.25f;
// A walking target that has drifted this far from the path's end is planned for again at once.
constexpr float kTargetDrift = 1.0f;
// goto: the player's pace is read off his steps of at least this many metres a second.
constexpr float kLeastPace = 0.5f;
// fight: how far a foe may stand and still be fought when it is not after the player yet.
constexpr float kFightReach = 10;
// goto: a player leaning the stick who has not moved this far in this many frames is held by
// something the path does not know (a door swung open across a corridor); he steps aside for a while.
constexpr float kStuckDistance = 0.1f;
constexpr int kStuckFrames = 120;
constexpr int kSidestepFrames = 45;

// The solid body of an object, if it has one in the physics world.
const engine::Collider* Body(const engine::GameObject* go) {
    const engine::Collider* body = go ? go->GetComponent<engine::Collider>() : nullptr;
    return body && body->inWorld() && !body->isTrigger() ? body : nullptr;
}

// Metres across the ground between the player's body and a place, or the body of an object there:
// two bodies never come nearer than touching.
float Gap(const engine::GameObject* player, engine::Vector3 place, const engine::GameObject* object) {
    engine::Vector3 d = Flat(place - player->transform()->position());
    if (const engine::Collider* body = Body(object)) {
        const engine::Bounds box = body->bounds();
        d.x = std::max(0.0f, std::abs(box.center.x - player->transform()->position().x) - box.extents.x);
        d.z = std::max(0.0f, std::abs(box.center.z - player->transform()->position().z) - box.extents.z);
    }
    float gap = d.magnitude();
    if (const engine::Collider* own = Body(player))
        gap -= std::max(own->bounds().extents.x, own->bounds().extents.z);
    return std::max(0.0f, gap);
}

// ">N" and "<N": the value read is a number beyond N that way.
bool NumberBeyond(const std::string& found, const std::string& want) {
    float bound = 0, value = 0;
    if (want.size() < 2 || (want[0] != '>' && want[0] != '<')) return false;
    if (!Number(want.substr(1), bound) || !Number(found, value)) return false;
    return want[0] == '>' ? value > bound : value < bound;
}

// Someone (a moving body: an NPC, a pushed crate) standing on a place the player walks to; the
// player reaches the place once he touches him. Walls and fixtures do not count.
const engine::GameObject* Occupant(const engine::GameObject* player, engine::Vector3 place) {
    place.y = player->transform()->position().y + kChestHeight;
    for (engine::Collider* hit : engine::Physics::OverlapSphere(
             place, kOccupiedRadius, engine::Physics::kAllLayers, engine::QueryTriggerInteraction::Ignore))
        if (hit->attachedRigidbody() && hit->gameObject() != player && Body(hit->gameObject()))
            return hit->gameObject();
    return nullptr;
}

bool IsBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

bool ScriptRunner::Load(const std::string& file, std::string* error) {
    bool ok = false;
    std::string text = engine::ReadFileBytes(file, &ok);
    if (!ok) {
        *error =
            "cannot read script " + file + (std::filesystem::is_directory(file) ? " (it is a folder)" : "");
        return false;
    }
    return LoadText(text, file, error);
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& name, std::string* error) {
    name_ = name;
    commands_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlank(line)) continue;
        std::string trimmed = line;
        trimmed.erase(0, trimmed.find_first_not_of(" \t\v\f\r"));
        if (trimmed[0] == '#') continue;
        auto first = Split(trimmed, 0);
        auto shape = Shapes().find(first[0]);
        auto bad = [&](const std::string& why) {
            *error = name + ":" + std::to_string(number) + ": " + why + ": " + trimmed;
            return false;
        };
        if (shape == Shapes().end()) return bad("unknown command");
        ScriptCommand c{number, trimmed, {}};
        if (first[0] == "expect") {
            if (first.size() < 3) return bad("expect needs a kind and a value");
            const std::string& kind = first[1];
            // The last argument is the rest of the line, so texts may hold spaces.
            size_t words = kind == "scene" || kind == "active" || kind == "inactive" || kind == "log" ? 3 : 4;
            c.words = Split(trimmed, words);
            if (kind != "scene" && kind != "active" && kind != "inactive" && kind != "text" &&
                kind != "pref" && kind != "log" && kind != "probe")
                return bad("unknown expect kind");
            if (c.words.size() != words) return bad("wrong number of arguments");
        } else {
            c.words = first;
            int args = static_cast<int>(c.words.size()) - 1;
            if (args < shape->second.min || args > shape->second.max) return bad("wrong number of arguments");
            const std::string& cmd = c.words[0];
            if (cmd == "wait" && !NumberIn(c.words[1], 0, kMostSeconds)) return bad("bad number");
            if (cmd == "frames" && !NumberIn(c.words[1], 0, kMostFrames)) return bad("bad number");
            if (cmd == "drag" && (!NumberIn(c.words[2], -kMostDrag, kMostDrag) ||
                                  !NumberIn(c.words[3], -kMostDrag, kMostDrag)))
                return bad("bad number");
            if (cmd == "stick" && (!NumberIn(c.words[1], -1, 1) || !NumberIn(c.words[2], -1, 1) ||
                                   !NumberIn(c.words[3], 0, kMostSeconds)))
                return bad("bad number");
            if (cmd == "until" && (c.words[1] != "probe" || !NumberIn(c.words[4], 0, kMostSeconds)))
                return bad("until takes probe NAME VALUE SECONDS");
            if (cmd == "goto" && !NumberIn(c.words.back(), 0, kMostSeconds)) return bad("bad number");
            if (cmd == "puzzle" && !NumberIn(c.words[1], 0, kMostSeconds)) return bad("bad number");
            if (cmd == "goto" && args == 3 &&
                (!NumberIn(c.words[1], -kMostPlace, kMostPlace) ||
                 !NumberIn(c.words[2], -kMostPlace, kMostPlace)))
                return bad("bad number");
            if (cmd == "fight" && (!NumberIn(c.words[1], 0, kMostSeconds) ||
                                   (args == 2 && !NumberIn(c.words[2], 0, kMostPlace))))
                return bad("bad number");
            if (cmd == "key") {
                if (engine::KeyCodeFromName(c.words[1]) == engine::KeyCode::None) return bad("unknown key");
                if (args == 2 && c.words[2] != "down" && c.words[2] != "up" && c.words[2] != "tap")
                    return bad("key takes down, up or tap");
            }
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

void ScriptRunner::Begin() {
    logSubscription_ =
        engine::Log::Subscribe([this](engine::LogLevel, const std::string& text) { log_.push_back(text); });
}

ScriptRunner::~ScriptRunner() {
    if (logSubscription_) engine::Log::Unsubscribe(logSubscription_);
}

bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& expected, const std::string& found) {
    failed_ = true;
    failure_ = name_ + ":" + std::to_string(c.line) + ": " + c.text + "\n  expected: " + expected +
               "\n  found: " + found;
    return false;
}

bool ScriptRunner::BeforeFrame() {
    for (int key : keysToRelease_) engine::Input::SetKey(static_cast<engine::KeyCode>(key), false);
    keysToRelease_.clear();
    if (stickFrames_ > 0) {
        --stickFrames_;
        if (stickFrames_ == 0) engine::Input::SetVirtualStick({});
    }
    if (failed_ || quit_) return false;
    if (until_ && !CheckUntil()) return false;
    if (goto_ && !StepGoto()) return false;
    if (fight_ && !StepFight()) return false;
    if (puzzle_ && !StepPuzzle()) return false;
    while (waitFrames_ == 0 && !until_ && !goto_ && !fight_ && !puzzle_) {
        if (next_ >= commands_.size()) return false;
        const ScriptCommand& c = commands_[next_++];
        if (!RunCommand(c)) return false;
    }
    if (waitFrames_ > 0) --waitFrames_;
    return true;
}

bool ScriptRunner::CheckUntil() {
    const ScriptCommand& c = *until_;
    auto value = engine::Probes::Read(c.words[2]);
    if (value && (*value == c.words[3] || NumberBeyond(*value, c.words[3]))) {
        until_ = nullptr;
        return true;
    }
    if (untilFrames_-- > 0) return true;
    until_ = nullptr;
    const bool compare = c.words[3].size() > 1 && (c.words[3][0] == '>' || c.words[3][0] == '<');
    return Fail(c, "probe " + c.words[2] + (compare ? " " : " = ") + c.words[3] + " in time",
                value ? "probe " + c.words[2] + " = " + *value : "no probe " + c.words[2]);
}

engine::GameObject* ScriptRunner::GotoTarget(engine::Vector3& target, std::string* why) const {
    const ScriptCommand& c = *goto_;
    if (c.words.size() == 4) {
        float x = 0, z = 0;
        Number(c.words[1], x);
        Number(c.words[2], z);
        target = {x, 0, z};
        return nullptr;
    }
    engine::GameObject* go = nullptr;
    if (c.words[1] == "foe") {
        const engine::GameObject* player = engine::ScriptHooks::FindByPath("Player", why);
        go = player ? NearestFoe(player->transform()->position()) : nullptr;
        if (!go && player) *why = "no foe";
    } else {
        go = engine::ScriptHooks::FindByPath(c.words[1], why);
    }
    if (go) target = go->transform()->position();
    return go;
}

bool ScriptRunner::StepGoto() {
    const ScriptCommand& c = *goto_;
    auto stop = [this] {
        goto_ = nullptr;
        gotoPath_.clear();
        engine::Input::SetVirtualStick({});
    };
    std::string why;
    engine::GameObject* player = engine::ScriptHooks::FindByPath("Player", &why);
    engine::Vector3 target;
    engine::GameObject* object = player ? GotoTarget(target, &why) : nullptr;
    // While no foe is listed the player stands and waits for one.
    if (player && !object && c.words.size() == 3 && c.words[1] == "foe" && gotoFrames_-- > 0) {
        engine::Input::SetVirtualStick({});
        return true;
    }
    if (!player || (!object && c.words.size() != 4)) {
        stop();
        return Fail(c, "the player walking there", why);
    }
    const engine::Vector3 from = player->transform()->position();
    const float left = Flat(target - from).magnitude();
    // At an object with a body the player arrives once the two all but touch; a bodiless one (a task's
    // marker) is a place to stand on.
    const engine::GameObject* blocker = object ? (Body(object) ? object : nullptr) : Occupant(player, target);
    if ((blocker ? Gap(player, blocker->transform()->position(), blocker) : left) <= kArriveDistance) {
        stop();
        return true;
    }
    // A walk onto the last task's marker ends the level, and the level's end lets go of the stick; a
    // lesson's dim coming over the stick holds it as it holds a thumb, and the walk ends there.
    if (engine::Probes::Read("level_state").value_or("") == "eu_end" ||
        engine::Probes::Read("hud_stick").value_or("") == "lesson") {
        stop();
        return true;
    }
    if (gotoFrames_-- <= 0) {
        stop();
        char found[96];
        std::snprintf(found, sizeof found, "the player at %.2f %.2f, %.2f m away",
                      static_cast<double>(from.x), static_cast<double>(from.z), static_cast<double>(left));
        return Fail(c, "the player there in time", found);
    }
    // Along the navigation path where there is one, else straight at the target; a target that
    // walks is followed: the path's end moves with it, and a new path is asked once it strays.
    const bool strayed = object && Flat(gotoAim_ - target).magnitude() > kTargetDrift;
    if (strayed || gotoReplan_-- <= 0 || gotoPath_.empty()) {
        gotoReplan_ = kReplanFrames;
        gotoAim_ = target;
        gotoPath_ = PathCorners(from, target);
    }
    if (object) gotoPath_.back() = target;
    while (gotoPath_.size() > 1 && Flat(gotoPath_.front() - from).magnitude() < kArriveDistance)
        gotoPath_.erase(gotoPath_.begin());
    // The pace he walked at since the last frame, when he was walking.
    if (gotoLeaned_) {
        const float pace = Flat(from - gotoLastAt_).magnitude() / frameTime_;
        if (pace > kLeastPace) gotoPace_ = 0.8f * gotoPace_ + 0.2f * pace;
    }
    gotoLastAt_ = from;
    // Where a surveillance camera would see him on the way, he holds where he stands until it has
    // turned away for long enough, unless standing there is seen sooner.
    if (WaitForFans(from, gotoPath_, gotoPace_)) {
        gotoLeaned_ = false;
        engine::Input::SetVirtualStick({});
        return true;
    }
    // The thumb leans the stick the way to go as the camera sees it; held in place, it leans to
    // one side and then the other, on each hold in turn, and the path is asked again after.
    const engine::Vector3 way = Flat(gotoPath_.front() - from);
    if (!gotoLeaned_ || Flat(from - gotoHeldAt_).magnitude() > kStuckDistance) {
        gotoHeldAt_ = from;
        gotoHeldFrames_ = 0;
    }
    if (gotoSidestep_ == 0 && ++gotoHeldFrames_ >= kStuckFrames) {
        gotoSidestep_ = kSidestepFrames;
        gotoSideSign_ = -gotoSideSign_;
    }
    gotoLeaned_ = true;
    if (gotoSidestep_ > 0) {
        if (--gotoSidestep_ == 0) {
            gotoReplan_ = 0;
            gotoHeldFrames_ = 0;
            gotoHeldAt_ = from;
        }
        LeanStickAlong(engine::Vector3(-way.z, 0, way.x) * gotoSideSign_);
        return true;
    }
    LeanStickAlong(way);
    return true;
}

bool ScriptRunner::StepPuzzle() {
    const ScriptCommand& c = *puzzle_;
    std::string why;
    PuzzlePlayer::Step step = puzzlePlayer_->Frame(&why);
    if (step == PuzzlePlayer::Step::Done) {
        puzzle_ = nullptr;
        puzzlePlayer_.reset();
        return true;
    }
    if (step == PuzzlePlayer::Step::Playing && puzzleFrames_-- > 0) return true;
    std::string found = why.empty() ? puzzlePlayer_->Progress() : why + ", " + puzzlePlayer_->Progress();
    puzzle_ = nullptr;
    puzzlePlayer_.reset();
    return Fail(c, "the picture puzzle solved in time", found);
}

void ScriptRunner::AfterFrame() {}

bool ScriptRunner::RunCommand(const ScriptCommand& c) {
    const std::string& cmd = c.words[0];
    auto frames = [&](float seconds) {
        return static_cast<long long>(std::ceil(seconds / frameTime_ - 1e-4f));
    };
    if (cmd == "wait") {
        float s = 0;
        Number(c.words[1], s);
        waitFrames_ = frames(s);
        return true;
    }
    if (cmd == "frames") {
        float n = 0;
        Number(c.words[1], n);
        waitFrames_ = static_cast<long long>(n);
        return true;
    }
    if (cmd == "quit") {
        quit_ = true;
        return false;
    }
    if (cmd == "print") {
        auto value = engine::Probes::Read(c.words[1]);
        std::printf("%s = %s\n", c.words[1].c_str(), value ? value->c_str() : "(no probe)");
        std::fflush(stdout);
        return true;
    }
    if (cmd == "goto") {
        float s = 0;
        Number(c.words.back(), s);
        goto_ = &c;
        gotoFrames_ = std::max(1LL, frames(s));
        gotoReplan_ = 0;
        gotoPath_.clear();
        gotoLeaned_ = false;
        gotoHeldFrames_ = 0;
        gotoSidestep_ = 0;
        return StepGoto();
    }
    if (cmd == "fight") {
        float s = 0, reach = kFightReach;
        Number(c.words[1], s);
        if (c.words.size() > 2) Number(c.words[2], reach);
        fight_ = &c;
        fightFrames_ = std::max(1LL, frames(s));
        fightReach_ = reach;
        fightTarget_.clear();
        fightTapFrames_ = 0;
        fightReplan_ = 0;
        fightPath_.clear();
        return StepFight();
    }
    if (cmd == "puzzle") {
        float s = 0;
        Number(c.words[1], s);
        puzzle_ = &c;
        puzzleFrames_ = std::max(1LL, frames(s));
        puzzlePlayer_ = std::make_unique<PuzzlePlayer>();
        return StepPuzzle();
    }
    if (cmd == "until") {
        float s = 0;
        Number(c.words[4], s);
        until_ = &c;
        untilFrames_ = std::max(1LL, frames(s));
        return CheckUntil();
    }
    if (cmd == "tap" || cmd == "press" || cmd == "drag") {
        std::string why;
        engine::GameObject* target = engine::ScriptHooks::FindByPath(c.words[1], &why);
        if (!target) return Fail(c, "an object at " + c.words[1], why);
        engine::Vector2 delta;
        auto action = engine::PointerAction::Tap;
        if (cmd == "press") {
            action = engine::PointerAction::Press;
            pressed_ = c.words[1];
        } else if (cmd == "drag") {
            action = engine::PointerAction::Drag;
            Number(c.words[2], delta.x);
            Number(c.words[3], delta.y);
        }
        bool wasPressed = !pressed_.empty() && cmd == "drag" && pressed_ == c.words[1];
        if (!engine::ScriptHooks::Pointer(target, action, delta, &why))
            return Fail(c, cmd + " to reach " + c.words[1], why);
        // Wait until the action's last touch has been dispatched.
        waitFrames_ = std::max(1, engine::UIScriptDriver::FramesFor(action, wasPressed));
        return true;
    }
    if (cmd == "release") {
        std::string why;
        engine::GameObject* target =
            pressed_.empty() ? nullptr : engine::ScriptHooks::FindByPath(pressed_, &why);
        if (!target) return Fail(c, "a pressed object", pressed_.empty() ? "nothing pressed" : why);
        engine::ScriptHooks::Pointer(target, engine::PointerAction::Release, {}, &why);
        pressed_.clear();
        waitFrames_ = 1;
        return true;
    }
    if (cmd == "key") {
        engine::KeyCode key = engine::KeyCodeFromName(c.words[1]);
        std::string mode = c.words.size() > 2 ? c.words[2] : "tap";
        engine::Input::SetKey(key, mode != "up");
        if (mode == "tap") keysToRelease_.push_back(static_cast<int>(key));
        waitFrames_ = 1;
        return true;
    }
    if (cmd == "stick") {
        float x = 0, y = 0, s = 0;
        Number(c.words[1], x);
        Number(c.words[2], y);
        Number(c.words[3], s);
        engine::Input::SetVirtualStick({x, y});
        stickFrames_ = std::max(1LL, frames(s));
        waitFrames_ = stickFrames_;
        return true;
    }
    // expect
    const std::string& kind = c.words[1];
    const std::string& arg = c.words[2];
    if (kind == "scene") {
        std::string found = engine::SceneManager::activeScene()->name();
        return found == arg ? true : Fail(c, "scene " + arg, "scene " + found);
    }
    if (kind == "active" || kind == "inactive") {
        std::string why;
        engine::GameObject* target = engine::ScriptHooks::FindByPath(arg, &why);
        if (!target) return kind == "inactive" ? true : Fail(c, arg + " active", why);
        bool active = target->activeInHierarchy();
        if (active == (kind == "active")) return true;
        return Fail(c, arg + " " + kind, arg + (active ? " active" : " inactive"));
    }
    if (kind == "text") {
        std::string why;
        engine::GameObject* target = engine::ScriptHooks::FindByPath(arg, &why);
        if (!target) return Fail(c, "text \"" + c.words[3] + "\"", why);
        auto text = engine::ScriptHooks::ReadText(target);
        if (!text) return Fail(c, "text \"" + c.words[3] + "\"", arg + " shows no text");
        return *text == c.words[3] ? true : Fail(c, "text \"" + c.words[3] + "\"", "text \"" + *text + "\"");
    }
    if (kind == "pref") {
        if (!engine::Prefs::HasKey(arg)) return Fail(c, arg + " = " + c.words[3], "no preference " + arg);
        std::string found = engine::Prefs::Describe(arg);
        const std::string& want = c.words[3];
        if (want.size() > 1 && (want[0] == '>' || want[0] == '<'))
            return NumberBeyond(found, want) ? true : Fail(c, arg + " " + want, arg + " = " + found);
        return found == want ? true : Fail(c, arg + " = " + want, arg + " = " + found);
    }
    if (kind == "log") {
        for (auto& line : log_)
            if (line.find(arg) != std::string::npos) return true;
        return Fail(c, "a log line with \"" + arg + "\"",
                    std::to_string(log_.size()) + " log lines without it");
    }
    // probe; ">N" and "<N" compare numbers
    auto value = engine::Probes::Read(arg);
    if (!value) return Fail(c, "probe " + arg + " = " + c.words[3], "no probe " + arg);
    const std::string& want = c.words[3];
    if (want.size() > 1 && (want[0] == '>' || want[0] == '<')) {
        float bound = 0, found = 0;
        if (!Number(want.substr(1), bound) || !Number(*value, found))
            return Fail(c, "probe " + arg + " " + want, "probe " + arg + " = " + *value);
        bool ok = want[0] == '>' ? found > bound : found < bound;
        return ok ? true : Fail(c, "probe " + arg + " " + want, "probe " + arg + " = " + *value);
    }
    return *value == c.words[3]
               ? true
               : Fail(c, "probe " + arg + " = " + c.words[3], "probe " + arg + " = " + *value);
}

}  // namespace cellblock
