// Choices offered to the writer in a pick list built from a table of settings texts.
#pragma once
#include <cstdint>
#include <string_view>

#include "model/pstring.h"

namespace qm {

// The row that means "none of these", at the end of every offer.
constexpr std::string_view NevermindRow = "<Ne~vermind...>";

// Puts the non-empty entries of table (count of them) into the message lines from line 1, each
// with a hot key of its own (a letter or digit no earlier entry uses; a "V.O." listed before it
// takes the 'V' of "<Ne~vermind...>"), then
// the "<Ne~vermind...>" row, and shows them as a pick list near the cursor. Returns the index of
// the chosen entry, or -1 for none (cancelled or "<Ne~vermind...>").
int OfferChoices(const PString<20>* table, int count, std::string_view title);

// OfferChoices for an offer made because the writer hesitated: a key other than Up, Down, PgUp,
// PgDn, Enter, Escape and Ctrl-P ends it unchosen and goes on into the script, so that no key the
// writer presses is lost.
int OfferWhileHesitating(const PString<20>* table, int count, std::string_view title);

// True when the writer has hesitated for the offer delay with no key typed.
bool WriterHesitates();

} // namespace qm
