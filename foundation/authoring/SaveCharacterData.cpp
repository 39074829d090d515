/*
 * Collects the text of the placed characters when the scene starts and stores it under the
 * object's own name.
 */
#include "foundation/authoring/SaveCharacterData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/authoring/AuthoringFileName.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "foundation/authoring/WriteFile.h"

std::string SaveCharacterData::BuildText() const {
    std::string text;
    engine::Transform* t = transform();
    // Looks at direct children only, in sibling order, which becomes the order of the records.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* record = t->GetChild(i)->gameObject()->GetComponent<RecordCharacterData>())
            text += record->Serialize() + "]";
    return text;
}

void SaveCharacterData::Start() {
    // The object's name becomes part of a path, so a refused name ends here and no file is
    // written.
    if (!AuthoringFileName::IsPlain(gameObject()->name())) return;
    WriteFile::StoreData(std::string(DATA_FOLDER) + gameObject()->name() + ".txt", BuildText());
}

void SaveCharacterData::Register() {
    engine::TypeBuilder<SaveCharacterData>("SaveCharacterData");
}
