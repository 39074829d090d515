#pragma once
// The step a kill-cam lens feature is in.
enum class EuLensFeature : int {
    eu_hitted_collider = 0,  // the projectile struck something
    eu_stare_at_npc = 1,     // stare at the dying NPC
    eu_curve_follow = 2,     // follow the flying projectile
};
