/*
 * Looks up the level on each call; with no ad manager, logging is Disabled.
 */
#include "ads/ad_log.h"

#include "ads/ad_manager.h"

namespace voidlark {

LoggingMode AdLog::mode() { return AdManager::Instance ? AdManager::Instance->logging : LoggingMode::Disabled; }

}  // namespace voidlark
