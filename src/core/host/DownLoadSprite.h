// A picture from the host's SD-card folder, downloaded first if need be. Until then it shows a label.
#pragma once

#include <string>

#include "core/host/DownLoadPicManager.h"
#include "engine/scene/Node.h"

namespace landlord {

class DownLoadSprite : public Node, public DownLoadPicManagerListener {
 public:
  static Ref<DownLoadSprite> create() { return make<DownLoadSprite>(); }
  DownLoadSprite();

  /// Also anchors the node at its centre.
  void setSize(Size size);
  /// A name that is not plain is refused.
  void setPicName(const std::string& name);

  void onDownLoadRet(const std::string& name, int code) override;

 private:
  void loadImage();

  std::string _name;
  Node* _picture = nullptr;
};

}  // namespace landlord
