/*
 * Writes each notification to the debug log and keeps no state.
 */
#include "core/host/AnalyticsAgent.h"

#include "engine/Log.h"

namespace landlord::AnalyticsAgent {

void initJni(std::string_view packagePath) {
  Log::debug("AnalyticsAgent::initJni {}", packagePath);
}

// The key's parameter is left unnamed and stays out of the log; only the channel is written.
void startWithAppkey(std::string_view /*appKey*/, std::string_view channel) {
  Log::debug("AnalyticsAgent::startWithAppkey channel = {}", channel);
}

void applicationDidEnterBackground() {
  Log::debug("AnalyticsAgent::applicationDidEnterBackground");
}

void applicationWillEnterForeground() {
  Log::debug("AnalyticsAgent::applicationWillEnterForeground");
}

}  // namespace landlord::AnalyticsAgent
