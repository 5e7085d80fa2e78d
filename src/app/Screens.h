// Joins the screens to each other.
#pragma once

namespace landlord {

/// Gives Navigation the factory of every screen.
void registerScreens();

}  // namespace landlord
