// The panel at the end of a hand: who won, each seat's gain or loss, the hand's figures, and the choice to
// quit or go on. It also shows a treasure box and its prize. A child of the table screen; starts hidden.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace landlord {

class HandSprite;
class Label;
class LightItem;
class LordRoleItem;
class LordWinItem;
class Menu;
class MenuItem;
class NumberItem;
class SceneNetGame;
class ScoreItem;
class Sprite;
struct CMD_GR_GameProp_Change;

/// How often `n` can be halved before it is 1 or less: the bombs in a bomb multiple.
int log2(int n);

class GameResult : public LayerColor {
 public:
  /// What the pointing hand is on.
  enum class Focus { Quit, Continue, Details };

  static Ref<GameResult> create();
  GameResult();

  /// Fills the panel from the hand that has just ended. After a flight it shows the scores only.
  void show(bool fled);
  /// Opens a treasure box that is still held, and drops the details dialog.
  void hide();

  /// Resets the table for the next hand, with the same players in their places.
  void clear();

  void continueClick();
  void quitClick();

  /// Holds a treasure box of this kind, to be opened by a shake.
  void continuePlay20Set(int kind);
  /// Asks the server to open the box that is held, if any.
  void openBox();
  /// Shows a change for which `isBoxPrize` holds.
  void onBoxOpenRet(const CMD_GR_GameProp_Change& change);

  /// Opens the details dialog.
  void jieSuanXiangQingClick();
  void jieSuanXiangQing_ContinueClick();
  /// Passes a new mission text on to that dialog.
  void setTaskText();

  /// Moves to another table: at once, or in five seconds unless the player continues or quits first.
  void changeTableClick();
  void DelayChangeTable();
  void DelayChangeTableCallBack();

  Focus focus() const { return _focus; }

  /// Enter and the arrows act while the panel is shown and no box of the table screen lies over it.
  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;
  void update(float seconds) override;

 private:
  SceneNetGame& table() const;
  bool takesKeys() const;
  void addFigures();
  void addButtons();

  /// True when the player won.
  bool setResult(bool fled);
  void setScores();
  void setFigures();
  void play(bool fled, bool won);
  void showLights(bool show);
  void setFocus(Focus focus);

  void showPrizeText(const std::string& text);
  void showPrizeScore(bool show);
  void boxHide();
  void removeBoxPictures();
  void changeTable(bool byPlayer);

  LordWinItem* banner;
  LordRoleItem* stamp;
  std::array<LightItem*, 2> lights{};
  std::array<ScoreItem*, 3> seatScores{};
  Node* figures = nullptr;  ///< The three captions and their numbers.
  Node* baseScoreCaption = nullptr;
  Node* bombCaption = nullptr;
  Node* multipleCaption = nullptr;
  NumberItem* baseScoreNumber = nullptr;
  NumberItem* bombNumber = nullptr;
  NumberItem* multipleNumber = nullptr;
  Menu* _menu = nullptr;
  MenuItem* quitItem = nullptr;
  MenuItem* continueItem = nullptr;
  Sprite* _prizePlate;
  Label* prizeLabel;
  Sprite* _prizeScorePlate;
  ScoreItem* prizeScore;
  HandSprite* cursorSprite;
  Sprite* shakePicture = nullptr;  ///< Asks for a shake that opens the box held.
  Focus _focus = Focus::Continue;
  int boxKind;  ///< The property id of the treasure box that is held, or Property::kNone.
};

}  // namespace landlord
