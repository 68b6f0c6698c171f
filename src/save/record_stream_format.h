// The record kinds, type codes and class names of the binary object stream that every saved file holds.
#pragma once

#include <cstdint>
#include <string>

#include "save/record_fields.h"

namespace gorvanth::stream {

enum class Kind : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    Array = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

inline constexpr const char* kGameLibrary = "Gorvanth, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr const char* kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr const char* kStringName =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// The dictionary of texts by text, with the comparer and the pairs that its stored form holds.
std::string dictionaryClassName();
std::string comparerClassName();
std::string pairClassName();

/// The class name with its library, as generic arguments spell it.
std::string qualifiedName(const WireType& type);
/// The generic list's class name for the given element type.
std::string listClassName(const WireType& element);
/// The primitive code of a number or flag type.
Primitive primitiveOf(WireType::Kind kind);

}  // namespace gorvanth::stream
