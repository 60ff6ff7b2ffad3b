// Small ELF files built in memory, for the version-note reader: a header, the contents
// of some sections, and a section table at the end that points at them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vexa::testing {

inline constexpr std::uint32_t kSectionProgBits = 1;
inline constexpr std::uint32_t kSectionNote = 7;

class TElfImage {
 public:
  TElfImage(bool is64, bool bigEndian) : is64_(is64), bigEndian_(bigEndian) {}

  // An unsigned number of `width` bytes in the image's byte order.
  std::string Number(std::uint64_t value, int width) const {
    std::string bytes(static_cast<std::size_t>(width), '\0');
    for (int i = 0; i < width; ++i) {
      const int index = bigEndian_ ? width - 1 - i : i;
      bytes[static_cast<std::size_t>(index)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
  }

  // One note: name (with its terminating zero counted), type and description words,
  // each part padded to 4 bytes.
  std::string Note(const std::string& name, std::uint32_t type, std::initializer_list<std::uint32_t> words) const {
    std::string named = name + '\0';
    std::string note = Number(named.size(), 4) + Number(4 * words.size(), 4) + Number(type, 4) + named;
    note.append((4 - named.size() % 4) % 4, '\0');
    for (std::uint32_t word : words) note += Number(word, 4);
    return note;
  }

  TElfImage& Section(std::uint32_t type, std::string contents) {
    sections_.push_back({type, std::move(contents)});
    return *this;
  }

  // The file's bytes. The fields a reader must not trust can be overridden.
  std::string Build() const {
    const int word = is64_ ? 8 : 4;
    const std::size_t headerSize = is64_ ? 64 : 52;
    const std::size_t entrySize = is64_ ? 64 : 40;
    std::string contents;
    std::vector<std::uint64_t> offsets;
    for (const auto& section : sections_) {
      offsets.push_back(headerSize + contents.size());
      contents += section.contents;
    }
    const std::uint64_t tableOffset = TableOffsetOverride ? TableOffsetOverride : headerSize + contents.size();

    std::string header = std::string("\x7F" "ELF", 4) + static_cast<char>(is64_ ? 2 : 1) +
                         static_cast<char>(bigEndian_ ? 2 : 1) + '\x01';
    header.resize(16, '\0');
    header += Number(3, 2) + Number(is64_ ? 62 : 3, 2) + Number(1, 4);  // shared object, machine, version
    header += Number(0, word) + Number(0, word) + Number(tableOffset, word);  // entry, program headers, sections
    header += Number(0, 4) + Number(headerSize, 2) + Number(0, 2) + Number(0, 2);
    header += Number(EntrySizeOverride ? EntrySizeOverride : entrySize, 2) + Number(sections_.size() + 1, 2) +
              Number(0, 2);

    std::string table(entrySize, '\0');  // the null section
    for (std::size_t i = 0; i < sections_.size(); ++i) {
      const std::uint64_t offset = i == 0 && FirstOffsetOverride ? FirstOffsetOverride : offsets[i];
      const std::uint64_t size = i == 0 && FirstSizeOverride ? FirstSizeOverride : sections_[i].contents.size();
      std::string entry = Number(0, 4) + Number(sections_[i].type, 4) + Number(2, word) + Number(0, word) +
                          Number(offset, word) + Number(size, word) + Number(0, 4) + Number(0, 4) +
                          Number(4, word) + Number(0, word);
      table += entry;
    }
    return header + contents + table;
  }

  std::uint64_t TableOffsetOverride = 0;
  std::uint64_t EntrySizeOverride = 0;
  std::uint64_t FirstOffsetOverride = 0;
  std::uint64_t FirstSizeOverride = 0;

 private:
  struct TSection {
    std::uint32_t type;
    std::string contents;
  };
  bool is64_;
  bool bigEndian_;
  std::vector<TSection> sections_;
};

// A 64-bit little-endian shared library file whose note says major.minor.release.build.
inline std::string LibraryWithVersion(std::uint32_t major, std::uint32_t minor, std::uint32_t release,
                                      std::uint32_t build) {
  TElfImage image(true, false);
  image.Section(kSectionNote, image.Note("Vexa", 1, {major, minor, release, build}));
  return image.Build();
}

}  // namespace vexa::testing
