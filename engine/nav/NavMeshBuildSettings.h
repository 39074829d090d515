#pragma once
// How a navigation mesh is built: the agent it is made for and the voxel grid it is made on.
namespace engine {

// The least agent slope that walks a level floor, degrees: a floor is walkable where its normal's
// height passes the slope's cosine, and at 0.014 degrees or less that cosine is 1 as a float.
inline constexpr float kLeastWalkableSlope = 0.02f;

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;           // metres kept clear of walls
    float agentHeight = 2.0f;           // metres of headroom needed
    float agentClimb = 0.4f;            // highest ledge walked up, metres
    float agentSlope = 45.0f;           // steepest walkable slope, degrees
    float cellSize = 0.15f;             // horizontal voxel size, metres (smaller: finer and slower)
    float cellHeight = 0.1f;            // vertical voxel size, metres
    float minRegionArea = 2.0f;         // walkable islands smaller than this are dropped, square metres
    float mergeRegionArea = 10.0f;      // regions smaller than this merge into neighbours, square metres
    float edgeMaxLength = 12.0f;        // longest polygon edge along walls, metres (0 = no limit)
    float edgeMaxError = 1.3f;          // how far simplified walls may stray, in cells
    float detailSampleDistance = 6.0f;  // height sampling step, in cells (0 = no height detail)
    float detailSampleMaxError = 1.0f;  // height error allowed, in cell heights
    int includeLayers = -1;             // layer mask of the colliders that are built from
    int maxAgents = 256;                // agents the crowd can hold
};

}  // namespace engine
