/*
 * Finds the version number stored in an ELF binary by walking its section table and the notes
 * inside each note section. The identification bytes choose the field layout and byte order, and
 * later steps decode numbers through these two. File access goes through one bounds-checked
 * reader, so offsets taken from the file are tested against its real size before bytes are
 * fetched. Malformed input ends in nullopt, not in an exception of this code's own.
 */
#include "tools/about/ElfVersionNote.h"

#include <fstream>
#include <string_view>
#include <vector>

namespace vexa::VexaConfig {

namespace {

// Bounds on the work done for one file: a note section larger than this is not ours.
constexpr std::uint64_t kMaxNoteSectionSize = 1 << 20;
constexpr std::uint32_t kSectionTypeNote = 7;  // SHT_NOTE
constexpr std::uint32_t kMaxVersionNumber = 0xFFFF;

// Reads byte ranges of a file, refusing any range that does not lie wholly inside it.
class TFileBytes {
 public:
  // A file that cannot be opened or measured keeps size_ at 0, so reads of one byte or more are
  // refused without a separate error state.
  explicit TFileBytes(const std::filesystem::path& file) : in_(file, std::ios::binary) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && in_) size_ = size;
  }

  std::optional<std::vector<unsigned char>> Read(std::uint64_t offset, std::uint64_t length) {
    // Compared by subtraction because offset + length could wrap around for values taken from the
    // file; the first test keeps size_ - offset from going below zero.
    if (offset > size_ || length > size_ - offset) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    // Clears the state left by an earlier short read, which would otherwise make this one fail
    // too.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    if (!in_ || in_.gcount() != static_cast<std::streamsize>(length)) return std::nullopt;
    return bytes;
  }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0;
};

// Unsigned integers of the file's byte order. Callers check the bounds first.
struct TByteOrder {
  bool bigEndian = false;
  std::uint64_t Get(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t width) const {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // Takes the most significant byte first in both orders: the little-endian bytes 34 12 are
      // visited from the end and give 0x1234.
      const std::size_t index = bigEndian ? at + i : at + width - 1 - i;
      value = (value << 8) | bytes[index];
    }
    return value;
  }
};

// Where the fields of the two ELF classes lie.
struct TElfLayout {
  std::size_t headerSize, sectionTableOffsetAt, sectionEntrySizeAt, sectionCountAt, wordWidth;
  std::size_t sectionEntrySize, typeAt, offsetAt, sizeAt, alignAt;
};
constexpr TElfLayout kElf32{52, 0x20, 0x2E, 0x30, 4, 40, 4, 16, 20, 32};
constexpr TElfLayout kElf64{64, 0x28, 0x3A, 0x3C, 8, 64, 4, 24, 32, 48};

// Rounds up to a multiple of alignment, which must not be 0: with 4, a name size of 5 becomes 8,
// while 8 and 0 stay as they are.
std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// The version held by a "Vexa" note among the notes of one section.
std::optional<TFileVersion> FindVersionNote(const std::vector<unsigned char>& notes, std::uint64_t alignment,
                                            const TByteOrder& order) {
  constexpr std::string_view kName("Vexa\0", 5);
  std::uint64_t at = 0;
  // The size test comes first because notes.size() - 12 is unsigned and would wrap for a shorter
  // section.
  while (notes.size() >= 12 && at <= notes.size() - 12) {
    const std::uint64_t nameSize = order.Get(notes, static_cast<std::size_t>(at), 4);
    const std::uint64_t descriptionSize = order.Get(notes, static_cast<std::size_t>(at) + 4, 4);
    const std::uint64_t type = order.Get(notes, static_cast<std::size_t>(at) + 8, 4);
    const std::uint64_t nameAt = at + 12;
    const std::uint64_t descriptionAt = nameAt + AlignUp(nameSize, alignment);
    // With the 5-byte name and 16-byte description, a note at 0 has its description at 20 and the
    // next note at 36. The step is at least 12 bytes, so the loop ends even when both sizes are 0.
    const std::uint64_t next = descriptionAt + AlignUp(descriptionSize, alignment);
    // This covers the name as well, since it lies before the description. The sums cannot wrap:
    // both sizes are 32-bit values held in 64 bits.
    if (descriptionAt + descriptionSize > notes.size()) return std::nullopt;  // cut off
    const std::string_view name(reinterpret_cast<const char*>(notes.data() + nameAt), static_cast<std::size_t>(nameSize));
    if (name == kName && type == kVersionNoteType && descriptionSize == 16) {
      TFileVersion version{};
      for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t number = order.Get(notes, static_cast<std::size_t>(descriptionAt) + 4 * i, 4);
        if (number > kMaxVersionNumber) return std::nullopt;
        version[i] = static_cast<std::uint32_t>(number);
      }
      return version;
    }
    at = next;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TFileVersion> ReadElfVersionNote(const std::filesystem::path& file) {
  TFileBytes bytes(file);
  const std::optional<std::vector<unsigned char>> ident = bytes.Read(0, 16);
  if (!ident || (*ident)[0] != 0x7F || (*ident)[1] != 'E' || (*ident)[2] != 'L' || (*ident)[3] != 'F') {
    return std::nullopt;
  }
  const unsigned char elfClass = (*ident)[4];
  const unsigned char elfData = (*ident)[5];
  if ((elfClass != 1 && elfClass != 2) || (elfData != 1 && elfData != 2)) return std::nullopt;
  const TElfLayout& layout = elfClass == 1 ? kElf32 : kElf64;
  const TByteOrder order{elfData == 2};

  const std::optional<std::vector<unsigned char>> header = bytes.Read(0, layout.headerSize);
  if (!header) return std::nullopt;
  const std::uint64_t tableOffset = order.Get(*header, layout.sectionTableOffsetAt, layout.wordWidth);
  const std::uint64_t entrySize = order.Get(*header, layout.sectionEntrySizeAt, 2);
  const std::uint64_t count = order.Get(*header, layout.sectionCountAt, 2);
  // Entries larger than the known layout are accepted: the file's own entry size is the stride,
  // and just the known leading part is read.
  if (tableOffset == 0 || entrySize < layout.sectionEntrySize) return std::nullopt;
  // The product itself cannot overflow, as both factors come from 16-bit fields.
  if (tableOffset > UINT64_MAX - count * entrySize) return std::nullopt;  // would wrap around

  for (std::uint64_t i = 0; i < count; ++i) {
    const std::optional<std::vector<unsigned char>> entry = bytes.Read(tableOffset + i * entrySize, layout.sectionEntrySize);
    // An unreadable table entry ends the search, whereas an oversized or unreadable note section
    // below is merely skipped. Sections are chosen by type, not by name, so notes of other makers
    // are passed over too.
    if (!entry) return std::nullopt;
    if (order.Get(*entry, layout.typeAt, 4) != kSectionTypeNote) continue;
    const std::uint64_t offset = order.Get(*entry, layout.offsetAt, layout.wordWidth);
    const std::uint64_t size = order.Get(*entry, layout.sizeAt, layout.wordWidth);
    const std::uint64_t alignment = order.Get(*entry, layout.alignAt, layout.wordWidth) == 8 ? 8 : 4;
    if (size > kMaxNoteSectionSize) continue;
    const std::optional<std::vector<unsigned char>> notes = bytes.Read(offset, size);
    if (!notes) continue;
    if (const std::optional<TFileVersion> version = FindVersionNote(*notes, alignment, order)) return version;
  }
  return std::nullopt;
}

}  // namespace vexa::VexaConfig
