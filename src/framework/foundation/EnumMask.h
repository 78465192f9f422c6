/*
 * Keeps membership flags in one signed integer, where an enumeration value's number is its bit
 * position; the shifts are done unsigned.
 */
#pragma once
// A set of enumeration values as the bits of a 32-bit integer.
#include <cstdint>

namespace Quillomar {

struct EnumMask {
    int32_t mask = 0;

    constexpr EnumMask(int32_t sValue = 0) : mask(sValue) {}
    constexpr bool operator==(const EnumMask&) const = default;

    constexpr void Set(int enumIdx, bool isTrue) {
        uint32_t bit = Bit(enumIdx);
        mask = int32_t(isTrue ? uint32_t(mask) | bit : uint32_t(mask) & ~bit);
    }
    constexpr bool Get(int enumIdx) const { return (uint32_t(mask) & Bit(enumIdx)) != 0; }
    constexpr int32_t Get() const { return mask; }
    // Exactly the values below enumMaxValue are set.
    constexpr bool IsAllSet(int enumMaxValue) const { return mask == Below(enumMaxValue); }
    constexpr bool IsAllUnset() const { return mask == 0; }
    constexpr void SetAll(int enumMaxValue) { mask = Below(enumMaxValue); }
    constexpr void UnsetAll() { mask = 0; }
    constexpr void Add(EnumMask other) { mask |= other.mask; }
    constexpr void Substract(EnumMask other) { mask &= ~other.mask; }
    // Changes this mask in place and flips all 32 bits, also those that belong to no enumeration
    // value: an empty mask becomes -1, for which IsAllSet(3) is false.
    constexpr EnumMask Invert() { return mask = ~mask; }

private:
    // The modulo keeps the shift within the type's width, so 33 shares bit 1 with index 1.
    static constexpr uint32_t Bit(int idx) { return 1u << (uint32_t(idx) % 32); }
    // For max 3 this is 8 - 1 = 7, the bits 0 to 2.
    static constexpr int32_t Below(int max) { return int32_t((1u << (uint32_t(max) % 32)) - 1); }
};

}  // namespace Quillomar
