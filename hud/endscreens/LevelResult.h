#pragma once
// What a won story level or a survival run earns, worked out and saved the moment it ends, so the
// win is kept whatever then becomes of the success screen, which shows it and draws its cards.
struct LevelResult {
    int levelIndex = -1;  // the story level, 0-based; -1 in survival
    bool firstWin = false;
    int evil = 0;    // survival only
    int exp = 0;     // its row's experience; granted in story only
    int dollar = 0;  // dollars of a story level; honor in survival

    // Its level information row: the level's id in story, 0 in survival.
    int rowIndex() const { return levelIndex + 1; }

    // Works out the result of the level ending now and saves it; the caller calls it once per ending.
    static void SaveOnLevelEnd();
    // The result saved for the ending now shown, saved first when nothing saved it; then forgotten.
    static LevelResult Take();
};
