// The password check that the hall and the rooms share.
#pragma once

#include "server/Accounts.h"
#include "server/link/Link.h"

namespace landlord::server {

/// The account, which becomes the link's player; or none, and the link is refused.
inline std::optional<Account> logOn(Link& link, Accounts& accounts, std::int32_t id,
                                    std::string_view password) {
  std::optional<Account> account = accounts.find(id);
  if (account && accounts.hasPassword(id, password)) {
    link.player = id;
    return account;
  }
  link.refuse(account ? "登录失败：密码错误" : "对不起,您输入的用户不存在");
  return std::nullopt;
}

}  // namespace landlord::server
