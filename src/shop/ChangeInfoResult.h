// How the own page and the shop behind it tell the hall's answer to a change of nickname or head.
#pragma once

#include <string>

#include "engine/Log.h"
#include "ui/text/TipItem.h"

namespace landlord {

/// The hall's own `text` is shown only for a refusal, and only if it says something.
inline void showChangeInfoResult(TipItem& toast, bool succeeded, const std::string& text) {
  Log::info("SceneNetRoom::onChangeInfo");
  Log::info("SceneNetRoom::onChangeInfo 修改用户信息结果：{}", text);
  if (succeeded) return toast.show("修改用户信息成功");
  if (!text.empty()) toast.show(text);
}

}  // namespace landlord
