#include "administration/EmpreinteLigne.h"

namespace vorlance
{

EmpreinteLigne CalculerEmpreinte(const std::vector<std::string>& vChamps)
{
    // FNV-1a on one side, a multiply-xorshift mix on the other: two unrelated
    // sums, so that two different rows agreeing on both is out of reach.
    std::uint64_t nFnv = 1469598103934665603ULL;
    std::uint64_t nMix = 0x9E3779B97F4A7C15ULL;
    auto Ajouter = [&](unsigned char c) {
        nFnv = (nFnv ^ c) * 1099511628211ULL;
        nMix = (nMix ^ c) * 0xBF58476D1CE4E5B9ULL;
        nMix ^= nMix >> 31;
    };
    auto AjouterTaille = [&](std::size_t n) {
        for (int i = 0; i < 8; ++i)
            Ajouter(static_cast<unsigned char>(n >> (8 * i)));
    };
    AjouterTaille(vChamps.size());
    for (const std::string& sChamp : vChamps)
    {
        AjouterTaille(sChamp.size());
        for (char c : sChamp)
            Ajouter(static_cast<unsigned char>(c));
    }
    return EmpreinteLigne(nFnv, nMix);
}

} // namespace vorlance
