// Covers a screen while the servers are awaited: swallows touches, preloads the next screen's pictures,
// and goes there once the answer has come. Gives up after 30 seconds. For keys see "ui/dialogs/Modal.h".
#pragma once

#include <functional>
#include <string>

#include "core/util/Duration.h"
#include "engine/scene/Layer.h"

namespace landlord {

class WaitLayer : public Layer {
 public:
  using SceneFactory = std::function<Ref<Scene>()>;

  /// Hidden and idle.
  static Ref<WaitLayer> create();
  WaitLayer();

  /// Sets where the wait leads (nowhere, if empty) and what a time-out calls, and empties the load list.
  void begin(SceneFactory nextScene = {}, Callback onTimeOut = {});
  /// Adds a picture or a sheet to the load list.
  void addImage(const std::string& file);
  /// Starts the wait and the loading, anew if shown already. The load list stays.
  void show();
  void hide();

  /// The answer has come: the wait ends in the first frame in which everything is loaded.
  void setFinish() { _state = State::Finished; }
  /// Ends a wait in the same way, but as a time-out.
  void setTimeOut();

  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

 private:
  enum class State { Idle, Waiting, TimeOutRequested, Finished };

  void updateState();
  void onFinish();
  void onTimeOut();

  SceneFactory _nextScene;
  Callback _onTimeOut;
  Duration _timer;
  State _state = State::Idle;
};

}  // namespace landlord
