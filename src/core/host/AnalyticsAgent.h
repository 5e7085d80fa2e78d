// Where the game reports its starts and pauses. It only logs: an operator's analytics service goes here.
#pragma once

#include <string_view>

namespace landlord::AnalyticsAgent {

void initJni(std::string_view packagePath);
void startWithAppkey(std::string_view appKey, std::string_view channel);
void applicationDidEnterBackground();
void applicationWillEnterForeground();

}  // namespace landlord::AnalyticsAgent
