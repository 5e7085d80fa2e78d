/*
 * Decides which of two plays outranks the other. A rocket with cards comes first, then bombs and
 * soft bombs; other plays need the same type and a higher head card, and chains an equal card
 * count too.
 */
#include "rules/Card.h"

namespace landlord {

bool CARD_SUIT::operator>(const CARD_SUIT& other) const {
  if (lstCards.IsEmpty()) return false;
  const bool outranksItsKind = cbSuitType == other.cbSuitType && HeadValue() > other.HeadValue();
  switch (cbSuitType) {
    case SUIT_ROCKET: return true;
    // A rocket also counts as a bomb, so none of the three alternatives lets a bomb outrank it.
    case SUIT_BOMB: return outranksItsKind || !other.IsBomb() || other.cbSuitType == SUIT_SOFT_BOMB;
    case SUIT_SOFT_BOMB: return outranksItsKind || !other.IsBomb();
    case SUIT_SINGLE:
    case SUIT_DOUBLE:
    case SUIT_TRIPLE:
    case SUIT_TRI_AND_SGL:
    case SUIT_TRI_AND_DBL:
    case SUIT_FOUR_AND_TWO: return outranksItsKind;
    case SUIT_SGL_TRACTOR:
    case SUIT_DBL_TRACTOR:
    case SUIT_TRI_TRACTOR:
    case SUIT_PLANE:
    case SUIT_SUPER_PLANE: return outranksItsKind && cbCardCount == other.cbCardCount;
    default: return false;
  }
}

}  // namespace landlord
