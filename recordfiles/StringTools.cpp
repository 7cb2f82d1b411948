#include "recordfiles/StringTools.h"

namespace vorlance
{

std::vector<std::string> TokenizeString(std::string text, std::string separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    if (separator.empty())
    {
        pieces.push_back(text);
        return pieces;
    }
    const char sep = separator[0];
    std::string::size_type debut = 0;
    for (;;)
    {
        const std::string::size_type pos = text.find(sep, debut);
        if (pos == std::string::npos)
        {
            // A separator at the very end leaves nothing after it: no piece.
            if (debut < text.size())
                pieces.push_back(text.substr(debut));
            break;
        }
        pieces.push_back(text.substr(debut, pos - debut));
        debut = pos + 1;
    }
    return pieces;
}

namespace
{

// Lower-case form of one byte, given the byte before it. ASCII letters are
// folded; so are the upper-case Latin-1 letters written in UTF-8 (0xC3 followed
// by 0x80..0x9E, except the multiplication sign 0x97), which become their
// lower-case forms 0xA0..0xBE.
unsigned char Replier(unsigned char c, unsigned char precedent)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + ('a' - 'A'));
    if (precedent == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97)
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

} // namespace

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char precedentA = 0;
    unsigned char precedentB = 0;
    for (std::string::size_type i = 0; i < a.size(); ++i)
    {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (Replier(ca, precedentA) != Replier(cb, precedentB))
            return false;
        precedentA = ca;
        precedentB = cb;
    }
    return true;
}

void FindAndReplace(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    std::string::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos)
    {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

} // namespace vorlance
