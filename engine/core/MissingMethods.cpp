#include "engine/core/MissingMethods.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {
namespace {

// Timed calls of these names are asked for on purpose and are meant to do nothing.
constexpr std::string_view kMeantToDoNothing[] = {"DisappearDonut", "RecycleMySelf"};

std::set<std::pair<std::string, std::string>>& Reported() {
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}

}  // namespace

bool MissingMethods::MeantToDoNothing(std::string_view method) {
    return std::find(std::begin(kMeantToDoNothing), std::end(kMeantToDoNothing), method) !=
           std::end(kMeantToDoNothing);
}

bool MissingMethods::FirstReport(const std::string& method, const std::string& type) {
    if (MeantToDoNothing(method)) return false;
    return Reported().emplace(method, type).second;
}

void MissingMethods::Reset() {
    Reported().clear();
}

}  // namespace engine
