// The capitalisation of sentences: a capital after each sentence end, "I" on its own, and the
// names of the name list wherever they stand as whole words.
#pragma once

namespace qm {

// Lowers t, then capitalises its sentences (the first character too when capFirst) and the names.
void CapitalizeSentences(char* t, bool capFirst);

} // namespace qm
