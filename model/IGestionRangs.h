#ifndef VORLANCE_IGESTIONRANGS_H
#define VORLANCE_IGESTIONRANGS_H

namespace vorlance
{

// A rank counted in half levels: rank r is level r/2, with a "+" when r is odd.
class IGestionRangs
{
public:
    virtual ~IGestionRangs() {}
    virtual unsigned GetRang() const = 0;
    virtual void SetRang(unsigned nRang) = 0;
    // No upper bound: wraps modulo 2^32.
    virtual void AugmenterRang(unsigned nRang) = 0;
    // Throws std::logic_error("nRang > mnRangs") when nRang exceeds the stored
    // rank, leaving it unchanged.
    virtual void DiminuerRang(unsigned nRang) = 0;
};

} // namespace vorlance

#endif
