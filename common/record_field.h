// The fields of a fixed-length record: where each one lies and what kind of value it holds.
// Each record states its fields once, beside its codec. The codec reads and writes the record
// through a table that ties each member to its field, and a reader that looks at a record's
// bytes in place (a scan over a file) takes the same fields, so no two places can disagree
// about an offset.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "common/bytes.h"

namespace vrd {

struct Int16Field {
  using Value = int16_t;
  size_t at;
};
struct Int32Field {
  using Value = int32_t;
  size_t at;
};
struct SingleField {  // IEEE 754 single precision
  using Value = float;
  size_t at;
};
struct DoubleField {
  using Value = double;
  size_t at;
};
struct ByteField {  // one byte: a code or a flag
  using Value = uint8_t;
  size_t at;
};
struct TextField {  // width bytes as stored, blanks included
  using Value = std::string;
  size_t at;
  size_t width;
};

inline int16_t GetField(const uint8_t* b, Int16Field f) { return GetInt16(b, f.at); }
inline int32_t GetField(const uint8_t* b, Int32Field f) { return GetInt32(b, f.at); }
inline float GetField(const uint8_t* b, SingleField f) { return GetSingle(b, f.at); }
inline double GetField(const uint8_t* b, DoubleField f) { return GetDouble(b, f.at); }
inline uint8_t GetField(const uint8_t* b, ByteField f) { return b[f.at]; }
inline std::string GetField(const uint8_t* b, TextField f) { return GetText(b, f.at, f.width); }

inline void PutField(Bytes& b, Int16Field f, int16_t v) { PutInt16(b, f.at, v); }
inline void PutField(Bytes& b, Int32Field f, int32_t v) { PutInt32(b, f.at, v); }
inline void PutField(Bytes& b, SingleField f, float v) { PutSingle(b, f.at, v); }
inline void PutField(Bytes& b, DoubleField f, double v) { PutDouble(b, f.at, v); }
inline void PutField(Bytes& b, ByteField f, uint8_t v) { b[f.at] = v; }
// Cut, or padded on the right with blanks.
inline void PutField(Bytes& b, TextField f, std::string_view v) { PutText(b, f.at, f.width, v); }

// A member holds its field's kind of value exactly (a one-byte field may be held as a char), so
// that a table can never read an int32 into an int16 or a text into a number.
template <typename Member, typename Field>
concept HoldsValueOf = std::same_as<Member, typename Field::Value> ||
    (std::same_as<Field, ByteField>&& std::same_as<Member, char>);

// One row of a record's table: a member of the record and the field it is stored in.
template <typename Record, typename Member, typename Field>
struct StoredMember {
  Member Record::*member;
  Field field;
};

template <typename Record, typename Member, typename Field>
requires HoldsValueOf<Member, Field>
constexpr StoredMember<Record, Member, Field> Stored(Member Record::*member, Field field) { return {member, field}; }

// Every member of the table read from the record's bytes (which hold the whole record).
template <typename Record, typename... Rows>
void GetFields(const std::tuple<Rows...>& table, const uint8_t* bytes, Record& record) {
  std::apply([&](const auto&... row) { ((record.*row.member = GetField(bytes, row.field)), ...); }, table);
}

// Every member of the table written into the record's bytes.
template <typename Record, typename... Rows>
void PutFields(const std::tuple<Rows...>& table, const Record& record, Bytes& bytes) {
  std::apply([&](const auto&... row) { (PutField(bytes, row.field, record.*row.member), ...); }, table);
}

// A record decoded from its bytes as read, made the record's length first (a short read is
// zero-filled); raw keeps them, so that bytes no member holds go back as they came.
template <typename Record, typename... Rows>
Record DecodeWith(const std::tuple<Rows...>& table, const Bytes& bytes, size_t length) {
  Record record;
  record.raw = bytes;
  record.raw.resize(length, 0);
  GetFields(table, record.raw.data(), record);
  return record;
}

// The record's raw bytes, made its length, with every member of the table put back.
template <typename Record, typename... Rows>
Bytes EncodeWith(const std::tuple<Rows...>& table, const Record& record, size_t length) {
  Bytes bytes = record.raw;
  bytes.resize(length, 0);
  PutFields(table, record, bytes);
  return bytes;
}

}  // namespace vrd
