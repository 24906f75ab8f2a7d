#pragma once

#include <array>

// The standard atomic weights of 2021 (IUPAC CIAAW, abridged values), for the
// elements that have one; the others keep the built-in weight.
namespace QelCnv::StandardAtomicWeights {

struct Row {
    int atomicNumber;
    double weight;
};

constexpr int kRowCount = 84;
extern const std::array<Row, kRowCount> k2021;

} // namespace QelCnv::StandardAtomicWeights
