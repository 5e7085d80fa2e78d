// Finds a whole play in the cards that a finger swept, or around the card that it tapped. Each search answers
// whether it found one, and only then is `out` that play.
#pragma once

#include "rules/Card.h"

namespace landlord::TouchCompletion {

// Among sorted cards. Chains are the longest there are, and of those the highest.

bool GetStraight(const CardList& cards, CardList& out);
bool GetLinkPair(const CardList& cards, CardList& out);
/// A chain of triples; all the cards when the others fit as its wings.
bool GetPlane(const CardList& cards, CardList& out);
/// The one triple, if any, and the smallest pair or else the smallest card beside it.
bool GetThreeTake(const CardList& cards, CardList& out);

/// The first of those four that suits the number of cards and is found.
bool completeSweep(const CardList& cards, CardList& out);

// Around a card of the hand.

/// The four natural cards of its value.
bool GetBomb(const CardList& hand, SSlandlordCard card, CardList& out);
/// The card and a neighbour of its value.
bool GetDouble(const CardList& hand, SSlandlordCard card, CardList& out);

enum class Held { No, ValueOnly, Exactly };
/// Looks at the first of `cards` that has the card's value, which `found` receives.
Held HaveSomeCard(const CardList& cards, SSlandlordCard card, SSlandlordCard& found);

/// Puts the tapped cards in place of those of their values. False when the play lacks one of the values.
bool buildAround(const CardList& tapped, CardList& play);

}  // namespace landlord::TouchCompletion
