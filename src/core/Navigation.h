// How screens reach each other without including each other: the app registers a factory for each.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace landlord {

/// The kinds of screen. The hall, the room list and the table also tag their scenes with theirs.
enum UIStatus { UI_Logo = 1, UI_Menu = 2, UI_Room = 3, UI_Game = 4, UI_PersonalInfo = 5, UI_Shop = 6 };

namespace Navigation {

using SceneFactory = std::function<Ref<Scene>()>;

void registerScreen(UIStatus screen, SceneFactory factory);

/// Builds a new scene of that screen. Without a factory it logs an error and gives an empty scene with the
/// screen's kind as its tag.
Ref<Scene> scene(UIStatus screen);

/// `scene(screen)` for later, as the wait overlay takes it.
SceneFactory factory(UIStatus screen);

/// Builds the screen now, and replaces the running scene by it at the end of the frame.
void goTo(UIStatus screen);

/// What to do when the program comes back to the foreground. The table sets its `onSystemResume` here when
/// it enters, and an empty handler when it exits.
void setSystemResumeHandler(std::function<void()> handler);
void onSystemResume();

/// Set whenever a table is built. The next room list clears it and starts the room music again.
inline bool IsGlobalInvokeFromSceneNetRoom = false;

}  // namespace Navigation
}  // namespace landlord
