/*
 * Turns a WOFF font held in memory into a plain sfnt font: a 12-byte header, a directory of
 * 16-byte entries, then the table data. DecodeWoff checks the signature, has ReadTable copy or
 * inflate each table, sorts the tables by tag and appends everything big-endian through Put16 and
 * Put32. Input that is cut short or inconsistent ends in a std::runtime_error.
 */
#include "woff_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vashtel::bake {

namespace {

constexpr std::uint32_t kWoffSignature = 0x774F4646;  // "wOFF"
constexpr std::size_t kHeaderSize = 44, kEntrySize = 20;

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the font file is cut short");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

std::uint16_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (at + 2 > bytes.size()) throw std::runtime_error("the font file is cut short");
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Put16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

struct Table {
    std::uint32_t tag, checksum;
    std::vector<std::uint8_t> data;
};

// The entry holds tag, offset, stored length, unpacked length and checksum, four bytes each, in
// that order.
Table ReadTable(const std::vector<std::uint8_t>& woff, std::size_t entry) {
    Table table{Read32(woff, entry), Read32(woff, entry + 16), {}};
    std::uint32_t offset = Read32(woff, entry + 4), stored = Read32(woff, entry + 8), length = Read32(woff, entry + 12);
    if (std::size_t{offset} + stored > woff.size()) throw std::runtime_error("a table lies outside the font file");
    if (stored > length) throw std::runtime_error("a table is larger packed than unpacked");
    const std::uint8_t* from = woff.data() + offset;
    // Equal lengths mean the table was stored without compression, so its bytes are not a zlib
    // stream.
    if (stored == length) {
        table.data.assign(from, from + length);
        return table;
    }
    table.data.resize(length);
    uLongf unpacked = length;
    // uncompress sets unpacked to the bytes it produced; a stream that ends early can still return
    // Z_OK, hence the length comparison.
    if (uncompress(table.data.data(), &unpacked, from, stored) != Z_OK || unpacked != length) {
        throw std::runtime_error("a table does not unpack");
    }
    return table;
}

}  // namespace

std::vector<std::uint8_t> DecodeWoff(const std::vector<std::uint8_t>& woff) {
    if (woff.size() < kHeaderSize || Read32(woff, 0) != kWoffSignature) throw std::runtime_error("not a WOFF font");
    std::uint32_t flavour = Read32(woff, 4);
    std::uint16_t count = Read16(woff, 12);
    if (count == 0) throw std::runtime_error("the font has no tables");

    std::vector<Table> tables;
    tables.reserve(count);
    for (std::size_t i = 0; i < count; ++i) tables.push_back(ReadTable(woff, kHeaderSize + i * kEntrySize));
    // The font's directory is searched by binary search, so it lists the tables by tag.
    std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });

    // Finds the largest power of two not above count, and its exponent, for the header's search
    // fields: 10 tables give power 8 and log 3, then 8 * 16 = 128 and 160 - 128 = 32.
    std::uint16_t power = 1, log = 0;
    while (power * 2 <= count) power *= 2, ++log;
    std::vector<std::uint8_t> font;
    Put32(font, flavour);
    Put16(font, count);
    Put16(font, static_cast<std::uint16_t>(power * 16));
    Put16(font, log);
    Put16(font, static_cast<std::uint16_t>(count * 16 - power * 16));
    std::uint32_t offset = 12 + 16 * std::uint32_t{count};
    for (const Table& table : tables) {
        Put32(font, table.tag);
        Put32(font, table.checksum);
        Put32(font, offset);
        Put32(font, static_cast<std::uint32_t>(table.data.size()));
        // Offsets advance by the length rounded up to four, so 13 bytes take 16, while the entry
        // keeps the true length.
        offset += (static_cast<std::uint32_t>(table.data.size()) + 3) & ~3u;
    }
    // Data must follow in directory order with the same rounding, or the offsets written above
    // would point elsewhere.
    for (const Table& table : tables) {
        font.insert(font.end(), table.data.begin(), table.data.end());
        font.resize((font.size() + 3) & ~std::size_t{3}, 0);
    }
    return font;
}

}  // namespace vashtel::bake
