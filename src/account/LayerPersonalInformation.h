// The player's own page: the account's figures, and the nickname, head and sex marker to change. Other
// screens reach it with `Navigation::goTo(UI_PersonalInfo)`.
#pragma once

#include "engine/scene/Layer.h"
#include "net/ScreenEvents.h"

namespace landlord {

class HandSprite;
class LayerPersnalSet;
class Layout;
class TextField;
class TipItem;

class LayerPersonalInformation : public Layer, public ScreenEvents {
 public:
  /// Also registers the layer with the dispatcher.
  static Ref<Scene> scene();
  static Ref<LayerPersonalInformation> create();
  LayerPersonalInformation();

  void onChangeInfo(bool succeeded, const std::string& text) override;

  /// Shows the host's message box with its own name; no control is bound to it.
  static void clickReturn();

  void keyArrowClicked(Key arrow) override;
  void keyEnterClicked() override;
  void keyBackClicked() override;

 private:
  /// In the order of the arrows, which stay within the page's controls or within the chooser's.
  enum Focus {
    kHead,
    kNickname,
    kSex,
    kRecharge,
    kSave,
    kReturn,
    kChooserLeft,
    kChooserRight,
    kChooserConfirm,
    kChooserReturn,
    kFocusCount
  };

  void showFigures();
  /// The own record's nickname and head.
  void showProfile();
  void showSex();
  void setFocus(int focus);
  void setPageEnabled(bool enabled);

  // The page's buttons.
  void touchHeadButtonEvent() { clickHead(); }
  void touchXinBieEvent();
  void touchSaveButtonEvent();
  void touchChongZhiButtonEvent() { showLayerShop(); }
  void touchReturnButtonEvent() { keyBackClicked(); }

  void clickHead();
  /// The chooser has closed, or the page is built (`kNoHead`). Another head than the one shown is saved at
  /// once.
  void setHead(int head);
  void save(int head);
  void showLayerShop();

  Layout* _layout;
  TextField* _nickname;
  TipItem* _toast;
  HandSprite* _hand;
  LayerPersnalSet* _chooser = nullptr;
  int _focus = kHead;
};

}  // namespace landlord
