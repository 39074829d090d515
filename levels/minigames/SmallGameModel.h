#pragma once
// What every mini-game shares outside its screen: the skip price, the time limit and the report of
// the result to whoever opened the game.

class SmallGameModel {
  public:
    int m_iSkipCost = 200;  // dollars

    // Seconds to play: 90, lengthened by the player's mini-game time buff when there is a player.
    int GetLeftTime() const;
    void Success();
    // Raises the alarm when there is a heads-up display, then reports the loss.
    void Failed();
    // Through the level's audio when there is a level manager.
    void PlayAudio(int audioType);
    void InactiveSmallGame(bool /*isSuccess*/) {}
};
