/*
 * Lets a test reach into a server by running small tasks on the thread that serves. Questions go
 * through ask, which brings a result back, and actions on a link through onNewestLink, which picks
 * the link first. Faults and fixed deals are only left in Services and its house, to be used up by
 * later links and deals.
 */
#include "server/TestControls.h"

#include <algorithm>
#include <utility>

#include "server/Services.h"

namespace landlord::server {
namespace {

/// The answer of `question`, asked on the thread that serves.
template <class Question>
auto ask(Services& services, Question question) {
  // The type must be default-constructible, as the answer is filled in by the task. Capturing by
  // reference works because run returns only after the task has ended.
  decltype(question(services)) answer{};
  services.run([&] { answer = question(services); });
  return answer;
}

bool isOpen(const Link* link, LinkKind kind) {
  return link->kind() == kind && !link->isClosing();
}

bool onNewestLink(Services& services, LinkKind kind, const std::function<bool(Link&)>& action) {
  return ask(services, [&](Services& served) {
    const std::vector<Link*> links = served.network.links();
    // Searches from the back of the list, and passes over links that are closing but still listed.
    const auto newest =
        std::find_if(links.rbegin(), links.rend(), [kind](const Link* link) { return isOpen(link, kind); });
    return newest != links.rend() && action(**newest);
  });
}

// Reads the hall, so it must be called inside a task. Before any login the result is still 0.
std::int32_t resolve(const Services& services, std::int32_t player) {
  return player == TestControls::kLastPlayer ? services.hall.lastPlayer() : player;
}

}  // namespace

bool TestControls::fixNextDeal(const FixedDeal& deal) {
  // A trial with dice of its own leaves the sequence of the house's dice untouched. Its verdict
  // holds for the real deal, because whether the ranks can be taken does not depend on the
  // shuffle.
  Dice trial(0);
  if (!dealCards(deal, true, trial)) return false;
  Services& services = *_server._services;
  services.run([&] { services.house.fixedDeals.push_back(deal); });
  return true;
}

void TestControls::setFirstChair(int chair) {
  Services& services = *_server._services;
  // Out-of-range chairs are moved to the nearest valid one: -1 becomes 0.
  services.run([&] { services.house.firstChair = std::clamp(chair, 0, kChairs - 1); });
}

bool TestControls::setBeans(std::int32_t beans, std::int32_t player) {
  return ask(*_server._services, [&](Services& services) {
    return services.accounts.setBeans(resolve(services, player), beans);
  });
}

bool TestControls::send(LinkKind kind, const std::optional<wire::Bytes>& frame) {
  return onNewestLink(*_server._services, kind, [&](Link& link) { return link.send(frame); });
}

bool TestControls::sendRaw(LinkKind kind, wire::ByteSpan bytes) {
  // Goes straight to the outbox, so it needs no key from the client and does not count towards the
  // frames before a fault.
  return onNewestLink(*_server._services, kind, [&](Link& link) {
    link.sendRaw(bytes);
    return true;
  });
}

bool TestControls::breakLink(LinkKind kind, LinkFault fault, int afterFrames) {
  return onNewestLink(*_server._services, kind, [&](Link& link) {
    // With 0 the fault strikes at once; with 2 it strikes right after the second frame that
    // Link::send accepts.
    link.breakAfter(fault, afterFrames, _server._services->house.linksBroken);
    return true;
  });
}

void TestControls::breakNextLink(LinkKind kind, LinkFault fault, int afterFrames) {
  Services& services = *_server._services;
  // Waits for Services::onOpen. A second plan for the same kind replaces one that has not been
  // used yet.
  services.run([&] { services.nextLinkFaults[kind] = {fault, afterFrames}; });
}

bool TestControls::holdLink(LinkKind kind, bool held) {
  return onNewestLink(*_server._services, kind, [&](Link& link) {
    link.hold(held);
    return true;
  });
}

std::vector<wire::Bytes> TestControls::takeReceivedFrames() {
  return ask(*_server._services, [](Services& services) {
    using Frames = std::vector<wire::Bytes>;
    // Leaves an empty list behind rather than nullopt, which is what keeps Services::onFrame
    // recording. On the first call there is no list yet, so the result is empty.
    return std::exchange(services.recordedFrames, Frames()).value_or(Frames());
  });
}

std::optional<PlayerTruth> TestControls::player(std::int32_t id) {
  return ask(*_server._services, [id](Services& services) -> std::optional<PlayerTruth> {
    // Everything is gathered in one task, so account, chair and cards belong to the same moment.
    const std::optional<Account> account = services.accounts.find(resolve(services, id));
    if (!account) return std::nullopt;
    PlayerTruth truth{account->id,    account->nickname, account->faceId,
                      account->beans, account->wins,     account->losses};
    if (const Rooms::Chair chair = services.rooms.chairOf(account->id)) {
      truth.chair = chair.index;
      // Null between hands; the player then has a chair but no cards and no snapshot.
      if (const Hand* hand = chair.table->hand()) {
        truth.cards = hand->cards(chair.index);
        truth.hand = hand->snapshotFor(Hand::kReferee);
      }
    }
    return truth;
  });
}

int TestControls::openLinks(LinkKind kind) {
  return ask(*_server._services, [kind](Services& services) {
    return static_cast<int>(std::ranges::count_if(services.network.links(),
                                                  [kind](const Link* link) { return isOpen(link, kind); }));
  });
}

int TestControls::handsFinished() {
  return ask(*_server._services, [](Services& services) { return services.house.handsFinished; });
}

int TestControls::linksBroken() {
  return ask(*_server._services, [](Services& services) { return services.house.linksBroken; });
}

int TestControls::commandsRefused() {
  return ask(*_server._services, [](Services& services) { return services.house.commandsRefused; });
}

}  // namespace landlord::server
