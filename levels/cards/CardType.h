#pragma once
// One playing card: the sprite name of its face (suit word and rank) and its rank.
#include <string>

#include "levels/cards/EuWeight.h"

class CardType {
  public:
    CardType(std::string name, EuWeight weight) : _strName(std::move(name)), _Weight(weight) {}

    std::string _strName;
    EuWeight _Weight;
};
