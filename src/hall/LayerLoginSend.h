// The gift for logging in on consecutive days: a ladder of five days and a button to claim today's beans.
// The hall passes it the keys.
#pragma once

#include <array>

#include "ui/dialogs/LayerDlgBaseCS.h"

namespace landlord {

class SceneMenu;

class LayerLoginSend : public LayerDlgBaseCS {
 public:
  static constexpr int kDays = 5;

  static Ref<LayerLoginSend> create(SceneMenu& hall);
  explicit LayerLoginSend(SceneMenu& hall);

  /// `days` counts today. `claimed` stamps today as well and disables the button.
  void SetSendInfo(const std::array<uint32_t, kDays>& amounts, int days, int granted, bool claimed);
  /// Also puts the hall's hand on the button.
  void Show();
  /// Takes the get button away.
  void showClaimed();
  /// Asks the hall server for the beans and closes.
  void menuGetSendCallback();

 private:
  void addDay(int index);
  void quitCallBack();
  /// What the more button would open is not given: nothing.
  void menuMoreCallback() {}

  SceneMenu& _hall;
  std::array<Label*, kDays> beanLabels{};
  Label* daysLabel;
  Label* grantLabel;
  Label* messageLabel;
  std::array<Sprite*, kDays> stamps{};
  std::array<Sprite*, kDays> slots{};
  std::array<Sprite*, kDays> greySlots{};
  /// The members' extras, which this edition never shows.
  std::array<Sprite*, kDays> vipBadges{};
  std::array<Sprite*, kDays> vipMarks{};
  MenuItem* getButton;
  MenuItem* moreButton;
};

}  // namespace landlord
