#pragma once
// Enumerations declared from one list that also yields their value names, so a log line can print
// `eu_knife` rather than 101.
#include <span>
#include <string>

template <typename E>
struct EnumEntry {
    E value;
    const char* name;
};

#define CELLBLOCK_ENUM_VALUE_(name, value) name = value,
#define CELLBLOCK_ENUM_ENTRY_(name, value) {EnumType_::name, #name},

// CELLBLOCK_ENUM(EuThing, LIST) with LIST(X) expanding to X(eu_a, 0) X(eu_b, 1) ...
#define CELLBLOCK_ENUM(Type, LIST)                                                  \
    enum class Type : int { LIST(CELLBLOCK_ENUM_VALUE_) };                          \
    inline std::span<const EnumEntry<Type>> EnumEntries(Type) {                     \
        using EnumType_ = Type;                                                     \
        static constexpr EnumEntry<Type> entries[] = {LIST(CELLBLOCK_ENUM_ENTRY_)}; \
        return entries;                                                             \
    }

// The same for an enumeration declared inside a class (the name table is found through the class).
#define CELLBLOCK_NESTED_ENUM(Type, LIST)                                           \
    enum class Type : int { LIST(CELLBLOCK_ENUM_VALUE_) };                          \
    friend std::span<const EnumEntry<Type>> EnumEntries(Type) {                     \
        using EnumType_ = Type;                                                     \
        static constexpr EnumEntry<Type> entries[] = {LIST(CELLBLOCK_ENUM_ENTRY_)}; \
        return entries;                                                             \
    }

// The value's name, or null when the value has none.
template <typename E>
const char* EnumName(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return entry.name;
    return nullptr;
}

// The value's name, or its number when it has none.
template <typename E>
std::string EnumToString(E value) {
    if (const char* name = EnumName(value)) return name;
    return std::to_string(static_cast<int>(value));
}
