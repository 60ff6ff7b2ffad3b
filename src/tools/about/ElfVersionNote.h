// The version numbers of our shared libraries outside Windows: an ELF note section
// ".note.vexa.version" holding one note named "Vexa" of type 1 whose description is four
// 32-bit numbers (major, minor, release, build) in the file's byte order. On Windows the
// version resource carries them instead.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vexa::VexaConfig {

using TFileVersion = std::array<std::uint32_t, 4>;  // major, minor, release, build

inline constexpr std::uint32_t kVersionNoteType = 1;

// The note as it lies in the file; VEXA_VERSION_NOTE puts one into the binary.
struct TVersionNote {
  constexpr TVersionNote(std::uint32_t major, std::uint32_t minor, std::uint32_t release, std::uint32_t build)
      : Version{major, minor, release, build} {}
  std::uint32_t NameSize = 5;  // "Vexa" and its terminating zero
  std::uint32_t DescriptionSize = 16;
  std::uint32_t Type = kVersionNoteType;
  char Name[8] = {'V', 'e', 'x', 'a', 0, 0, 0, 0};  // padded to 4 bytes
  std::uint32_t Version[4];
};

// The version of an ELF file from its "Vexa" note, found through the section headers of
// 32- and 64-bit files of either byte order. nullopt for a file that cannot be read, is
// no ELF file, has no such note, or whose headers point outside the file; numbers above
// 65535 (beyond what a version resource holds) count as no version either.
std::optional<TFileVersion> ReadElfVersionNote(const std::filesystem::path& file);

}  // namespace vexa::VexaConfig

// Defines the version note of the binary it is compiled into (one per binary):
//   VEXA_VERSION_NOTE(1, 0, 0, 0);
// The explicit alignment keeps the compiler from aligning the object (and so the
// section) beyond the 4 bytes notes are laid out in.
#define VEXA_VERSION_NOTE(major, minor, release, build)                                           \
  [[gnu::used, gnu::section(".note.vexa.version")]] alignas(4) constexpr ::vexa::VexaConfig::TVersionNote \
      vexaVersionNote(major, minor, release, build)
