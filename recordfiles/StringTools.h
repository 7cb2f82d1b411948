#ifndef VORLANCE_STRINGTOOLS_H
#define VORLANCE_STRINGTOOLS_H

#include <string>
#include <vector>

namespace vorlance
{

// The pieces of text between separators, in order. An empty piece between two
// separators (or before the first one) counts as a piece; an empty text gives
// no piece, and a separator at the very end gives no empty last piece (so a
// note ending with a line break reads back unchanged). Only the first
// character of separator is used; an empty separator gives the whole text.
std::vector<std::string> TokenizeString(std::string text, std::string separator);

// Equality ignoring letter case: ASCII letters, and the accented Latin-1
// letters written in UTF-8 (é and É are equal).
bool EqualNoCase(const std::string& a, const std::string& b);

// Replaces every occurrence of from by to, in place, left to right; an empty
// from changes nothing.
void FindAndReplace(std::string& text, const std::string& from, const std::string& to);

} // namespace vorlance

#endif
