/*
 * Deals the pieces, answers whether a drop position is valid and reports the win once every piece
 * is placed. InitData adds a DragDropPuzzleTexture to each sprite, gives it its home and then
 * scatters the sprites, so the order of those steps matters. The pieces reach the game through the
 * shared IsValidDrag handler and the pointer passed to Init.
 */
#include "levels/minigames/PuzzleGame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchCollider.h"
#include "levels/minigames/DragDropPuzzleTexture.h"
#include "menus/levelselect/SelectLevelUI.h"

PuzzleGame::EuRotateFactor PuzzleGame::RotateFactorOf(int levelId) {
    if (levelId <= 10) return EuRotateFactor::eu_no_rotate;
    if (levelId <= 20) return EuRotateFactor::eu_once_rotate;
    return EuRotateFactor::eu_multiple_rotate;
}

void PuzzleGame::InitInstance() {
    _instance = this;
}

void PuzzleGame::Awake() {
    InitFrame(EuUIType::eu_puzzle_game_ui, "LabelRemainTime");
    InitData(_listPartTexture4x3, {}, static_cast<int>(RotateFactorOf(SelectLevelUI::g_iCurSelectedLevelId)));
}

void PuzzleGame::InitData(const std::vector<engine::Handle<engine::UISprite>>& listPart,
                          const std::vector<float>& /*yPos*/, int euRotateFactor) {
    std::vector<engine::UISprite*> parts;
    for (const auto& handle : listPart)
        if (engine::UISprite* sprite = handle.Get()) parts.push_back(sprite);
    int count = static_cast<int>(parts.size());
    // Height of one slot: 320 / 12 is about 26.7, so piece 0 lies between -160 and -133.3, and
    // each piece has a slot of its own.
    float h = count > 0 ? 2 * _yLimit / count : 0;
    engine::Handle<PuzzleGame> self(this);
    for (int k = 0; k < count; ++k) {
        engine::UISprite* sprite = parts[k];
        engine::GameObject* go = sprite->gameObject();
        auto* piece = go->AddComponent<DragDropPuzzleTexture>();
        // Home is read here, before the piece is moved out to its column further down.
        piece->Init(go->transform()->localPosition(), PART_TEXTURE_DEPTH_IN_CELL, euRotateFactor, this);
        _listPuzzleTexture.emplace_back(piece);
        sprite->SetDepth(k + 6);
        // Holds a handle and not the raw pointer, so the static handler answers false once the
        // game is gone.
        DragDropPuzzleTexture::IsValidDrag = [self](engine::Vector3 pos) {
            PuzzleGame* game = self.Get();
            return game && game->IsValidDrag(pos);
        };
        engine::UITouchCollider::AddTo(go);
        if (euRotateFactor != static_cast<int>(EuRotateFactor::eu_no_rotate))
            go->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
        float y = engine::Random::Range(-_yLimit + k * h, -_yLimit + (k + 1) * h);
        go->transform()->SetLocalPosition({_xLimit, y, 0});
    }
    TOP_DEPTH = count + 5;
    // Half the pieces cross to the left column, none drawn twice.
    for (int t = 0; t < count / 2; ++t) {
        // Draws from the first count - t parts and swaps the drawn one behind them: 12 pieces give
        // six draws, from 0 to 11, then 0 to 10 and so on.
        int r = engine::Random::Range(0, count - t);
        engine::Transform* trs = parts[r]->transform();
        engine::Vector3 p = trs->localPosition();
        trs->SetLocalPosition({-p.x, p.y, p.z});
        std::swap(parts[r], parts[count - 1 - t]);
    }
}

void PuzzleGame::Start() {
    StartFrame(true);
}

void PuzzleGame::Update() {
    UpdateWarningEffect();
}

bool PuzzleGame::IsValidDrag(engine::Vector3 pos) const {
    // With an x limit of 300, x must lie strictly between 270 and 330 on either side.
    return std::fabs(std::fabs(pos.x) - _xLimit) < 30 && pos.y >= -_yLimit && pos.y <= _yLimit;
}

bool PuzzleGame::IsSuccessful() const {
    // A piece that is gone counts as not placed.
    for (const auto& handle : _listPuzzleTexture)
        if (DragDropPuzzleTexture* piece = handle.Get(); !piece || !piece->IsDragSuccess()) return false;
    return true;
}

void PuzzleGame::CheckIsComplete() {
    if (!IsSuccessful()) return;
    StopCountdown();
    // Called by name, so the string has to match the one given in Register.
    Invoke("ReportWin", 2);
}

void PuzzleGame::Register() {
    engine::TypeBuilder<PuzzleGame>("PuzzleGame")
        .Base<BaseSmallGame>()
        .Attr("_listPartTexture4x3", &PuzzleGame::_listPartTexture4x3)
        .Attr("_listPartCell", &PuzzleGame::_listPartCell)
        .Attr("_xLimit", &PuzzleGame::_xLimit)
        .Attr("_yLimit", &PuzzleGame::_yLimit)
        .Method("ReportWin", &PuzzleGame::ReportWin);
}
