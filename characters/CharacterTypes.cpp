#include "characters/CharacterTypes.h"

void RegisterCharacterTypes() {}
