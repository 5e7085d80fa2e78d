#include "app/Screens.h"

#include "account/LayerPersonalInformation.h"
#include "core/Navigation.h"
#include "hall/SceneLogo.h"
#include "hall/SceneMenu.h"
#include "hall/SceneNetRoom.h"
#include "shop/LayerShopWithScene.h"
#include "table/controller/CGameView.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {

void registerScreens() {
  Navigation::registerScreen(UI_Logo, SceneLogo::scene);
  Navigation::registerScreen(UI_Menu, SceneMenu::scene);
  Navigation::registerScreen(UI_Room, SceneNetRoom::scene);
  Navigation::registerScreen(UI_Game, SceneNetGame::scene);
  Navigation::registerScreen(UI_PersonalInfo, LayerPersonalInformation::scene);
  Navigation::registerScreen(UI_Shop, LayerShopWithScene::scene);
  // A room sends its settings before there is a table screen, so the controller has to be listening.
  CGameView::getGameView();
}

}  // namespace landlord
