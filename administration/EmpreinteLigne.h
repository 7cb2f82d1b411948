#ifndef VORLANCE_EMPREINTELIGNE_H
#define VORLANCE_EMPREINTELIGNE_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vorlance
{

// Two independent 64-bit sums of a row's fields (lengths included, so that
// moving a byte from one field to the next changes them): what tells whether
// a row of the file is still the one read, without keeping the row.
typedef std::pair<std::uint64_t, std::uint64_t> EmpreinteLigne;
EmpreinteLigne CalculerEmpreinte(const std::vector<std::string>& vChamps);

// The sums of the rows dossiers were read from, by name.
typedef std::unordered_map<std::string, EmpreinteLigne> EmpreintesLues;

} // namespace vorlance

#endif
