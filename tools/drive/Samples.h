// The screens and dialogs that the driver's `open` shows, filled with sample data. Each file of samples/
// adds its own:
//
//   const Samples::Add tipBox("LayerMsgBoxTip", [](Driver&) {
//     Samples::stage().addChild(LayerMsgBoxTip::create())->show("您好", -1, -129);
//   });
//
// A variant is named after its class: "GameResult.loss".
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Navigation.h"
#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"

namespace landlord::Samples {

using Opener = std::function<void(Driver&)>;

struct Add {
  Add(const std::string& name, Opener opener);
};

const std::map<std::string, Opener>& all();

/// The sheets that the logo screen loads for everybody. `open` calls it.
void loadCommonSheets();

/// Runs a scene at once, in place of the running one.
Scene& run(Ref<Scene> scene);

/// Runs a scene that holds nothing but a background picture, for a dialog to be added to.
Scene& stage(const std::string& background = "Image/gamedesk/deskback.jpg");

/// Gives the own player a name, beans and a history.
void fillPlayer();

}  // namespace landlord::Samples
