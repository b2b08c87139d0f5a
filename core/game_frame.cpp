#include "core/game_frame.h"

#include "core/explosion_stand_in.h"

GameFrame::GameFrame() = default;
GameFrame::~GameFrame() = default;

std::unique_ptr<SceneBase> GameFrame::CreateScene(int) { return nullptr; }
int GameFrame::Init() { return 0; }
void GameFrame::RunFrame() {}
void GameFrame::AddFrameEffect(float, float, float, float, int) {}
std::unique_ptr<SceneBase> Nemesis::CreateScene(int) { return nullptr; }
